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
#include "base/ui/screens/ScreenBase.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/TraceCapture.h"
#include "viewer/RecordingViewer.h"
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
        registerTexture(LoadingSpinner::TEXTURE_NAME, 113, 113);
        nav->setTransition(std::make_shared<SlideStackTransition>(0.4));
        stage().addChild(nav);
    }
    ~PageContainerScreenTest() override { nav->dispose(); }

    std::shared_ptr<PageContainerScreen> makeScreen(std::shared_ptr<PageContainerModel> model) {
        auto screen = std::make_shared<PageContainerScreen>(viewer, std::move(model));
        // The container's layers are in the screen before the hub shows it.
        screen->addChild(layerStandIn);
        nav->addScreenExt("viewer", {screen, {{Event::COMPLETE, "list"}}, {}});
        nav->addScreenExt("list", {list, {}, {}});
        return screen;
    }
    void show(const std::string& id) {
        nav->showScreen(id);
        vl.advance(500);
    }
    static std::shared_ptr<PageContainerModel> loadedIndex() {
        auto model = std::make_shared<PageContainerModel>();
        pugi::xml_document doc;
        model->setDataXML(ItemXml::parse(doc, "<M itemID=\"Mag\"><ARTICLE itemID=\"a0\"/></M>"));
        return model;
    }
    static double spinnerAlpha(const PageContainerScreen& screen) {
        return screen.spinner()->preloader()->alpha();
    }
    static bool spinnerTurning(const PageContainerScreen& screen) {
        return screen.spinner()->updateTimer() && screen.spinner()->updateTimer()->running();
    }

    std::shared_ptr<ScreenManager> nav = std::make_shared<ScreenManager>();
    std::shared_ptr<ScreenBase> list = std::make_shared<ScreenBase>();
    std::shared_ptr<Sprite> layerStandIn = std::make_shared<Sprite>();
    std::shared_ptr<test::RecordingViewer> viewer = std::make_shared<test::RecordingViewer>();
};

TEST_F(PageContainerScreenTest, WhiteScreenWithTheSpinnerCentredAboveTheLayers) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    show("viewer");
    ASSERT_TRUE(screen->background());
    EXPECT_EQ(screen->background()->color(), 0xFFFFFFu);
    EXPECT_EQ(screen->backgroundSkin(), screen->background());
    ASSERT_TRUE(screen->spinner());
    EXPECT_DOUBLE_EQ(screen->spinner()->x(), (768 - 113) / 2.0);
    EXPECT_DOUBLE_EQ(screen->spinner()->y(), (1024 - 113) / 2.0);
    EXPECT_GT(screen->getChildIndex(screen->spinner().get()), screen->getChildIndex(layerStandIn.get()));
}

TEST_F(PageContainerScreenTest, AnEmptyIndexLoadsOnceAfterTheSlideInWithTheSpinnerTurning) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    nav->showScreen("viewer");
    vl.advance(200);
    // Nothing while the screen still slides in.
    EXPECT_TRUE(viewer->calls.empty());
    vl.advance(300);
    EXPECT_EQ(viewer->calls, (Strings{"loadData"}));
    vl.advance(2000);
    EXPECT_GT(spinnerAlpha(*screen), 0);
    EXPECT_TRUE(spinnerTurning(*screen));

    viewer->loadCompleted();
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

TEST_F(PageContainerScreenTest, AFailedLoadOnlyTracesAndLeavesTheSpinnerTurning) {
    test::TraceCapture traces;
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    show("viewer");
    ASSERT_TRUE(viewer->loadFailed);
    viewer->loadFailed();
    EXPECT_TRUE(traces.contains("PageContainerScreen - onLoadFailed."));
    vl.advance(10000);
    EXPECT_TRUE(spinnerTurning(*screen));
    EXPECT_DOUBLE_EQ(spinnerAlpha(*screen), 1);
}

TEST_F(PageContainerScreenTest, ALateAnswerAfterTheScreenIsGoneIsHarmless) {
    auto screen = makeScreen(std::make_shared<PageContainerModel>());
    show("viewer");
    auto completed = viewer->loadCompleted;
    auto failed = viewer->loadFailed;
    show("list");
    nav->removeScreen("viewer");
    screen->dispose();
    screen.reset();
    completed();
    failed();
    vl.advance(100);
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
    EXPECT_FALSE(overlay->isSetUp());

    nav->showScreen("viewer");
    ASSERT_TRUE(overlay->isSetUp());
    ASSERT_TRUE(overlay->topBar());
    EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1), screen->spinner());
    EXPECT_LT(screen->getChildIndex(layers.layers().back().get()),
              screen->getChildIndex(screen->spinner().get()));
    vl.advance(900);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    EXPECT_EQ(viewer->calls, (Strings{"loadData"}));

    // Loaded: the top bar gets its back button, the spinner goes.
    overlay->onLoadCompleted();
    viewer->loadCompleted();
    vl.advance(5100);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 1);
    EXPECT_EQ(overlay->topBar()->icons().size(), 1u);
    EXPECT_FALSE(spinnerTurning(*screen));
    overlay->dispose();
}

}  // namespace
}  // namespace tarsel
