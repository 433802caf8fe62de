// The order of text that mixes directions (Arabic or Hebrew among Latin, digits among Arabic): the
// embedding level of each character (FriBidi) and the visual order of runs from their levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarsel {

class Bidi {
  public:
    Bidi() = delete;

    static std::u32string decodeUtf8(const std::string& text, std::vector<size_t>* offsets = nullptr);
    // Whether any character of `text` is written right to left: otherwise every level is 0.
    static bool hasRightToLeft(const std::u32string& text);
    // The level of each character of a paragraph (odd: right to left) whose direction is `base` (0 left
    // to right, 1 right to left; by default that of its first strong character).
    static std::vector<uint8_t> levels(const std::u32string& text, int base = -1);
    // The direction of the first strong character, 0 for left to right or none, 1 for right to left.
    static uint8_t paragraphLevel(const std::u32string& text);
    // Indices of items in the order they are shown from left to right, given their levels.
    static std::vector<size_t> visualOrder(const std::vector<uint8_t>& levels);
};

}  // namespace tarsel
