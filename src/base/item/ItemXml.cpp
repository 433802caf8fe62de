#include "base/item/ItemXml.h"

#include <sstream>

namespace tarsel {

pugi::xml_node ItemXml::parse(pugi::xml_document& doc, std::string_view text) {
    const auto result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        doc.reset();
        return {};
    }
    return doc.document_element();
}

std::string ItemXml::toString(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace tarsel
