// The text style of a theme element: colour, size, family, offset and alignment. Element "FONTDATA".
// A plain record, not an item.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace tarsel {

class FontData {
  public:
    virtual ~FontData() = default;

    // Appends "FONTDATA" with its seven attributes to `parent`.
    virtual pugi::xml_node dataXML(pugi::xml_node parent) const;
    // Known attributes in document order; a null node changes nothing.
    void setDataXML(const pugi::xml_node& element);

    bool testCaseCompare(const FontData& data) const;
    void init(const FontData& data);

    uint32_t fontColor = 0xFFFFFF;
    uint32_t fontSize = 18;
    std::string fontFamily = "Verdana";
    // The defaults differ on purpose: titles sit 20 down and flush left.
    int32_t positionY = 20;
    int32_t positionX = 0;
    std::string horizontalAlign;
    std::string verticalAlign;

  protected:
    // Writes the attributes onto `data` (x before y, unlike the field order) and returns it.
    pugi::xml_node getInternalData(pugi::xml_node data) const;
};

}  // namespace tarsel
