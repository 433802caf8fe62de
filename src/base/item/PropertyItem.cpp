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
    const char* firstId = nullptr;
    const char* firstName = nullptr;
    const char* firstValue = nullptr;
    const char* firstType = nullptr;
    const char* lastId = nullptr;
    const char* lastKey = nullptr;
    const char* lastValue = nullptr;
    const char* lastType = nullptr;
    ItemXml::forEachAttribute(element, [&](const pugi::xml_attribute& a, const char* n) {
        switch (n[0]) {
            case 'i':
                if (ItemXml::same(n, "itemId")) {
                    lastId = a.value();
                    if (!firstId) firstId = lastId;
                }
                break;
            case 'k':
                if (ItemXml::same(n, "key")) lastKey = a.value();
                break;
            case 'v':
                if (ItemXml::same(n, "value")) {
                    lastValue = a.value();
                    if (!firstValue) firstValue = lastValue;
                }
                break;
            case 't':
                if (ItemXml::same(n, "type")) {
                    lastType = a.value();
                    if (!firstType) firstType = lastType;
                }
                break;
            case 'n':
                if (!firstName && ItemXml::same(n, "name")) firstName = a.value();
                break;
            default:
                break;
        }
    });
    const auto text = [](const char* v) { return v ? v : ""; };
    if (firstName && *firstName) {
        itemId = text(firstId);
        key = firstName;
        value = text(firstValue);
        if (firstType && *firstType) type = toInt(firstType);
    } else {
        itemId = text(lastId);
        key = text(lastKey);
        value = text(lastValue);
        if (lastType) type = toInt(lastType);
    }
    for (auto child = element.child("ITEMVALUESELECTOR"); child;
         child = child.next_sibling("ITEMVALUESELECTOR"))
        valueSelector = ItemValueSelectorFactory::create(child);
}

bool PropertyItem::testCaseCompare(const PropertyItem& other) const {
    return itemId == other.itemId && key == other.key && value == other.value && type == other.type;
}

}  // namespace tarsel
