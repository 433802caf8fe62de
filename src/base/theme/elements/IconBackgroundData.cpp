/*
 * Adds three paddings to the common element values and stores them as attributes of its own node,
 * with the common values in a nested child. Reading overlays whatever is present, and comparing
 * checks the inherited values before the paddings.
 */
#include "base/theme/elements/IconBackgroundData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node IconBackgroundData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("ICONBACKGROUNDDATA");
    ItemXml::add(e, "paddingLeftX", intToString(paddingLeftX));
    ItemXml::add(e, "paddingRightX", intToString(paddingRightX));
    ItemXml::add(e, "paddingY", intToString(paddingY));
    elementDataXML(e);
    return e;
}

void IconBackgroundData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // A padding without an attribute keeps its present value, which on a new record is 20 left, 20
    // right and 0 for paddingY.
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "paddingLeftX")) {
            paddingLeftX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingRightX")) {
            paddingRightX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingY")) {
            paddingY = toInt(a.value());
        }
    }
    for (const auto& c : element.children("ELEMENTDATA"))
        setElementDataXML(c);
}

bool IconBackgroundData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const IconBackgroundData*>(&element);
    // The pointer is tested first, so no padding is read through a failed cast.
    return other && paddingLeftX == other->paddingLeftX && paddingRightX == other->paddingRightX &&
           paddingY == other->paddingY;
}

}  // namespace tarsel
