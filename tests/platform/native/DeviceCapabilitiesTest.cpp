/*
 * Checks the tablet test against screens given by pixels and density, writing each one to the
 * device info and to a stage of the same size before asking.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/native/DeviceCapabilities.h"
#include "platform/native/NativeStage.h"

namespace tarsel {
namespace {

TEST(DeviceCapabilities, TabletTestFromResolutionAndDensity) {
    struct Case {
        const char* what;
        double w, h, dpi;
        bool tablet;
    };
    // The first two rows have the same diagonal, about 9.7 inches: 1280 / 132 and 2560 / 264.
    std::vector<Case> cases = {
        {"the simulator", 768, 1024, 132, true},
        {"retina tablet", 1536, 2048, 264, true},
        {"phone 1080 x 2400 at 400 dpi (6.6 in)", 1080, 2400, 400, false},
        {"7-inch tablet 800 x 1280 at 216 dpi", 800, 1280, 215, true},
    };
    for (auto& c : cases) {
        DeviceInfo::setScreen(c.w, c.h, c.dpi);
        NativeStage stage(c.w, c.h);
        stage.setFullScreenSize(c.w, c.h);
        EXPECT_EQ(DeviceCapabilities::isTablet(stage), c.tablet) << c.what;
    }
    // The screen is shared state, so the defaults go back.
    DeviceInfo::setScreen(DeviceInfo::DEFAULT_WIDTH, DeviceInfo::DEFAULT_HEIGHT, DeviceInfo::DEFAULT_DPI);
}

}  // namespace
}  // namespace tarsel
