// The three ways template readers take an attribute: always (absent reads as ""), when present (an
// empty value still counts), when non-empty (absent and empty both keep the field's default).
#pragma once

#include <pugixml.hpp>

namespace tarsel {

class LayoutXml {
  public:
    LayoutXml() = delete;

    static const char* always(const pugi::xml_node& node, const char* name) {
        return node.attribute(name).value();
    }
    // nullptr when the element has no such attribute.
    static const char* present(const pugi::xml_node& node, const char* name) {
        const auto a = node.attribute(name);
        return a ? a.value() : nullptr;
    }
    // nullptr when the attribute is absent or empty.
    static const char* nonEmpty(const pugi::xml_node& node, const char* name) {
        const char* v = node.attribute(name).value();
        return *v ? v : nullptr;
    }
};

}  // namespace tarsel
