// What the theme record tests read and check: a record filled from a document text, and the names of a
// written element's attributes and children in document order.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "base/item/ItemXml.h"

namespace tarsel::test {

using Names = std::vector<std::string>;

inline Names attributeNames(const pugi::xml_node& e) {
    Names names;
    for (const auto& a : e.attributes())
        names.push_back(a.name());
    return names;
}

inline Names childNames(const pugi::xml_node& e) {
    Names names;
    for (const auto& c : e.children())
        names.push_back(c.name());
    return names;
}

template <class Record>
void read(Record& record, const std::string& xml) {
    pugi::xml_document doc;
    record.setDataXML(ItemXml::parse(doc, xml));
}

}  // namespace tarsel::test
