/*
 * Drives the screen navigator on a headless stage with a virtual clock and checks which screen is
 * active, what the request history holds and what gets logged. The fixture registers four screens
 * whose completion events name the next id to show, and the tests ask for screens directly or by
 * dispatching those events. A request and its outcome are checked apart: the history and
 * showScreenId follow what was asked for, activeScreen() what is really on show. Process-wide
 * state is reset after each test, so no test builds on another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/screens/ScreenManager.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/ui/screens/ScreenPanelBase.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Adds the same counter to either kind of screen. A base must declare a virtual onSetupPost(), or
// the override does not compile.
template <class Base>
struct Counting : Base {
    int setupPosts = 0;
    void onSetupPost() override { ++setupPosts; }
};

// Fails only after the base class has initialized, so the navigator has to recover from a screen
// that is already partly set up.
struct Throwing : ScreenBase {
    void initialize() override {
        ScreenBase::initialize();
        throw std::runtime_error("cannot build");
    }
};

// Records the flag of every pop-up request.
struct RecordingManager : ScreenManager {
    std::vector<bool> popUps;
    // The flag is stored before the call is passed on, so the normal pop-up handling still runs
    // and the record keeps the order of the requests.
    void notifyShowPopUp(bool useAlpha) override {
        popUps.push_back(useAlpha);
        ScreenManager::notifyShowPopUp(useAlpha);
    }
};

// A navigator with the 0.4 s slide on a 1024 x 768 headless stage. "A" completes to "L", "B" to "".
struct NavFixture : ::testing::Test {
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    HeadlessBackend backend{1024, 768, HeadlessDrawing::NONE};
    std::shared_ptr<RecordingManager> nav = std::make_shared<RecordingManager>();
    std::shared_ptr<Counting<ScreenBase>> a = std::make_shared<Counting<ScreenBase>>();
    std::shared_ptr<Counting<ScreenBase>> b = std::make_shared<Counting<ScreenBase>>();
    std::shared_ptr<Counting<ScreenBase>> l = std::make_shared<Counting<ScreenBase>>();
    std::shared_ptr<Counting<ScreenPanelBase>> panel = std::make_shared<Counting<ScreenPanelBase>>();
    test::TraceCapture traces;

    void SetUp() override {
        backend.attach(vl.loop());
        StageReference::setGpuStage(backend.stage());
        nav->setTransition(std::make_shared<SlideStackTransition>(0.4));
        backend.stage()->addChild(nav);
        nav->addScreenExt("A", {a, {{Event::COMPLETE, "L"}}, {}});
        nav->addScreenExt("B", {b, {{Event::COMPLETE, ""}}, {}});
        nav->addScreenExt("L", {l, {{Event::COMPLETE, ""}}, {}});
        nav->addScreenExt("P", {panel, {{Event::COMPLETE, ""}}, {}});
    }
    void TearDown() override {
        // The navigator is disposed first, while the process-wide state still stands.
        nav->dispose();
        ProcessState::resetAll();
    }
    // Advancing by 500 outlasts the 0.4 s slide, so the transition is over when this returns and
    // the next request starts from rest.
    void show(const std::string& id) {
        nav->showScreen(id);
        vl.advance(500);
    }
    std::string logText() { return DebugInfoManager::getInstance().getDebugInfo()->log(); }
};

using ScreenManagerTest = NavFixture;

// The flag follows the request before the current one. The first "A" has none before it and gives
// false, "B" follows "A" and "" follows "B", both true, and the last "A" follows "" and gives
// false again.
TEST_F(ScreenManagerTest, PopUpFlagIsFalseOnlyWhenNoRequestStands) {
    show("A");
    show("B");
    show("");
    show("A");
    EXPECT_EQ(nav->popUps, (std::vector<bool>{false, true, true, false}));
}

TEST_F(ScreenManagerTest, EmptyRequestIsRecordedAndShowsNothing) {
    show("A");
    show("B");
    // The result is null although "B" stays active, so a null return does not mean that the stage
    // is empty.
    EXPECT_EQ(nav->showScreen(""), nullptr);
    vl.advance(500);
    EXPECT_EQ(nav->history(), (Strings{"A", "B", ""}));
    EXPECT_EQ(nav->activeScreen(), b);
    EXPECT_EQ(nav->showScreenId, "");
    show("A");
    EXPECT_EQ(nav->activeScreen(), a);
    EXPECT_EQ(nav->currentScreen(), a);
}

TEST_F(ScreenManagerTest, UnregisteredIdIsLoggedAndThePreviousScreenStays) {
    show("A");
    auto result = nav->showScreen("nowhere");
    // A failed request returns the screen that is still active, not null.
    EXPECT_EQ(result, a);
    EXPECT_EQ(nav->activeScreen(), a);
    EXPECT_FALSE(nav->isTransitionActive());
    EXPECT_NE(logText().find("showScreen error: "), std::string::npos);
    EXPECT_TRUE(traces.contains("showScreen error: "));
    EXPECT_TRUE(traces.contains("callee: "));
    // The request still stands.
    EXPECT_EQ(nav->showScreenId, "nowhere");
    EXPECT_EQ(nav->history().back(), "nowhere");
}

TEST_F(ScreenManagerTest, AScreenThatThrowsWhileShownIsCaught) {
    show("A");
    auto bad = std::make_shared<Throwing>();
    nav->addScreenExt("X", {bad, {}, {}});
    EXPECT_EQ(nav->showScreen("X"), a);
    EXPECT_NE(logText().find("showScreen error: cannot build"), std::string::npos);
    EXPECT_EQ(nav->activeScreen(), a);
    // The old screen must still be a child of the navigator: the exception may not leave the stage
    // without it.
    EXPECT_EQ(a->parent(), nav.get());
    EXPECT_FALSE(nav->isTransitionActive());
    nav->removeScreen("X");
    show("B");  // the navigator still works
    EXPECT_EQ(nav->activeScreen(), b);
}

// "B" completes to "", which would be recorded if it counted. A history that is still just "A"
// shows that no request was made at all.
TEST_F(ScreenManagerTest, CompleteCountsOnlyFromTheActiveScreen) {
    show("A");
    // From a registered screen that is not shown: nothing.
    b->dispatchEventWith(Event::COMPLETE);
    vl.advance(500);
    EXPECT_EQ(nav->activeScreen(), a);
    EXPECT_EQ(nav->history(), (Strings{"A"}));

    // Bubbling up from a child of the active screen.
    auto child = std::make_shared<Sprite>();
    a->addChild(child);
    // The child is not registered itself. Its event reaches "A" only because the second argument
    // makes it bubble.
    child->dispatchEventWith(Event::COMPLETE, true);
    vl.advance(500);
    EXPECT_EQ(nav->activeScreen(), l);
    EXPECT_EQ(nav->history(), (Strings{"A", "L"}));

    // Target "": recorded, nothing shown.
    l->dispatchEventWith(Event::COMPLETE);
    vl.advance(500);
    EXPECT_EQ(nav->activeScreen(), l);
    EXPECT_EQ(nav->history(), (Strings{"A", "L", ""}));
    EXPECT_EQ(nav->showScreenId, "");
}

// The two screens alternate so that each show is a real transition in. The panel is shown twice as
// well, yet its hook is not called.
TEST_F(ScreenManagerTest, SetupPostAfterEveryTransitionInOfAScreenBaseOnly) {
    show("A");
    show("P");
    show("A");
    show("P");
    EXPECT_EQ(a->setupPosts, 2);
    EXPECT_EQ(panel->setupPosts, 0);
}

TEST_F(ScreenManagerTest, CallbackHistoryAndPreviousScreen) {
    std::vector<std::shared_ptr<DisplayObject>> shown;
    // The callback stays in force for later requests: the plain show("B") below is reported to it
    // too.
    nav->showScreenWithCallback("A", [&](const std::shared_ptr<DisplayObject>& s) { shown.push_back(s); });
    vl.advance(500);
    show("B");
    show("nowhere");  // a failed show calls nothing
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<DisplayObject>>{a, b}));

    nav->showPreviousScreen();  // drops "nowhere", asks for "B" again
    EXPECT_EQ(nav->history(), (Strings{"A", "B", "B"}));
    nav->clearHistory();
    // With an empty history there is nothing to go back to, and no request is recorded.
    nav->showPreviousScreen();
    EXPECT_TRUE(nav->history().empty());

    // Empty requests are recorded without showing anything, so the history fills up with no time
    // passing. The check needs a limit of at most 100.
    for (int i = 0; i < 100; ++i)
        nav->showScreen("");
    EXPECT_EQ(nav->history().size(), ScreenManager::HISTORY_LIMIT);
}

}  // namespace
}  // namespace tarsel
