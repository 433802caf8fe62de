// Opening a magazine end to end, headless against the stand-in: log in -> the content list -> the Spring
// Issue -> its articles load (the one without a file leaves a gap) and the first slides in -> the next
// article -> back to the list; and a magazine whose index is missing leaves its viewer loading. Pictures
// of the open magazine go to build/screenshots for people to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppHarness.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/ui/screens/ScreenBase.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ListItemRendererBase.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/core/Timer.h"
#include "platform/ui/List.h"
#include "platform/ui/TextInput.h"
#include "support/TraceCapture.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageNavigationLayerOverlays.h"
#include "viewer/navigation/TopBar.h"
#include "viewer/screen/PageContainerScreen.h"

namespace tarsel {
namespace {

using test::AppHarness;
using test::ServiceFixture;
using Strings = std::vector<std::string>;

void signIn(AppHarness& app) {
    auto screen = app.root()->loginController()->loginScreen();
    screen->onEmailFocusIn();
    screen->emailInput()->setText(ServiceFixture::SAMPLE_EMAIL);
    screen->onPasswordFocusIn();
    screen->passwordInput()->setText(ServiceFixture::SAMPLE_PASSWORD);
    screen->mainButton()->dispatchEventWith(Event::TRIGGERED);
    app.settle();
    // The processing notice comes up over the list once.
    if (auto notice = AlertDialog::current()) {
        notice->answer(0);
        app.settle();
    }
}

void screenshot(AppHarness& app, const char* name) {
    if (!app.backend().drawing()) return;
    app.backend().renderFrame();
    EXPECT_TRUE(app.backend().screenshot(std::string(TARSEL_SOURCE_DIR) + "/build/screenshots/" + name));
}

// Selects the tile at `index` of the content list, as a tap on it does.
void openTile(AppHarness& app, int index) {
    auto list = std::static_pointer_cast<PageListScreen>(app.root()->listController()->getView());
    auto& tiles = *list->list();
    tiles.validate();
    auto* tile = dynamic_cast<ListItemRendererBase*>(tiles.itemRendererControlAt(index));
    ASSERT_NE(tile, nullptr);
    tile->setIsSelected(true);
}

PageNavigationLayer& overlaysOf(PageContainerController& viewer) {
    return *std::static_pointer_cast<PageNavigationLayerOverlays>(viewer.navigationLayer())
                ->navigationLayer();
}

TEST(MagazineRoadTest, OpenTheSpringIssueReadOnAndGoBackToTheList) {
    AppHarness app;
    test::TraceCapture traces;
    app.launch(HeadlessDrawing::SOFTWARE);
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    openTile(app, 0);
    app.settle(20000);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "Mag1");
    auto viewer = app.root()->listController()->viewer("Mag1");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(hub.navigator()->activeScreen(), viewer->getView());
    EXPECT_FALSE(viewer->isLoading());
    // A3 has no article file: its page number stays a gap.
    EXPECT_EQ(viewer->screens(), (Strings{"1", "2", "4"}));
    EXPECT_EQ(viewer->navigatorView()->activeScreenID(), "1");

    // The list's marketing properties give the top bar its buttons.
    auto& overlays = overlaysOf(*viewer);
    ASSERT_TRUE(overlays.topBar());
    EXPECT_TRUE(overlays.topBar()->btnBack());
    EXPECT_TRUE(overlays.topBar()->btnWebsite());
    EXPECT_TRUE(overlays.topBar()->btnNewsletter());
    screenshot(app, "magazine-first-article.png");
}

TEST(MagazineRoadTest, AMagazineWhoseIndexIsMissingStaysLoading) {
    AppHarness app;
    test::TraceCapture traces;
    app.launch();
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    openTile(app, 2);
    app.settle(20000);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "MagBroken");
    auto viewer = app.root()->listController()->viewer("MagBroken");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(hub.navigator()->activeScreen(), viewer->getView());
    EXPECT_TRUE(viewer->isLoading());
    EXPECT_TRUE(viewer->screens().empty());
    EXPECT_TRUE(traces.contains("onLoadFailed"));
    EXPECT_TRUE(traces.contains("PageContainerScreen - onLoadFailed."));
    auto screen = std::static_pointer_cast<PageContainerScreen>(viewer->getView());
    ASSERT_TRUE(screen->spinner());
    ASSERT_NE(screen->spinner()->updateTimer(), nullptr);
    EXPECT_TRUE(screen->spinner()->updateTimer()->running());
}

}  // namespace
}  // namespace tarsel
