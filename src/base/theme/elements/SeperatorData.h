// The separator line under a list row. Element "LISTITEMRENDERERSEPERATORDATA". A plain record.
#pragma once

#include <pugixml.hpp>

#include <cstdint>

namespace tarsel {

class SeperatorData {
  public:
    uint32_t color = 0xFFFFFF;
    int32_t height = 4;
    double alpha = 1;

    pugi::xml_node dataXML(pugi::xml_node parent) const;
    void setDataXML(const pugi::xml_node& element);
    bool testCaseCompare(const SeperatorData& element) const;
    void init(const SeperatorData& element);
};

}  // namespace tarsel
