/*
 * Feeds mouse and touch input into a Stage and checks which listeners hear it, in what phase and
 * in what order. Scene builds a small tree of a panel with two quads, and its record() turns the
 * events an object hears into short strings in seen, which the tests compare as a whole list. An
 * event starts at the quad that was hit and bubbles up to the panel unless a listener stops it.
 * The virtual loop is there for time, which matters to the tap count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Gives the words used in the expected lists. The switch has no default, so the "?" is reached
// just for a value that is none of the listed phases.
const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::HOVER:
            return "hover";
        case TouchPhase::BEGAN:
            return "began";
        case TouchPhase::MOVED:
            return "moved";
        case TouchPhase::STATIONARY:
            return "stationary";
        case TouchPhase::ENDED:
            return "ended";
    }
    return "?";
}

// A stage with a panel (0..200 x 0..200) holding a button (50..100 x 50..100).
struct Scene {
    // Declared first, so it is built before the stage and destroyed after it.
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> back = std::make_shared<Quad>(200, 200);
    std::shared_ptr<Quad> button = std::make_shared<Quad>(50, 50);
    Strings seen;

    Scene() {
        panel->setName("panel");
        button->setName("button");
        button->setX(50);
        button->setY(50);
        // The background goes in before the button, so the button lies on top and is the one hit
        // where the two overlap.
        panel->addChild(back);
        panel->addChild(button);
        stage->addChild(panel);
    }
    // Records "listener:phase-of-the-touch-on-it" or "listener:none".
    Subscription record(DisplayObject& o) {
        // The lambda keeps this and a reference to o, so both must outlive the listener.
        // getTouch(&o) also finds a touch on a child of o, which is how the panel reports touches
        // that began on the button; null means the event has no touch on o. Callers drop the
        // returned Subscription, and the listener stays on.
        return o.addEventListener(TouchEvent::TOUCH, [this, &o](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            Touch* t = te.getTouch(&o);
            seen.push_back(o.name() + ":" + (t ? phaseName(t->phase()) : "none"));
        });
    }
};

TEST(Touch, BeganMovedEndedOnNestedSpritesBubble) {
    Scene s;
    s.record(*s.button);
    s.record(*s.panel);
    Point moved;
    s.button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        EXPECT_EQ(te.target(), s.button.get());
        if (Touch* t = te.getTouch(s.button.get(), TouchPhase::MOVED)) moved = t->getMovement(nullptr);
    });
    s.stage->handleMouse(MouseAction::DOWN, 60, 60);
    s.stage->handleMouse(MouseAction::MOVE, 70, 65);
    // Dragged off the button: the touch keeps the target it began on.
    s.stage->handleMouse(MouseAction::MOVE, 300, 300);
    s.stage->handleMouse(MouseAction::UP, 300, 300);
    // For each input the button hears the event before the panel does, even for the two inputs at
    // (300, 300), which lie outside both.
    EXPECT_EQ(s.seen, (Strings{"button:began", "panel:began", "button:moved", "panel:moved", "button:moved",
                               "panel:moved", "button:ended", "panel:ended"}));
    // The variable is overwritten by each MOVED event, so it holds the last step: from (70, 65) to
    // (300, 300). The movement is measured from the previous position, not from where the touch
    // began.
    EXPECT_DOUBLE_EQ(moved.x, 230);
    EXPECT_DOUBLE_EQ(moved.y, 235);
}

TEST(Touch, StopPropagationKeepsTheTouchBelow) {
    Scene s;
    s.record(*s.panel);
    s.button->addEventListener(TouchEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
    s.stage->handleTouch(3, TouchPhase::BEGAN, 60, 60);
    s.stage->handleTouch(3, TouchPhase::ENDED, 60, 60);
    // Both events were on the button, whose listener stopped them before they could bubble to the
    // panel.
    EXPECT_TRUE(s.seen.empty());
    // On the panel's own background the panel hears it.
    s.stage->handleTouch(3, TouchPhase::BEGAN, 150, 150);
    EXPECT_EQ(s.seen, (Strings{"panel:began"}));
}

TEST(Touch, HoverTargetsWhatIsUnderThePointerAndTellsTheOneItLeft) {
    Scene s;
    s.record(*s.button);
    s.back->setName("back");
    s.record(*s.back);
    s.stage->handleMouse(MouseAction::MOVE, 60, 60);
    s.stage->handleMouse(MouseAction::MOVE, 61, 60);
    s.stage->handleMouse(MouseAction::MOVE, 150, 150);
    // The third move leaves the button. The new target hears its hover first; then the button gets
    // an event in which no touch is on it any more, recorded as "none".
    EXPECT_EQ(s.seen, (Strings{"button:hover", "button:hover", "back:hover", "button:none"}));
    // The mouse keeps one touch in the list while it hovers, with no button pressed.
    EXPECT_EQ(s.stage->touches().size(), 1u);
    EXPECT_EQ(s.stage->touches()[0]->phase(), TouchPhase::HOVER);
}

TEST(Touch, MovesAndEndsWithoutAPressAreIgnored) {
    Scene s;
    s.record(*s.button);
    // (60, 60) lies on the button, so an empty list means that the input was ignored and not that
    // it missed.
    s.stage->handleTouch(1, TouchPhase::MOVED, 60, 60);
    s.stage->handleTouch(1, TouchPhase::ENDED, 60, 60);
    s.stage->handleMouse(MouseAction::UP, 60, 60);
    EXPECT_TRUE(s.seen.empty());
}

TEST(Touch, TapCountGrowsForQuickTapsInOnePlace) {
    Scene s;
    std::vector<int> counts;
    s.button->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        if (Touch* t = static_cast<TouchEvent&>(e).getTouch(s.button.get(), TouchPhase::BEGAN)) {
            counts.push_back(t->tapCount());
        }
    });
    auto tap = [&](double x) {
        s.stage->handleMouse(MouseAction::DOWN, x, 60);
        s.stage->handleMouse(MouseAction::UP, x, 60);
    };
    // The second tap comes 100 later and 2 to the side and counts as 2. The third is in the same
    // place, but after 1000 the count starts again at 1.
    tap(60);
    s.vl.advance(100);
    tap(62);
    s.vl.advance(1000);
    tap(62);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST(Touch, SecondFingerMakesTheFirstStationaryAndTheKeySimulatesIt) {
    Scene s;
    std::vector<std::pair<int, TouchPhase>> last;
    s.panel->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // Keeps just the touches of the latest event, so the checks below see the state after the
        // second finger went down.
        last.clear();
        for (Touch* t : static_cast<TouchEvent&>(e).getTouches(s.panel.get()))
            last.emplace_back(t->id(), t->phase());
    });
    s.stage->handleTouch(0, TouchPhase::BEGAN, 10, 10);
    s.stage->handleTouch(1, TouchPhase::BEGAN, 150, 150);
    ASSERT_EQ(last.size(), 2u);
    // Touch 0 did nothing when touch 1 began, so the event carries it as STATIONARY beside the new
    // one.
    EXPECT_EQ(last[0], std::make_pair(0, TouchPhase::STATIONARY));
    EXPECT_EQ(last[1], std::make_pair(1, TouchPhase::BEGAN));
    s.stage->handleTouch(0, TouchPhase::ENDED, 10, 10);
    s.stage->handleTouch(1, TouchPhase::ENDED, 150, 150);
    EXPECT_TRUE(s.stage->touches().empty());

    // The desktop key mirrors the mouse about the stage centre as touch 1.
    s.stage->setSimulateMultitouch(true);
    s.stage->handleMouse(MouseAction::DOWN, 190, 190, SecondTouchKey::HELD);
    auto touches = s.stage->touches();
    ASSERT_EQ(touches.size(), 2u);
    // The stage is 400 wide, so its centre is at 200 and the mirror of 190 is 2 * 200 - 190 = 210.
    EXPECT_DOUBLE_EQ(touches[1]->globalX(), 210);
    s.stage->handleMouse(MouseAction::MOVE, 195, 195, SecondTouchKey::UP);  // key let go: the mirror ends
    EXPECT_EQ(s.stage->touches().size(), 1u);
    s.stage->handleMouse(MouseAction::UP, 195, 195);
    EXPECT_TRUE(s.stage->touches().empty());
}

TEST(Touch, TargetRemovedDuringATouchDoesNotCrash) {
    Scene s;
    s.record(*s.panel);
    s.stage->handleMouse(MouseAction::DOWN, 60, 60);
    s.panel->removeChild(s.button);
    // Removed from the panel and released by the scene while its touch is still down. The move and
    // the release that follow must not reach the panel, yet the release must still clear the touch
    // from the stage.
    s.button.reset();
    s.stage->handleMouse(MouseAction::MOVE, 61, 60);
    s.stage->handleMouse(MouseAction::UP, 61, 60);
    EXPECT_EQ(s.seen, (Strings{"panel:began"}));
    EXPECT_TRUE(s.stage->touches().empty());
}

}  // namespace
}  // namespace tarsel
