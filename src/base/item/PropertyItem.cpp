#include "base/item/PropertyItem.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

PropertyItem::PropertyItem(std::string key, std::string value, int32_t type, bool isNew)
    : ItemObject(isNew), key(std::move(key)), value(std::move(value)), type(type) {}

pugi::xml_node PropertyItem::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("PROPERTYITEM");
    ItemXml::add(e, "itemId", itemId);
    ItemXml::add(e, "key", key);
    ItemXml::add(e, "value", value);
    ItemXml::add(e, "type", intToString(type));
    if (valueSelector) valueSelector->dataXML(e);
    return e;
}

void PropertyItem::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    itemId = element.attribute("itemId").value();
    key = element.attribute("key").value();
    key = element.attribute("name").value();
    value = element.attribute("value").value();
    const auto typeAttribute = element.attribute("type");
    if (typeAttribute && *typeAttribute.value()) type = toInt(typeAttribute.value());
    if (key.empty()) {
        for (const auto& a : element.attributes()) {
            if (ItemXml::is(a, "itemId")) {
                itemId = a.value();
            } else if (ItemXml::is(a, "key")) {
                key = a.value();
            } else if (ItemXml::is(a, "value")) {
                value = a.value();
            } else if (ItemXml::is(a, "type")) {
                type = toInt(a.value());
            }
        }
    }
    for (const auto& child : element.children("ITEMVALUESELECTOR")) {
        valueSelector = ItemValueSelectorFactory::create(child);
    }
}

bool PropertyItem::testCaseCompare(const PropertyItem& other) const {
    return itemId == other.itemId && key == other.key && value == other.value && type == other.type;
}

}  // namespace tarsel
