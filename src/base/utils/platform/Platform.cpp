/*
 * Classifies the device from the texts and sizes DeviceInfo reports and keeps the results in
 * static fields. The Android and iOS answers are worked out on first use; the platform type and
 * the Apple flags keep their defaults until setupPlatform runs. Sizes are then divided by a number
 * chosen from the type, so they depend on that call having been made.
 */
#include "base/utils/platform/Platform.h"

#include "base/utils/platform/StageReference.h"
#include "platform/native/DeviceCapabilities.h"

#include <string>

#include "platform/core/ProcessState.h"
#include "platform/device/DeviceInfo.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { Platform::reset(); });

}  // namespace

bool Platform::isUsingSimulator = false;
// -1 means not asked yet, 0 no and 1 yes; the same holds for _isIOS.
int32_t Platform::_isAndroid = -1;
int32_t Platform::_isIOS = -1;
bool Platform::_isTest = false;
int32_t Platform::_platformType = Platform::PLATFORM_TYPE_TABLET_4_3;
bool Platform::_isIPhone = false;
bool Platform::_isIPad = false;

namespace {

std::string lower(std::string text) {
    // Changes ASCII letters only, so the result does not depend on the locale.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The UI kit's tablet test on the native stage's full-screen size, or on the device's screen before the
// native stage is known.
bool isTabletScreen() {
    if (auto native = StageReference::getStage()) return DeviceCapabilities::isTablet(*native);
    return DeviceCapabilities::isTablet(DeviceInfo::screenResolutionX(), DeviceInfo::screenResolutionY());
}

}  // namespace

bool Platform::isAndroid() {
    if (_isAndroid < 0) _isAndroid = has(lower(DeviceInfo::manufacturer()), "android") ? 1 : 0;
    return _isAndroid == 1;
}

bool Platform::isIOS() {
    if (_isIOS < 0) _isIOS = has(lower(DeviceInfo::manufacturer()), "ios") ? 1 : 0;
    return _isIOS == 1;
}

double Platform::divisor() {
    switch (_platformType) {
        case PLATFORM_TYPE_TABLET_4_3:
            return 2;
        case PLATFORM_TYPE_PHONE_3_2_HD:
        case PLATFORM_TYPE_PHONE_16_9:
            return 3;
        case PLATFORM_TYPE_PHONE_3_2:
            return 4;
        // The retina tablet and the 4:3 HD phone end up here, and their sizes stay unchanged.
        default:
            return 1;
    }
}

Point& Platform::getPointFromPlatformType(Point& point) {
    double d = divisor();
    point.x /= d;
    point.y /= d;
    return point;
}

int32_t Platform::getSizeFromPlatformType(int32_t size) {
    // The cast cuts the fraction off: 100 on a 16:9 phone is 100 / 3 and gives 33.
    return int32_t(size / divisor());
}

// A name that matches none of the patterns leaves the type and the flags as they were.
void Platform::setupPlatform() {
    std::string os = lower(DeviceInfo::os());
    if (has(os, "ipad")) {
        // Testing both sides makes the answer independent of orientation: 2048x1536 and 1536x2048
        // are large, 1024x768 is not.
        bool large = DeviceInfo::screenResolutionX() > 1500 || DeviceInfo::screenResolutionY() > 1500;
        _platformType = large ? PLATFORM_TYPE_TABLET_4_3_RETINA : PLATFORM_TYPE_TABLET_4_3;
        _isIPad = true;
    } else if (has(os, "iphone3")) {
        _platformType = PLATFORM_TYPE_PHONE_3_2_HD;
        _isIPhone = true;
    } else if (has(os, "iphone4")) {
        _platformType = PLATFORM_TYPE_PHONE_4_3_HD;
        _isIPhone = true;
    } else if (has(os, "iphone")) {
        // The plain "iphone" also matches the two numbered names above, so this test has to come
        // after them.
        _platformType = PLATFORM_TYPE_PHONE_16_9;
        _isIPhone = true;
    }
}

bool Platform::isTablet() {
    // The screen is measured only when none of the stored answers already says tablet.
    if (isUsingSimulator || _isIPad || isAppleIPadRetina()) return true;
    return isTabletScreen();
}

void Platform::reset() {
    isUsingSimulator = false;
    _isAndroid = _isIOS = -1;
    _isTest = false;
    _platformType = PLATFORM_TYPE_TABLET_4_3;
    _isIPhone = _isIPad = false;
}

}  // namespace tarsel
