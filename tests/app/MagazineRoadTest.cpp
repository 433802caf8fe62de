// Opening a magazine end to end, headless against the stand-in: log in -> the content list -> the Spring
// Issue -> its articles load and the first slides in -> the next article -> back to the list; and, with
// the stand-in's fault script, a magazine whose index or master page cannot be had brings a dialog, and
// one failing article leaves a gap. Pictures of the open magazine go to the build's screenshots folder for
// people to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestKit.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/render/ClickImage.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ListItemRendererBase.h"
#include "platform/core/Timer.h"
#include "platform/native/HtmlTextField.h"
#include "platform/ui/List.h"
#include "support/TouchDriver.h"
#include "support/TraceCapture.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageController.h"
#include "viewer/controller/PageNavigationLayerOverlays.h"
#include "viewer/controller/PageSectionScreenArticle.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/TopBar.h"
#include "viewer/screen/PageContainerScreen.h"

namespace tarsel {
namespace {

using test::ServiceFixture;
using test::TestApp;
using Strings = std::vector<std::string>;

// Signs in by typing and tapping; the processing notice that comes up over the list once is answered by its
// button.
void signIn(TestApp& app) {
    app.signIn();
    if (AlertDialog::current()) app.answerDialog(0);
}

// Runs the loop in short steps until `done` holds (at most `limitMs`): every frame is drawn in software.
template <typename Done>
bool settleUntil(TestApp& app, Done done, double limitMs = 20000) {
    for (double t = 0; t < limitMs && !done(); t += 250)
        app.settle(250);
    return done();
}

// Taps the tile at `index` of the content list where it shows on the stage.
void openTile(TestApp& app, int index) {
    auto list = std::static_pointer_cast<PageListScreen>(app.root()->listController()->getView());
    auto& tiles = *list->list();
    tiles.validate();
    auto* tile = dynamic_cast<ListItemRendererBase*>(tiles.itemRendererControlAt(index));
    ASSERT_NE(tile, nullptr);
    ASSERT_LT(test::TestApp::centreOf(*tile).y, 1024) << "tile " << index << " is below the stage";
    app.tapOn(*tile);
}

// Every HTML text field on the native stage, visible or not.
void collectTextFields(const NativeSprite& sprite, std::vector<std::shared_ptr<HtmlTextField>>& out) {
    for (const auto& child : sprite.children()) {
        if (auto field = std::dynamic_pointer_cast<HtmlTextField>(child)) out.push_back(field);
        if (auto inner = std::dynamic_pointer_cast<NativeSprite>(child)) collectTextFields(*inner, out);
    }
}

// The texts of the fields that show on the stage now.
Strings shownTexts(TestApp& app) {
    std::vector<std::shared_ptr<HtmlTextField>> fields;
    collectTextFields(*app.backend().nativeStage(), fields);
    Strings out;
    for (const auto& field : fields)
        if (field->visible() && field->stage()) out.push_back(field->text());
    return out;
}

bool anyContains(const Strings& texts, const std::string& part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

int red(uint32_t c) {
    return int(c >> 16 & 0xFF);
}
int green(uint32_t c) {
    return int(c >> 8 & 0xFF);
}

// How many pixels of a rectangle, sampled on a grid, are more green than red (the Blossoms photo).
int greenIn(TestApp& app, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; y += 16)
        for (int x = x0; x < x0 + w; x += 16)
            if (green(app.backend().pixel(x, y)) > red(app.backend().pixel(x, y)) + 20) ++n;
    return n;
}

std::shared_ptr<PageSectionScreenBase> articleScreen(PageContainerController& viewer, size_t index) {
    auto article =
        std::dynamic_pointer_cast<PageSectionScreenArticle>(viewer.pageControllers()[index]->view());
    return article ? article->sectionScreen() : nullptr;
}

PageNavigationLayer& overlaysOf(PageContainerController& viewer) {
    return *std::static_pointer_cast<PageNavigationLayerOverlays>(viewer.navigationLayer())
                ->navigationLayer();
}

TEST(MagazineRoadTest, OpenTheSpringIssueReadOnAndGoBackToTheList) {
    TestApp app;
    test::TraceCapture traces;
    app.launch(HeadlessDrawing::SOFTWARE);
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    openTile(app, 0);
    // The content service fetches the magazine's master page before the viewer is made.
    ASSERT_TRUE(settleUntil(app, [&] { return app.root()->listController()->viewer("Mag1") != nullptr; }));
    auto viewer = app.root()->listController()->viewer("Mag1");
    ASSERT_TRUE(settleUntil(app, [&] {
        auto first = viewer->pageControllers().empty() ? nullptr : articleScreen(*viewer, 0);
        return first && first->isSetupCompleted();
    }));
    app.settle(1000);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "Mag1");
    EXPECT_EQ(hub.navigator()->activeScreen(), viewer->getView());
    EXPECT_FALSE(viewer->isLoading());
    EXPECT_EQ(viewer->screens(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(viewer->navigatorView()->activeScreenID(), "1");

    // The list's marketing properties give the top bar its buttons.
    auto& overlays = overlaysOf(*viewer);
    ASSERT_TRUE(overlays.topBar());
    EXPECT_TRUE(overlays.topBar()->btnBack());
    EXPECT_TRUE(overlays.topBar()->btnWebsite());
    EXPECT_TRUE(overlays.topBar()->btnNewsletter());
    EXPECT_TRUE(app.screenshot("magazine-first-article.png"));

    // The cover's pages are built: its texts on the native stage, its photo drawn where the template puts
    // it (design (70, 240) in a subset at 60, plus the page margin: x 130, 628 x 400).
    auto cover = articleScreen(*viewer, 0);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isSetupCompleted());
    EXPECT_EQ(cover->numPagingPages(), 2);
    Strings texts = shownTexts(app);
    EXPECT_TRUE(anyContains(texts, "Spring has come to the city.")) << texts.size();
    EXPECT_TRUE(anyContains(texts, "Welcome"));
    // Most of it: the picture's sun and label are not green.
    EXPECT_GT(greenIn(app, 140, 250, 600, 380), 600 / 16 * 380 / 16 * 6 / 10);
    EXPECT_LT(greenIn(app, 140, 700, 600, 200), 5);
    // The second article is not built until it is shown.
    ASSERT_TRUE(articleScreen(*viewer, 1));
    EXPECT_FALSE(articleScreen(*viewer, 1)->isSetupCompleted());

    // A tap shows the top bar and the selector; the photo's zoom button closes both at once, darkens the
    // viewer and opens the enlarged photo in the pop-up above the lightbox.
    test::TouchDriver touch(app.backend().input(), &app.loop().loop());
    touch.tap(384, 850);
    app.settle(1500);
    ASSERT_TRUE(overlays.topBar()->isActive());
    ASSERT_TRUE(overlays.selector()->isActive());
    // Its left part: the right 40 px of the stage belong to the next-article strip.
    touch.tap(721, 613);
    app.settle(1500);
    EXPECT_FALSE(overlays.topBar()->isActive());
    EXPECT_FALSE(overlays.selector()->isActive());
    EXPECT_TRUE(overlays.lightbox()->visible());
    EXPECT_TRUE(viewer->popUpController()->isOpen());
    EXPECT_TRUE(app.screenshot("magazine-image-popup.png"));
    // A tap on the dark sheet closes the pop-up; the overlays stay closed.
    touch.tap(384, 60);
    app.settle(1500);
    EXPECT_FALSE(viewer->popUpController()->isOpen());
    EXPECT_FALSE(overlays.lightbox()->visible());
    EXPECT_FALSE(overlays.topBar()->isActive());

    // A fast flick to the left: the next article slides in, with its own texts in place of the cover's.
    touch.swipe(600, 500, 150, 500, 120, 5);
    app.settle(1500);
    EXPECT_EQ(viewer->navigatorView()->activeScreenID(), "2");
    EXPECT_EQ(viewer->curScrIdx(), 2);
    EXPECT_TRUE(articleScreen(*viewer, 1)->isSetupCompleted());
    texts = shownTexts(app);
    EXPECT_TRUE(anyContains(texts, "Feature"));
    EXPECT_FALSE(anyContains(texts, "Spring has come to the city."));
    EXPECT_TRUE(app.screenshot("magazine-second-article.png"));

    // A tap opens the top bar; its back button returns to the list, and no text of the magazine stays.
    touch.tap(384, 500);
    app.settle(1500);
    ASSERT_TRUE(overlays.topBar()->isActive());
    EXPECT_TRUE(app.screenshot("magazine-top-bar.png"));
    std::vector<Rectangle> backArea;
    auto& backButton = *overlays.topBar()->btnBack();
    backButton.collectFillRects(backButton.concatenatedMatrix(), backArea);
    ASSERT_FALSE(backArea.empty());
    touch.tap(backArea[0].x + backArea[0].width / 2, backArea[0].y + backArea[0].height / 2);
    app.settle(1500);
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    EXPECT_TRUE(shownTexts(app).empty());

    // Opened again, the magazine gets a new viewer that loads anew; the old one is gone.
    std::weak_ptr<PageContainerController> old = viewer;
    viewer.reset();
    openTile(app, 0);
    ASSERT_TRUE(settleUntil(app, [&] { return old.expired(); }));
    auto again = app.root()->listController()->viewer("Mag1");
    ASSERT_TRUE(again);
    ASSERT_TRUE(settleUntil(app, [&] { return again->navigatorView()->activeScreenID() == "1"; }));
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(hub.navigator()->activeScreen(), again->getView());
    EXPECT_EQ(again->screens(), (Strings{"1", "2", "3"}));
    EXPECT_EQ(again->navigatorView()->activeScreenID(), "1");
}

std::string springIssueFile(const std::string& name) {
    return std::string("/Files/") + ServiceFixture::COMPANY_ID + "/Mag1/assets/1/" + name;
}

TEST(MagazineRoadTest, AnIndexThatFailsBringsADialogWhoseOKReturnsToTheListAndAReopeningTriesAgain) {
    TestApp app;
    test::TraceCapture traces;
    app.launch(HeadlessDrawing::SOFTWARE);
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    app.service().service().faults().set(springIssueFile("mag1.json"), {"404*"});

    openTile(app, 0);
    ASSERT_TRUE(settleUntil(app, [&] { return AlertDialog::current() != nullptr; }));
    auto viewer = app.root()->listController()->viewer("Mag1");
    ASSERT_TRUE(viewer);
    EXPECT_EQ(hub.navigator()->activeScreen(), viewer->getView());
    EXPECT_TRUE(viewer->screens().empty());
    EXPECT_TRUE(traces.contains("PageContainerScreen - onLoadFailed."));
    // After its five attempts the spinner fades out; the dialog stays until it is answered.
    app.settle(5100);
    auto screen = std::static_pointer_cast<PageContainerScreen>(viewer->getView());
    EXPECT_FALSE(screen->spinner()->updateTimer()->running());
    auto dialog = AlertDialog::current();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Error");
    EXPECT_EQ(dialog->message(), "The magazine could not be loaded.");
    EXPECT_TRUE(app.screenshot("magazine-index-failed.png"));

    EXPECT_TRUE(app.answerDialog(0));
    EXPECT_EQ(AlertDialog::current(), nullptr);
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    // Opened again with the index back and one article failing for good: it loads, with a gap.
    app.service().service().faults().set(springIssueFile("mag1.json"), {});
    app.service().service().faults().set(springIssueFile("A2.json"), {"404*"});
    openTile(app, 0);
    ASSERT_TRUE(settleUntil(app, [&] {
        auto again = app.root()->listController()->viewer("Mag1");
        return again && again != viewer && again->navigatorView()->activeScreenID() == "1";
    }));
    auto again = app.root()->listController()->viewer("Mag1");
    EXPECT_EQ(hub.navigator()->activeScreen(), again->getView());
    EXPECT_EQ(again->screens(), (Strings{"1", "3"}));
    if (auto notice = AlertDialog::current()) {
        EXPECT_NE(notice->message(), "The magazine could not be loaded.");
    }
}

TEST(MagazineRoadTest, AMasterPageThatFailsBringsTheDialogOverTheListAndALaterTapTriesAgain) {
    TestApp app;
    app.launch(HeadlessDrawing::SOFTWARE);
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    app.service().service().faults().set(springIssueFile("masterpage.xml"), {"500*"});

    openTile(app, 0);
    ASSERT_TRUE(settleUntil(app, [&] { return AlertDialog::current() != nullptr; }));
    EXPECT_EQ(AlertDialog::current()->message(), "The magazine could not be loaded.");
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    EXPECT_EQ(app.root()->listController()->viewer("Mag1"), nullptr);
    EXPECT_TRUE(app.screenshot("masterpage-failed.png"));
    EXPECT_TRUE(app.answerDialog(0));
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    app.service().service().faults().set(springIssueFile("masterpage.xml"), {});
    openTile(app, 0);
    ASSERT_TRUE(settleUntil(app, [&] {
        auto viewer = app.root()->listController()->viewer("Mag1");
        return viewer && viewer->navigatorView()->activeScreenID() == "1";
    }));
    EXPECT_EQ(AlertDialog::current(), nullptr);
}

}  // namespace
}  // namespace tarsel
