// How a text renderer draws its text: font family (case-insensitive; "_sans", "_serif" and "_typewriter"
// name the device faces), pixel size (fractions allowed), colour, weight, posture and alignment.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextFormat {
    std::string font = "_sans";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::LEFT;
    // Extra space between lines, in pixels.
    double leading = 0;

    bool operator==(const TextFormat& o) const {
        return font == o.font && size == o.size && color == o.color && bold == o.bold && italic == o.italic &&
               align == o.align && leading == o.leading;
    }
    bool operator!=(const TextFormat& o) const { return !(*this == o); }
};

}  // namespace tarsel
