#include "base/theme/elements/MenuData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node MenuData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("MENUDATA");
    ItemXml::add(e, "numRows", intToString(numRows));
    ItemXml::add(e, "numColumns", intToString(numColumns));
    ItemXml::add(e, "horizontalAlign", horizontalAlign);
    ItemXml::add(e, "verticalAlign", verticalAlign);
    return e;
}

void MenuData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "numRows")) {
            numRows = toInt(a.value());
        } else if (ItemXml::is(a, "numColumns")) {
            numColumns = toInt(a.value());
        } else if (ItemXml::is(a, "horizontalAlign")) {
            horizontalAlign = a.value();
        } else if (ItemXml::is(a, "verticalAlign")) {
            verticalAlign = a.value();
        }
    }
}

bool MenuData::testCaseCompare(const MenuData& element) const {
    return numRows == element.numRows && numColumns == element.numColumns &&
           horizontalAlign == element.horizontalAlign && verticalAlign == element.verticalAlign;
}

}  // namespace tarsel
