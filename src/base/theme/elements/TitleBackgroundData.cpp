#include "base/theme/elements/TitleBackgroundData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node TitleBackgroundData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("TITLEBACKGROUNDDATA");
    ItemXml::add(e, "paddingTitleX", intToString(paddingTitleX));
    ItemXml::add(e, "paddingTitleY", intToString(paddingTitleY));
    ItemXml::add(e, "paddingSubTitleX", intToString(paddingSubTitleX));
    ItemXml::add(e, "paddingSubTitleY", intToString(paddingSubTitleY));
    elementDataXML(e);
    return e;
}

void TitleBackgroundData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "paddingTitleX")) {
            paddingTitleX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingTitleY")) {
            paddingTitleY = toInt(a.value());
        } else if (ItemXml::is(a, "paddingSubTitleX")) {
            paddingSubTitleX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingSubTitleY")) {
            paddingSubTitleY = toInt(a.value());
        }
    }
    for (const auto& c : element.children("ELEMENTDATA"))
        setElementDataXML(c);
}

}  // namespace tarsel
