// The desktop simulator: a portrait tablet window running the app against the configured service.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

#include "app/Tarsel.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Loop.h"
#include "platform/device/ExternalBrowser.h"
#include "platform/native/NativeStage.h"
#include "platform/native/WebView.h"

using namespace tarsel;

int main(int argc, char** argv) {
    // A test aid: quit after this many frames (the smoke check that the window opens).
    long quitAfter = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--quit-after-frames") == 0)
            quitAfter = std::strtol(argv[i + 1], nullptr, 10);
    }

    Loop loop;
    SdlBackend backend;
    if (!backend.ok()) {
        std::cerr << "tarsel: no window could be opened\n";
        return 1;
    }
    WebView::pageOpener = [](const std::string& url) { ExternalBrowser::open(url); };
    backend.attach(loop);
    auto entry = Tarsel::launch(backend.nativeStage());

    std::function<void()> check;
    if (quitAfter > 0) {
        check = [&] {
            if (backend.framesRun() >= quitAfter) {
                WindowSize size = backend.windowSize();
                std::cout << "tarsel: window " << size.width << " x " << size.height << ", stage "
                          << backend.stage()->stageWidth() << " x " << backend.stage()->stageHeight()
                          << ", renderer " << backend.rendererName() << "\n";
                loop.quit();
                return;
            }
            loop.setTimeout(16, check);
        };
        loop.setTimeout(16, check);
    }
    loop.run();
    backend.detach();
    return 0;
}
