// Template lengths in design pixels, and the level-of-detail names under which content images are fetched. A
// length is a plain number, or a number N followed by "%", which is not a percentage: it reads as page - page
// / N (N = 2 gives half the page, N = 50 gives 752 of 768).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarsel {

class LayoutHelper {
  public:
    LayoutHelper() = delete;

    // 0 for "", the integer reading of a text without "%"; with "%" anywhere, the text minus its last
    // character is read as N and the rule is applied against 768 (widths, x) or 1024 (heights, y).
    static int32_t convertPercentWidthToPixels(std::string_view val);
    static int32_t convertPercentHeightToPixels(std::string_view val);

    // The rule itself for an N already read: 0 for an N of 0 (or not a number), else page - page / N
    // cut toward zero.
    static int32_t percentWidthToPixels(double n);
    static int32_t percentHeightToPixels(double n);

    // The N of a length written with "%", or nothing when it has none.
    static std::optional<int32_t> readPercent(std::string_view val);

    // The file's base name (FileUtil's), "_lod" + level + ".", then the text after its last "." (""
    // without one): "img/photo.jpg" at level 1 gives "photo_lod1.jpg", "photo" gives "photo_lod1.".
    static std::string levelOfDetailName(const std::string& fileName, int32_t level);
};

}  // namespace tarsel
