/*
 * Checks how the window size is fitted to the screen, then opens SDL windows to check drawing,
 * input and recovery from a device reset. The fitting test is plain arithmetic and needs no
 * display; the others use a fixture that skips them when there is none. Input is simulated by
 * pushing SDL events, which the back end takes in when the virtual loop it is attached to runs.
 * Such tests flush the SDL queue first, so that only their own events are seen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/SdlRenderer.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// The expected sizes use the smaller of the two ratios, at most 1. For 1366 x 728 that is 728 /
// 1024 = 0.711, and 768 times it is 546. For 600 x 2000 it is 600 / 768 = 0.781, and 1024 times it
// is 800.
TEST(SdlWindowFit, ScalesDownToTheScreenKeepingProportions) {
    struct Case {
        int usableW, usableH;
        WindowSize expected;
    } cases[] = {
        {1920, 1200, {768, 1024}},                           // fits: never enlarged
        {1280, 1100, {768, 1024}}, {1366, 728, {546, 728}},  // a short screen: height decides
        {600, 2000, {600, 800}},                             // a narrow one: width decides
        {0, 0, {768, 1024}},                                 // unknown screen: the stage size
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitWindow(768, 1024, c.usableW, c.usableH), c.expected) << c.usableW << " x " << c.usableH;
}

// These need a display; scripts/test runs them under Xvfb.
struct SdlWindow : ::testing::Test {
    void SetUp() override {
        // Either variable is enough, for X11 or for Wayland. A skip in SetUp keeps the test body
        // from running, so no window is opened.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    }
    // SDL copies the event into its queue, so passing the address of a local is fine.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event windowEvent(Uint8 what) {
        // Zeroes the fields that are not set below.
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of the SDL_Event union, so the position
        // has to go into the one that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        return e;
    }
};

TEST_F(SdlWindow, OpensAtTabletSizeAndDrawsBothStages) {
    SdlBackend backend({768, 1024, "Tarsel test", RendererChoice::SOFTWARE, true});
    ASSERT_TRUE(backend.ok());
    EXPECT_EQ(backend.windowSize(), (WindowSize{768, 1024}));
    EXPECT_DOUBLE_EQ(backend.stage()->stageWidth(), 768);
    EXPECT_DOUBLE_EQ(backend.nativeStage()->stageHeight(), 1024);
    // The kit's text editors and dialogs go to this window's native stage.
    EXPECT_EQ(backend.services().nativeStage.lock(), backend.nativeStage());
    // Both stages hold the same services object, not two equal ones.
    EXPECT_EQ(backend.stage()->sharedServices(), backend.nativeStage()->sharedServices());

    backend.stage()->setColor(0x000000);
    auto quad = std::make_shared<Quad>(100, 100, 0x3366CC);
    backend.stage()->addChild(quad);
    auto native = std::make_shared<NativeSprite>();
    // Covers 50 to 149, overlapping the quad, which ends at 99. The point (75, 75) lies on both
    // and shows which is drawn on top.
    native->graphics().fillRect(50, 50, 100, 100, 0xFF0000);
    backend.nativeStage()->addChild(native);
    backend.renderFrame();
    int w = 0, h = 0;
    auto px = backend.renderer()->readPixels(w, h);
    // The size is checked first because the indexes below rely on it: (10, 10) is entry 10 * 768 +
    // 10 = 7690.
    ASSERT_EQ(w, 768);
    ASSERT_EQ(h, 1024);
    EXPECT_EQ(px[size_t(10 * w + 10)], 0x3366CCu);
    EXPECT_EQ(px[size_t(75 * w + 75)], 0xFF0000u);  // native over the display list
    EXPECT_EQ(px[size_t(500 * w + 500)], 0x000000u);

    // Stopped, the display list leaves the native stage's colour.
    backend.nativeStage()->setColor(0x00FF00);
    backend.stage()->stop();
    backend.renderFrame();
    px = backend.renderer()->readPixels(w, h);
    EXPECT_EQ(px[size_t(10 * w + 10)], 0x00FF00u);
    // Stopping the display list leaves the native content drawn.
    EXPECT_EQ(px[size_t(75 * w + 75)], 0xFF0000u);
}

TEST_F(SdlWindow, EventsBecomeBackKeyActivationQuitAndRoutedTouches) {
    test::VirtualLoop vl;
    SdlBackend backend({768, 1024, "Tarsel test", RendererChoice::SOFTWARE, true});
    ASSERT_TRUE(backend.ok());
    backend.attach(vl.loop());
    std::vector<std::string> seen;
    auto stage = backend.nativeStage();
    stage->addEventListener(NativeStage::KEY_DOWN, [&](Event& e) {
        if (e.dataAs<NativeKeyEvent>()->key == NativeKey::BACK) seen.push_back("back");
    });
    stage->addEventListener(Event::DEACTIVATE, [&](Event&) { seen.push_back("deactivate"); });
    stage->addEventListener(Event::ACTIVATE, [&](Event&) { seen.push_back("activate"); });
    auto hit = std::make_shared<NativeSprite>();
    hit->graphics().fillRect(0, 0, 50, 50, 0, 0);
    hit->addEventListener(NativeDisplayObject::CLICK, [&](Event&) { seen.push_back("click"); });
    stage->addChild(hit);
    // Fills the whole stage and so lies under the native sprite too. A press at (10, 10) that also
    // got through to it would add a second "gpu began".
    auto quad = std::make_shared<Quad>(768, 1024, 0xFFFFFF);
    backend.stage()->addChild(quad);
    quad->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // Looks only for the start of a touch, so the release adds no entry.
        if (te.getTouch(quad.get(), TouchPhase::BEGAN)) seen.push_back("gpu began");
    });

    // Opening the window can queue events of its own, which would mix with those pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push(key(SDLK_ESCAPE));
    push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // not a deactivation
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    push(mouse(SDL_MOUSEBUTTONUP, 10, 10));
    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 400));
    push(mouse(SDL_MOUSEBUTTONUP, 400, 400));
    // One turn of the loop handles all eight events.
    vl.loop().runOnce();
    // The lost focus adds nothing, and each press and release pair gives one entry: the first on
    // the native sprite, the second on the quad.
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "deactivate", "activate", "click", "gpu began"}));

    EXPECT_FALSE(vl.loop().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    vl.loop().runOnce();
    EXPECT_TRUE(vl.loop().quitRequested());

    // Frames of the loop run; the window is drawn when something changed, or when it was uncovered.
    int run = backend.framesRun();
    vl.advance(100);
    EXPECT_GT(backend.framesRun(), run);
    // Taken after a first stretch of frames, so whatever was still waiting to be drawn is not
    // counted below.
    int drawn = backend.framesDrawn();
    vl.advance(100);
    EXPECT_EQ(backend.framesDrawn(), drawn);
    quad->setColor(0x00FF00);
    vl.advance(100);
    EXPECT_EQ(backend.framesDrawn(), drawn + 1);
    // Nothing in the scene changed, yet one more frame has to be drawn.
    push(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    vl.advance(100);
    EXPECT_EQ(backend.framesDrawn(), drawn + 2);
}

TEST_F(SdlWindow, DeviceResetRunsRestoreHandlersOnTheNextFrame) {
    test::VirtualLoop vl;
    SdlBackend backend({768, 1024, "Tarsel test", RendererChoice::SOFTWARE, true});
    ASSERT_TRUE(backend.ok());
    backend.attach(vl.loop());
    std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    auto texture = Texture::fromPixels(2, 2, red);
    int restored = 0;
    texture->setRestoreHandler([&] {
        ++restored;
        texture->root()->uploadPixels(2, 2, red);
    });
    auto image = std::make_shared<Image>(texture);
    backend.stage()->addChild(image);
    backend.renderFrame();
    texture->root()->releasePixels();  // uploaded: only the handler can bring it back
    // Draws from the uploaded copy, so the handler is not needed even though the pixels were
    // released.
    backend.renderFrame();
    EXPECT_EQ(restored, 0);

    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    push(reset);
    // The pushed event has no effect until the loop hands it to the back end, so this has to come
    // before the frame.
    vl.loop().runOnce();
    backend.renderFrame();
    EXPECT_EQ(restored, 1);
    int w = 0, h = 0;
    auto px = backend.renderer()->readPixels(w, h);
    // An empty result would make px[0] an invalid read.
    ASSERT_FALSE(px.empty());
    // The 2 x 2 image sits at the origin, so the first pixel shows what the handler uploaded.
    EXPECT_EQ(px[0], 0xFF0000u);
}

}  // namespace
}  // namespace tarsel
