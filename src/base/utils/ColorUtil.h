// Colours (0xRRGGBB in 32 bits) to and from hexadecimal text, and their channels.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

class ColorUtil {
  public:
    ColorUtil() = delete;

    static constexpr uint32_t COLOR_WHITE = 0xFFFFFF;
    static constexpr uint32_t COLOR_DARK_STANDARD = 0x252229;
    static constexpr uint32_t COLOR_RED = 0xFF0000;
    static constexpr uint32_t COLOR_CYAN = 0x00FFFF;
    static constexpr uint32_t COLOR_LIMEGREEN = 0x00FF00;
    static constexpr uint32_t COLOR_MAGENTA = 0xFF00FF;
    static constexpr uint32_t COLOR_PURPLE = 0x800088;
    static constexpr uint32_t COLOR_YELLOW = 0xFFFF00;
    static constexpr uint32_t COLOR_BLUE = 0x0000FF;

    // Document colour text (see ValueConvert.h): "0xFF" and "ff" give 0xFF, "#FF" gives 0.
    static uint32_t convertStringToColor(const std::string& val);
    // Exactly six lower-case digits of the low 24 bits ("0000ff").
    static std::string convertColorToString(uint32_t val);
    static uint32_t extractRed(uint32_t c) { return (c >> 16) & 0xFF; }
    static uint32_t extractGreen(uint32_t c) { return (c >> 8) & 0xFF; }
    static uint32_t extractBlue(uint32_t c) { return c & 0xFF; }
    // The channels are not masked.
    static uint32_t combineRGB(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }
};

}  // namespace tarsel
