// The screen hub inside the started app: the back road along recorded parents, a panel replaced while a
// transition runs, and a log-out that leaves nothing of the company reachable.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppTestKit.h"
#include "base/ui/screens/PageEvent.h"
#include "base/ui/screens/ScreenBase.h"
#include "base/ui/screens/ScreenPanelBase.h"
#include "front/pagebase/PageMainController.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/storage/AppUserManager.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::TestApp;

// Launches the app, writes a company guid straight into the shared rights and shows the main
// screen, so that a test begins on a settled "contentListScreen" with no log-in form involved. The
// tests then drive the hub directly or through send(), and compare what the hub records (current
// id, parents, list of screens) with what its navigator really shows.
struct HubFixture {
    TestApp app{false};
    HubFixture() {
        app.launch();
        UserRightsManager::getInstance().userProperties().companyGuid = "C1";
        hub().showMainScreen();
        app.settle();
    }
    PageMainController& hub() { return *app.root()->controller; }
    // Asks the navigator, not the hub. The two can differ: after a COMPLETE with a target the
    // navigator has moved on while hub.currentScreenID() still gives the old id.
    std::string active() { return hub().navigator()->activeScreenID(); }
    // Sends a page event up to the GPU stage; true when a listener added after the hub still heard it.
    bool send(const char* type) {
        bool heardLater = false;
        Stage* gpu = StageReference::getGpuStage().get();
        auto sub = gpu->addEventListener(type, [&](Event&) { heardLater = true; });
        Event e(type, true);
        gpu->dispatchEvent(e);
        // The lambda holds the local heardLater by reference, so it has to leave the stage before
        // this function returns; a later event would otherwise write to a dead variable.
        gpu->removeEventListener(sub);
        // Lets the screen change set off by the event finish, so that callers can read active() at
        // once.
        app.settle();
        return heardLater;
    }
};

// Both screens are added while the main screen is current, yet M gets S as its parent: the parent
// is the screen that was current when the id was shown, not when it was added.
TEST(ScreenHubTest, BackFollowsTheParentChainAndEndsOnTheMainScreen) {
    HubFixture f;
    auto& hub = f.hub();
    hub.addScreen("S", std::make_shared<ScreenBase>());
    hub.addPanelScreen("M", std::make_shared<ScreenPanelBase>());
    hub.showViewFromID("S");
    f.app.settle();
    hub.showViewFromID("M");
    f.app.settle();
    EXPECT_EQ(hub.parentScreenList().at("S"), "contentListScreen");
    EXPECT_EQ(hub.parentScreenList().at("M"), "S");
    EXPECT_EQ(hub.parentScreenList().at("contentListScreen"), "");

    // A repeated show asks the navigator again and leaves the map as it was.
    auto before = hub.parentScreenList();
    hub.showViewFromID("M");
    // Were the repeated show recorded like a first one, M would become its own parent and back
    // could not leave it.
    EXPECT_EQ(hub.parentScreenList(), before);
    EXPECT_EQ(hub.currentScreenID(), "M");

    // Back goes M -> S -> contentListScreen. The third step starts on the main screen, whose
    // parent is the empty string, and has to stay there.
    struct Step {
        const char* expected;
    } steps[] = {{"S"}, {"contentListScreen"}, {"contentListScreen"}};
    for (auto s : steps) {
        EXPECT_FALSE(f.send(PageEvent::SCREEN_BACK)) << "the hub stops the event";
        EXPECT_EQ(hub.currentScreenID(), s.expected);
        EXPECT_EQ(f.active(), s.expected);
    }
    EXPECT_TRUE(hub.isInitialized());

    hub.showViewFromID("S");
    f.app.settle();
    EXPECT_FALSE(f.send(PageEvent::SCREEN_MAINMENU));
    EXPECT_EQ(hub.currentScreenID(), "contentListScreen");
    EXPECT_EQ(f.active(), "contentListScreen");
}

TEST(ScreenHubTest, AScreenReplacedDuringATransitionIsTheOneShown) {
    // A plain screen is replaced at once; a panel waits for the transition's end.
    for (bool panel : {false, true}) {
        SCOPED_TRACE(panel ? "addPanelScreen" : "addScreen");
        HubFixture f;
        auto& hub = f.hub();
        test::TraceCapture traces;
        auto make = [panel]() -> std::shared_ptr<DisplayObject> {
            if (panel) return std::make_shared<ScreenPanelBase>();
            return std::make_shared<ScreenBase>();
        };
        // The third argument is the id to go to on COMPLETE; it turns up below as the COMPLETE
        // entry of the navigator's item.
        auto add = [&](const std::string& id, const std::shared_ptr<DisplayObject>& screen) {
            if (panel)
                hub.addPanelScreen(id, screen, "contentListScreen");
            else
                hub.addScreen(id, screen, "contentListScreen");
        };
        auto stale = make();
        auto fresh = make();
        add("sub", stale);
        hub.addScreen("other", std::make_shared<ScreenBase>());
        hub.showViewFromID("other");
        // No settle() after the show above: the second add must arrive while the transition to
        // "other" is still running, or the panel case would test nothing.
        ASSERT_TRUE(hub.navigator()->isTransitionActive());
        add("sub", fresh);
        EXPECT_EQ(traces.contains("is in transtion..."), panel);
        const auto* item = hub.navigator()->screenItem("sub");
        ASSERT_NE(item, nullptr);
        // In mid-transition the item already holds the fresh plain screen, but still the stale
        // panel.
        EXPECT_EQ(item->screen, panel ? stale : fresh);
        EXPECT_EQ(item->events.at(Event::COMPLETE), "contentListScreen");
        EXPECT_TRUE(hub.navigator()->isTransitionActive());

        // Asked for while "other" is still coming in. For a panel, the waiting replacement has to
        // be in place by the time "sub" appears, or the stale one would be shown.
        hub.showViewFromID("sub");
        f.app.settle();
        EXPECT_FALSE(hub.navigator()->isTransitionActive());
        EXPECT_EQ(f.active(), "sub");
        EXPECT_EQ(hub.navigator()->activeScreen(), fresh);
        EXPECT_EQ(hub.currentScreenID(), "sub");
        // Each add appends its id, also when it replaces a screen, so "sub" is listed twice. Code
        // that takes an id off this list has to expect duplicates.
        EXPECT_EQ(std::count(hub.screens().begin(), hub.screens().end(), "sub"), 2);

        // Outside a transition the replacement is immediate.
        auto third = make();
        hub.addScreen("x", std::make_shared<ScreenBase>());
        add("y", third);
        hub.showViewFromID("y");
        f.app.settle();
        EXPECT_EQ(hub.navigator()->activeScreen(), third);
    }
}

TEST(ScreenHubTest, ACompleteGoesToTheTargetOnlyAndTheHubKeepsItsState) {
    HubFixture f;
    auto& hub = f.hub();
    struct Case {
        const char* id;
        const char* target;
        const char* shownAfter;
    };
    // Both cases run on the same hub, so the second starts from the "noTarget" screen that the
    // first one left showing.
    const Case cases[] = {{"noTarget", "", "noTarget"},
                          {"withTarget", "contentListScreen", "contentListScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto screen = std::make_shared<ScreenBase>();
        auto inside = std::make_shared<Sprite>();
        screen->addChild(inside);
        hub.addScreen(c.id, screen, c.target);
        hub.showViewFromID(c.id);
        f.app.settle();
        ASSERT_EQ(f.active(), c.id);
        // Copies, not references: compared with the live lists later, a reference would only be
        // compared with itself.
        const auto parents = hub.parentScreenList();
        const auto screens = hub.screens();

        // Sent from a child with bubbling on, so the event has to climb to the screen before it
        // can count as that screen's COMPLETE.
        inside->dispatchEventWith(Event::COMPLETE, true);
        f.app.settle();
        EXPECT_EQ(f.active(), c.shownAfter);
        EXPECT_FALSE(hub.navigator()->isTransitionActive());
        // The navigator's own road: the hub's id and records stay as they were.
        EXPECT_EQ(hub.currentScreenID(), c.id);
        EXPECT_EQ(hub.parentScreenList(), parents);
        EXPECT_EQ(hub.screens(), screens);
    }
}

TEST(ScreenHubTest, LogOutForgetsTheCompanyAndShowsLogIn) {
    HubFixture f;
    auto& hub = f.hub();
    auto& rights = UserRightsManager::getInstance();
    rights.userProperties().contentGuid = "content-1";
    // Puts the signed-in company into the stored record first, so that the empty id read after the
    // log-out shows a record that was overwritten.
    ASSERT_TRUE(AppUserManager::getInstance().saveUserProperties(rights.userProperties()));
    hub.addPanelScreen("sub-C1", std::make_shared<ScreenPanelBase>());
    hub.addPanelScreen("viewer-C1", std::make_shared<ScreenPanelBase>());
    hub.showViewFromID("sub-C1");
    f.app.settle();
    hub.showViewFromID("viewer-C1");
    f.app.settle();

    EXPECT_FALSE(f.send(PageEvent::SCREEN_LOGOUT));
    EXPECT_EQ(rights.userProperties().companyGuid, "");
    EXPECT_EQ(rights.userProperties().contentGuid, "");
    EXPECT_EQ(AppUserManager::getInstance().appUserArgs()->companyProfileGuid.value_or("<none>"), "");
    EXPECT_FALSE(hub.isInitialized());
    EXPECT_EQ(hub.currentScreenID(), "LoginScreen");
    EXPECT_EQ(f.active(), "LoginScreen");
    for (const char* id : {"sub-C1", "viewer-C1"}) {
        EXPECT_FALSE(hub.navigator()->hasScreen(id)) << id;
        EXPECT_EQ(std::count(hub.screens().begin(), hub.screens().end(), id), 0) << id;
    }
    for (const char* id : {"LoginScreen", "RegisterScreen", "contentListScreen", "MainScreen"})
        EXPECT_TRUE(hub.navigator()->hasScreen(id)) << id;
    // No entry and an empty parent are both accepted; either way back has nowhere to go from the
    // log-in screen.
    auto parent = hub.parentScreenList().find("LoginScreen");
    EXPECT_TRUE(parent == hub.parentScreenList().end() || parent->second.empty());

    // Signing in again leads nowhere near the old screens: the main screen has no parent and back stays.
    rights.userProperties().companyGuid = "C1";
    hub.showMainScreen();
    f.app.settle();
    EXPECT_EQ(hub.parentScreenList().at("contentListScreen"), "");
    f.send(PageEvent::SCREEN_BACK);
    EXPECT_EQ(f.active(), "contentListScreen");

    // The stored record said signed out: a new start opens on the log-in screen.
    rights.userProperties().companyGuid = "";
    f.send(PageEvent::SCREEN_LOGOUT);
    // Drops what is held in memory, as the end of a process would; the next launch has to read the
    // stored record. The controller is then fetched through root() again, since hub refers to the
    // one from the first start.
    LocalStore::forgetAll();
    ProcessState::resetAll();
    f.app.launch();
    EXPECT_EQ(f.app.root()->controller->currentScreenID(), "LoginScreen");
}

}  // namespace
}  // namespace tarsel
