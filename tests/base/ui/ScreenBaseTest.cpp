/*
 * Checks which lifecycle hooks a screen gets, and how often, when a navigator shows, hides and
 * resizes it or when it is disposed. Recording wraps a screen base class and writes each hook into
 * a log that its scene shares between the screens, so both the order and the number of calls can
 * be compared. The typed tests run the same scenarios for ScreenBase and ScreenPanelBase. A
 * separate test at the end covers the bubbling of PageEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/screens/PageEvent.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/ui/screens/ScreenPanelBase.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Writes every hook it gets into a shared log, prefixed with its name.
template <class Base>
struct Recording : Base {
    // Not owned; the log must outlive the screen, because cleanUp() may still write to it late.
    Strings* log;
    std::string name;
    Recording(Strings* l, std::string n) : log(l), name(std::move(n)) {}
    void note(const std::string& what) { log->push_back(name + ":" + what); }
    void initialize() override {
        // The base runs first here but last in cleanUp(), so the note marks the end of set-up and
        // the start of tear-down.
        Base::initialize();
        note("initialize");
    }
    void onLayout() override { note("layout"); }
    void cleanUp() override {
        note("cleanUp");
        Base::cleanUp();
    }
    void onTransitionInStart(Event&) override { note("inStart"); }
    void onTransitionInCompleted(Event&) override { note("inComplete"); }
    void onTransitionOutStart(Event&) override { note("outStart"); }
    void onTransitionOutCompleted(Event&) override { note("outComplete"); }
};

// A kit navigator without a transition on a GPU stage; screens "a" and "b".
template <class Base>
struct Scene {
    // Declared first and therefore destroyed last, after the stage, the navigator and the screens.
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
    std::shared_ptr<ScreenNavigator> nav = std::make_shared<ScreenNavigator>();
    // Must stay above the two screens: members are destroyed in reverse order, so the log outlives
    // the screens that point to it.
    Strings log;
    std::shared_ptr<Recording<Base>> a = std::make_shared<Recording<Base>>(&log, "a");
    std::shared_ptr<Recording<Base>> b = std::make_shared<Recording<Base>>(&log, "b");

    Scene() {
        StageReference::setGpuStage(stage);
        stage->addChild(nav);
        nav->addScreen("a", {a, {}, {}});
        nav->addScreen("b", {b, {}, {}});
    }
    // The destructor body runs before the members are destroyed, so the shared state is reset
    // while stage and screens are still alive.
    ~Scene() { ProcessState::resetAll(); }
    int count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
};

// Every test of this suite is built twice, once per base class, with the class as TypeParam.
template <class Base>
struct ScreenHooksTest : ::testing::Test {};
using Bases = ::testing::Types<ScreenBase, ScreenPanelBase>;
TYPED_TEST_SUITE(ScreenHooksTest, Bases);

TYPED_TEST(ScreenHooksTest, TransitionHooksRunOnTheFirstShowingOnly) {
    Scene<TypeParam> s;
    s.nav->showScreen("a");
    // Without a transition the whole sequence finishes inside showScreen(), so the loop need not
    // be advanced.
    EXPECT_EQ(s.log, (Strings{"a:initialize", "a:inStart", "a:inComplete"}));
    s.nav->showScreen("b");
    s.nav->showScreen("a");
    s.nav->showScreen("b");
    // Screen "a" was shown twice and left twice by now, yet each hook is logged a single time.
    EXPECT_EQ(s.count("a:initialize"), 1);
    EXPECT_EQ(s.count("a:inComplete"), 1);
    EXPECT_EQ(s.count("a:outStart"), 1);
    EXPECT_EQ(s.count("a:outComplete"), 1);  // sent before the first removal
    EXPECT_EQ(s.count("b:inComplete"), 1);
}

TYPED_TEST(ScreenHooksTest, ResizeRunsOnLayoutUntilTheFirstRemoval) {
    Scene<TypeParam> s;
    test::TraceCapture traces;
    s.nav->showScreen("a");
    s.stage->setStageSize(800, 600);
    // The stage starts at 1024 x 768, so this is a real size change and must give one layout call.
    EXPECT_EQ(s.count("a:layout"), 1);
    EXPECT_TRUE(traces.contains("onStageResize!"));

    s.nav->showScreen("b");
    traces.clear();
    s.log.clear();
    s.stage->setStageSize(1024, 768);
    // Comparing the whole log also proves that the removed screen "a" gets nothing.
    EXPECT_EQ(s.log, (Strings{"b:layout"}));
    s.nav->showScreen("a");  // shown again: a stays without hooks, b has left
    s.log.clear();
    traces.clear();
    s.stage->setStageSize(800, 600);
    EXPECT_EQ(s.log, Strings{});
    EXPECT_FALSE(traces.contains("onStageResize!"));
}

TYPED_TEST(ScreenHooksTest, ChangeScreenThenDisposeCleansUpOnce) {
    Scene<TypeParam> s;
    s.nav->showScreen("a");
    s.log.clear();
    s.a->changeScreen("b");
    EXPECT_EQ(s.nav->activeScreenID(), "b");
    // Screen "a" must be cleaned up before any hook of "b" is logged.
    EXPECT_EQ(s.log.front(), "a:cleanUp");
    s.a->dispose();
    // The screen was already cleaned up while changing, so the explicit dispose() must not log a
    // second entry.
    EXPECT_EQ(s.count("a:cleanUp"), 1);

    // Disposed while shown: the transition hooks stop at once.
    s.log.clear();
    s.b->dispose();
    EXPECT_EQ(s.log, (Strings{"b:cleanUp"}));
    // Sent by hand, as the navigator would send them; the log must stay as it was after dispose().
    s.b->dispatchEventWith(ScreenNavigator::TRANSITION_OUT_START);
    s.b->dispatchEventWith(ScreenNavigator::TRANSITION_IN_COMPLETE);
    EXPECT_EQ(s.log, (Strings{"b:cleanUp"}));
}

TYPED_TEST(ScreenHooksTest, AScreenFreedWhileHookedLeavesNoResizeListener) {
    Scene<TypeParam> s;
    // Put straight on the stage without the navigator; "a" and "b" are never shown here, so the
    // resize listener found next belongs to this screen.
    auto c = std::make_shared<Recording<TypeParam>>(&s.log, "c");
    s.stage->addChild(c);
    EXPECT_TRUE(s.stage->hasEventListener(Event::RESIZE));
    // Disposed on the stage: its own listeners are gone, so no removal unhooks the resize listener.
    c->dispose();
    s.stage->removeChild(c);
    // Drops the test's reference after the stage has let go of the child; the listener has to
    // disappear with the object.
    c.reset();
    EXPECT_FALSE(s.stage->hasEventListener(Event::RESIZE));
    // Would call into a freed screen if the listener had survived.
    s.stage->setStageSize(640, 480);
    EXPECT_EQ(s.count("c:layout"), 0);
}

TEST(PageEventTest, BubblesOnlyWhenAsked) {
    test::VirtualLoop vl;
    auto stage = std::make_shared<Stage>(1024, 768);
    auto child = std::make_shared<Sprite>();
    auto grandchild = std::make_shared<Sprite>();
    stage->addChild(child);
    child->addChild(grandchild);
    int heard = 0;
    int aboveHub = 0;
    // This child lies between the sender and the stage, so a bubbling event passes it before it
    // reaches the stage.
    child->addEventListener(PageEvent::SCREEN_BACK, [&](Event&) { ++aboveHub; });
    stage->addEventListener(PageEvent::SCREEN_BACK, [&](Event& e) {
        ++heard;
        e.stopPropagation();
    });

    PageEvent quiet(PageEvent::SCREEN_BACK);
    EXPECT_FALSE(quiet.bubbles());
    grandchild->dispatchEvent(quiet);
    // Dispatched on the grandchild without bubbling, the event reaches neither ancestor.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(aboveHub, 0);

    PageEvent loud(PageEvent::SCREEN_BACK, true);
    grandchild->dispatchEvent(loud);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(aboveHub, 1);
    // The stage's handler stopped the event, and the flag can be read from the caller's object
    // after dispatch.
    EXPECT_TRUE(loud.isPropagationStopped());
    EXPECT_EQ(std::string(PageEvent::SCREEN_MAINMENU), "PE_SCREEN_MAINMENU");
    EXPECT_EQ(std::string(PageEvent::SCREEN_LOGOUT), "PE_SCREEN_LOGOUT");
}

}  // namespace
}  // namespace tarsel
