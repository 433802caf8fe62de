/*
 * Gets a screen's diagonal in inches from its pixels and the reported density and compares it with
 * a threshold that can be changed at run time.
 */
#include "platform/native/DeviceCapabilities.h"

#include <cmath>

#include "platform/device/DeviceInfo.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

// Large phones reach 6.9 inches; the smallest tablets start at 7.
double DeviceCapabilities::tabletScreenMinimumInches = 7;

double DeviceCapabilities::screenInches(double widthPx, double heightPx) {
    const double dpi = DeviceInfo::screenDPI();
    // Written this way round to catch a NaN density too.
    if (!(dpi > 0)) return 0;
    // 768 x 1024 has a diagonal of 1280 pixels.
    return std::hypot(widthPx, heightPx) / dpi;
}

bool DeviceCapabilities::isTablet(double widthPx, double heightPx) {
    return screenInches(widthPx, heightPx) >= tabletScreenMinimumInches;
}

bool DeviceCapabilities::isTablet(const NativeStage& stage) {
    return isTablet(stage.fullScreenWidth(), stage.fullScreenHeight());
}

}  // namespace tarsel
