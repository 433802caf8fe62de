/*
 * Checks when views are set up, laid out and released, how click views turn mouse input into
 * TRIGGERED events, and how ScrollImage computes its quad. Setup happens when a view joins the
 * stage, and layouts then follow the stage's resizes until cleanUp or dispose. For clicks,
 * handleMouse feeds DOWN, MOVE and UP to the stage, and a listener there catches the resulting
 * TRIGGERED. The scroll tests need no stage and read vertices and texture coordinates directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/render/ClickImage.h"
#include "base/render/ClickSprite.h"
#include "base/render/ScrollImage.h"
#include "base/render/SpriteBase.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "support/ProcessStateGuard.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Logs the hook calls in order. The log is only borrowed, so it must outlive any hook that can
// still run.
struct RecordingView : SpriteBase {
    Strings* log;
    explicit RecordingView(Strings* l) : log(l) {}
    void onSetup() override { log->push_back("setup"); }
    void onSetupPost() override { log->push_back("setupPost"); }
    void onLayout() override { log->push_back("layout"); }
};

struct StageFixture : ::testing::Test {
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    void SetUp() override { StageReference::setGpuStage(stage); }
    void TearDown() override { ProcessState::resetAll(); }
};

using SpriteBaseLife = StageFixture;

// Setup belongs to the first time on a stage: coming back does not repeat it, and joining brings
// no layout by itself. Following resizes depends on setup and not on being on the stage, so it
// lasts until cleanUp.
TEST_F(SpriteBaseLife, SetsUpOnceAndFollowsResizesUntilCleanUp) {
    Strings log;
    auto view = std::make_shared<RecordingView>(&log);
    EXPECT_TRUE(log.empty());
    stage->addChild(view);
    stage->removeChild(view);
    stage->addChild(view);
    EXPECT_EQ(log, (Strings{"setup", "setupPost"}));
    EXPECT_TRUE(view->isSetUp());

    // Off the stage, a resize still lays it out.
    stage->removeChild(view);
    stage->setStageSize(500, 400);
    EXPECT_EQ(log.back(), "layout");
    view->cleanUp();
    view->cleanUp();
    log.clear();
    stage->setStageSize(600, 400);
    stage->addChild(view);
    // After cleanUp, neither a resize nor joining the stage again reaches the hooks.
    EXPECT_TRUE(log.empty());
}

TEST_F(SpriteBaseLife, DisposeLeavesChildrenUndisposedAndParentless) {
    Strings log;
    auto view = std::make_shared<RecordingView>(&log);
    auto child = std::make_shared<Quad>(10, 10);
    int childListenerRuns = 0;
    child->addEventListener("ping", [&](Event&) { ++childListenerRuns; });
    view->addChild(child);
    stage->addChild(view);
    view->dispose();
    // The children are detached but not disposed; the test's own pointer keeps child alive for the
    // checks that follow.
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(child->parent(), nullptr);
    // A disposed child would have lost its listeners.
    child->dispatchEventWith("ping");
    EXPECT_EQ(childListenerRuns, 1);
    stage->setStageSize(800, 800);
    EXPECT_EQ(log, (Strings{"setup", "setupPost"}));
}

TEST_F(SpriteBaseLife, DestroyedViewLeavesNoListenerOnTheStageAndCleanUpWorksWithoutAStage) {
    Strings log;
    {
        auto view = std::make_shared<RecordingView>(&log);
        stage->addChild(view);
        // Off the stage, the view is owned by the test's pointer alone and dies at the end of this
        // block, with neither cleanUp nor dispose called by the test.
        stage->removeChild(view);
    }
    EXPECT_FALSE(stage->hasEventListener(Event::RESIZE));
    stage->setStageSize(10, 10);  // must not reach the freed view

    StageReference::reset();
    auto early = std::make_shared<RecordingView>(&log);
    early->addChild(std::make_shared<Quad>());
    // With no stage registered there is none to stop listening to, yet the children must still be
    // removed.
    early->cleanUp();
    EXPECT_EQ(early->numChildren(), 0);
}

TEST_F(SpriteBaseLife, ABubblingResizeFromAChildIsNotTheStages) {
    Strings log;
    auto view = std::make_shared<RecordingView>(&log);
    auto other = std::make_shared<Quad>();
    stage->addChild(view);
    stage->addChild(other);
    log.clear();
    // The event bubbles up to the stage and its RESIZE listeners, so a view has to tell the
    // stage's own resize from one that merely passes through.
    other->dispatchEventWith(Event::RESIZE, true);
    EXPECT_TRUE(log.empty());
}

// ---- ClickImage

struct TapCounter {
    int triggered = 0;
    bool hadData = false;
    // The listener holds a pointer to this counter, so the counter must live as long as the
    // listener can fire. hadData describes the last event only.
    void listen(DisplayObject& o) {
        o.addEventListener(Event::TRIGGERED, [this](Event& e) {
            ++triggered;
            hadData = e.data().has_value();
        });
    }
};

using ClickImageTaps = StageFixture;

// The edges belong to the image, so x = 164 keeps the press and 170 cancels it; coming back to
// (120, 120) does not revive it. Fractions count too: y = 99.5 is already outside. TRIGGERED from
// a ClickImage carries no data.
TEST_F(ClickImageTaps, DragOutCancelsForGoodAndEdgesCountAsInside) {
    struct Case {
        const char* name;
        std::vector<Point> moves;
        Point release;
        int triggered;
    };
    // The image covers 100..164 x 100..164.
    const Case cases[] = {
        {"plain tap", {}, {120, 120}, 1},
        {"out and back", {{170, 120}, {120, 120}}, {120, 120}, 0},
        {"onto the right edge", {{164, 120}}, {164, 120}, 1},
        {"onto the bottom-left corner", {{100, 164}}, {100, 164}, 1},
        {"just past the top", {{120, 99.5}}, {120, 120}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = std::make_shared<ClickImage>(Texture::fromColor(64, 64, 0xFF0000));
        image->setX(100);
        image->setY(100);
        stage->addChild(image);
        TapCounter taps;
        taps.listen(*stage);
        stage->handleMouse(MouseAction::DOWN, 120, 120);
        EXPECT_TRUE(image->isDown());
        for (Point p : c.moves)
            stage->handleMouse(MouseAction::MOVE, p.x, p.y);
        stage->handleMouse(MouseAction::UP, c.release.x, c.release.y);
        EXPECT_EQ(taps.triggered, c.triggered);
        EXPECT_FALSE(taps.hadData);
        EXPECT_FALSE(image->isDown());
        stage->removeChildren();
        // The listener points at taps, which goes out of scope with this pass, so it must be gone
        // before the next case taps.
        stage->removeEventListeners();
    }
}

TEST_F(ClickImageTaps, DisposedImageNoLongerTaps) {
    auto image = std::make_shared<ClickImage>(Texture::fromColor(64, 64, 0xFF0000));
    stage->addChild(image);
    TapCounter taps;
    taps.listen(*stage);
    image->dispose();
    stage->handleMouse(MouseAction::DOWN, 10, 10);
    stage->handleMouse(MouseAction::UP, 10, 10);
    EXPECT_EQ(taps.triggered, 0);
}

// ---- ClickSprite

using ClickSpriteTouches = StageFixture;

std::shared_ptr<Quad> area(double w, double h) {
    return std::make_shared<Quad>(w, h);
}

TEST_F(ClickSpriteTouches, CallbacksInOrderAndTriggeredCarriesTheSprite) {
    Strings log;
    auto rec = [&log](const char* what) { return [&log, what](TouchEvent&) { log.push_back(what); }; };
    auto sprite =
        std::make_shared<ClickSprite>(rec("moved"), rec("down"), rec("up"), rec("hover"), rec("hoverEnded"));
    sprite->addChild(area(50, 50));
    stage->addChild(sprite);
    std::shared_ptr<ClickSprite> carried;
    stage->addEventListener(Event::TRIGGERED, [&](Event& e) {
        log.push_back("triggered");
        // The press must already be over when TRIGGERED goes out, so a listener sees the sprite as
        // released.
        EXPECT_TRUE(sprite->isDown() == false);
        if (auto* d = e.dataAs<std::shared_ptr<ClickSprite>>()) carried = *d;
    });

    stage->handleMouse(MouseAction::MOVE, 10, 10);    // hover over it
    stage->handleMouse(MouseAction::MOVE, 200, 200);  // hover leaves it
    log.push_back("|");
    stage->handleMouse(MouseAction::DOWN, 10, 10);
    stage->handleMouse(MouseAction::MOVE, 300, 300);  // no bounds test: the press survives
    stage->handleMouse(MouseAction::UP, 300, 300);
    // During the press, hover comes before each of down, moved and up, even at (300, 300), outside
    // the 50 x 50 area. The press stays with the sprite wherever the mouse goes, so a release out
    // there still triggers, unlike with ClickImage. triggered comes after up.
    EXPECT_EQ(log, (Strings{"hover", "hoverEnded", "|", "hover", "down", "hover", "moved", "hover", "up",
                            "triggered"}));
    EXPECT_EQ(carried, sprite);
}

TEST_F(ClickSpriteTouches, OnlyADownCallbackIsEnough) {
    int downs = 0;
    // Callbacks that are null or left out are skipped, and the tap still sends TRIGGERED with its
    // data.
    auto sprite = std::make_shared<ClickSprite>(nullptr, [&](TouchEvent&) { ++downs; });
    sprite->addChild(area(50, 50));
    stage->addChild(sprite);
    TapCounter taps;
    taps.listen(*stage);
    stage->handleMouse(MouseAction::MOVE, 10, 10);
    stage->handleMouse(MouseAction::DOWN, 10, 10);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(sprite->isDown());
    stage->handleMouse(MouseAction::MOVE, 390, 5);
    stage->handleMouse(MouseAction::UP, 390, 5);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(taps.triggered, 1);
    EXPECT_TRUE(taps.hadData);
}

TEST_F(ClickSpriteTouches, InitRunsOnSetupAndDisposeStopsTouches) {
    struct Counting : ClickSprite {
        int inits = 0;
        void init() override { ++inits; }
    };
    auto sprite = std::make_shared<Counting>();
    sprite->addChild(area(50, 50));
    stage->addChild(sprite);
    stage->removeChild(sprite);
    stage->addChild(sprite);
    // init is tied to setup, so adding the sprite twice runs it once.
    EXPECT_EQ(sprite->inits, 1);
    TapCounter taps;
    taps.listen(*stage);
    sprite->dispose();
    stage->handleMouse(MouseAction::DOWN, 10, 10);
    stage->handleMouse(MouseAction::UP, 10, 10);
    EXPECT_EQ(taps.triggered, 0);
}

TEST_F(ClickSpriteTouches, ATriggeredListenerMayDropTheSprite) {
    auto sprite = std::make_shared<ClickSprite>();
    sprite->addChild(area(50, 50));
    stage->addChild(sprite);
    std::weak_ptr<ClickSprite> weak = sprite;
    stage->addEventListener(Event::TRIGGERED, [&](Event&) { stage->removeChildren(); });
    // From here the stage owns the sprite, and the listener removes it while its own event is
    // being dispatched. The sprite must last until that handling returns and then be freed, with
    // no touch or event data holding on to it.
    sprite.reset();
    stage->handleMouse(MouseAction::DOWN, 10, 10);
    stage->handleMouse(MouseAction::UP, 10, 10);
    EXPECT_TRUE(weak.expired());
}

// ---- ScrollImage

TEST(ScrollImageGeometry, OffsetsWrapWithTheSignOfTheValue) {
    ScrollImage image(Texture::fromColor(256, 128, 0xFFFFFF));
    struct Case {
        int32_t set;
        int32_t x, y;  // modulo 256 and 128
    };
    // The result keeps the sign of the value, as the C++ remainder does. 300 gives 44 for both, as
    // 300 - 256 and 300 - 2 * 128; -130 stays as it is for x, but y becomes -130 + 128 = -2.
    const Case cases[] = {{300, 44, 44}, {-300, -44, -44}, {256, 0, 0}, {100, 100, 100}, {-130, -130, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        image.setScrollX(c.set);
        image.setScrollY(c.set);
        EXPECT_EQ(image.scrollX(), c.x);
        EXPECT_EQ(image.scrollY(), c.y);
    }
}

TEST(ScrollImageGeometry, ClipEdgesMoveOneEdgeAndRewriteTheQuad) {
    ScrollImage image(Texture::fromColor(256, 100, 0xFFFFFF));
    EXPECT_EQ(image.clipRectangle(), (Rectangle{0, 0, 256, 100}));
    image.setClipMaskRight(100);
    image.setClipMaskLeft(10);
    // Moving the left edge must leave the right one at 100, so the width shrinks to 90 instead of
    // the rectangle sliding.
    EXPECT_DOUBLE_EQ(image.clipMaskRight(), 100);
    EXPECT_DOUBLE_EQ(image.clipRectangle().width, 90);
    image.setClipMaskTop(20);
    image.setClipMaskBottom(60);
    EXPECT_EQ(image.clipRectangle(), (Rectangle{10, 20, 90, 40}));
    image.setScrollX(30);
    image.setScrollY(5);

    const Point pos[4] = {{10, 20}, {100, 20}, {10, 60}, {100, 60}};
    // A texture coordinate is the clip edge plus the scroll offset, divided by the texture size:
    // (10 + 30) / 256 on the left, (60 + 5) / 100 at the bottom. The corners run top left, top
    // right, bottom left, bottom right.
    const Point uv[4] = {{40.0 / 256, 25.0 / 100},
                         {130.0 / 256, 25.0 / 100},
                         {40.0 / 256, 65.0 / 100},
                         {130.0 / 256, 65.0 / 100}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(image.vertexPosition(i).x, pos[i].x);
        EXPECT_DOUBLE_EQ(image.vertexPosition(i).y, pos[i].y);
        EXPECT_DOUBLE_EQ(image.texCoords(i).x, uv[i].x);
        EXPECT_DOUBLE_EQ(image.texCoords(i).y, uv[i].y);
    }
    // Scrolling moves the texture inside the quad and not the quad, so the bounds equal the clip
    // rectangle.
    Rectangle bounds = image.getBounds(&image);
    EXPECT_EQ(bounds, (Rectangle{10, 20, 90, 40}));
}

TEST(ScrollImageGeometry, LeftEdgeAloneGivesTheFirstTextureColumn) {
    ScrollImage image(Texture::fromColor(256, 100, 0xFFFFFF));
    image.setClipMaskRight(100);
    image.setClipMaskLeft(10);
    // Without scrolling, the left edge gives 10 / 256 and not 0: clipping hides the first columns
    // instead of shifting the texture along.
    EXPECT_DOUBLE_EQ(image.texCoords(0).x, 10.0 / 256);
    EXPECT_DOUBLE_EQ(image.texCoords(1).x, 100.0 / 256);
}

}  // namespace
}  // namespace tarsel
