// Page-type codes that content index entries carry, and the swipe directions the article screen reports.
#pragma once

#include <cstdint>

namespace tarsel {

class PageConstants {
  public:
    PageConstants() = delete;

    static constexpr int32_t SWIPE_NONE = 0;
    static constexpr int32_t SWIPE_LEFT = 1;
    static constexpr int32_t SWIPE_RIGHT = 2;
    static constexpr int32_t SWIPE_UP = 3;
    static constexpr int32_t SWIPE_DOWN = 4;

    static constexpr int32_t PAGETYPE_LIST = 1;
    static constexpr int32_t PAGETYPE_NORMAL = 2;
    static constexpr int32_t PAGETYPE_MAGAZINE_LIST = 3;
    static constexpr int32_t PAGETYPE_MAGAZINE = 4;
    static constexpr int32_t PAGETYPE_ARTICLE = 5;
    static constexpr int32_t PAGETYPE_PROGRAM_LIST = 6;
    static constexpr int32_t PAGETYPE_PROGRAM = 7;
    static constexpr int32_t PAGETYPE_SPEAKER_LIST = 8;
    static constexpr int32_t PAGETYPE_SPEAKER = 9;
};

}  // namespace tarsel
