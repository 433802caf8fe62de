/*
 * Drives a screen navigator on a virtual clock and checks which screen is active, which is on the
 * stage and in what order the transition events arrive. A request starts its transition inside the
 * showScreen call, while the end of a slide needs the loop to advance, so the tests look once
 * right after the call and again after settling. Requests made during a slide wait for its end.
 * The scene keeps its own references to the screens, which lets a test inspect one after the
 * navigator has let go of it.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/EventRecorder.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// A navigator filling a 400 x 300 stage, with the sliding transition and screens "a", "b", "c";
// "a" completes to "b", "b" to "c".
struct NavScene {
    // Members are destroyed in reverse order, so the loop and the backend, declared first, outlive
    // the navigator and the screens.
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 300, HeadlessDrawing::NONE};
    std::shared_ptr<ScreenNavigator> nav = std::make_shared<ScreenNavigator>();
    std::shared_ptr<SlideStackTransition> slide = std::make_shared<SlideStackTransition>();
    std::map<std::string, std::shared_ptr<Screen>> screens;
    test::EventRecorder events;

    NavScene() {
        backend.attach(vl.loop());
        nav->setTransition(slide);
        backend.stage()->addChild(nav);
        for (auto [id, next] :
             std::vector<std::pair<std::string, std::string>>{{"a", "b"}, {"b", "c"}, {"c", ""}}) {
            auto s = std::make_shared<Screen>();
            screens[id] = s;
            nav->addScreen(id, {s, {{Event::COMPLETE, next}}, {}});
            // The id becomes the prefix of each recorded entry, as in "a:transitionInStart";
            // count() is asked by event type alone and so adds up all the recorded screens.
            events.listen(s,
                          {ScreenNavigator::TRANSITION_IN_START, ScreenNavigator::TRANSITION_IN_COMPLETE,
                           ScreenNavigator::TRANSITION_OUT_START, ScreenNavigator::TRANSITION_OUT_COMPLETE},
                          id);
        }
    }
    // Long enough for two slides of 400 ms in a row, which a request queued behind a running
    // transition needs.
    void settle() { vl.advance(1000); }
};

TEST(ScreenNavigator, ShowsAScreenWithTransitionEventsInOrder) {
    NavScene s;
    s.nav->showScreen("a");
    // The first screen slides in as well, though there is none to send out.
    EXPECT_TRUE(s.nav->isTransitionActive());
    EXPECT_EQ(s.events.entries(), (Strings{"a:transitionInStart"}));
    s.settle();
    EXPECT_EQ(s.events.entries(), (Strings{"a:transitionInStart", "a:transitionInComplete"}));
    EXPECT_EQ(s.nav->activeScreenID(), "a");
    EXPECT_EQ(s.screens["a"]->owner(), s.nav.get());
    // Nothing here sizes the screens: the navigator fits them to its own 400 x 300.
    EXPECT_EQ(s.screens["a"]->actualWidth(), 400);
    EXPECT_EQ(s.screens["a"]->actualHeight(), 300);

    s.events.clear();
    s.nav->showScreen("b");
    EXPECT_EQ(s.events.entries(), (Strings{"a:transitionOutStart", "b:transitionInStart"}));
    s.settle();
    EXPECT_EQ(s.events.entries(), (Strings{"a:transitionOutStart", "b:transitionInStart",
                                           "a:transitionOutComplete", "b:transitionInComplete"}));
}

TEST(ScreenNavigator, SlidesForFourTenthsOfASecondAndTheOutgoingScreenLeavesAfterIt) {
    NavScene s;
    s.nav->showScreen("a");
    s.settle();
    s.nav->showScreen("b");
    auto a = s.screens["a"], b = s.screens["b"];
    // The start position is set within showScreen, before the loop has advanced.
    EXPECT_EQ(b->x(), 400);  // pushed: comes in from the right
    s.vl.advance(200);
    EXPECT_TRUE(s.nav->isTransitionActive());
    EXPECT_NE(a->stage(), nullptr);  // still on the stage while sliding
    EXPECT_LT(b->x(), 400);
    EXPECT_GT(b->x(), 0);
    EXPECT_LT(a->x(), 0);  // slides out to the left
    // Ease-out: more than half the way at half the time.
    EXPECT_LT(b->x(), 200);
    // 450 ms in total, just past the end of the 400 ms slide.
    s.vl.advance(250);
    EXPECT_FALSE(s.nav->isTransitionActive());
    EXPECT_EQ(a->stage(), nullptr);
    EXPECT_EQ(a->owner(), nullptr);
    EXPECT_EQ(b->x(), 0);

    // Back to "a", which is on the stack: it comes in from the left.
    s.nav->showScreen("a");
    EXPECT_EQ(a->x(), -400);
    EXPECT_TRUE(s.slide->lastWasPop());
    s.settle();
    // Going back took "b" off the stack, so showing it again would count as a push.
    EXPECT_EQ(s.slide->stack(), (Strings{"a"}));
}

TEST(ScreenNavigator, RepeatedRequestsDoNotStartASecondTransition) {
    NavScene s;
    s.nav->showScreen("a");
    s.settle();
    s.events.clear();
    s.nav->showScreen("a");  // already shown
    EXPECT_TRUE(s.events.entries().empty());
    EXPECT_FALSE(s.nav->isTransitionActive());

    s.nav->showScreen("b");
    s.nav->showScreen("b");  // already coming in
    s.vl.advance(100);
    s.nav->showScreen("b");
    s.settle();
    // Three requests for "b", one before the clock moved and one 100 ms into the slide among them,
    // give a single start.
    EXPECT_EQ(s.events.count(ScreenNavigator::TRANSITION_IN_START), 1);
    EXPECT_EQ(s.events.count(ScreenNavigator::TRANSITION_IN_COMPLETE), 1);
    EXPECT_EQ(s.nav->activeScreenID(), "b");
}

TEST(ScreenNavigator, ARequestDuringATransitionFollowsItAndTheLatestWins) {
    NavScene s;
    s.nav->showScreen("a");
    s.vl.advance(100);
    s.nav->showScreen("b");
    s.nav->showScreen("c");
    // The active id stays with the running transition; the queued request takes over when that one
    // ends.
    EXPECT_EQ(s.nav->activeScreenID(), "a");
    s.settle();
    EXPECT_EQ(s.nav->activeScreenID(), "c");
    EXPECT_EQ(s.events.count(ScreenNavigator::TRANSITION_IN_START), 2);  // a, then c; b never shown
    EXPECT_EQ(s.screens["b"]->stage(), nullptr);
}

TEST(ScreenNavigator, CompleteShowsTheItemsTargetOnlyFromTheActiveScreen) {
    NavScene s;
    s.nav->showScreen("a");
    s.settle();
    // Not active: no change.
    s.screens["c"]->dispatchEventWith(Event::COMPLETE);
    s.settle();
    EXPECT_EQ(s.nav->activeScreenID(), "a");
    // A bubbling "complete" from a child of the active screen.
    auto child = std::make_shared<Control>();
    s.screens["a"]->addChild(child);
    child->dispatchEventWith(Event::COMPLETE, true);
    s.settle();
    EXPECT_EQ(s.nav->activeScreenID(), "b");
    // The old screen's map is gone with it: "complete" on "a" now changes nothing.
    s.screens["a"]->dispatchEventWith(Event::COMPLETE);
    // Settling before a "nothing changed" check gives an unwanted transition time to show itself.
    s.settle();
    EXPECT_EQ(s.nav->activeScreenID(), "b");
    s.screens["b"]->dispatchEventWith(Event::COMPLETE);
    s.settle();
    EXPECT_EQ(s.nav->activeScreenID(), "c");
}

TEST(ScreenNavigator, UnknownIdsFailAndReplacingAndRemovingItemsWork) {
    NavScene s;
    std::string error;
    EXPECT_EQ(s.nav->showScreenOrFail("nope", error), nullptr);
    EXPECT_NE(error.find("nope"), std::string::npos);
    s.nav->showScreen("a");
    s.settle();
    // Replacing "b" before it is shown shows the new screen.
    auto b2 = std::make_shared<Screen>();
    // Adding under an id that is taken replaces its item; no removal is needed first.
    s.nav->addScreen("b", {b2, {}, {}});
    s.nav->showScreen("b");
    s.settle();
    EXPECT_EQ(s.nav->activeScreen(), b2);
    EXPECT_TRUE(s.nav->hasScreen("b"));
    s.nav->removeScreen("b");
    // Removing the item of the active screen takes effect at once, with no transition, so there is
    // no settling here.
    EXPECT_FALSE(s.nav->hasScreen("b"));
    EXPECT_EQ(s.nav->activeScreen(), nullptr);
    EXPECT_EQ(b2->stage(), nullptr);
}

TEST(ScreenNavigator, NavigatorsNestAndTheBackKeyReachesTheInnerScreen) {
    NavScene s;
    auto inner = std::make_shared<ScreenNavigator>();
    inner->setTransition(std::make_shared<SlideStackTransition>());
    auto innerScreen = std::make_shared<Screen>();
    int backs = 0;
    innerScreen->backButtonHandler = [&] { ++backs; };
    inner->addScreen("1", {innerScreen, {}, {}});
    s.screens["a"]->addChild(inner);
    s.nav->showScreen("a");
    s.settle();
    inner->showScreen("1");
    s.settle();
    EXPECT_EQ(inner->activeScreenID(), "1");
    EXPECT_NE(innerScreen->stage(), nullptr);
    EXPECT_EQ(innerScreen->owner(), inner.get());
    // The key is handed to the outer navigator, and the call returns true because the inner
    // screen's handler was reached through "a".
    EXPECT_TRUE(s.nav->handleBackButton());
    EXPECT_EQ(backs, 1);
    // The outer navigator still moves on.
    s.nav->showScreen("b");
    s.settle();
    // The inner navigator was told nothing: its screen left the stage because its ancestor "a"
    // did.
    EXPECT_EQ(innerScreen->stage(), nullptr);
}

TEST(ScreenNavigator, WithoutATransitionTheChangeIsImmediate) {
    NavScene s;
    s.nav->setTransition(nullptr);
    s.nav->showScreen("a");
    s.nav->showScreen("b");
    EXPECT_FALSE(s.nav->isTransitionActive());
    // The loop never advances here, so all six events come from within the two calls, in the same
    // order as with a slide.
    EXPECT_EQ(s.events.entries(),
              (Strings{"a:transitionInStart", "a:transitionInComplete", "a:transitionOutStart",
                       "b:transitionInStart", "a:transitionOutComplete", "b:transitionInComplete"}));
}

TEST(ScreenNavigator, DestroyingTheNavigatorMidTransitionIsSafe) {
    NavScene s;
    s.nav->showScreen("a");
    s.vl.advance(100);
    // Both the stage and the scene hold the navigator, so both references have to go. Settling
    // then runs the loop past the time when the slide, cut off at 100 ms, would have ended.
    s.backend.stage()->removeChild(s.nav);
    s.nav.reset();
    s.settle();
    EXPECT_EQ(s.screens["a"]->owner(), nullptr);  // the navigator is gone, not dangling
}

}  // namespace
}  // namespace tarsel
