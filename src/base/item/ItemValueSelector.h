// The editor hint of a property: which input edits the value, a label and a tooltip. Element
// "ITEMVALUESELECTOR"; its tooltip attribute is spelt "tooltipLocatized", written and read.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace tarsel {

class ItemValueSelector {
  public:
    static constexpr int32_t TYPE_STRING = 0;
    static constexpr int32_t TYPE_NUMBER = 1;
    static constexpr int32_t TYPE_INT = 2;
    static constexpr int32_t TYPE_COLOR = 3;
    static constexpr int32_t TYPE_CHECKBOX = 4;
    static constexpr int32_t TYPE_URL = 5;

    explicit ItemValueSelector(int32_t type = -1, std::string label = "", std::string tooltip = "")
        : selectorType(type), labelLocalized(std::move(label)), tooltipLocalized(std::move(tooltip)) {}

    pugi::xml_node dataXML(pugi::xml_node parent) const;
    void setDataXML(const pugi::xml_node& element);

    int32_t selectorType;
    std::string labelLocalized;
    std::string tooltipLocalized;
};

class ItemValueSelectorFactory {
  public:
    ItemValueSelectorFactory() = delete;
    // A selector read from the element (the defaults for a null node).
    static ItemValueSelector create(const pugi::xml_node& data);
};

}  // namespace tarsel
