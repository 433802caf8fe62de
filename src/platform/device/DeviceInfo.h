// Facts about the device the app runs on. On the desktop the simulator reports itself as a tablet: a
// manufacturer text without "android" or "ios", the window's size as the screen, the user's language.
#pragma once

#include <string>

namespace tarsel {

class DeviceInfo {
  public:
    DeviceInfo() = delete;

    static std::string manufacturer();
    // The operating system's name and release, e.g. "Linux 6.1.0".
    static std::string os();
    static int screenResolutionX();
    static int screenResolutionY();
    static double screenDPI();
    // A two-letter language code ("en") from the locale environment.
    static std::string language();
    // The runtime's version text.
    static std::string version();

    // The back end reports the real window; tests pose as other devices. Empty text restores the default.
    static void setScreen(int width, int height, double dpi);
    static void setManufacturer(const std::string& text);
    static void setOs(const std::string& text);

    static constexpr const char* SIMULATOR_MANUFACTURER = "Tarsel Desktop Simulator";
    static constexpr int DEFAULT_WIDTH = 768;
    static constexpr int DEFAULT_HEIGHT = 1024;
    static constexpr double DEFAULT_DPI = 132;
};

}  // namespace tarsel
