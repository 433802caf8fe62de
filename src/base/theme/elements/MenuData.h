// The menu grid of a magazine theme. Element "MENUDATA". A plain record, not an item.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace tarsel {

class MenuData {
  public:
    int32_t numRows = 0;
    int32_t numColumns = 0;
    std::string horizontalAlign;
    std::string verticalAlign;

    pugi::xml_node dataXML(pugi::xml_node parent) const;
    void setDataXML(const pugi::xml_node& element);
    bool testCaseCompare(const MenuData& element) const;
    void cleanUp() {}
};

}  // namespace tarsel
