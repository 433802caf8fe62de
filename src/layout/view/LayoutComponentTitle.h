// The title of a stored page section: the placeholder's TITLE record as one bold paragraph in the
// placeholder's family and colour, drawn with the embedded fonts. Long titles in large type shrink to
// three quarters; a rotated placeholder turns the title (and its native text) about its top-left corner.
// The title area is twice the placeholder's height, so a title may run onto a second line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "layout/view/LayoutComponentTextBase.h"

namespace tarsel {

class LayoutComponentTitle : public LayoutComponentTextBase {
  public:
    static constexpr const char* STYLE_NAME = "customScrollText";
    static constexpr int32_t DEFAULT_FONT_SIZE = 48;
    // Titles longer than this (UTF-16 units) in a size above LONG_TITLE_MIN_SIZE shrink.
    static constexpr size_t LONG_TITLE_LENGTH = 12;
    static constexpr int32_t LONG_TITLE_MIN_SIZE = 65;
    static constexpr int32_t DEFAULT_HEIGHT = 100;

    LayoutComponentTitle(const std::shared_ptr<IPageController>& controller,
                         std::shared_ptr<LayoutPlaceholder> placeHolder, std::shared_ptr<IPageModel> model);

    void init() override;

    const std::string& title() const { return _title; }
    // What init chose, in pixels.
    int32_t fontSize() const { return _fontSize; }

  private:
    std::string _title;
    int32_t _fontSize = 0;
};

}  // namespace tarsel
