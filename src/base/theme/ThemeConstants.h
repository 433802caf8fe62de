// Menu layout numbers of a magazine theme (`menuTypeId`).
#pragma once

#include <cstdint>

namespace tarsel {

class ThemeConstants {
  public:
    ThemeConstants() = delete;

    static constexpr int32_t MENU_TYPE_BLANK = 0;
    static constexpr int32_t MENU_TYPE_LIST = 1;
    static constexpr int32_t MENU_TYPE_IMAGE = 2;
    static constexpr int32_t MENU_TYPE_LIST_ICON = 3;
    static constexpr int32_t MENU_TYPE_LIST_IMAGE = 4;
    static constexpr int32_t MENU_TYPE_LIST_SUBTITLE = 5;
    static constexpr int32_t MENU_TYPE_LIST_ICON_SUBTITLE = 6;
    static constexpr int32_t MENU_TYPE_LIST_IMAGE_SUBTITLE = 7;
    static constexpr int32_t MENU_TYPE_LIST_IMAGE_FULLSIZE = 8;
    static constexpr int32_t MENU_TYPE_ICON_ROWS_TWO_COLUMN_THREE = 9;
    static constexpr int32_t MENU_TYPE_LIST_IMAGE_MASK = 10;
    static constexpr int32_t MENU_TYPE_LIST_IMAGE_MASK_SUBTITLE = 11;
    static constexpr int32_t MENU_TYPE_THUMBNAIL = 12;
};

}  // namespace tarsel
