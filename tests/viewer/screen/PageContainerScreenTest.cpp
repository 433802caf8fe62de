/*
 * Runs the viewer screen inside a real navigator and follows one load from the slide-in to its
 * end: pages shown, or an error dialog whose OK leads back to the list. The recording viewer notes
 * each request and keeps the screen's loadCompleted and loadFailed callbacks, which the tests call
 * by hand to play the answer. Those callbacks are there only once the screen has asked for data,
 * so a test shows the screen first and answers afterwards. Time moves only through vl.advance,
 * which drives the slide, the fades and the spinner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/screens/LoadingSpinner.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenLayerManager.h"
#include "assets/screens/ScreenManager.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/item/ItemXml.h"
#include "base/ui/DialogManager.h"
#include "base/ui/screens/PageEvent.h"
#include "base/ui/screens/ScreenBase.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/EventRecorder.h"
#include "support/RecordingDialogs.h"
#include "support/TraceCapture.h"
#include "viewer/RecordingViewer.h"
#include "viewer/model/PageModel.h"
#include "viewer/navigation/PageNavigationLayer.h"
#include "viewer/navigation/TopBar.h"
#include "viewer/screen/PageContainerScreen.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// The hub's navigator with the viewer screen and a list screen to slide between.
class PageContainerScreenTest : public test::ViewerScene {
  protected:
    PageContainerScreenTest() {
        // The spinner's texture is 113 pixels square, the size from which the centring test works
        // out its position.
        registerTexture(LoadingSpinner::TEXTURE_NAME, 113, 113);
        // The slide takes 0.4 seconds, and the waits in the tests are measured against it.
        nav->setTransition(std::make_shared<SlideStackTransition>(0.4));
        stage().addChild(nav);
        DialogManager::getInstance().init(dialogs);
    }
    ~PageContainerScreenTest() override {
        // The dialog manager is one shared instance, so it has to let go of this test's dialogs
        // before the next test hands in its own.
        DialogManager::getInstance().cleanUp();
        nav->dispose();
    }

    std::shared_ptr<PageContainerScreen> makeScreen(std::shared_ptr<PageContainerModel> model) {
        auto screen = std::make_shared<PageContainerScreen>(viewer, std::move(model));
        // The container's layers are in the screen before the hub shows it.
        screen->addChild(layerStandIn);
        // Maps the screen's "complete" event to the list; without this entry OK in the error
        // dialog would have nowhere to lead.
        nav->addScreenExt("viewer", {screen, {{Event::COMPLETE, "list"}}, {}});
        // The navigator outlives a single call, as one test makes a screen per case, so the list
        // is registered only the first time.
        if (!nav->hasScreen("list")) nav->addScreenExt("list", {list, {}, {}});
        return screen;
    }
    void show(const std::string& id) {
        nav->showScreen(id);
        // 500 ms is longer than the 0.4 second slide, so the screen is at rest when this returns.
        vl.advance(500);
    }
    // An index with one entry but no page. The entry alone is enough for the screen to skip the
    // load.
    static std::shared_ptr<PageContainerModel> loadedIndex() {
        auto model = std::make_shared<PageContainerModel>();
        pugi::xml_document doc;
        model->setDataXML(ItemXml::parse(doc, "<M itemID=\"Mag\"><ARTICLE itemID=\"a0\"/></M>"));
        return model;
    }
    // What a load that brought one article leaves in the model.
    static void addArticle(PageContainerModel& model) {
        model.addPage("1", std::make_shared<PageModel>(true));
    }
    // The fade is on the preloader inside the spinner, so its alpha is read and not that of the
    // spinner.
    static double spinnerAlpha(const PageContainerScreen& screen) {
        return screen.spinner()->preloader()->alpha();
    }
    // A spinner that has no timer counts as not turning.
    static bool spinnerTurning(const PageContainerScreen& screen) {
        return screen.spinner()->updateTimer() && screen.spinner()->updateTimer()->running();
    }

    // The test framework builds a new fixture for each test, so recorded calls and dialogs don't
    // carry over between tests, though they do between the cases of one loop.
    std::shared_ptr<ScreenManager> nav = std::make_shared<ScreenManager>();
    std::shared_ptr<ScreenBase> list = std::make_shared<ScreenBase>();
    std::shared_ptr<Sprite> layerStandIn = std::make_shared<Sprite>();
    std::shared_ptr<test::RecordingViewer> viewer = std::make_shared<test::RecordingViewer>();
    std::shared_ptr<test::RecordingDialogs> dialogs = std::make_shared<test::RecordingDialogs>();
};

TEST_F(PageContainerScreenTest, WhiteScreenWithTheSpinnerCentredAboveTheLayers) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    show("viewer");
    ASSERT_TRUE(screen->background());
    EXPECT_EQ(screen->background()->color(), 0xFFFFFFu);
    EXPECT_EQ(screen->backgroundSkin(), screen->background());
    ASSERT_TRUE(screen->spinner());
    // (768 - 113) / 2 = 327.5 and (1024 - 113) / 2 = 455.5: the half pixels are kept, not rounded.
    EXPECT_DOUBLE_EQ(screen->spinner()->x(), (768 - 113) / 2.0);
    EXPECT_DOUBLE_EQ(screen->spinner()->y(), (1024 - 113) / 2.0);
    // A child with a higher index is drawn later, so the spinner covers a layer that was added
    // before it.
    EXPECT_GT(screen->getChildIndex(screen->spinner().get()), screen->getChildIndex(layerStandIn.get()));
}

TEST_F(PageContainerScreenTest, AnEmptyIndexLoadsOnceAfterTheSlideInWithTheSpinnerTurning) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    nav->showScreen("viewer");
    // 200 ms is half of the slide; the 300 ms that follow carry it past its end at 400 ms.
    vl.advance(200);
    // Nothing while the screen still slides in.
    EXPECT_TRUE(viewer->calls.empty());
    vl.advance(300);
    EXPECT_EQ(viewer->calls, (Strings{"loadData"}));
    // Waiting without an answer shows that the spinner goes on turning and that no dialog is
    // needed to keep it there.
    vl.advance(2000);
    EXPECT_GT(spinnerAlpha(*screen), 0);
    EXPECT_TRUE(spinnerTurning(*screen));

    // The page has to be in the model before the load is reported complete, because a completed
    // load without a page is treated as a failure.
    addArticle(*screen->model());
    viewer->loadCompleted();
    EXPECT_TRUE(dialogs->infos.empty());
    // The answer does not hide the spinner at once; it is still opaque here and fades out in the
    // time that follows.
    EXPECT_DOUBLE_EQ(spinnerAlpha(*screen), 1);
    vl.advance(5100);
    EXPECT_DOUBLE_EQ(spinnerAlpha(*screen), 0);
    EXPECT_FALSE(spinnerTurning(*screen));

    // Showing the same viewer again loads nothing.
    show("list");
    show("viewer");
    EXPECT_EQ(viewer->calls, (Strings{"loadData"}));
}

TEST_F(PageContainerScreenTest, AnIndexWithEntriesDoesNotLoadAndTheSpinnerCloses) {
    auto screen = makeScreen(loadedIndex());
    show("viewer");
    EXPECT_TRUE(viewer->calls.empty());
    vl.advance(5100);
    EXPECT_DOUBLE_EQ(spinnerAlpha(*screen), 0);
    EXPECT_FALSE(spinnerTurning(*screen));
}

TEST_F(PageContainerScreenTest, AMagazineThatCannotBeHadEndsTheSpinnerAndOKGoesBackToTheList) {
    struct Case {
        const char* what;
        // Plays the viewer's answer for one case. The second case fills the index but adds no
        // page, so even loadCompleted has to end on the failure path.
        std::function<void(test::RecordingViewer&, PageContainerModel&)> answer;
    };
    const Case cases[] = {
        {"the index failed", [](test::RecordingViewer& v, PageContainerModel&) { v.loadFailed(); }},
        {"no article loaded",
         [](test::RecordingViewer& v, PageContainerModel& m) {
             pugi::xml_document doc;
             m.setDataXML(ItemXml::parse(doc, "<M itemID=\"Mag\"><ARTICLE itemID=\"a0\"/></M>"));
             v.loadCompleted();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture per case keeps the trace of an earlier case from satisfying the check.
        test::TraceCapture traces;
        // The dialogs are shared by the cases, and the count of one further down is meant for this
        // case alone.
        dialogs->infos.clear();
        layerStandIn = std::make_shared<Sprite>();
        auto model = std::make_shared<PageContainerModel>();
        auto screen = makeScreen(model);
        show("viewer");
        // The callbacks are emptied at the end of each round, so finding one here proves that this
        // case's screen asked for its data.
        ASSERT_TRUE(viewer->loadFailed);
        c.answer(*viewer, *model);
        EXPECT_TRUE(traces.contains("PageContainerScreen - onLoadFailed."));
        vl.advance(5100);
        EXPECT_FALSE(spinnerTurning(*screen));
        EXPECT_DOUBLE_EQ(spinnerAlpha(*screen), 0);
        ASSERT_EQ(dialogs->infos.size(), 1u);
        EXPECT_EQ(dialogs->infos[0].title, "Error");
        EXPECT_EQ(dialogs->infos[0].body, "The magazine could not be loaded.");
        EXPECT_EQ(nav->activeScreenID(), "viewer") << "the viewer stays until the dialog is answered";

        // OK leaves as the top bar's back button does: "complete" for the navigator, then the page event.
        test::EventRecorder events;
        events.listen(stage().shared_from_this(), {PageEvent::SCREEN_BACK});
        dialogs->ok();
        EXPECT_EQ(events.types(), (Strings{PageEvent::SCREEN_BACK}));
        vl.advance(500);
        EXPECT_EQ(nav->activeScreenID(), "list");
        // An OK that comes after the screen has left does nothing.
        dialogs->ok();
        vl.advance(500);
        EXPECT_EQ(events.types(), (Strings{PageEvent::SCREEN_BACK}));
        // Frees the "viewer" id, under which the next round registers its own screen.
        nav->removeScreen("viewer");
        viewer->loadCompleted = {};
        viewer->loadFailed = {};
    }
}

TEST_F(PageContainerScreenTest, ALateAnswerAfterTheScreenIsGoneShowsNothing) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    show("viewer");
    // The copies play a load that is still under way when the screen goes, and that reports back
    // afterwards.
    auto completed = viewer->loadCompleted;
    auto failed = viewer->loadFailed;
    show("list");
    nav->removeScreen("viewer");
    screen->dispose();
    std::weak_ptr<PageContainerScreen> gone = screen;
    screen.reset();
    // The local pointer was the last owner. If the navigator or the copied callbacks held the
    // screen, it would still be alive here and the calls below would test something else.
    ASSERT_TRUE(gone.expired());
    completed();
    failed();
    vl.advance(100);
    EXPECT_TRUE(dialogs->infos.empty());
    EXPECT_EQ(nav->activeScreenID(), "list");
}

// The viewer as its container builds it: the screen holds its four layers, the overlay layer lies in the
// navigation layer; all of it is set up when the hub first shows the screen.
TEST_F(PageContainerScreenTest, TheOverlayLayerIsSetUpWithTheScreenAndFadesInFromASecondAfter) {
    auto model = std::make_shared<PageContainerModel>();
    auto screen = std::make_shared<PageContainerScreen>(viewer, model);
    ScreenLayerManager layers;
    layers.init();
    layers.setIsEditor(false);
    for (const auto& layer : layers.layers())
        screen->addChild(layer);
    layers.getScreenContainerLayer()->init();
    auto overlay = std::make_shared<PageNavigationLayer>(viewer, model);
    layers.getNavigationLayer()->addChild(overlay);
    nav->addScreenExt("viewer", {screen, {{Event::COMPLETE, "list"}}, {}});
    // Creating the overlay and placing it in the navigation layer does not set it up; that waits
    // for the showing.
    EXPECT_FALSE(overlay->isSetUp());

    nav->showScreen("viewer");
    // No time has been advanced yet, so the setup happens within showScreen itself and not after
    // the slide.
    ASSERT_TRUE(overlay->isSetUp());
    ASSERT_TRUE(overlay->topBar());
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), screen->spinner());
    EXPECT_LT(screen->getChildIndex(layers.layers().back().get()),
              screen->getChildIndex(screen->spinner().get()));
    // After 900 ms the slide is over and the load has been requested, but the overlay's fade has
    // not begun.
    vl.advance(900);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    EXPECT_EQ(viewer->calls, (Strings{"loadData"}));

    // Loaded: the top bar gets its back button, the spinner goes.
    overlay->onLoadCompleted();
    // As with any load here, the page goes in before the completion is reported.
    addArticle(*model);
    viewer->loadCompleted();
    vl.advance(5100);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);
    EXPECT_EQ(overlay->topBar()->icons().size(), 1u);
    EXPECT_FALSE(spinnerTurning(*screen));
    overlay->dispose();
}

}  // namespace
}  // namespace tarsel
