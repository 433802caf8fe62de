// Pictures decoded off the loop: the loop hands over the bytes and gets the pixels back in its own
// posted-callback phase, through ImageCodec::decode on a small pool of workers (cores - 1, at most 4,
// started on first use). Results of different pictures come back in the order their decodes finish;
// callers that need an order keep it themselves. The same workers take other short work that the loop hands
// over and waits for (`runAhead`: the pieces of a long item list).
//
// Under a virtual clock the pool decodes inline by default, in the loop's next posted-callback phase, so
// tests stay deterministic; `setMode(Mode::Workers)` puts the workers on there too.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/ImageCodec.h"

namespace tarsel {

// A picture decoded ahead of the moment the loop needs it; `take` waits for the worker if it is not done
// yet, or decodes on the calling thread if no worker has started it.
class DecodeTicket {
  public:
    virtual ~DecodeTicket() = default;
    // The first call gets the result; later calls get none.
    virtual std::optional<RgbaImage> take() = 0;
};

// Work started on a worker ahead of the moment its owner needs it done.
class WorkTicket {
  public:
    virtual ~WorkTicket() = default;
    // Returns once the work has run: waits for the worker that started it, or runs it on the calling
    // thread if none has.
    virtual void wait() = 0;
};

class ImageDecodePool {
  public:
    static constexpr int MAX_WORKERS = 4;

    enum class Mode {
        Auto,     // workers under a real clock, inline under a virtual one
        Workers,  // always on the workers
        Inline,   // always on the loop
    };

    using Done = std::function<void(std::optional<RgbaImage>)>;

    ImageDecodePool() = delete;

    // Decodes `bytes` and calls `done` with the result on the current loop, never inside this call.
    // Lines the decoder traces reach the trace sink on the loop, just before `done`.
    // `cover` as for ImageCodec::decode.
    static void decode(std::string bytes, DecodeCover cover, Done done);
    // The general form: `work` runs on a worker (inline mode: on the loop) and must touch only what it
    // owns; `done` follows on the loop, never inside this call. For a decode plus the caller's own
    // conversion of the pixels.
    static void run(std::function<void()> work, std::function<void()> done);
    // Starts decoding `bytes` on a worker (inline mode: when taken) without involving the loop: for
    // pictures whose owner asks for the pixels at a known moment, such as the first upload.
    static std::shared_ptr<DecodeTicket> decodeAhead(std::string bytes, DecodeCover cover = {});
    // The general form: `work` starts on a worker (inline mode: when waited for) and must touch only
    // what it owns until the wait returns. Lines it traces on a worker are dropped unless it collects
    // them itself.
    static std::shared_ptr<WorkTicket> runAhead(std::function<void()> work);

    static void setMode(Mode mode);
    static Mode mode();
    // Whether a decode asked for now goes to the workers.
    static bool usesWorkers();
    static int workerCount();
};

}  // namespace tarsel
