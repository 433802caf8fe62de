// The native bridge the shell hands to the root: what the root may ask of the device. Only the three
// video operations act in this program; the others are kept for the bridge's shape.
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace tarsel {

struct CalendarEventArgs {
    std::string title;
    std::chrono::system_clock::time_point beginDateTime = std::chrono::system_clock::now();
    std::chrono::system_clock::time_point endDateTime = beginDateTime;
};

class IApplicationNative {
  public:
    using LoadCallback = std::function<void()>;
    virtual ~IApplicationNative() = default;

    virtual void showHTML(const std::string& url, const Rectangle& viewport,
                          LoadCallback onLoadCompleted = {}) = 0;
    virtual void closeHTML() = 0;
    virtual void callHTMLFunction(const std::string& functionName,
                                  std::function<void(const std::any&)> callback,
                                  const std::vector<std::any>& args = {}) = 0;
    // Rectangles are in native stage pixels.
    virtual void showVideo(const std::string& extVideoId, const Rectangle& viewport,
                           LoadCallback onLoadCompleted = {}) = 0;
    virtual void closeVideo() = 0;
    virtual void changeVideoViewport(const Rectangle& viewport) = 0;
    virtual void showRichTextEditor(double x, double y, double w, double h,
                                    std::function<void(const std::string&)> callbackOnChange) = 0;
    virtual void changeStageColor(uint32_t color) = 0;
    virtual void addCalendarEvent(const CalendarEventArgs& args) = 0;
};

}  // namespace tarsel
