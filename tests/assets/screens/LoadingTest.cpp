/*
 * Drives the loading spinner, the loading pop-up and the progress overlay through simulated time.
 * A test adds the object to a headless stage, which sets it up, then moves the virtual clock and
 * reads rotation, alpha or bar value. The spinner and the pop-up turn by a timer, and the spinner
 * also fades on open and close. The overlay is reached either directly or through
 * ScreenPopUpManager, which keeps one instance and reuses it. Registered textures outlive a test,
 * so tests that look pictures up by name in the registry purge it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/screens/LoadingPopUp.h"
#include "assets/screens/LoadingSpinner.h"
#include "assets/screens/ScreenLoadingLayer.h"
#include "assets/screens/ScreenPopUpManager.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A 1024 x 768 headless stage driven by the virtual loop: timers and the juggler's frames both run.
struct LoadingFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the backend goes before the loop it is attached
    // to, and the state guard goes last.
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    HeadlessBackend backend{1024, 768, HeadlessDrawing::NONE};
    test::TraceCapture quiet;

    void SetUp() override {
        backend.attach(vl.loop());
        StageReference::setGpuStage(backend.stage());
    }
    void TearDown() override { ProcessState::resetAll(); }
    Stage& stage() { return *backend.stage(); }
};

using LoadingSpinnerTest = LoadingFixture;
using LoadingOverlayTest = LoadingFixture;
using LoadingPopUpTest = LoadingFixture;

// Whether the picture turns during the next 100 ms.
bool turns(test::VirtualLoop& vl, DisplayObject& preloader) {
    double before = preloader.rotation();
    // Asking costs 100 ms of virtual time, which counts toward a fade in progress: after onOpen
    // the alpha has already risen when the caller reads it.
    vl.advance(100);
    return std::abs(preloader.rotation() - before) > 1e-9;
}
bool turns(test::VirtualLoop& vl, LoadingSpinner& s) {
    return turns(vl, *s.preloader());
}

TEST_F(LoadingSpinnerTest, FollowsTheScriptOfOpensAndCloses) {
    auto spinner = std::make_shared<LoadingSpinner>();
    spinner->onOpen();  // before set-up: nothing
    spinner->onClose();
    EXPECT_EQ(spinner->updateTimer(), nullptr);

    stage().addChild(spinner);
    auto pre = spinner->preloader();
    EXPECT_EQ(pre->alpha(), 0);
    EXPECT_TRUE(spinner->updateTimer()->running());
    EXPECT_TRUE(turns(vl, *spinner));  // turns while invisible

    // Closed without an open: jumps to 1, fades out over 5 s, then stops turning.
    spinner->onClose();
    EXPECT_EQ(pre->alpha(), 1);
    vl.advance(2500);
    EXPECT_GT(pre->alpha(), 0);
    EXPECT_LT(pre->alpha(), 1);
    // 2500 + 2600 = 5100 ms, a little past the 5 s, which leaves room for the last frame of the
    // fade.
    vl.advance(2600);
    EXPECT_EQ(pre->alpha(), 0);
    EXPECT_FALSE(spinner->updateTimer()->running());
    EXPECT_FALSE(turns(vl, *spinner));

    // Open: fades in and turns again.
    spinner->onOpen();
    EXPECT_TRUE(turns(vl, *spinner));
    EXPECT_GT(pre->alpha(), 0);
    vl.advance(5100);
    EXPECT_EQ(pre->alpha(), 1);

    // Close, then open again within the 5 s: the cut fade-out does not stop the turning.
    spinner->onClose();
    EXPECT_EQ(pre->alpha(), 1);
    vl.advance(2000);
    spinner->onOpen();
    // The cut fade-out had 3 s left; waiting 10 s goes past its end, so a completion that was
    // still live would have stopped the timer by now.
    vl.advance(10000);
    EXPECT_EQ(pre->alpha(), 1);
    EXPECT_TRUE(turns(vl, *spinner));

    // Closed twice in a row: the first fade-out is cut and the second one stops the turning.
    spinner->onClose();
    vl.advance(1000);
    spinner->onClose();
    EXPECT_TRUE(spinner->updateTimer()->running());
    vl.advance(5100);
    EXPECT_FALSE(spinner->updateTimer()->running());

    // Closed again after an ended fade-out: fades without turning.
    spinner->onClose();
    EXPECT_EQ(pre->alpha(), 1);
    // onClose lifts the alpha but does not restart the timer; that is left to onOpen.
    EXPECT_FALSE(turns(vl, *spinner));
    vl.advance(5100);
    EXPECT_EQ(pre->alpha(), 0);

    spinner->dispose();
    // Time runs on after dispose so that a timer or tween left behind would fire here and not go
    // unnoticed.
    vl.advance(1000);
}

// Left over a form, transparent and turning, the spinner once took the taps meant for the button under it
// whenever its picture's corners swept over the button.
TEST_F(LoadingSpinnerTest, TapsPassThroughAtEveryAngleOpenOrNot) {
    auto under = std::make_shared<Quad>(300, 300);
    stage().addChild(under);
    auto spinner = std::make_shared<LoadingSpinner>();
    spinner->setX(100);
    spinner->setY(100);
    stage().addChild(spinner);
    // The box centre and a point only a picture turned by about 45 degrees covers.
    const Point points[] = {{156.5, 156.5}, {156.5, 225}};
    for (bool open : {false, true}) {
        if (open) spinner->onOpen();
        // With the 0.07 radians a step that the next test measures, 100 steps come to 7 radians,
        // more than a full turn, so each pass meets the corners at their widest.
        for (int tick = 0; tick < 100; ++tick) {
            // The box is 113 wide and starts at 100, so its centre is 156.5. The second point is
            // 68.5 below it, outside the half side of 56.5 but within the half diagonal of about
            // 79.9.
            for (const auto& p : points) {
                ASSERT_EQ(stage().hitTest(p), under.get()) << "tick " << tick << " open " << open;
            }
            vl.advance(LoadingSpinner::TICK_MS);
        }
    }
}

TEST_F(LoadingSpinnerTest, BoxFollowsTheAppScaleAndTurnsAboutItsCentre) {
    // Set before the spinner joins the stage, since the box gets its size there. 113 * 1.5 = 169.5
    // is truncated to 169, and half of that, 84.5, is both position and pivot, so the picture
    // turns in place.
    StageReference::appScale = 1.5;
    auto spinner = std::make_shared<LoadingSpinner>();
    stage().addChild(spinner);
    auto pre = spinner->preloader();
    auto img = spinner->bgImg();
    EXPECT_EQ(img->width(), 169);  // int(113 x 1.5)
    EXPECT_EQ(img->height(), 169);
    EXPECT_EQ(pre->x(), 84.5);
    EXPECT_EQ(pre->y(), 84.5);
    EXPECT_EQ(pre->pivotX(), 84.5);
    EXPECT_EQ(pre->pivotY(), 84.5);

    double start = pre->rotation();
    vl.advance(25);
    EXPECT_NEAR(pre->rotation() - start, 0.07, 1e-9);
    vl.advance(250);
    EXPECT_NEAR(pre->rotation() - start, 0.77, 1e-9);
    spinner->dispose();
}

TEST_F(LoadingSpinnerTest, TakesItsPictureFromTheTextureSource) {
    std::string asked;
    auto texture = Texture::fromColor(200, 100, 0x00FF00);
    // The hook is static and captures locals by reference, so it is cleared as soon as set-up has
    // asked for the picture; left in place, it would refer to dead variables after this test.
    LoadingSpinner::textureSource = [&](const std::string& name) {
        asked = name;
        return texture;
    };
    auto spinner = std::make_shared<LoadingSpinner>();
    stage().addChild(spinner);
    LoadingSpinner::textureSource = nullptr;
    EXPECT_EQ(asked, "LoadingSpinner");
    EXPECT_EQ(spinner->bgImg()->texture(), texture);
    // One factor serves both sides, set by the longer one: 113 / 200 = 0.565 gives 113 x 56.5.
    EXPECT_NEAR(spinner->bgImg()->width(), 113, 1e-9);  // fitted, aspect kept
    EXPECT_NEAR(spinner->bgImg()->height(), 56.5, 1e-9);
    spinner->dispose();
}

TEST_F(LoadingSpinnerTest, WithoutASourceTakesThePictureFromTheContentAssetsManager) {
    TextureManager::purge();
    auto texture = ContentAssetsManager::getInstance().addBitmapFromName(
        "LoadingSpinner", std::make_shared<Bitmap>(BitmapData::create(50, 100)), 0);
    auto spinner = std::make_shared<LoadingSpinner>();
    stage().addChild(spinner);
    EXPECT_EQ(spinner->bgImg()->texture(), texture);
    EXPECT_NEAR(spinner->bgImg()->width(), 56.5, 1e-9);  // fitted, aspect kept
    EXPECT_NEAR(spinner->bgImg()->height(), 113, 1e-9);
    spinner->dispose();

    TextureManager::purge();
    auto missing = std::make_shared<LoadingSpinner>();
    stage().addChild(missing);
    EXPECT_EQ(missing->bgImg()->texture(), ContentAssetsManager::fallbackTexture());
    missing->dispose();
}

TEST_F(LoadingPopUpTest, StaysIdleWithoutAManager) {
    auto popUp = std::make_shared<LoadingPopUp>();
    stage().addChild(popUp);
    EXPECT_EQ(popUp->preloader()->parent(), popUp.get());
    EXPECT_EQ(popUp->preloader()->numChildren(), 0);
    EXPECT_EQ(popUp->bgImg(), nullptr);
    EXPECT_EQ(popUp->updateTimer(), nullptr);
    popUp->onOpen();
    popUp->onClose();
    popUp->dispose();
}

TEST_F(LoadingPopUpTest, TurnsTheManagersPictureAtItsOwnSizeInAnUnscaledBox) {
    TextureManager::purge();
    auto assets = std::make_shared<ContentAssetsManager>();
    auto texture =
        assets->addBitmapFromName("TaviskLoading", std::make_shared<Bitmap>(BitmapData::create(200, 100)), 0);
    ASSERT_TRUE(texture);
    StageReference::appScale = 1.5;  // the box does not follow it

    auto popUp = std::make_shared<LoadingPopUp>();
    // Set before the pop-up joins the stage, where the picture is looked up; added without a
    // manager it stays idle, as the test above shows.
    popUp->setAssetsManager(assets.get());
    stage().addChild(popUp);
    auto pre = popUp->preloader();
    ASSERT_TRUE(popUp->bgImg());
    EXPECT_EQ(popUp->bgImg()->texture(), texture);
    EXPECT_EQ(popUp->bgImg()->parent(), pre.get());
    EXPECT_EQ(popUp->bgImg()->width(), 200);
    EXPECT_EQ(popUp->bgImg()->height(), 100);
    // The position is the centre of the fixed box, 113 / 2 = 56.5, while the pivot is half the
    // picture, 100 and 50, so a picture larger than the box still turns about its own middle.
    EXPECT_EQ(pre->x(), 56.5);
    EXPECT_EQ(pre->y(), 56.5);
    EXPECT_EQ(pre->pivotX(), 100);
    EXPECT_EQ(pre->pivotY(), 50);

    double start = pre->rotation();
    vl.advance(25);
    EXPECT_NEAR(pre->rotation() - start, 0.07, 1e-9);
    popUp->onClose();
    EXPECT_FALSE(turns(vl, *pre));
    popUp->onOpen();
    EXPECT_TRUE(turns(vl, *pre));

    popUp->dispose();
    vl.advance(100);
    TextureManager::purge();
}

TEST_F(LoadingPopUpTest, AMissingPictureGivesTheManagersPlaceholder) {
    TextureManager::purge();
    ContentAssetsManager assets;
    auto popUp = std::make_shared<LoadingPopUp>();
    popUp->setAssetsManager(&assets);
    stage().addChild(popUp);
    ASSERT_TRUE(popUp->bgImg());
    EXPECT_EQ(popUp->bgImg()->texture(), ContentAssetsManager::fallbackTexture());
    popUp->dispose();
}

TEST_F(LoadingOverlayTest, IsLaidOutOnTheStageAndBuiltHidden) {
    // The layout is computed from the container size, so the size is set before the layer is
    // built.
    StageReference::setContainerWidth(1024);
    StageReference::setContainerHeight(768);
    auto layer = std::make_shared<ScreenLoadingLayer>();
    stage().addChild(layer);
    auto bar = layer->horizontalProgress();
    auto label = layer->itemLabel();
    auto quad = layer->modalQuad();
    ASSERT_TRUE(bar && label && quad);
    // Centred: (1024 - 512) / 2 = 256 and (768 - 70) / 2 = 349. The label sits 5 right of the
    // bar's left edge and 110 below its top, an offset that setPositionY keeps: 100 + 110 = 210.
    EXPECT_EQ(bar->x(), 256);
    EXPECT_EQ(bar->y(), 349);
    EXPECT_EQ(bar->width(), 512);
    EXPECT_EQ(bar->height(), 70);
    EXPECT_EQ(bar->paddingTop(), 2);
    EXPECT_EQ(bar->paddingBottom(), 2);
    EXPECT_EQ(bar->paddingLeft(), 3);
    EXPECT_EQ(bar->paddingRight(), 3);
    EXPECT_EQ(label->x(), 261);
    EXPECT_EQ(label->y(), 459);
    EXPECT_EQ(label->text(), "Loading...");
    ASSERT_TRUE(label->textFormat());
    EXPECT_EQ(label->textFormat()->font, "Arial");
    EXPECT_EQ(label->textFormat()->size, 34);
    EXPECT_EQ(label->textFormat()->color, 0x444444u);
    EXPECT_EQ(quad->width(), 1024);
    EXPECT_EQ(quad->height(), 768);
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.6);
    EXPECT_FALSE(quad->visible());
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(label->visible());

    layer->setPositionY(100);
    EXPECT_EQ(bar->y(), 100);
    EXPECT_EQ(label->y(), 210);

    // The last argument chooses the backdrop: false makes it opaque white in place of the black at
    // 0.6 it is built with.
    layer->show(0, 100, "Opaque", false);
    EXPECT_EQ(quad->color(), 0xFFFFFFu);
    EXPECT_EQ(quad->alpha(), 1);
    EXPECT_TRUE(quad->visible() && bar->visible() && label->visible());
    layer->close();
    EXPECT_FALSE(quad->visible() || bar->visible() || label->visible());
    EXPECT_EQ(layer->horizontalProgressTween(), nullptr);
    layer->dispose();
}

TEST_F(LoadingOverlayTest, ManagerKeepsOneOverlayOnTopAndLoopsTheBar) {
    auto& manager = ScreenPopUpManager::getInstance();
    auto& s = stage();
    manager.showLoadingProgressBar(0, 100, "Loading...");
    auto layer = manager.progressLayer();
    ASSERT_TRUE(layer);
    auto bar = layer->horizontalProgress();
    EXPECT_EQ(s.getChildAt(s.numChildren() - 1), layer);
    EXPECT_TRUE(bar->visible());
    vl.advance(5000);
    EXPECT_NEAR(bar->value(), 50, 1);

    // The bar fills in 10 s, jumps back and fills again.
    vl.advance(6000);
    EXPECT_NEAR(bar->value(), 10, 1);

    // The new sprite lies above the overlay, so the next call has to raise the same layer to the
    // top again and not build another.
    s.addChild(std::make_shared<Sprite>());
    manager.showLoadingProgressBar(0, 100, "Loading...");
    EXPECT_EQ(manager.progressLayer(), layer);
    EXPECT_EQ(s.getChildAt(s.numChildren() - 1), layer);
    EXPECT_EQ(bar->value(), 0);
    vl.advance(2000);
    auto tween = layer->horizontalProgressTween();
    double before = bar->value();
    EXPECT_NEAR(before, 20, 1);

    // Unlike the 0 to 100 call above, this one changes the maximum and the text but neither
    // restarts the loop nor moves the bar.
    manager.showLoadingProgressBar(5, 200, "x");
    EXPECT_EQ(layer->horizontalProgressTween(), tween);  // untouched
    EXPECT_EQ(bar->value(), before);
    EXPECT_EQ(bar->maximum(), 200);
    EXPECT_EQ(layer->itemLabel()->text(), "x");

    manager.changeTextProgressBar("Completed: 50%");
    EXPECT_EQ(layer->itemLabel()->text(), "Completed: 50%");
    manager.setProgressLayerPositionY(10);
    EXPECT_EQ(bar->y(), 10);
    manager.closeLoadingProgressBar();
    EXPECT_FALSE(bar->visible());
    EXPECT_EQ(layer->parent(), &s);  // stays on the stage, hidden
}

// The manager is a singleton, so the null layer at the end also depends on the reset between
// tests.
TEST_F(LoadingOverlayTest, CallsBeforeAnyShowCreateNothing) {
    auto& manager = ScreenPopUpManager::getInstance();
    int children = stage().numChildren();
    manager.closeLoadingProgressBar();
    manager.changeTextProgressBar("Completed: 50%");
    manager.setProgressLayerPositionY(20);
    manager.showPopUp(false);
    manager.closePopUp();
    manager.updateStack();
    EXPECT_EQ(manager.progressLayer(), nullptr);
    EXPECT_EQ(stage().numChildren(), children);
    EXPECT_FALSE(manager.isPopUpOpen());
}

}  // namespace
}  // namespace tarsel
