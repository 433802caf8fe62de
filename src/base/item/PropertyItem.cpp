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
    // One pass gives both readings: the first "itemId", "name", "value" and "type" for the named reading,
    // the last "itemId", "key", "value" and "type" for the re-scan in document order, used when the key
    // is still empty ("name" absent or empty; "key" alone never counts in the named reading).
    pugi::xml_attribute firstId, firstName, firstValue, firstType;
    pugi::xml_attribute lastId, lastKey, lastValue, lastType;
    for (auto a = element.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        switch (n[0]) {
            case 'i':
                if (ItemXml::same(n, "itemId")) {
                    if (!firstId) firstId = a;
                    lastId = a;
                }
                break;
            case 'k':
                if (ItemXml::same(n, "key")) lastKey = a;
                break;
            case 'v':
                if (ItemXml::same(n, "value")) {
                    if (!firstValue) firstValue = a;
                    lastValue = a;
                }
                break;
            case 't':
                if (ItemXml::same(n, "type")) {
                    if (!firstType) firstType = a;
                    lastType = a;
                }
                break;
            case 'n':
                if (!firstName && ItemXml::same(n, "name")) firstName = a;
                break;
            default:
                break;
        }
    }
    if (*firstName.value()) {
        itemId = firstId.value();
        key = firstName.value();
        value = firstValue.value();
        if (*firstType.value()) type = toInt(firstType.value());
    } else {
        itemId = lastId.value();
        key = lastKey.value();
        value = lastValue.value();
        if (lastType) {
            type = toInt(lastType.value());
        }
    }
    for (auto child = element.child("ITEMVALUESELECTOR"); child;
         child = child.next_sibling("ITEMVALUESELECTOR"))
        valueSelector = ItemValueSelectorFactory::create(child);
}

bool PropertyItem::testCaseCompare(const PropertyItem& other) const {
    return itemId == other.itemId && key == other.key && value == other.value && type == other.type;
}

}  // namespace tarsel
