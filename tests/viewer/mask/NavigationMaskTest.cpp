#include <gtest/gtest.h>

#include <memory>

#include "base/utils/platform/StageReference.h"
#include "platform/native/NativeShape.h"
#include "platform/native/NativeStage.h"
#include "support/ProcessStateGuard.h"
#include "viewer/mask/NavigationMask.h"

namespace tarsel {
namespace {

// A portrait tablet at scale 1, a native stage, and a stand-in for a text field that covers the whole
// stage and is clipped by the mask under test: what `shows` reports is what the text would show.
class NavigationMaskTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    NavigationMaskTest() {
        StageReference::appScale = 1;
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
        StageReference::setStage(native);
        text->graphics().fillRect(0, 0, 768, 1024, 0x333333);
        text->setMask(mask);
        native->addChild(text);
    }
    ~NavigationMaskTest() override {
        text->setMask(nullptr);
        native->removeChildren();
        ProcessState::resetAll();
    }

    bool shows(double x, double y) const { return text->clipRegion().contains(x, y); }
    // The visible rows at x = 10: first and last y shown (-1 when none).
    std::pair<int, int> rows(double x = 10) const {
        int first = -1, last = -1;
        for (int y = -50; y < 1100; ++y) {
            if (!shows(x, y + 0.5)) continue;
            if (first < 0) first = y;
            last = y;
        }
        return {first, last};
    }
    void putOnStage() { native->addChild(mask); }

    std::shared_ptr<NativeStage> native = std::make_shared<NativeStage>(768, 1024);
    std::shared_ptr<NativeShape> text = std::make_shared<NativeShape>();
    std::shared_ptr<NavigationMask> mask = std::make_shared<NavigationMask>();
};

TEST_F(NavigationMaskTest, IsBuiltOnItsFirstAdditionAndIgnoresPositionsBefore) {
    mask->updateTopBarMaskPosition(0, 100);
    mask->updateMaskPosition(0, 300);
    EXPECT_FALSE(mask->isSetUp());

    putOnStage();
    ASSERT_TRUE(mask->isSetUp());
    EXPECT_EQ(mask->fullHeight(), 1024);
    EXPECT_EQ(mask->visibleArea().y, 0);
    EXPECT_EQ(mask->visibleArea().width, 768);
    EXPECT_EQ(mask->visibleArea().height, 1024);
    EXPECT_EQ(rows(), std::make_pair(0, 1023));
    // A mask is never drawn and never takes the pointer itself.
    EXPECT_EQ(native->hitTarget({10, 10}), nullptr);

    // Taken off and put back, it keeps what it had and is not built again.
    mask->updateTopBarMaskPosition(0, 100);
    mask->removeFromParent();
    putOnStage();
    EXPECT_EQ(mask->visibleArea().y, 100);
    EXPECT_EQ(mask->numChildren(), 1);
}

TEST_F(NavigationMaskTest, TopBarMovesTheUpperEdgeAndShortensTheAreaFourTimesItsEdge) {
    putOnStage();
    struct Case {
        double posY;
        std::pair<int, int> rows;
    };
    const Case cases[] = {
        {100, {100, 723}},  // bar open: 100 to ch - 3 x 100
        {50, {50, 873}},    // halfway
        {0, {0, 1023}},     // bar closed: the whole container
        {300, {-1, -1}},    // 4 x 300 is past the full height: nothing, not a flipped area
    };
    for (const auto& c : cases) {
        mask->updateTopBarMaskPosition(999, c.posY);
        EXPECT_EQ(rows(), c.rows) << c.posY;
        EXPECT_EQ(mask->visibleArea().x, 0);
        EXPECT_EQ(mask->visibleArea().width, 768);
    }
    // posX plays no part.
    mask->updateTopBarMaskPosition(-500, 100);
    EXPECT_TRUE(shows(0, 500));
    EXPECT_TRUE(shows(767, 500));
}

TEST_F(NavigationMaskTest, SelectorMovesTheLowerEdgeToHundredScaledPixelsBelowIt) {
    struct Case {
        double scale;
        double posY;
        double height;
    };
    const Case cases[] = {
        {1, 1024, 1024},  // hidden at ch: full height
        {1, 5000, 1024},  // below the screen
        {1, 729, 829},    // risen: y + 100
        {0.5, 729, 779},  // y + 100 x s
        {1, 0, 100},      // at the very top
        {1, -200, 0},     // never a negative height
    };
    for (const auto& c : cases) {
        StageReference::appScale = c.scale;
        auto m = std::make_shared<NavigationMask>();
        native->addChild(m);
        m->updateMaskPosition(0, c.posY);
        EXPECT_EQ(m->visibleArea().height, c.height) << c.scale << " " << c.posY;
        EXPECT_EQ(m->visibleArea().y, 0);
    }
}

TEST_F(NavigationMaskTest, LastReportWinsAndTheSelectorKeepsTheTopBarsEdge) {
    putOnStage();
    mask->updateTopBarMaskPosition(0, 100);
    mask->updateMaskPosition(0, 729);
    // The height is set anew from the top bar's edge: 100 + 829.
    EXPECT_EQ(rows(), std::make_pair(100, 928));
    mask->updateTopBarMaskPosition(0, 100);
    EXPECT_EQ(rows(), std::make_pair(100, 723));
}

TEST_F(NavigationMaskTest, VisibleRectanglesOpenHolesAndFollowThePosition) {
    putOnStage();
    mask->updateMaskPosition(0, 500);  // the area now ends at 600
    EXPECT_EQ(mask->addVisibleRectangle({0, 0, 50, 300}), 0);
    EXPECT_EQ(mask->addVisibleRectangle({700, 20, 68, 100}), 1);
    EXPECT_TRUE(shows(710, 100));  // inside the area anyway
    EXPECT_FALSE(shows(10, 650));
    EXPECT_FALSE(shows(710, 650));

    // They move with the reported position: (0, y) to (w, y + h) of a shape placed at (x, posY).
    mask->updateMaskPosition(0, 700);  // the area ends at 800
    EXPECT_EQ(mask->visibleRectangleAt(1)->y(), 700);
    EXPECT_EQ(mask->visibleRectangleAt(1)->x(), 700);
    EXPECT_TRUE(shows(710, 760));
    EXPECT_TRUE(shows(710, 819));
    EXPECT_FALSE(shows(710, 821));
    EXPECT_TRUE(shows(10, 999));
    EXPECT_FALSE(shows(100, 900));

    mask->removeVisibleRectangles();
    EXPECT_EQ(mask->numVisibleRectangles(), 0);
    EXPECT_EQ(mask->numChildren(), 1);
    EXPECT_EQ(mask->visibleArea().height, 1024);
    EXPECT_EQ(mask->addVisibleRectangle({0, 0, 10, 10}), 0);
}

TEST_F(NavigationMaskTest, RemovingOneRectangleRestoresTheFullHeight) {
    putOnStage();
    mask->addVisibleRectangle({0, 0, 10, 10});
    mask->addVisibleRectangle({20, 0, 10, 10});
    mask->updateMaskPosition(0, 500);
    ASSERT_EQ(mask->visibleArea().height, 600);

    auto second = mask->visibleRectangleAt(1);
    mask->removeVisibleRectangle(0);
    EXPECT_EQ(mask->numVisibleRectangles(), 1);
    EXPECT_EQ(mask->visibleRectangleAt(0), second);
    EXPECT_EQ(mask->visibleArea().height, 1024);

    mask->removeVisibleRectangle(5);
    EXPECT_EQ(mask->numVisibleRectangles(), 1);
    EXPECT_EQ(mask->addVisibleRectangle({0, 0, 1, 1}), 1);
}

TEST_F(NavigationMaskTest, RectanglesAddedBeforeSetUpStayAboveTheArea) {
    mask->addVisibleRectangle({0, 0, 10, 10});
    putOnStage();
    EXPECT_EQ(mask->numChildren(), 2);
    EXPECT_EQ(mask->getChildAt(1), mask->visibleRectangleAt(0));
}

}  // namespace
}  // namespace tarsel
