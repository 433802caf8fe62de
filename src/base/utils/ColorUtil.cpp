/*
 * Leaves the parsing of text to toColor and the printing to ColorRGB, which drops the top eight
 * bits.
 */
#include "base/utils/ColorUtil.h"

#include "base/utils/ColorRGB.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

uint32_t ColorUtil::convertStringToColor(const std::string& val) {
    return toColor(val);
}

std::string ColorUtil::convertColorToString(uint32_t val) {
    return ColorRGB::uintToRGBHex(val);
}

}  // namespace tarsel
