// Where a placeholder ("PH") or a subset ("LS") stands on the 768 x 1024 design page, in whole design
// pixels, read from plain or "N%" lengths.
#pragma once

#include <cstdint>

#include <pugixml.hpp>

namespace tarsel {

class LayoutBox {
  public:
    explicit LayoutBox(int32_t w = 0, int32_t h = 0) : width(w), height(h) {}

    // Percent lengths (the N of "N%"), by the rule of LayoutHelper.
    void setPercentPosX(double n);
    void setPercentPosY(double n);
    void setPercentWidth(double n);
    void setPercentHeight(double n);

    // Reads "x", "y", "width" and "height" where present and not empty; the others stay.
    void readBox(const pugi::xml_node& element);

    int32_t posX = 0;
    int32_t posY = 0;
    int32_t width = 0;
    int32_t height = 0;
};

}  // namespace tarsel
