#include "platform/core/Loop.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/core/Trace.h"

namespace tarsel {

namespace {
Loop*& currentLoop() {
    static Loop* loop = nullptr;
    return loop;
}
constexpr double NEVER = std::numeric_limits<double>::infinity();
// Longest sleep while an input handler must still be polled (a window with frames stopped).
constexpr double INPUT_POLL_MS = 20;
// Longest real time a virtual-time run waits for transfers in flight.
constexpr double TRANSFER_WAIT_LIMIT_MS = 60000;
}  // namespace

// ------------------------------------------------------------------------------------------------- inbox

void LoopInbox::expect() {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_outstanding;
}

void LoopInbox::deliver(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_outstanding > 0) --_outstanding;
    _ready.push_back(std::move(fn));
    if (_io) _io->wakeUp();
    _arrived.notify_all();
}

bool LoopInbox::hasReady() {
    std::lock_guard<std::mutex> lock(_mutex);
    return !_ready.empty();
}

size_t LoopInbox::outstanding() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _outstanding;
}

void LoopInbox::takeReady(std::deque<std::function<void()>>& into) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& fn : _ready)
        into.push_back(std::move(fn));
    _ready.clear();
}

void LoopInbox::waitFor(double ms) {
    std::unique_lock<std::mutex> lock(_mutex);
    _arrived.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                      [this] { return !_ready.empty(); });
}

void LoopInbox::setIoSource(LoopIoSource* source) {
    std::lock_guard<std::mutex> lock(_mutex);
    _io = source;
}

void LoopInbox::close() {
    std::deque<std::function<void()>> dropped;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _io = nullptr;
        // Work on other threads is short (a decode); waiting keeps its closures from dying there.
        _arrived.wait(lock, [this] { return _outstanding == 0; });
        dropped.swap(_ready);
    }
}

// -------------------------------------------------------------------------------------------------- loop

Loop::Loop(std::shared_ptr<Clock> clock) : _clock(std::move(clock)) {
    if (!currentLoop()) currentLoop() = this;
    _nextFrame = now();
}

Loop::~Loop() {
    _inbox->close();
    if (currentLoop() == this) currentLoop() = nullptr;
}

Loop& Loop::current() {
    if (!currentLoop()) {
        // A process that never made a loop gets one for the run.
        static Loop fallback;
        currentLoop() = &fallback;
    }
    return *currentLoop();
}

bool Loop::hasCurrent() {
    return currentLoop() != nullptr;
}

void Loop::makeCurrent() {
    currentLoop() = this;
}

Loop::TimerId Loop::setTimeout(double ms, std::function<void()> fn) {
    if (!(ms >= 0)) ms = 0;
    TimerId id = ++_nextTimerId;
    _timers[id] = TimerEntry{now() + ms, ++_seq, std::move(fn)};
    return id;
}

void Loop::clearTimeout(TimerId id) {
    _timers.erase(id);
}

void Loop::post(std::function<void()> fn) {
    if (fn) _posted.push_back(std::move(fn));
}

void Loop::setFrameHandler(std::function<void()> handler) {
    _frame = std::move(handler);
    _nextFrame = now();
}

void Loop::setFrameRate(double fps) {
    if (fps > 0 && fps < 1000) _fps = fps;
}

void Loop::setFramesEnabled(bool enabled) {
    if (enabled && !_framesEnabled) _nextFrame = now();
    _framesEnabled = enabled;
}

void Loop::runTimers() {
    // Only timers set before this phase began and due by now, earliest first; a timer set by a callback
    // waits for a later iteration.
    const uint64_t barrier = _seq;
    const double t = now();
    std::vector<std::pair<double, std::pair<uint64_t, TimerId>>> due;
    for (const auto& [id, entry] : _timers) {
        if (entry.due <= t && entry.seq <= barrier) due.push_back({entry.due, {entry.seq, id}});
    }
    std::sort(due.begin(), due.end());
    for (const auto& d : due) {
        auto it = _timers.find(d.second.second);
        if (it == _timers.end()) continue;  // cleared by an earlier callback
        auto fn = std::move(it->second.fn);
        _timers.erase(it);
        if (fn) fn();
    }
}

void Loop::runPosted() {
    _inbox->takeReady(_posted);
    auto batch = std::move(_posted);
    _posted.clear();
    for (auto& fn : batch)
        fn();
}

void Loop::runFrame() {
    if (!_frame || !_framesEnabled) return;
    const double t = now();
    if (t + 1e-6 < _nextFrame) return;
    const double interval = 1000.0 / _fps;
    _nextFrame += interval;
    if (_nextFrame <= t) _nextFrame = t + interval;  // fell behind: skip, do not catch up
    _frame();
}

double Loop::nextDue() const {
    double next = NEVER;
    for (const auto& [id, entry] : _timers)
        next = std::min(next, entry.due);
    if (_frame && _framesEnabled) next = std::min(next, _nextFrame);
    return next;
}

void Loop::runOnce(bool wait) {
    if (wait && !hasPosted()) {
        double ms = nextDue() - now();
        if (_input) ms = std::min(ms, INPUT_POLL_MS);
        if (ms > 0) {
            if (ms == NEVER) ms = 1000;
            if (_io) {
                _io->wait(ms);
            } else {
                _inbox->waitFor(ms);
            }
        }
    }
    if (_input) _input();
    runTimers();
    if (_io) _io->process();
    runPosted();
    runFrame();
}

void Loop::run() {
    _quit = false;
    while (!_quit)
        runOnce(true);
}

void Loop::waitForTransfers() {
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        const bool transfers = _io && _io->busy();
        if (!transfers && _inbox->outstanding() == 0) break;
        if (transfers) {
            _io->wait(10);
            _io->process();
        } else {
            _inbox->waitFor(10);
        }
        runPosted();
        auto waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        if (waited.count() > TRANSFER_WAIT_LIMIT_MS) {
            trace("Loop - transfers still running after the wait limit; moving time on.");
            return;
        }
    }
}

void Loop::jumpTo(double t) {
    if (auto* virt = dynamic_cast<VirtualClock*>(_clock.get())) virt->setNow(t);
}

void Loop::advance(double ms) {
    const double target = now() + std::max(0.0, ms);
    int sameInstant = 0;
    double lastTime = now();
    runOnce(false);
    for (;;) {
        waitForTransfers();
        if (hasPosted()) {
            runOnce(false);
            continue;
        }
        const double next = nextDue();
        if (next > target) break;
        if (next > now()) jumpTo(next);
        if (now() == lastTime) {
            // A 0 ms repeating timer must not hold time still forever.
            if (++sameInstant > 100000) {
                trace("Loop - a timer keeps firing at one instant; moving time on.");
                jumpTo(now() + 1);
                sameInstant = 0;
            }
        } else {
            sameInstant = 0;
            lastTime = now();
        }
        runOnce(false);
        if (!_clock->isVirtual()) break;
    }
    jumpTo(target);
    runOnce(false);
}

void Loop::runUntilIdle(double limitMs) {
    const double limit = now() + limitMs;
    for (;;) {
        runOnce(false);
        waitForTransfers();
        if (hasPosted()) continue;
        double nextTimer = NEVER;
        for (const auto& [id, entry] : _timers)
            nextTimer = std::min(nextTimer, entry.due);
        if (nextTimer == NEVER) break;
        if (nextTimer > limit) {
            advance(limit - now());
            break;
        }
        // Frames in between still run, so tweens keep pace with the timers.
        advance(std::max(0.0, nextTimer - now()));
    }
}

}  // namespace tarsel
