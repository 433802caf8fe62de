// Codes and words shared by the page-template model, the layout request, the article screen, the
// component factory and the article pop-up. Values read from a template are compared against these; a
// code missing from the tables is kept as read and simply matches no branch.
#pragma once

#include <cstdint>

namespace tarsel {

class LayoutConstants {
  public:
    LayoutConstants() = delete;

    // ---- Layout types of a group ("GR" type)
    static constexpr int32_t LAYOUT_TYPE_STATIC = 0;
    static constexpr int32_t LAYOUT_TYPE_HORIZONTAL = 1;
    static constexpr int32_t LAYOUT_TYPE_VERTICAL = 2;

    // ---- Placeholder type codes ("PH" type); 0 and 23 to 44 are unassigned.
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_TEXT = 1;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGE = 2;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_TITLE = 3;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_SUBTITLE = 4;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_CREDITS = 5;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_PULLQUOTE = 6;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_VIDEO = 7;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_DECK = 8;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_BYLINE = 9;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_CONTRIBUTOR = 10;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_CAPTION = 11;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_BOX = 12;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_ADVERTISEMENT = 13;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_MEDIACLIP = 14;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGE_PORTRAIT = 15;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGE_LANDSCAPE = 16;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGE_SQUARE = 17;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_CANVAS = 18;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_LINK = 19;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGETITLE = 20;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGECAPTION = 21;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_IMAGECREDITS = 22;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_VIDEO_LANDSCAPE = 45;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_VIDEO_SQUARE = 46;
    static constexpr int32_t LAYOUT_PLACEHOLDER_TYPE_INFO_BOX = 47;

    // ---- Alignment words (compared exactly)
    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";
    static constexpr const char* VERTICAL_ALIGN_JUSTIFY = "justify";
    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";

    // ---- Observer update type for a changed native text mask (nothing sends it)
    static constexpr int32_t UPDATE_TYPE_MASK_CHANGED = 1;

    // ---- The design page, in design pixels; template lengths are measured against it.
    static constexpr int32_t PORTRAIT_FORMAT_WIDTH = 768;
    static constexpr int32_t PORTRAIT_FORMAT_HEIGHT = 1024;

    // ---- Baseline grid types of the layout request
    static constexpr int32_t GRID_TYPE_3X2 = 1;
    static constexpr int32_t GRID_TYPE_3X1 = 2;

    // ---- Pop-up placement
    static constexpr int32_t POPUP_TYPE_NORMAL = 0;
    // Placed relative to the tapped button.
    static constexpr int32_t POPUP_TYPE_ORIGIN = 1;

    // The image codes, the video codes, and the info box, as the article screen tests them.
    static constexpr bool isImageType(int32_t type) {
        return type == LAYOUT_PLACEHOLDER_TYPE_IMAGE || type == LAYOUT_PLACEHOLDER_TYPE_IMAGE_PORTRAIT ||
               type == LAYOUT_PLACEHOLDER_TYPE_IMAGE_LANDSCAPE ||
               type == LAYOUT_PLACEHOLDER_TYPE_IMAGE_SQUARE;
    }
    static constexpr bool isVideoType(int32_t type) {
        return type == LAYOUT_PLACEHOLDER_TYPE_VIDEO || type == LAYOUT_PLACEHOLDER_TYPE_VIDEO_LANDSCAPE ||
               type == LAYOUT_PLACEHOLDER_TYPE_VIDEO_SQUARE;
    }
};

}  // namespace tarsel
