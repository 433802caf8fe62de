/*
 * Runs picture decodes and other closures on a fixed set of threads fed by two queues under one
 * mutex. A job goes from `run` through a worker and back by the inbox of the loop that asked,
 * where its traced lines and then `done` run. A ticket skips the loop: worker and waiter compete
 * for it, and the loser finds it claimed. With workers off, jobs are posted to the loop and
 * tickets stay idle until someone waits for them.
 */
#include "platform/io/ImageDecodePool.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// One piece of work on its way: the worker runs `work` and collects its traced lines; the job, closures
// included, is destroyed on the loop after `done`.
struct Job {
    std::function<void()> work;
    std::function<void()> done;
    // Set only when the job goes to a worker; an inline job is posted to the loop directly and
    // leaves this null.
    std::shared_ptr<LoopInbox> inbox;
    std::vector<std::string> lines;
};

void finishOnLoop(Job& job) {
    for (const auto& line : job.lines)
        trace(line);
    if (job.done) job.done();
}

// Work started ahead: both a worker and the waiter may run it; whoever comes first does.
class AheadTicket : public WorkTicket {
  public:
    explicit AheadTicket(std::function<void()> work) : _work(std::move(work)) {}

    // Worker side; the lines the work traces are dropped (nothing on the loop waits for them).
    void run() {
        // A waiter may have claimed the work while the ticket sat in the queue; the worker then
        // just drops its reference.
        if (!claim()) return;
        std::vector<std::string> lines;
        std::vector<std::string>* previous = setThreadTraceBuffer(&lines);
        runClaimed();
        setThreadTraceBuffer(previous);
    }

    void wait() override {
        // Still waiting, so the calling thread runs it, without a trace buffer of its own. A call
        // from inside the work itself would find the state Running and block forever.
        if (claim()) {
            runClaimed();
            return;
        }
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _state == State::Done; });
    }

  private:
    // Test and change happen under one lock, so of two threads arriving together exactly one gets
    // true.
    bool claim() {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_state != State::Waiting) return false;
        _state = State::Running;
        return true;
    }

    void runClaimed() {
        // Runs unlocked, so the other side's `claim` fails at once instead of blocking for the
        // length of the work.
        _work();
        std::lock_guard<std::mutex> lock(_mutex);
        // The closure and what it captured are released before Done is set, so a worker no longer
        // holds them when the waiter returns.
        _work = nullptr;
        _state = State::Done;
        _done.notify_all();
    }

    enum class State { Waiting, Running, Done };
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    std::function<void()> _work;
};

class Ticket : public DecodeTicket {
  public:
    // The slot is shared with the work: a worker may still run it after the ticket is dropped.
    Ticket(std::string bytes, DecodeCover cover)
        : _result(std::make_shared<std::optional<RgbaImage>>()),
          _work(std::make_shared<AheadTicket>([slot = _result, bytes = std::move(bytes), cover] {
              *slot = ImageCodec::decode(bytes, cover);
          })) {}

    std::optional<RgbaImage> take() override {
        _work->wait();
        std::optional<RgbaImage> out;
        // The swap leaves the slot empty, which is why a second `take` returns nullopt.
        out.swap(*_result);
        return out;
    }

    const std::shared_ptr<AheadTicket>& work() const { return _work; }

  private:
    // Must stay declared before `_work`: members are initialized in this order, and the closure in
    // `_work` copies this pointer.
    std::shared_ptr<std::optional<RgbaImage>> _result;
    std::shared_ptr<AheadTicket> _work;
};

class Workers {
  public:
    explicit Workers(int count) {
        // The image library sets itself up on first use without a lock: do it here, before any worker.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
        for (int i = 0; i < count; ++i)
            _threads.emplace_back([this] { run(); });
    }
    // Work already queued is still run: a worker leaves its loop only when stopping with both
    // queues empty.
    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& t : _threads)
            t.join();
    }

    void submit(std::unique_ptr<Job> job) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }
    void submit(std::shared_ptr<AheadTicket> ticket) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _tickets.push_back(std::move(ticket));
        }
        _wake.notify_one();
    }

  private:
    void run() {
        for (;;) {
            std::unique_ptr<Job> job;
            std::shared_ptr<AheadTicket> ticket;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty() || !_tickets.empty(); });
                // Tickets go before jobs, since a thread may be blocked on one.
                if (!_tickets.empty()) {
                    ticket = std::move(_tickets.front());
                    _tickets.pop_front();
                } else if (!_jobs.empty()) {
                    job = std::move(_jobs.front());
                    _jobs.pop_front();
                } else {
                    // Reached only when `_stopping` is set and nothing is queued.
                    return;
                }
            }
            if (ticket) {
                ticket->run();
                continue;
            }
            std::vector<std::string>* previous = setThreadTraceBuffer(&job->lines);
            job->work();
            setThreadTraceBuffer(previous);
            // Taken out first, because `job` is null after the release below.
            auto inbox = job->inbox;
            // The closure owns the job from here on: it is run, and destroyed, on the loop.
            std::shared_ptr<Job> owned(job.release());
            inbox->deliver([owned = std::move(owned)] { finishOnLoop(*owned); });
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::unique_ptr<Job>> _jobs;
    std::deque<std::shared_ptr<AheadTicket>> _tickets;
    bool _stopping = false;
    // Declared last, so the mutex, queues and flag exist before the first thread reads them.
    std::vector<std::thread> _threads;
};

std::atomic<ImageDecodePool::Mode>& currentMode() {
    static std::atomic<ImageDecodePool::Mode> mode{ImageDecodePool::Mode::Auto};
    return mode;
}

// Built at the first submit, so a process that stays inline starts no threads.
Workers& workers() {
    static Workers pool(ImageDecodePool::workerCount());
    return pool;
}

}  // namespace

int ImageDecodePool::workerCount() {
    const int cores = int(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0, giving -1, raised to 1; 4 cores give 3 workers, 8
    // give 7, cut to 4.
    return std::clamp(cores - 1, 1, MAX_WORKERS);
}

void ImageDecodePool::setMode(Mode mode) {
    currentMode() = mode;
}

ImageDecodePool::Mode ImageDecodePool::mode() {
    return currentMode();
}

bool ImageDecodePool::usesWorkers() {
    switch (mode()) {
        case Mode::Workers:
            return true;
        case Mode::Inline:
            return false;
        case Mode::Auto:
            break;
    }
    return !Loop::current().isVirtual();
}

void ImageDecodePool::run(std::function<void()> work, std::function<void()> done) {
    auto job = std::make_unique<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    // The loop current at this call is the one `done` runs on.
    Loop& loop = Loop::current();
    if (!usesWorkers()) {
        std::shared_ptr<Job> owned(job.release());
        loop.post([owned] {
            owned->work();
            finishOnLoop(*owned);
        });
        return;
    }
    job->inbox = loop.inbox();
    // Announced before the submit, so it precedes the worker's `deliver`, however fast the work
    // is.
    job->inbox->expect();
    workers().submit(std::move(job));
}

void ImageDecodePool::decode(std::string bytes, DecodeCover cover, Done done) {
    // Shared by two closures: `work` fills the slot and `done` empties it, one after the other.
    auto slot = std::make_shared<std::optional<RgbaImage>>();
    run([slot, bytes = std::move(bytes), cover] { *slot = ImageCodec::decode(bytes, cover); },
        [slot, done = std::move(done)] {
            if (done) done(std::move(*slot));
        });
}

std::shared_ptr<DecodeTicket> ImageDecodePool::decodeAhead(std::string bytes, DecodeCover cover) {
    auto ticket = std::make_shared<Ticket>(std::move(bytes), cover);
    // Only the inner work is queued, not the ticket. Inline, a ticket dropped without `take` never
    // decodes.
    if (usesWorkers()) workers().submit(ticket->work());
    return ticket;
}

std::shared_ptr<WorkTicket> ImageDecodePool::runAhead(std::function<void()> work) {
    auto ticket = std::make_shared<AheadTicket>(std::move(work));
    if (usesWorkers()) workers().submit(ticket);
    return ticket;
}

}  // namespace tarsel
