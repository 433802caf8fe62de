// The one event loop. Each iteration: input and window events -> due timers -> finished network transfers
// -> posted callbacks -> a frame when one is due. Idle, it waits for the next timer, frame or socket.
//
// With a VirtualClock, `advance` and `runUntilIdle` jump time from event to event; network transfers in
// flight and work handed to other threads still complete for real before virtual time moves on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/Clock.h"

namespace tarsel {

// Something the loop polls and can sleep on, such as the HTTP client's sockets.
class LoopIoSource {
  public:
    virtual ~LoopIoSource() = default;
    // True while transfers are in flight.
    virtual bool busy() const = 0;
    // Hands finished work to its callbacks without blocking.
    virtual void process() = 0;
    // Blocks up to `ms` milliseconds or until there is work.
    virtual void wait(double ms) = 0;
    // Any thread: ends a `wait` under way (or the next one) early.
    virtual void wakeUp() {}
};

// How other threads hand results back to a loop: the loop thread announces each result it waits for with
// `expect`, the worker hands it over with `deliver`, and the loop runs it in its posted-callback phase, in
// the order delivered. Shared, so that a worker never holds a dangling loop.
class LoopInbox {
  public:
    // Loop thread: one more delivery is coming.
    void expect();
    // Any thread: queues `fn` for the loop and wakes it. The closure is destroyed on the loop thread.
    void deliver(std::function<void()> fn);

  private:
    friend class Loop;
    bool hasReady();
    // Deliveries announced and not yet made.
    size_t outstanding();
    void takeReady(std::deque<std::function<void()>>& into);
    // Blocks up to `ms` or until a delivery arrives.
    void waitFor(double ms);
    void setIoSource(LoopIoSource* source);
    // Waits for every outstanding delivery, then drops what was not run.
    void close();

    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<std::function<void()>> _ready;
    size_t _outstanding = 0;
    LoopIoSource* _io = nullptr;
};

class Loop {
  public:
    using TimerId = uint64_t;

    // The first loop made becomes the current one until it is destroyed.
    explicit Loop(std::shared_ptr<Clock> clock = std::make_shared<RealClock>());
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop& current();
    static bool hasCurrent();
    void makeCurrent();

    double now() const { return _clock->now(); }
    Clock& clock() { return *_clock; }
    bool isVirtual() const { return _clock->isVirtual(); }
    // Expires when the loop is destroyed, so handles that outlive it can tell.
    std::weak_ptr<void> lifeToken() const { return _life; }

    // One-shot call after `ms` milliseconds (a timeout call); never runs in the iteration that set it.
    TimerId setTimeout(double ms, std::function<void()> fn);
    void clearTimeout(TimerId id);
    bool hasTimeout(TimerId id) const { return _timers.count(id) != 0; }

    // Runs `fn` in the posted-callback phase of the next iteration.
    void post(std::function<void()> fn);

    // What other threads deliver to this loop.
    const std::shared_ptr<LoopInbox>& inbox() const { return _inbox; }

    void setInputHandler(std::function<void()> handler) { _input = std::move(handler); }
    void setIoSource(LoopIoSource* source) {
        _io = source;
        _inbox->setIoSource(source);
    }
    LoopIoSource* ioSource() const { return _io; }
    void setFrameHandler(std::function<void()> handler);
    void setFrameRate(double fps);
    double frameRate() const { return _fps; }
    void setFramesEnabled(bool enabled);
    bool framesEnabled() const { return _framesEnabled; }

    // Runs until `quit`.
    void run();
    void quit() { _quit = true; }
    bool quitRequested() const { return _quit; }

    // One iteration; with `wait` it first sleeps until something is due.
    void runOnce(bool wait = false);

    // Virtual time: runs every timer and frame due in the next `ms` milliseconds, in time order.
    void advance(double ms);
    // Virtual time: runs until no timer, posted callback or transfer is left, or `limitMs` of virtual time
    // has passed (repeating timers would otherwise run forever).
    void runUntilIdle(double limitMs = 600000);

  private:
    struct TimerEntry {
        double due;
        uint64_t seq;
        std::function<void()> fn;
    };
    void runTimers();
    void runPosted();
    void runFrame();
    double nextDue() const;
    void waitForTransfers();
    bool hasPosted() { return !_posted.empty() || _inbox->hasReady(); }
    void jumpTo(double t);

    std::shared_ptr<Clock> _clock;
    std::map<TimerId, TimerEntry> _timers;
    TimerId _nextTimerId = 0;
    uint64_t _seq = 0;
    std::deque<std::function<void()>> _posted;
    std::function<void()> _input;
    std::function<void()> _frame;
    LoopIoSource* _io = nullptr;
    double _fps = 60;
    bool _framesEnabled = true;
    double _nextFrame = 0;
    bool _quit = false;
    std::shared_ptr<LoopInbox> _inbox = std::make_shared<LoopInbox>();
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace tarsel
