// Keeps the device from dimming or locking while the app runs. On the desktop it is a flag; with a window
// open it also holds off the screen saver.
#pragma once

namespace tarsel {

class KeepAwake {
  public:
    KeepAwake() = delete;

    static void setEnabled(bool enabled);
    static bool enabled();
    // Applies the flag to a window made after it was set.
    static void apply();
};

}  // namespace tarsel
