// A colour as three channels of 0 to 255.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

class ColorRGB {
  public:
    explicit ColorRGB(uint32_t red = 0, uint32_t green = 0, uint32_t blue = 0) : r(red), g(green), b(blue) {}

    // getRGBHex of the low 24 bits.
    static std::string uintToRGBHex(uint32_t hex);

    void setByHex(uint32_t hex);
    // "0x" and getRGBHex(): hexadecimal, whatever the name says.
    std::string getOctalString() const;
    // Not clamped: a channel above 255 spills into the next.
    uint32_t getUint() const { return (r << 16) + (g << 8) + b; }
    // Two lower-case digits per channel; a channel above 255 counts as 255, with a diagnostic line.
    std::string getRGBHex() const;

    uint32_t r;
    uint32_t g;
    uint32_t b;
};

}  // namespace tarsel
