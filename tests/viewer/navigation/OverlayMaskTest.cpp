// The overlays and the native text masks together, drawn by the software renderer: what the reader sees
// of an article's native text while the top bar and the article selector move over it.
#include <gtest/gtest.h>

#include <memory>

#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "support/PixelCheck.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"
#include "viewer/mask/NavigationMask.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/TopBar.h"

namespace tarsel {
namespace {

constexpr uint32_t TEXT = 0x00AA00;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BAR_OVER_WHITE = 0x999999;  // black at alpha 0.4
constexpr uint32_t STRIP = PageSelector::BACKGROUND_COLOR;

// Stands in for the container and the article controllers: every report reaches every mask.
class RelayContainer : public ITopBarController, public IPageSelectorController {
  public:
    void updateTopBarMaskPosition(double x, double y) override {
        for (auto& mask : StageReference::masks())
            mask->updateTopBarMaskPosition(x, y);
    }
    void updateMaskPosition(double x, double y) override {
        for (auto& mask : StageReference::masks())
            mask->updateMaskPosition(x, y);
    }
    void executeCommand(const CommandArgs&) override {}
    void showViewFromIdx(int32_t) override {}
};

class OverlayMaskTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    OverlayMaskTest() {
        backend.attach(vl.loop());
        StageReference::setGpuStage(backend.stage());
        StageReference::setStage(backend.nativeStage());
        StageReference::appScale = 1;
        StageReference::setAppScaleV(1);
        StageReference::setAppScaleMobile(1);
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);

        // An article's text field over the whole page, clipped by its own mask.
        backend.nativeStage()->addChild(mask);
        StageReference::addMask(mask);
        text->graphics().fillRect(0, 0, 768, 1024, TEXT);
        text->setMask(mask);
        backend.nativeStage()->addChild(text);

        backend.stage()->addChild(bar);
        bar->setY(-bar->topBarHeight());
        backend.stage()->addChild(selector);
        selector->setY(StageReference::containerHeight());
    }
    ~OverlayMaskTest() override {
        text->setMask(nullptr);
        backend.stage()->removeChildren();
        backend.nativeStage()->removeChildren();
        ProcessState::resetAll();
    }

    uint32_t at(int y) {
        backend.renderFrame();
        return backend.pixel(400, y);
    }

    test::TraceCapture traces;
    test::VirtualLoop vl;
    HeadlessBackend backend{768, 1024, HeadlessDrawing::SOFTWARE, WHITE};
    std::shared_ptr<RelayContainer> relay = std::make_shared<RelayContainer>();
    std::shared_ptr<NavigationMask> mask = std::make_shared<NavigationMask>();
    std::shared_ptr<NativeSprite> text = std::make_shared<NativeSprite>();
    std::shared_ptr<TopBar> bar = std::make_shared<TopBar>(relay);
    std::shared_ptr<PageSelector> selector =
        std::make_shared<PageSelector>(relay, std::make_shared<PageContainerModel>());
};

TEST_F(OverlayMaskTest, TextNeverShowsThroughTheOpenTopBar) {
    EXPECT_TRUE(test::near(at(50), TEXT));  // closed: the text covers the whole page
    EXPECT_TRUE(test::near(at(1000), TEXT));

    bar->toggle();
    vl.advance(1100);
    EXPECT_TRUE(test::near(at(50), BAR_OVER_WHITE));
    EXPECT_TRUE(test::near(at(99), BAR_OVER_WHITE));
    EXPECT_TRUE(test::near(at(101), TEXT));
    EXPECT_TRUE(test::near(at(722), TEXT));
    EXPECT_TRUE(test::near(at(726), WHITE));  // the area ends at ch - 3 x the bar's height

    bar->toggle();
    vl.advance(1100);
    EXPECT_TRUE(test::near(at(50), TEXT));
    EXPECT_TRUE(test::near(at(1000), TEXT));
}

TEST_F(OverlayMaskTest, TextEndsHundredPixelsIntoTheRisenSelector) {
    selector->toggle();
    vl.advance(1100);
    ASSERT_EQ(selector->y(), 729);
    EXPECT_TRUE(test::near(at(700), TEXT));
    EXPECT_TRUE(test::near(at(827), TEXT));
    EXPECT_TRUE(test::near(at(831), STRIP));
    EXPECT_TRUE(test::near(at(890), STRIP));
    EXPECT_TRUE(test::near(at(1000), WHITE));
}

TEST_F(OverlayMaskTest, OpenedTogetherTheTopBarsReportDecides) {
    // As a tap on an article does: the selector first, then the top bar.
    selector->toggle();
    bar->toggle();
    vl.advance(1100);
    EXPECT_TRUE(test::near(at(50), BAR_OVER_WHITE));
    EXPECT_TRUE(test::near(at(500), TEXT));
    EXPECT_TRUE(test::near(at(760), STRIP));
    EXPECT_EQ(mask->visibleArea().y, 100);
    EXPECT_EQ(mask->visibleArea().height, 624);
}

}  // namespace
}  // namespace tarsel
