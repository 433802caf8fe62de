// The tablet test: a screen whose diagonal, from its resolution and density, reaches
// `tabletScreenMinimumInches` is a tablet. The back end sets the density; the simulator reports that of
// a 9.7-inch tablet at scale 1 (132 dpi), so its 768 x 1024 window is a tablet. The density is the
// device facts' (`DeviceInfo::screenDPI`).
#pragma once

namespace tarsel {

class NativeStage;

class DeviceCapabilities {
  public:
    DeviceCapabilities() = delete;

    static double tabletScreenMinimumInches;

    // Diagonal in inches of a screen of that many pixels at `dpi`.
    static double screenInches(double widthPx, double heightPx);
    static bool isTablet(double widthPx, double heightPx);
    // From the stage's full-screen size.
    static bool isTablet(const NativeStage& stage);
    static bool isPhone(const NativeStage& stage) { return !isTablet(stage); }
};

}  // namespace tarsel
