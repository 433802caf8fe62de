// The creator mode's picture of an article screen. The runtime gives display objects no capture of their
// own, so the picture is empty and the upload carries only the article's template ids.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tarsel {

class DisplayObject;

class ScreenshotUtil {
  public:
    ScreenshotUtil() = delete;

    // No bytes.
    static std::vector<uint8_t> takeScreenShot(const std::shared_ptr<DisplayObject>& display);
};

}  // namespace tarsel
