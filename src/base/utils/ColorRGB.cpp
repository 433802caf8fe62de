/*
 * Splits a packed colour into channels and prints the channels as hexadecimal text, which both
 * other text forms here build on.
 */
#include "base/utils/ColorRGB.h"

#include "platform/core/Trace.h"

namespace tarsel {

std::string ColorRGB::uintToRGBHex(uint32_t hex) {
    ColorRGB c;
    c.setByHex(hex & 0xFFFFFF);
    return c.getRGBHex();
}

void ColorRGB::setByHex(uint32_t hex) {
    r = (hex >> 16) & 0xFF;
    g = (hex >> 8) & 0xFF;
    b = hex & 0xFF;
}

std::string ColorRGB::getOctalString() const {
    return "0x" + getRGBHex();
}

std::string ColorRGB::getRGBHex() const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (uint32_t channel : {r, g, b}) {
        // Without the cap, 300 >> 4 would be 18, past the table's 16 digits.
        if (channel > 255) {
            trace("hex val overloaded");
            channel = 255;
        }
        out += HEX[channel >> 4];
        out += HEX[channel & 15];
    }
    return out;
}

}  // namespace tarsel
