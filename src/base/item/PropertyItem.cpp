#include "base/item/PropertyItem.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

PropertyItem::PropertyItem(std::string propertyKey, std::string propertyValue, int32_t propertyType,
                           bool isNew)
    : ItemObject(isNew), key(std::move(propertyKey)), value(std::move(propertyValue)), type(propertyType) {}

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
    // A view of an attribute's value is never null, so a null view stands for an absent attribute.
    std::string_view firstId, firstName, firstValue, firstType;
    std::string_view lastId, lastKey, lastValue, lastType;
    const auto keepFirst = [](std::string_view& first, std::string_view v) {
        if (!first.data()) first = v;
    };
    // The value as the last of its name, and as the first where the named reading wants one.
    const auto take = [&](const pugi::xml_attribute& a, std::string_view& last, std::string_view* first) {
        last = ItemXml::value(a);
        if (first) keepFirst(*first, last);
    };
    // Names are told apart by their first character and compared without being measured.
    ItemXml::forEachAttribute(element, [&](const pugi::xml_attribute& a, const char* n) {
        switch (n[0]) {
            case 'i':
                if (ItemXml::same(n, "itemId")) take(a, lastId, &firstId);
                break;
            case 'k':
                if (ItemXml::same(n, "key")) take(a, lastKey, nullptr);
                break;
            case 'v':
                if (ItemXml::same(n, "value")) take(a, lastValue, &firstValue);
                break;
            case 't':
                if (ItemXml::same(n, "type")) take(a, lastType, &firstType);
                break;
            case 'n':
                if (ItemXml::same(n, "name")) keepFirst(firstName, ItemXml::value(a));
                break;
        }
    });
    if (!firstName.empty()) {
        ItemXml::assign(itemId, firstId);
        ItemXml::assign(key, firstName);
        ItemXml::assign(value, firstValue);
        if (!firstType.empty()) type = toInt(firstType);
    } else {
        ItemXml::assign(itemId, lastId);
        ItemXml::assign(key, lastKey);
        ItemXml::assign(value, lastValue);
        if (lastType.data()) type = toInt(lastType);
    }
    for (auto child = element.child("ITEMVALUESELECTOR"); child;
         child = child.next_sibling("ITEMVALUESELECTOR"))
        valueSelector = ItemValueSelectorFactory::create(child);
}

bool PropertyItem::testCaseCompare(const PropertyItem& other) const {
    return itemId == other.itemId && key == other.key && value == other.value && type == other.type;
}

}  // namespace tarsel
