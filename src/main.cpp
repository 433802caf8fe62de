// The desktop simulator: a portrait tablet window running the app against the configured service.
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "app/Tarsel.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Loop.h"

using namespace tarsel;

namespace {

const char* const USAGE =
    "usage: tarsel [--quit-after-frames N]\n"
    "  Opens the simulator window (a 768 x 1024 tablet at scale 1) and runs the app against the service\n"
    "  addresses of the data folder's settings.\n"
    "  --quit-after-frames N  quit once N frames are drawn (a check that the window opens)\n"
    "  --help                 print this text\n";

struct Options {
    long quitAfterFrames = 0;
};

// Gives none, with a message on standard error, for an unknown flag or a bad value.
std::optional<Options> parseOptions(int argc, char** argv, bool& helpAsked) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            helpAsked = true;
            return options;
        }
        // As the last argument the flag has no value to read, so it falls through to the
        // unknown-argument message.
        if (arg == "--quit-after-frames" && i + 1 < argc) {
            char* end = nullptr;
            options.quitAfterFrames = std::strtol(argv[++i], &end, 10);
            // An empty value leaves end at the terminator, just as a good number does, so it needs
            // its own test. "12x" stops at the x and is refused; 0 is accepted and means no limit.
            if (*argv[i] == '\0' || *end != '\0' || options.quitAfterFrames < 0) {
                std::cerr << "tarsel: --quit-after-frames takes a whole number\n";
                return std::nullopt;
            }
            continue;
        }
        std::cerr << "tarsel: unknown argument: " << arg << "\n";
        return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    bool helpAsked = false;
    const auto options = parseOptions(argc, argv, helpAsked);
    // Tested before the options, so asking for help ends with status 0. Parsing stops at the help
    // flag, but a bad argument in front of it has already failed.
    if (helpAsked) {
        std::cout << USAGE;
        return 0;
    }
    if (!options) {
        std::cerr << USAGE;
        // Status 2 marks a bad command line, 1 a window that could not be opened.
        return 2;
    }
    const long quitAfter = options->quitAfterFrames;

    Loop loop;
    SdlBackend backend;
    if (!backend.ok()) {
        std::cerr << "tarsel: no window could be opened\n";
        return 1;
    }
    backend.attach(loop);
    // Locals are destroyed in reverse order, so entry goes before the backend and the loop.
    auto entry = Tarsel::launch(backend.nativeStage());

    std::function<void()> check;
    if (quitAfter > 0) {
        // Captures itself and the other locals by reference, which holds because loop.run()
        // returns before any of them goes out of scope.
        check = [&] {
            if (backend.framesRun() >= quitAfter) {
                WindowSize size = backend.windowSize();
                std::cout << "tarsel: window " << size.width << " x " << size.height << ", stage "
                          << backend.stage()->stageWidth() << " x " << backend.stage()->stageHeight()
                          << ", renderer " << backend.rendererName() << "\n";
                loop.quit();
                return;
            }
            // Arms the next look; without it the frame count would be examined just once.
            loop.setTimeout(16, check);
        };
        loop.setTimeout(16, check);
    }
    loop.run();
    backend.detach();
    return 0;
}
