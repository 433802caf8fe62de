/*
 * Writes a property's editor hint as one element with three attributes and reads it back by
 * attribute name, in whatever order they stand.
 */
#include "base/item/ItemValueSelector.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node ItemValueSelector::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("ITEMVALUESELECTOR");
    ItemXml::add(e, "selectorType", intToString(selectorType));
    ItemXml::add(e, "labelLocalized", labelLocalized);
    ItemXml::add(e, "tooltipLocatized", tooltipLocalized);
    return e;
}

// An absent attribute leaves its field as it was; of a repeated one the last counts.
void ItemValueSelector::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "selectorType")) {
            selectorType = toInt(a.value());
        } else if (ItemXml::is(a, "labelLocalized")) {
            labelLocalized = a.value();
        } else if (ItemXml::is(a, "tooltipLocatized")) {
            tooltipLocalized = a.value();
        }
    }
}

ItemValueSelector ItemValueSelectorFactory::create(const pugi::xml_node& data) {
    // Starts at type -1, so an element without "selectorType" stays distinct from TYPE_STRING,
    // which is 0.
    ItemValueSelector selector;
    selector.setDataXML(data);
    return selector;
}

}  // namespace tarsel
