// Small helpers over pugixml for the item readers and writers: parsing outside text (a malformed
// document gives no element), attribute values and compact output.
#pragma once

#include <pugixml.hpp>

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

    static bool is(const pugi::xml_node& node, const char* name) { return same(node.name(), name); }
    static bool is(const pugi::xml_attribute& a, const char* name) { return same(a.name(), name); }
    // Inline, with no library call: names are short and mostly differ in their first character.
    static bool same(const char* a, const char* b) {
        while (*b && *a == *b)
            ++a, ++b;
        return *a == *b;
    }
    // Every attribute of `node` in document order, with its name. A null attribute's name is "", so the
    // end is tested only when a name is empty: one call less per attribute on the readers' hot path.
    template <class F>
    static void forEachAttribute(const pugi::xml_node& node, F f) {
        for (auto a = node.first_attribute();; a = a.next_attribute()) {
            const char* n = a.name();
            if (!*n && !a) return;
            f(a, n);
        }
    }
    // Every child node of `node` in document order, with its name ("" for text and for the end).
    template <class F>
    static void forEachChild(const pugi::xml_node& node, F f) {
        for (auto c = node.first_child();; c = c.next_sibling()) {
            const char* n = c.name();
            if (!*n && !c) return;
            f(c, n);
        }
    }

    static void add(pugi::xml_node& node, const char* name, const std::string& value) {
        node.append_attribute(name).set_value(value.c_str());
    }
};

}  // namespace tarsel
