// Small helpers over pugixml for the item readers and writers: parsing outside text (a malformed
// document gives no element), attribute values and compact output.
#pragma once

#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <string_view>

namespace tarsel {

class ItemXml {
  public:
    ItemXml() = delete;

    // The document element of `text` parsed into `doc`, or a null node when the text is not well-formed.
    // Readers given a null node do nothing.
    static pugi::xml_node parse(pugi::xml_document& doc, std::string_view text);
    // The node written without declaration or indentation.
    static std::string toString(const pugi::xml_node& node);

    static bool is(const pugi::xml_node& node, const char* name) {
        return std::string_view(node.name()) == name;
    }
    static bool is(const pugi::xml_attribute& a, const char* name) {
        return std::string_view(a.name()) == name;
    }
    static void add(pugi::xml_node& node, const char* name, const std::string& value) {
        node.append_attribute(name).set_value(value.c_str());
    }
};

}  // namespace tarsel
