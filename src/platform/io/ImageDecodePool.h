// Pictures decoded off the loop: the loop hands over the bytes and gets the pixels back in its own
// posted-callback phase, through ImageCodec::decode on a small pool of workers (cores - 1, at most 4,
// started on first use). Results of different pictures come back in the order their decodes finish;
// callers that need an order keep it themselves.
//
// Under a virtual clock the pool decodes inline by default, in the loop's next posted-callback phase, so
// tests stay deterministic; `setMode(Mode::Workers)` puts the workers on there too.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/io/ImageCodec.h"

namespace tarsel {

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
    static void decode(std::string bytes, Done done);

    static void setMode(Mode mode);
    static Mode mode();
    // Whether a decode asked for now goes to the workers.
    static bool usesWorkers();
    static int workerCount();
};

}  // namespace tarsel
