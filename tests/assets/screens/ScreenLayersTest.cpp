/*
 * Checks the screen layers one at a time and as the stack that ScreenLayerManager builds. A layer
 * sets itself up when it joins the stage, so several tests look at it before and after that step.
 * The stage here has no backend: the one fade is played by advancing the juggler by hand. The
 * platform flag is set before a layer is made, because it decides whether the loading layer is
 * stacked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/screens/ScreenBackgroundLayer.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenLayer.h"
#include "assets/screens/ScreenLayerManager.h"
#include "assets/screens/ScreenLoadingLayer.h"
#include "assets/screens/ScreenManager.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/item/BackgroundItem.h"
#include "base/render/ScrollImage.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/ui/SlideStackTransition.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// The simulator: a mobile platform, so the loading layer is stacked and the editor set is not built.
struct LayerFixture : ::testing::Test {
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
    test::TraceCapture quiet;
    void SetUp() override {
        Platform::isUsingSimulator = true;
        StageReference::setGpuStage(stage);
    }
    void TearDown() override {
        ProcessState::resetAll();
        // Set back by hand so that the simulated platform does not leak into other suites.
        Platform::isUsingSimulator = false;
    }
};

using ScreenLayers = LayerFixture;

TEST_F(ScreenLayers, HostStacksFourLayersWithOneNavigator) {
    ScreenLayerManager manager;
    manager.init();
    manager.setIsEditor(false);
    auto host = std::make_shared<Sprite>();
    stage->addChild(host);
    host->addChild(manager.getBackgroundLayer());
    host->addChild(manager.getScreenContainerLayer());
    host->addChild(manager.getNavigationLayer());
    if (Platform::isMobile()) host->addChild(manager.getLoadingLayer());

    ASSERT_EQ(host->numChildren(), 4);
    // The index in layers() is also the stacking order, from the background at 0 to the loading
    // layer at 3, so host and manager must agree on both.
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(host->getChildAt(code), manager.layers()[size_t(code)]);
    EXPECT_NE(std::dynamic_pointer_cast<ScreenLoadingLayer>(manager.getLoadingLayer()), nullptr);
    EXPECT_TRUE(manager.layersEditor().empty());

    auto container = manager.getScreenContainerLayer();
    auto nav = container->navigator();
    ASSERT_NE(nav, nullptr);  // set up on addition
    EXPECT_EQ(container->numChildren(), 1);
    EXPECT_EQ(container->transition()->duration(), 0.4);
    EXPECT_EQ(nav->transition(), container->transition());

    // The loading layer's overlay waits hidden.
    auto loading = std::static_pointer_cast<ScreenLoadingLayer>(manager.getLoadingLayer());
    EXPECT_FALSE(loading->modalQuad()->visible());
}

TEST_F(ScreenLayers, ExplicitInitBeforeAdditionMakesExactlyOneNavigator) {
    auto container = std::make_shared<ScreenContainerLayer>();
    EXPECT_EQ(container->navigator(), nullptr);
    container->init();
    auto nav = container->navigator();
    // Joining the stage would run the set-up too; having been initialised, the layer skips it, or
    // a second navigator would appear as another child.
    stage->addChild(container);
    EXPECT_EQ(container->navigator(), nav);
    EXPECT_EQ(container->numChildren(), 1);

    // Cleared, the initialised layer builds no new navigator.
    container->clear();
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(container->navigator(), nav);
}

TEST_F(ScreenLayers, ClearDetachesChildrenWithoutDisposingThem) {
    auto layer = std::make_shared<ScreenLayer>();
    stage->addChild(layer);
    EXPECT_EQ(layer->numChildren(), 0);
    auto child = std::make_shared<Sprite>();
    int heard = 0;
    child->addEventListener("ping", [&](Event&) { ++heard; });
    layer->addChild(child);
    layer->clear();
    EXPECT_EQ(layer->numChildren(), 0);
    child->dispatchEventWith("ping");  // a disposed child would have dropped its listeners
    EXPECT_EQ(heard, 1);
    layer->addChild(child);
    EXPECT_EQ(child->parent(), layer.get());
}

TEST_F(ScreenLayers, NavigationLayerStacksBarsOnAMobilePlatform) {
    auto layer = std::make_shared<ScreenNavigationLayer>();
    stage->addChild(layer);
    auto first = std::make_shared<Quad>(10, 10);
    auto second = std::make_shared<Quad>(10, 10);
    layer->addHeaderBar(first);
    layer->addHeaderBar(second);
    EXPECT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(1), second);
    // The newest bar lies on top and is the one getHeaderBar answers; the older one stays below it
    // as a child.
    EXPECT_EQ(layer->getHeaderBar(), second);
    EXPECT_TRUE(layer->isTopBarInitialized);
    layer->setVisibility(false);
    EXPECT_FALSE(second->visible());
    // clear also forgets the bar and resets the flag; otherwise getHeaderBar would answer with a
    // bar that is no longer shown.
    layer->clear();
    EXPECT_EQ(layer->getHeaderBar(), nullptr);
    EXPECT_FALSE(layer->isTopBarInitialized);
}

TEST_F(ScreenLayers, BackgroundFadesOnlyForANewFile) {
    auto layer = std::make_shared<ScreenBackgroundLayer>();
    BackgroundItem item;
    item.fileItem->fileName = "folder/back.png";
    // The early call must not record the name either: if it did, the same item would count as
    // already shown after set-up and get no fade.
    layer->changeBackground(item, nullptr);  // not set up: nothing
    EXPECT_EQ(layer->oldTexName(), "");

    stage->addChild(layer);
    EXPECT_EQ(layer->backgroundImage()->color(), 0x000000u);
    EXPECT_EQ(layer->backgroundImage2()->color(), 0xFF0000u);
    EXPECT_EQ(layer->backgroundImage2()->alpha(), 0);
    layer->changeBackground(item, nullptr);
    // The name is kept without folder and extension: folder/back.png becomes back.
    EXPECT_EQ(layer->oldTexName(), "back");
    EXPECT_EQ(layer->backgroundImage2()->alpha(), 0);
    ASSERT_NE(layer->fadeTweenIn(), nullptr);
    EXPECT_EQ(layer->fadeTweenIn()->totalTime(), 0.8);
    // Time is in seconds here; 0.81 lies just past the 0.8 s fade, so the tween completes and the
    // upper image is fully shown.
    stage->juggler().advanceTime(0.81);
    EXPECT_EQ(layer->backgroundImage2()->alpha(), 1);
    EXPECT_EQ(layer->fadeTweenIn(), nullptr);
    EXPECT_EQ(layer->backgroundImage()->color(), 0xFFFFFFu);  // took the upper image's tint

    layer->changeBackground(item, nullptr);
    EXPECT_EQ(layer->backgroundImage2()->alpha(), 1);
    EXPECT_EQ(layer->fadeTweenIn(), nullptr);
    // An empty juggler shows that the repeated call started no tween and that the finished one was
    // removed.
    EXPECT_EQ(stage->juggler().size(), 0u);
}

}  // namespace
}  // namespace tarsel
