/*
 * Checks a tree of native sprites that lies over the display list, looking at pixels, pointer
 * routing and events. The drawing tests change the tree of a software HeadlessBackend, call
 * renderFrame() and read pixels back, so every pixel expectation speaks of the last rendered
 * frame. The routing tests read no pixels: they send touches and mouse input through hb.input()
 * and compare two logs, one filled by native listeners and one by a display list quad. The event
 * tests need no backend, and ClipRegion is tested directly on rectangles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/native/NativeShape.h"
#include "platform/native/NativeStage.h"
#include "support/PixelCheck.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::near;

// The rectangle is in the sprite's own coordinates and the sprite stays at 0, 0, so a later setX()
// shifts it: one filled at x 0 to 30 covers 30 to 60 after setX(30). With alpha 0 it paints
// nothing visible but still takes the pointer.
std::shared_ptr<NativeSprite> filled(double x, double y, double w, double h, uint32_t color,
                                     double alpha = 1) {
    auto s = std::make_shared<NativeSprite>();
    s->graphics().fillRect(x, y, w, h, color, alpha);
    return s;
}

// ---- Drawing and masks

TEST(NativeStageDrawing, DrawnOverTheDisplayListInChildOrder) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0x000000);
    hb.stage()->addChild(std::make_shared<Quad>(64, 64, 0x0000FF));
    // Red and green overlap from 10 to 30 on both axes, so the pixel at 20, 20 shows which is on
    // top, while 5, 5 is covered by red alone.
    auto red = filled(0, 0, 30, 30, 0xFF0000);
    auto green = filled(10, 10, 30, 30, 0x00FF00);
    hb.nativeStage()->addChild(red);
    hb.nativeStage()->addChild(green);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(5, 5), 0xFF0000));
    EXPECT_TRUE(near(hb.pixel(20, 20), 0x00FF00));  // the later child on top
    EXPECT_TRUE(near(hb.pixel(50, 50), 0x0000FF));  // the display list shows where nothing native is

    hb.nativeStage()->bringToFront(red);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(20, 20), 0xFF0000));
    // Adding a child that is already there also brings it to the front.
    hb.nativeStage()->addChild(green);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(20, 20), 0x00FF00));
    // Adding a present child moves it rather than listing it twice.
    EXPECT_EQ(hb.nativeStage()->numChildren(), 2);

    // Green is hidden and red now starts at x 30, so neither covers 20, 20 and the blue quad shows
    // there.
    green->setVisible(false);
    red->setX(30);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(20, 20), 0x0000FF));
    EXPECT_TRUE(near(hb.pixel(35, 5), 0xFF0000));
}

TEST(NativeStageDrawing, MaskClipsByTheUnionOfItsRectanglesAndIsNeverDrawn) {
    HeadlessBackend hb(100, 100, HeadlessDrawing::SOFTWARE, 0x000000);
    // Half-transparent red: a pixel covered by two overlapping mask rectangles must blend once.
    auto content = filled(0, 0, 100, 100, 0xFF0000, 0.5);
    auto mask = filled(10, 10, 30, 30, 0x00FF00);
    mask->graphics().fillRect(30, 30, 30, 30, 0x00FF00);
    auto shape = std::make_shared<NativeShape>();  // a child's rectangles count too, where they lie
    shape->graphics().fillRect(0, 0, 10, 10, 0x00FF00);
    // The shape's 10 by 10 square lands at x 80 to 90, y 5 to 15, which puts 85, 10 inside the
    // clip and 85, 20 just below it.
    shape->setX(80);
    shape->setY(5);
    mask->addChild(shape);
    hb.nativeStage()->addChild(content);
    // On the stage above the content, the mask would paint its green over it if masks were drawn.
    hb.nativeStage()->addChild(mask);
    content->setMask(mask);
    hb.renderFrame();

    // Half-transparent red over black gives about 0x80 in the red channel. Drawing the content
    // once per mask rectangle would blend twice at 35, 35 and give about 0xBF.
    struct Case {
        int x, y;
        uint32_t expected;
    } cases[] = {
        {15, 15, 0x800000},  // first rectangle
        {35, 35, 0x800000},  // where both overlap: blended once
        {55, 55, 0x800000},  // second rectangle
        {85, 10, 0x800000},  // the child shape at its place
        {5, 5, 0x000000},   {50, 15, 0x000000}, {15, 50, 0x000000}, {70, 70, 0x000000}, {85, 20, 0x000000},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(hb.pixel(c.x, c.y), c.expected, 4)) << c.x << ", " << c.y;

    // The clip follows the mask; the mask itself never shows its green.
    mask->setX(50);
    // The first mask rectangle now covers x 60 to 90, so 15, 15 falls out of the clip and 65, 15
    // comes into it.
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(15, 15), 0x000000));
    EXPECT_TRUE(near(hb.pixel(65, 15), 0x800000, 4));
    for (int x = 0; x < 100; x += 3)
        EXPECT_EQ(hb.pixel(x, 40) & 0x00FF00, 0u) << x;

    // A mask that fills nothing hides everything; removing it shows all again.
    auto empty = std::make_shared<NativeSprite>();
    // Setting another mask releases the previous one without a separate call. This one is never
    // added to the stage: a mask need not be there to clip.
    content->setMask(empty);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(5, 5), 0x000000));
    // No longer a mask, the old one draws again.
    EXPECT_FALSE(mask->isMask());
    // Still the frame drawn with the empty mask: the content is hidden, so the green here comes
    // from the old mask drawing as an ordinary child.
    EXPECT_TRUE(near(hb.pixel(65, 15), 0x00FF00));
    content->setMask(nullptr);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(5, 5), 0x800000, 4));
}

TEST(NativeStageDrawing, NestedMasksAndScrollRectanglesMeet) {
    HeadlessBackend hb(100, 100, HeadlessDrawing::SOFTWARE, 0x000000);
    auto outer = std::make_shared<NativeSprite>();
    auto inner = filled(0, 0, 100, 100, 0xFFFFFF);
    outer->addChild(inner);
    // The outer mask leaves x 0 to 60 and the inner one 40 to 100, so only 40 to 60 passes both:
    // 30 fails the inner mask and 70 the outer.
    auto outerMask = filled(0, 0, 60, 100, 0);
    auto innerMask = filled(40, 0, 60, 100, 0);
    outer->setMask(outerMask);
    inner->setMask(innerMask);
    hb.nativeStage()->addChild(outer);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(30, 50), 0x000000));
    EXPECT_TRUE(near(hb.pixel(50, 50), 0xFFFFFF));
    EXPECT_TRUE(near(hb.pixel(70, 50), 0x000000));

    // A scroll rectangle clips to its size and shifts the content by its origin.
    outer->setMask(nullptr);
    inner->setMask(nullptr);
    inner->graphics().clear();
    inner->graphics().fillRect(0, 0, 20, 20, 0xFF0000);
    inner->graphics().fillRect(20, 0, 20, 20, 0x00FF00);
    outer->setX(10);
    outer->setY(10);
    // The window is 10 by 10 at the sprite's position, covering 10 to 20 on the stage. Stage x 15
    // shows local x 15 - 10 + 20 = 25, which is green. At 25 the content would be green too, but
    // it lies beyond the window.
    outer->setScrollRect(Rectangle{20, 0, 10, 10});
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(15, 15), 0x00FF00));
    EXPECT_TRUE(near(hb.pixel(25, 15), 0x000000));
    EXPECT_TRUE(near(hb.pixel(5, 5), 0x000000));
}

// Overlap must be cut away because a clip piece covering a pixel twice would blend it twice. For
// the overlapping pair the area is 100 + 100 - 25 = 175.
TEST(ClipRegion, UnionIsCutIntoDisjointRectanglesOfTheSameArea) {
    struct Case {
        const char* name;
        std::vector<Rectangle> rects;
        double area;
    } cases[] = {
        {"single", {{0, 0, 10, 10}}, 100},
        {"overlap", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 175},
        {"contained", {{0, 0, 10, 10}, {2, 2, 3, 3}}, 100},
        {"apart", {{0, 0, 1, 1}, {5, 5, 2, 2}}, 5},
        {"stacked", {{0, 0, 10, 5}, {0, 5, 10, 5}}, 100},
        {"empty and nan dropped", {{0, 0, 0, 10}, {0, 0, NAN, 1}, {1, 1, 2, 2}}, 4},
        {"none", {}, 0},
    };
    for (const auto& c : cases) {
        ClipRegion r = ClipRegion::fromUnion(c.rects);
        // Holds for the empty list as well: a union of nothing clips everything away, which
        // differs from having no clip at all.
        EXPECT_FALSE(r.isUnbounded()) << c.name;
        double area = 0;
        for (size_t i = 0; i < r.rects().size(); ++i) {
            area += r.rects()[i].width * r.rects()[i].height;
            // Starting at i + 1 compares each pair once and never a rectangle with itself. Pieces
            // that merely share an edge count as disjoint.
            for (size_t j = i + 1; j < r.rects().size(); ++j)
                EXPECT_TRUE(r.rects()[i].intersection(r.rects()[j]).isEmpty()) << c.name;
        }
        EXPECT_DOUBLE_EQ(area, c.area) << c.name;
    }
    // The area alone would also be right with two pieces, so the count checks that rectangles
    // sharing a whole edge are joined.
    EXPECT_EQ(ClipRegion::fromUnion({{0, 0, 10, 5}, {0, 5, 10, 5}}).rects().size(), 1u);
}

// ---- Pointer routing

struct Routing : ::testing::Test {
    // Declared before the backend, so it is constructed first and destroyed last.
    test::VirtualLoop vl;
    HeadlessBackend hb{200, 200, HeadlessDrawing::NONE};
    // Covers the whole stage, so a pointer that no native sprite takes lands on it and leaves a
    // trace in gpu.
    std::shared_ptr<Quad> below = std::make_shared<Quad>(200, 200, 0x808080);
    // An invisible hit area, as the viewer lays over its icons.
    std::shared_ptr<NativeSprite> button = filled(20, 20, 40, 40, 0, 0);
    std::vector<std::string> gpu;
    std::vector<std::string> native;

    void SetUp() override {
        hb.stage()->addChild(below);
        hb.nativeStage()->addChild(button);
        below->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            for (auto& t : te.touches()) {
                if (t->target() != below.get()) continue;
                // Indexed by the numeric value of the phase, so the names must stay in the order
                // of that enumeration.
                const char* names[] = {"hover", "began", "moved", "stationary", "ended"};
                gpu.push_back(names[int(t->phase())]);
            }
        });
        for (const char* type :
             {NativeDisplayObject::MOUSE_DOWN, NativeDisplayObject::MOUSE_UP, NativeDisplayObject::CLICK}) {
            // The type is captured by value because the loop variable is gone by the time the
            // listener runs.
            button->addEventListener(type, [this, type](Event&) { native.push_back(type); });
        }
    }
    using Names = std::vector<std::string>;
};

TEST_F(Routing, TapOnHitAreaClicksAndKeepsTheTouchFromTheDisplayList) {
    hb.input().tap(30, 30);
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp", "click"}));
    EXPECT_TRUE(gpu.empty());

    native.clear();
    hb.input().tap(100, 100);
    EXPECT_TRUE(native.empty());
    EXPECT_EQ(gpu, (Names{"began", "ended"}));
}

TEST_F(Routing, ClickOnlyWhenTheTouchBeginsAndEndsOnTheSprite) {
    hb.input().drag(30, 30, 150, 150);  // began on it, ended off it
    // The release happens away from the button, so it hears no mouseUp either.
    EXPECT_EQ(native, (Names{"mouseDown"}));
    EXPECT_TRUE(gpu.empty());  // the whole touch stays native

    native.clear();
    hb.input().drag(150, 150, 30, 30);  // began on the display list: it keeps the touch
    EXPECT_TRUE(native.empty());
    ASSERT_FALSE(gpu.empty());
    // Only the first and last entries are compared, which leaves the number of moves between them
    // to drag().
    EXPECT_EQ(gpu.front(), "began");
    EXPECT_EQ(gpu.back(), "ended");

    native.clear();
    hb.input().drag(25, 25, 55, 55);  // moved but stayed on it
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp", "click"}));

    // Ending on a child still ends on the sprite that holds it; the child's events bubble to it.
    native.clear();
    auto child = filled(0, 0, 10, 10, 0, 0);
    // The child now covers x 100 to 110, y 0 to 10, outside the button's own rectangle of 20 to
    // 60, so a hit at 105, 5 can only come through the child.
    child->setX(100);
    button->addChild(child);
    hb.input().touchBegin(25, 25);
    hb.input().touchEnd(105, 5);
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp", "click"}));
    // Began on the child and ended on its holder beside it: not on the same sprite.
    native.clear();
    hb.input().touchBegin(105, 5);
    hb.input().touchEnd(25, 25);
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp"}));
}

TEST_F(Routing, HiddenMaskingAndDisabledSpritesLetThePointerThrough) {
    // Lives across all cases and is never on the stage; a sprite serving as its mask must let the
    // pointer through all the same.
    std::shared_ptr<NativeSprite> user = std::make_shared<NativeSprite>();
    struct Case {
        const char* name;
        std::function<void(NativeSprite&)> change;
    } cases[] = {
        {"hidden", [](NativeSprite& b) { b.setVisible(false); }},
        {"mouse disabled", [](NativeSprite& b) { b.setMouseEnabled(false); }},
        {"used as a mask",
         [&](NativeSprite& b) {
             user->setMask(std::static_pointer_cast<NativeSprite>(b.shared_from_this()));
         }},
        {"masked away", [](NativeSprite& b) { b.setMask(filled(100, 100, 10, 10, 0)); }},
        {"parent hidden",
         [this](NativeSprite& b) {
             auto holder = std::make_shared<NativeSprite>();
             hb.nativeStage()->addChild(holder);
             holder->addChild(b.shared_from_this());
             holder->setVisible(false);
         }},
    };
    for (const auto& c : cases) {
        // Also removes the fixture's button, which lies at the same place and would otherwise take
        // the tap.
        hb.nativeStage()->removeChildren();
        // Ends the mask role given in an earlier case, so that user holds on to no sprite from it.
        user->setMask(nullptr);
        auto fresh = filled(20, 20, 40, 40, 0, 0);
        hb.nativeStage()->addChild(fresh);
        c.change(*fresh);
        gpu.clear();
        hb.input().tap(30, 30);
        EXPECT_EQ(gpu, (Names{"began", "ended"})) << c.name;
    }
}

TEST_F(Routing, MouseAsTouchZeroWithHoverGoingToTheDisplayListOnlyOffHitAreas) {
    hb.input().mouseMove(100, 100);
    hb.input().mouseMove(30, 30);  // over the hit area: the display list hears nothing
    // The single entry comes from the first move.
    EXPECT_EQ(gpu, (Names{"hover"}));

    gpu.clear();
    hb.input().mouseDown(30, 30);
    // The button took the press, so leaving it and coming back is not reported to the display
    // list, and the release at 40, 40 still makes a click.
    hb.input().mouseMove(150, 150);
    hb.input().mouseMove(40, 40);
    hb.input().mouseUp(40, 40);
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp", "click"}));
    EXPECT_TRUE(gpu.empty());

    native.clear();
    hb.input().mouseDown(100, 100);
    hb.input().mouseMove(30, 30);  // dragged over the hit area: still the display list's
    hb.input().mouseUp(30, 30);
    EXPECT_TRUE(native.empty());
    EXPECT_EQ(gpu, (Names{"began", "moved", "ended"}));
}

TEST_F(Routing, RemovedBeforeTheEndGivesNoClickAndTopmostTakesThePointer) {
    hb.input().touchBegin(30, 30);
    hb.nativeStage()->removeChild(button);
    hb.input().touchEnd(30, 30);
    EXPECT_EQ(native, (Names{"mouseDown"}));
    // The touch stays native to its end even though its sprite has gone; the display list does not
    // inherit it.
    EXPECT_TRUE(gpu.empty());

    hb.nativeStage()->addChild(button);
    auto cover = filled(0, 0, 200, 200, 0, 0);
    std::vector<std::string> covered;
    cover->addEventListener(NativeDisplayObject::CLICK, [&](Event& e) {
        // A failed ASSERT leaves only this listener, not the test; covered then stays empty and
        // the comparison after the tap fails too.
        auto* p = e.dataAs<NativePointer>();
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->stageX, 30);
        covered.push_back("click");
    });
    hb.nativeStage()->addChild(cover);
    native.clear();
    hb.input().tap(30, 30);
    EXPECT_EQ(covered, (Names{"click"}));
    EXPECT_TRUE(native.empty());
    hb.nativeStage()->bringToFront(button);
    hb.input().tap(30, 30);
    EXPECT_EQ(native, (Names{"mouseDown", "mouseUp", "click"}));
}

// ---- Stage settings and events

// Native sprites bubble as the display list does: up to where a listener stops it, the path fixed when
// the event starts, the target alive to the end of its dispatch even when a listener drops it.
TEST(NativeStageEvents, BubblingStopsWhereAskedAndSurvivesItsTargetsRemoval) {
    auto root = std::make_shared<NativeSprite>(), mid = std::make_shared<NativeSprite>();
    auto leaf = std::make_shared<NativeSprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    using Names = std::vector<std::string>;
    struct Case {
        NativeSprite* stopAt;
        bool immediate;
        Names expected;
    } cases[] = {
        {nullptr, false, {"leaf", "mid", "mid2", "root"}},
        {mid.get(), false, {"leaf", "mid", "mid2"}},
        {mid.get(), true, {"leaf", "mid"}},
    };
    for (const auto& c : cases) {
        Names seen;
        // The listeners refer to seen and to the current case, so they are removed before the next
        // case begins.
        std::vector<std::pair<NativeSprite*, Subscription>> subs;
        for (auto [o, label] :
             {std::pair{leaf.get(), "leaf"}, {mid.get(), "mid"}, {mid.get(), "mid2"}, {root.get(), "root"}}) {
            std::string name = label;
            subs.emplace_back(o, o->addEventListener("ping", [&, o, name](Event& e) {
                seen.push_back(name);
                EXPECT_EQ(e.target(), leaf.get());
                EXPECT_EQ(e.currentTarget(), o);
                // mid has two listeners to tell the stops apart: stopPropagation() still lets mid2
                // run and only spares root, while stopImmediatePropagation() cuts off mid2 as
                // well.
                if (o == c.stopAt) c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
            }));
        }
        leaf->dispatchEventWith("ping", true);
        EXPECT_EQ(seen, c.expected);
        for (auto& [o, sub] : subs)
            o->removeEventListener(sub);
    }
    int rootSeen = 0;
    root->addEventListener("quiet", [&](Event&) { ++rootSeen; });
    // Without the bubbling argument the event stays on its target.
    leaf->dispatchEventWith("quiet");
    EXPECT_EQ(rootSeen, 0);

    root->addEventListener("ping", [&](Event&) { ++rootSeen; });
    // Drops the last owner of the leaf in the middle of its own dispatch. Root must still be
    // reached, although the leaf no longer has a parent by then.
    leaf->addEventListener("ping", [&](Event&) { mid->removeChildren(); });
    std::weak_ptr<NativeSprite> weakLeaf = leaf;
    // A plain pointer, since a shared one would keep the leaf alive and defeat the check. It must
    // not be used after the dispatch, when the leaf is destroyed.
    auto* raw = leaf.get();
    leaf.reset();  // only its holder keeps it now
    raw->dispatchEventWith("ping", true);
    EXPECT_TRUE(weakLeaf.expired());
    EXPECT_EQ(rootSeen, 1);
}

TEST(NativeStageEvents, ResizeActivationOrientationAndKeepAwake) {
    test::VirtualLoop vl;
    auto stage = std::make_shared<NativeStage>(768, 1024);
    std::vector<std::string> seen;
    for (const char* type :
         {Event::RESIZE, Event::ACTIVATE, Event::DEACTIVATE, NativeStage::ORIENTATION_CHANGE})
        stage->addEventListener(type, [&seen, type](Event&) { seen.push_back(type); });

    stage->setStageSize(768, 1024);  // same size: nothing
    stage->setStageSize(1024, 768);
    stage->setActive(true);  // already active
    stage->setActive(false);
    stage->setActive(false);
    stage->setActive(true);
    stage->setOrientation(StageOrientation::ROTATED_LEFT);
    // Setters that change nothing stay silent, so the seven calls give four events.
    EXPECT_EQ(seen, (std::vector<std::string>{"resize", "deactivate", "activate", "orientationChange"}));
    EXPECT_DOUBLE_EQ(stage->stageWidth(), 1024);

    std::vector<bool> awake;
    stage->setKeepAwakeHandler([&](bool on) { awake.push_back(on); });
    stage->setIdleMode(IdleMode::KEEP_AWAKE);
    stage->setIdleMode(IdleMode::KEEP_AWAKE);
    stage->setIdleMode(IdleMode::NORMAL);
    // The first false arrives when the handler is set and reports the current state; the repeated
    // KEEP_AWAKE adds no entry.
    EXPECT_EQ(awake, (std::vector<bool>{false, true, false}));

    stage->attach(vl.loop());
    stage->setFrameRate(30);
    EXPECT_DOUBLE_EQ(vl.loop().frameRate(), 30);
    // Zero and NaN are ignored and the earlier rate of 30 is kept.
    stage->setFrameRate(0);
    stage->setFrameRate(NAN);
    EXPECT_DOUBLE_EQ(stage->frameRate(), 30);

    stage->setAlign(StageAlign::TOP_LEFT);
    stage->setScaleMode(StageScaleMode::NO_SCALE);
    stage->setQuality(StageQuality::LOW);
    EXPECT_EQ(stage->quality(), StageQuality::LOW);
}

TEST(NativeStageEvents, StageMembershipAndKeysToTheFocus) {
    auto stage = std::make_shared<NativeStage>(100, 100);
    auto holder = std::make_shared<NativeSprite>();
    auto leaf = std::make_shared<NativeSprite>();
    // Joined before the holder is on the stage, so the leaf's added and removed events come from
    // its ancestor being moved.
    holder->addChild(leaf);
    std::vector<std::string> seen;
    leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("added"); });
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { seen.push_back("removed"); });
    stage->addChild(holder);
    EXPECT_EQ(leaf->stage(), stage.get());
    holder->removeFromParent();
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "removed"}));

    // Cycles are refused.
    leaf->addChild(holder);
    // The leaf is already inside the holder; the call returns normally and leaves the holder
    // without a parent.
    EXPECT_EQ(holder->parent(), nullptr);

    stage->addChild(holder);
    std::vector<std::string> keys;
    leaf->addEventListener(NativeStage::KEY_DOWN, [&](Event&) { keys.push_back("leaf"); });
    stage->addEventListener(NativeStage::KEY_DOWN, [&](Event& e) {
        keys.push_back(e.dataAs<NativeKeyEvent>()->key == NativeKey::BACK ? "stage back" : "stage");
    });
    stage->handleKey(KeyAction::DOWN, {NativeKey::BACK});
    stage->setFocus(leaf);
    // The key goes to the focused leaf first and then bubbles to the stage, giving "leaf" and
    // "stage". With no focus, as before, the stage alone receives it.
    stage->handleKey(KeyAction::DOWN, {NativeKey::ENTER});
    // Focus off the stage counts as none.
    holder->removeFromParent();
    stage->handleKey(KeyAction::DOWN, {NativeKey::BACK});
    EXPECT_EQ(keys, (std::vector<std::string>{"stage back", "leaf", "stage", "stage back"}));
}

}  // namespace
}  // namespace tarsel
