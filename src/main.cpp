// The desktop simulator: for now a window with a small scene on both stages. A tap on the blue band (a
// native hit area over a display-list quad) changes the quad's colour.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Loop.h"
#include "platform/display/Quad.h"
#include "platform/native/NativeStage.h"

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
    auto native = backend.nativeStage();
    native->setAlign(StageAlign::TOP_LEFT);
    native->setScaleMode(StageScaleMode::NO_SCALE);
    native->setQuality(StageQuality::LOW);
    native->setColor(0xFFFFFF);
    native->setFrameRate(60);
    native->setIdleMode(IdleMode::KEEP_AWAKE);

    auto stage = backend.stage();
    stage->setColor(0xFFFFFF);
    auto band = std::make_shared<Quad>(768, 100, 0x1F4E79);
    stage->addChild(band);
    auto card = std::make_shared<Quad>(568, 700, 0xEEEEEE);
    card->setX(100);
    card->setY(200);
    stage->addChild(card);

    auto hitArea = std::make_shared<NativeSprite>();
    hitArea->graphics().fillRect(0, 0, 768, 100, 0, 0);
    uint32_t colors[] = {0x1F4E79, 0x7A1F1F, 0x1F7A3A};
    int next = 0;
    hitArea->addEventListener(NativeDisplayObject::CLICK, [&](Event&) {
        next = (next + 1) % 3;
        band->setColor(colors[next]);
    });
    native->addChild(hitArea);

    backend.attach(loop);
    // Polls after each frame; quits once enough were drawn.
    std::function<void()> check;
    if (quitAfter > 0) {
        check = [&] {
            if (backend.framesDrawn() >= quitAfter) {
                WindowSize size = backend.windowSize();
                std::cout << "tarsel: window " << size.width << " x " << size.height << ", stage "
                          << stage->stageWidth() << " x " << stage->stageHeight() << ", renderer "
                          << backend.rendererName() << "\n";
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
