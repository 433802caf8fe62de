// Static device classification: operating system, simulator, tablet, the Apple device family and a
// platform type code.
#pragma once

#include <cstdint>

#include "platform/display/Geometry.h"

namespace tarsel {

class Platform {
  public:
    Platform() = delete;

    static constexpr int32_t PLATFORM_TYPE_PHONE_3_2 = 10;
    static constexpr int32_t PLATFORM_TYPE_PHONE_3_2_HD = 11;
    static constexpr int32_t PLATFORM_TYPE_PHONE_16_9 = 12;
    static constexpr int32_t PLATFORM_TYPE_PHONE_4_3_HD = 13;
    static constexpr int32_t PLATFORM_TYPE_TABLET_4_3 = 50;
    static constexpr int32_t PLATFORM_TYPE_TABLET_4_3_RETINA = 51;

    // Set by the entry object when the device is neither iOS nor Android.
    static bool isUsingSimulator;

    static bool isTest() { return _isTest; }
    static void setIsTest(bool value) { _isTest = value; }

    // From the manufacturer text, read once and cached for the run.
    static bool isAndroid();
    static bool isIOS();
    static bool isMobile() { return isIOS() || isAndroid() || isUsingSimulator; }
    static bool isWeb() { return !isMobile(); }

    static int32_t platformType() { return _platformType; }
    // Divides the point in place by the current type's divisor and returns it.
    static Point& getPointFromPlatformType(Point& point);
    static int32_t getSizeFromPlatformType(int32_t size);

    // Platform type and Apple flags from the operating-system name; flags are only ever set.
    static void setupPlatform();
    static bool isAppleIPhone() { return _isIPhone; }
    static bool isAppleIPad() { return _isIPad; }
    static bool isAppleIPhoneWideScreen() { return _platformType == PLATFORM_TYPE_PHONE_16_9; }
    static bool isAppleIPadRetina() { return _platformType == PLATFORM_TYPE_TABLET_4_3_RETINA; }
    // The simulator, an iPad, or a screen of tablet size.
    static bool isTablet();

    // Physical diagonal of at least this many inches counts as a tablet screen.

    // Forgets the cached answers and flags (tests pose as several devices in one run).
    static void reset();

  private:
    static double divisor();

    static int32_t _isAndroid;
    static int32_t _isIOS;
    static bool _isTest;
    static int32_t _platformType;
    static bool _isIPhone;
    static bool _isIPad;
};

}  // namespace tarsel
