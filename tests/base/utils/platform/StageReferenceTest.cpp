/*
 * Checks the static state behind platform detection and stage scaling: which device the program
 * believes it runs on, how the app scale follows from the stage size, and how container size,
 * masks and the native clear callback are kept. The tests feed a simulated device in through
 * DeviceInfo, trigger the calculation with setGpuStage, calcScale or setupPlatform, and then read
 * the static getters. Since this state outlives a single test, the fixture resets it before and
 * after, and both table tests reset it again for each row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Stage.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

// Every test starts as a fresh program on the default simulated screen.
class StageMetrics : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Puts the simulated device back to no manufacturer, no system name and the default screen,
    // along with the process state. Whatever a test sets must come after this call, or it is
    // wiped.
    static void resetAll() {
        ProcessState::resetAll();
        DeviceInfo::setManufacturer("");
        DeviceInfo::setOs("");
        DeviceInfo::setScreen(DeviceInfo::DEFAULT_WIDTH, DeviceInfo::DEFAULT_HEIGHT, DeviceInfo::DEFAULT_DPI);
    }
};

// The design is 768 by 1024 in portrait and 1024 by 768 in landscape. In landscape each axis has
// its own factor: 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625. In portrait the width gives both,
// so 1080 by 1920 yields 1.40625 twice although 1920 / 1024 would be 1.875. The mobile scale is
// the first factor, times 1.5 on the phone rows: 1.875 * 1.5 = 2.8125.
TEST_F(StageMetrics, SetGpuStageScalesAgainstTheDesignAndRecordsTheContainer) {
    struct Case {
        const char* name;
        const char* manufacturer;
        int screenW, screenH;
        double dpi;
        bool simulator;
        double stageW, stageH;
        double appScale, appScaleV, appScaleMobile;
        int containerW, containerH;
    };
    const Case cases[] = {
        {"landscape tablet", "Apple iOS", 2048, 1536, 264, false, 2048, 1536, 2, 2, 2, 2048, 1536},
        {"portrait phone", "Android Google", 1080, 1920, 420, false, 1080, 1920, 1.40625, 1.40625, 2.109375,
         1080, 1920},
        // A square counts as portrait: both factors from the width.
        {"square phone", "Android", 1000, 1000, 400, false, 900, 900, 900.0 / 768, 900.0 / 768,
         900.0 / 768 * 1.5, 900, 900},
        {"landscape phone", "Android", 1920, 1080, 420, false, 1920, 1080, 1.875, 1.40625, 2.8125, 1920,
         1080},
        // The simulator keeps scale 1 and leaves the container as start-up wrote it.
        {"simulator", "Tarsel Desktop Simulator", 768, 1024, 132, true, 2048, 1536, 1, 1, 1, 768, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The system detected from the manufacturer is cached, so without this a later row would
        // keep the device of the row before.
        resetAll();
        DeviceInfo::setManufacturer(c.manufacturer);
        DeviceInfo::setScreen(c.screenW, c.screenH, c.dpi);
        Platform::isUsingSimulator = c.simulator;
        // Plays the size written at start-up. It differs from the stage of every device row, which
        // makes it visible whether setGpuStage replaced it.
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
        auto stage = std::make_shared<Stage>(c.stageW, c.stageH);
        StageReference::setGpuStage(stage);
        EXPECT_EQ(StageReference::getGpuStage(), stage);
        EXPECT_DOUBLE_EQ(StageReference::appScale, c.appScale);
        EXPECT_DOUBLE_EQ(StageReference::appScaleV(), c.appScaleV);
        EXPECT_DOUBLE_EQ(StageReference::appScaleMobile(), c.appScaleMobile);
        EXPECT_EQ(StageReference::containerWidth(), c.containerW);
        EXPECT_EQ(StageReference::containerHeight(), c.containerH);
    }
}

// The temporary shared pointer is gone at the end of the statement. Null from the getter shows
// that StageReference neither extends the stage's life nor hands out a dangling pointer, so
// whoever creates the stage has to keep it.
TEST_F(StageMetrics, GpuStageIsHeldWeakly) {
    Platform::isUsingSimulator = true;
    StageReference::setGpuStage(std::make_shared<Stage>(100, 100));
    EXPECT_EQ(StageReference::getGpuStage(), nullptr);
}

TEST_F(StageMetrics, CalcScaleRescalesButLeavesTheMobileScaleAndIgnoresEmptySizes) {
    DeviceInfo::setManufacturer("Android");
    DeviceInfo::setScreen(1080, 1920, 420);
    auto stage = std::make_shared<Stage>(1080, 1920);
    StageReference::setGpuStage(stage);
    // Started after setGpuStage, so that only what calcScale writes is compared.
    test::TraceCapture traces;
    StageReference::calcScale(800, 1200);
    EXPECT_DOUBLE_EQ(StageReference::appScale, 1.35);
    EXPECT_DOUBLE_EQ(StageReference::appScaleV(), 1.6);
    EXPECT_DOUBLE_EQ(StageReference::appScaleMobile(), 2.109375);
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"appScale: 1.35, V: 1.6"});

    // A zero or negative value on either side leaves both factors as they were, which also keeps a
    // zero out of the divisor.
    for (auto [w, h] : {std::pair{0, 1200}, {800, 0}, {-5, 100}}) {
        StageReference::calcScale(w, h);
        EXPECT_DOUBLE_EQ(StageReference::appScale, 1.35);
        EXPECT_DOUBLE_EQ(StageReference::appScaleV(), 1.6);
    }
}

// 800 by 1280 written under the portrait code reads back as 1280 by 800, stays so after the switch
// to landscape, and turns into 800 by 1280 only at updateOrientation.
TEST_F(StageMetrics, OrientationSwapAppliesOnWritesAndOnUpdateOnly) {
    StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_PORTRAIT);
    StageReference::setContainerWidth(800);
    StageReference::setContainerHeight(1280);
    EXPECT_EQ(StageReference::containerWidth(), 1280);
    EXPECT_EQ(StageReference::containerHeight(), 800);
    StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_LANDSCAPE);
    EXPECT_EQ(StageReference::containerWidth(), 1280);
    // The mode follows the new code at once, ahead of the container.
    EXPECT_TRUE(StageReference::isLandscapeMode());
    StageReference::updateOrientation();
    EXPECT_EQ(StageReference::containerWidth(), 800);
    EXPECT_EQ(StageReference::containerHeight(), 1280);
    // Any other code leaves the container alone.
    StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_DEFAULT);
    StageReference::setContainerWidth(10);
    EXPECT_EQ(StageReference::containerWidth(), 10);
    EXPECT_EQ(StageReference::containerHeight(), 1280);
    EXPECT_FALSE(StageReference::isLandscapeMode() || StageReference::isPortraitMode());
}

// Mode 0 already counts as a preview, so having none needs a value of its own, and testing
// previewMode for non-zero would miss the first mode.
TEST_F(StageMetrics, PreviewModeDefaultsToNone) {
    EXPECT_EQ(StageReference::orientation(), 1);
    EXPECT_FALSE(StageReference::isPreviewMode());
    StageReference::previewMode = 0;
    EXPECT_TRUE(StageReference::isPreviewMode());
    EXPECT_FALSE(StageReference::isPreviewModePhone());
    StageReference::previewMode = 1;
    EXPECT_TRUE(StageReference::isPreviewMode() && StageReference::isPreviewModePhone());
}

// The name is matched in any case and anywhere in the text, as "x iPAD y" and "iphone3g" show. The
// 1000 by 1600 iPad is retina while the 1024 by 768 one is not, so the width alone does not
// decide. Android ends with the same type 50 as the plain iPad, so the type does not identify an
// iPad without the flag.
TEST_F(StageMetrics, SetupPlatformReadsTheOperatingSystemName) {
    struct Case {
        const char* os;
        int resX, resY;
        int type;
        bool iPad, iPhone, retina, tablet;
    };
    const Case cases[] = {
        {"x iPAD y", 2048, 1536, 51, true, false, true, true},
        {"x iPAD y", 1024, 768, 50, true, false, false, true},
        {"ipad", 1000, 1600, 51, true, false, true, true},
        {"iPhone4,1", 640, 960, 13, false, true, false, false},
        {"iphone3g", 320, 480, 11, false, true, false, false},
        {"iPhone5,2", 640, 1136, 12, false, true, false, false},
        {"iPhone", 750, 1334, 12, false, true, false, false},
        {"Android 10", 1080, 1920, 50, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        resetAll();
        DeviceInfo::setOs(c.os);
        // A density that makes every screen here phone-sized, so only the flags can make a tablet.
        DeviceInfo::setScreen(c.resX, c.resY, 500);
        Platform::setupPlatform();
        EXPECT_EQ(Platform::platformType(), c.type);
        EXPECT_EQ(Platform::isAppleIPad(), c.iPad);
        EXPECT_EQ(Platform::isAppleIPhone(), c.iPhone);
        EXPECT_EQ(Platform::isAppleIPadRetina(), c.retina);
        EXPECT_EQ(Platform::isTablet(), c.tablet);
    }
}

// With no manufacturer the platform counts as web, until the simulator flag is set; unlike the
// manufacturer, that flag takes effect at the next call. 320 by 480 at 160 dpi is only 2 by 3
// inches, and the simulator still reports a tablet.
TEST_F(StageMetrics, ManufacturerDecidesTheSystemOnceAndTheSimulatorMakesAMobileTablet) {
    DeviceInfo::setManufacturer("Android Samsung");
    EXPECT_TRUE(Platform::isAndroid());
    EXPECT_FALSE(Platform::isIOS());
    // Cached: a later change of the text does not count.
    DeviceInfo::setManufacturer("Apple iOS");
    EXPECT_TRUE(Platform::isAndroid());
    EXPECT_FALSE(Platform::isIOS());

    resetAll();
    EXPECT_FALSE(Platform::isMobile());
    EXPECT_TRUE(Platform::isWeb());
    Platform::isUsingSimulator = true;
    EXPECT_TRUE(Platform::isMobile());
    EXPECT_FALSE(Platform::isWeb());
    DeviceInfo::setScreen(320, 480, 160);
    EXPECT_TRUE(Platform::isTablet());
}

// Before an iPhone is detected sizes are halved in whole numbers, 101 / 2 = 50. The point is
// changed in place as well as returned, which is why p.y reads 25 afterwards. Once setupPlatform
// has seen the iPhone, 101 comes back unchanged.
TEST_F(StageMetrics, PlatformTypeDivisors) {
    EXPECT_EQ(Platform::getSizeFromPlatformType(101), 50);
    Point p{100, 50};
    EXPECT_DOUBLE_EQ(Platform::getPointFromPlatformType(p).x, 50);
    EXPECT_DOUBLE_EQ(p.y, 25);
    DeviceInfo::setOs("iPhone4");
    Platform::setupPlatform();
    EXPECT_EQ(Platform::getSizeFromPlatformType(101), 101);
}

// Does nothing on any call; the registry test only needs objects it can tell apart by address.
struct FakeMask : INativeMask {
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    int32_t addVisibleRectangle(const Rectangle&) override { return 0; }
    void removeVisibleRectangles() override {}
    void removeVisibleRectangle(int32_t) override {}
};

// Live masks close ranks in the order they were added: with b gone, c moves from index 2 to 1. An
// index is therefore good only until some mask dies. An index below 0 or equal to the count gives
// null.
TEST_F(StageMetrics, MaskRegistrySeesLiveMasksOnly) {
    EXPECT_EQ(StageReference::numMasks(), 0);
    EXPECT_EQ(StageReference::getMask(0), nullptr);
    auto a = std::make_shared<FakeMask>();
    auto b = std::make_shared<FakeMask>();
    auto c = std::make_shared<FakeMask>();
    StageReference::addMask(a);
    StageReference::addMask(b);
    StageReference::addMask(c);
    EXPECT_EQ(StageReference::numMasks(), 3);
    EXPECT_EQ(StageReference::getMask(StageReference::numMasks()), nullptr);
    EXPECT_EQ(StageReference::getMask(-1), nullptr);
    // The mask of a discarded article leaves the registry instead of dangling.
    b.reset();
    EXPECT_EQ(StageReference::numMasks(), 2);
    EXPECT_EQ(StageReference::getMask(0), a);
    EXPECT_EQ(StageReference::getMask(1), c);
    EXPECT_EQ(StageReference::masks(), (std::vector<std::shared_ptr<INativeMask>>{a, c}));
}

TEST_F(StageMetrics, ClearNativeStageRunsTheCallbackWhenSet) {
    // No callback is set yet, and the call has to get through without invoking an empty
    // std::function, which would throw.
    StageReference::clearNativeStage();
    int runs = 0;
    StageReference::onClearNativeStageCallback = [&] { ++runs; };
    StageReference::clearNativeStage();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tarsel
