#include "base/item/ItemXml.h"

#include <sstream>

namespace tarsel {

pugi::xml_parse_result ItemXml::load(pugi::xml_document& doc, std::string_view bytes) {
    // pugixml reads the byte-order mark, the first characters' byte pattern and the declaration.
    return doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
}

bool ItemXml::isWideEncoded(std::string_view bytes) {
    // Marks (FE FF, FF FE, 00 00 FE FF, FF FE 00 00) and a first "<" in any of the four forms.
    const auto at = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : -1; };
    if ((at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0xFF && at(1) == 0xFE)) return true;
    if (at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) return true;
    return (at(0) == '<' && at(1) == 0) || (at(0) == 0 && (at(1) == '<' || (at(1) == 0 && at(3) == '<')));
}

pugi::xml_node ItemXml::parse(pugi::xml_document& doc, std::string_view text) {
    const auto result = load(doc, text);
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
