// One placeholder of a page template ("PH"): where a view goes on the 768 x 1024 design page, what kind
// of view (the type code of LayoutConstants), how it is styled, and the content record it shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "layout/model/LayoutBox.h"
#include "layout/model/PHDataBase.h"

namespace tarsel {

class LayoutPlaceholder : public LayoutBox {
  public:
    static constexpr int32_t TEXT_SORT_ORDER = 10;
    // The box every "PH" with a "rotate" attribute gets, whatever the angle.
    static constexpr int32_t ROTATED_SHIFT_X = 25;
    static constexpr int32_t ROTATED_WIDTH = 900;
    static constexpr int32_t ROTATED_HEIGHT = 200;
    static constexpr int32_t ROTATED_FONT_SIZE = 72;

    explicit LayoutPlaceholder(int32_t w = 0, int32_t h = 0, int32_t t = 0) : LayoutBox(w, h), type(t) {}
    LayoutPlaceholder(const LayoutPlaceholder&) = delete;
    LayoutPlaceholder& operator=(const LayoutPlaceholder&) = delete;

    // Reads a "PH" element onto the defaults: the attributes in a fixed order (later ones overwrite
    // earlier ones), then the last "TEXT", "IMAGE", "TITLE" or "VIDEO" child as the record.
    void setDataXML(const pugi::xml_node& element);

    int32_t type = 0;
    uint32_t color = 0xFFFFFF;
    // Degrees; the title view turns only when it is not 0.
    int32_t rotate = 0;
    uint32_t fontColor = 0;
    // 0: the view's own size.
    int32_t fontSize = 0;
    std::string fontFamily = "Helvetica";
    int32_t sortOrder = 1;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    // Ties a caption or credits placeholder to the image registered under the same number.
    int32_t linkedID = 0;
    bool canZoom = false;
    // None, or the record of the last content child.
    std::shared_ptr<PHDataBase> data;
};

}  // namespace tarsel
