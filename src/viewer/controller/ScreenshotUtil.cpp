/*
 * Returns an empty byte list without looking at the display.
 */
#include "viewer/controller/ScreenshotUtil.h"

namespace tarsel {

std::vector<uint8_t> ScreenshotUtil::takeScreenShot(const std::shared_ptr<DisplayObject>& /*display*/) {
    return {};
}

}  // namespace tarsel
