// The road through the lists end to end, headless against the stand-in: log in -> the content list with
// its tiles -> the processing notice -> the sub-list (its header coloured from its master page, rows) ->
// back -> log out from the sub-list -> the log-in screen.
#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "base/theme/ThemeManager.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ProgramListItemRenderer.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/display/Image.h"
#include "platform/ui/Header.h"
#include "platform/ui/List.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::ServiceFixture;
using test::TestApp;

TEST(ListRoadTest, LogInListSubListBackAndLogOut) {
    TestApp app;
    test::TraceCapture traces;
    app.launch(HeadlessDrawing::NONE);
    TarselMainMobile* root = app.root();
    ASSERT_NE(root, nullptr);
    auto& hub = *root->controller;
    app.signIn();
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    // The content list: four tiles (menu type 12) from the company's list, covers from each root's folder.
    auto rootScreen = std::static_pointer_cast<PageListScreen>(root->listController()->getView());
    ASSERT_TRUE(rootScreen->isListBuilt());
    auto& tiles = *rootScreen->list();
    tiles.validate();
    ASSERT_EQ(tiles.numItemRenderers(), 4);
    auto* cover = dynamic_cast<ThumbnailListItemRenderer*>(tiles.itemRendererControlAt(0));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->textureName(), "cover_mag1");
    EXPECT_EQ(cover->imgThumb()->texture()->width(), 340);
    EXPECT_EQ(rootScreen->topImage()->y(), 0);
    EXPECT_FALSE(rootScreen->backButton());

    // The processing notice, once.
    auto notice = AlertDialog::current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title(), "Info");
    EXPECT_TRUE(app.screenshot("list-content.png"));
    EXPECT_TRUE(app.answerDialog(0));

    // The "Archive" tile (the second one) lies below the stage's edge: drag the list up, then tap it. Its
    // master page comes first, then its sub-list.
    auto* archive = dynamic_cast<ListItemRendererBase*>(tiles.itemRendererControlAt(1));
    ASSERT_NE(archive, nullptr);
    EXPECT_GT(test::TestApp::centreOf(*archive).y, 1024);
    app.drag(384, 900, 384, 400, 1000);
    app.settle();
    const Point centre = test::TestApp::centreOf(*archive);
    ASSERT_LT(centre.y, 1024);
    app.tapOn(*archive);
    app.settle();
    ASSERT_EQ(hub.navigator()->activeScreenID(), "Sub1");
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().contentGuid, "Sub1");
    auto theme = ThemeManager::getInstance().getCurrentTheme();
    ASSERT_TRUE(theme);
    ASSERT_TRUE(theme->headerBar());
    EXPECT_EQ(theme->headerBar()->backgroundColor(), 0xAA3322u);
    auto sub = std::dynamic_pointer_cast<PageListScreen>(hub.navigator()->activeScreen());
    ASSERT_TRUE(sub);
    ASSERT_TRUE(sub->isListBuilt());
    sub->validate();
    ASSERT_TRUE(sub->header());
    EXPECT_TRUE(sub->header()->hasStyleName("customHeaderMainMenu"));
    EXPECT_EQ(sub->header()->leftItems().size(), 1u);
    EXPECT_EQ(sub->header()->rightItems().size(), 1u);
    auto& rows = *sub->list();
    rows.validate();
    ASSERT_GT(rows.numItemRenderers(), 0);
    auto* row = dynamic_cast<ProgramListItemRenderer*>(rows.itemRendererControlAt(0));
    ASSERT_NE(row, nullptr);
    // Drawn after the Archive's master page: its row record.
    EXPECT_EQ(row->ITEMRENDERER_HEIGHT, 140);
    EXPECT_TRUE(sub->topImage());
    EXPECT_TRUE(app.screenshot("list-sublist.png"));

    // Back to the content list, which does not load again and keeps its scroll position.
    app.tapOn(*sub->backButton());
    app.settle();
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    // Into the sub-list again, and log out from there.
    app.tapOn(*archive);
    app.settle();
    ASSERT_EQ(hub.navigator()->activeScreenID(), "Sub1");
    sub = std::dynamic_pointer_cast<PageListScreen>(hub.navigator()->activeScreen());
    ASSERT_TRUE(sub && sub->logOffButton());
    app.tapOn(*sub->logOffButton());
    app.settle();
    EXPECT_EQ(hub.navigator()->activeScreenID(), "LoginScreen");
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid, "");
    EXPECT_EQ(root->listController()->model()->NumItems(), 0);
    EXPECT_TRUE(app.screenshot("list-logged-out.png"));

    // Signing in again loads the list again.
    app.signIn();
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    EXPECT_EQ(root->listController()->model()->NumItems(), 4);
}

}  // namespace
}  // namespace tarsel
