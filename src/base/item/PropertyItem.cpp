#include "base/item/PropertyItem.h"

#include "base/item/ItemArena.h"
#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

PropertyItem::PropertyItem(std::string propertyKey, std::string propertyValue, int32_t propertyType,
                           bool isNew)
    : ItemObject(isNew), key(std::move(propertyKey)), value(std::move(propertyValue)), type(propertyType) {}

PropertyItem::PropertyItem(FromDocument, std::string_view propertyKey, std::string_view propertyValue,
                           int32_t propertyType)
    : ItemObject(false), key(propertyKey), value(propertyValue), type(propertyType) {}

pugi::xml_node PropertyItem::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("PROPERTYITEM");
    ItemXml::add(e, "itemId", itemId);
    ItemXml::add(e, "key", key);
    ItemXml::add(e, "value", value);
    ItemXml::add(e, "type", intToString(type));
    if (valueSelector) valueSelector->dataXML(e);
    return e;
}

namespace {

// What a "PROPERTYITEM" element says, as texts of the document; null where an attribute is absent.
struct Reading {
    const char* id;
    const char* key;
    const char* value;
    const char* type;
    bool setsType;
};

Reading scan(const pugi::xml_node& element) {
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
    // The value as the last of its name, and as the first where the named reading wants one.
    const auto take = [](const pugi::xml_attribute& a, const char*& last, const char** first) {
        last = a.value();
        if (first && !*first) *first = last;
    };
    // Names are told apart by their first character and compared with the one name it leaves.
    ItemXml::forEachAttribute(element, [&](const pugi::xml_attribute& a, const char* n) {
        switch (n[0]) {
            case 'i':
                if (ItemXml::equals(n, "itemId")) take(a, lastId, &firstId);
                break;
            case 'k':
                if (ItemXml::equals(n, "key")) take(a, lastKey, nullptr);
                break;
            case 'v':
                if (ItemXml::equals(n, "value")) take(a, lastValue, &firstValue);
                break;
            case 't':
                if (ItemXml::equals(n, "type")) take(a, lastType, &firstType);
                break;
            case 'n':
                if (ItemXml::equals(n, "name") && !firstName) firstName = a.value();
                break;
        }
    });
    if (firstName && *firstName) return {firstId, firstName, firstValue, firstType, firstType && *firstType};
    return {lastId, lastKey, lastValue, lastType, lastType != nullptr};
}

std::string_view text(const char* t) {
    return t ? std::string_view(t) : std::string_view();
}

}  // namespace

void PropertyItem::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    const Reading r = scan(element);
    ItemXml::assign(itemId, text(r.id));
    ItemXml::assign(key, text(r.key));
    ItemXml::assign(value, text(r.value));
    if (r.setsType) type = toInt(r.type);
    readSelector(element);
}

PropertyRecords::Texts PropertyItem::readTexts(const pugi::xml_node& element) {
    const Reading r = scan(element);
    return {PropertyRecords::Form::ITEM, r.id, r.key, r.value, r.setsType ? r.type : nullptr};
}

std::shared_ptr<PropertyItem> PropertyItem::make(const PropertyRecords::Texts& t) {
    if (t.form == PropertyRecords::Form::PLAIN)
        return ItemArena::make<PropertyItem>(std::string(text(t.key)), std::string(text(t.value)),
                                             t.type ? toInt(t.type) : 0, true);
    auto item = ItemArena::make<PropertyItem>(FromDocument{}, text(t.key), text(t.value),
                                              t.type ? toInt(t.type) : -1);
    if (t.id) ItemXml::assign(item->itemId, t.id);
    return item;
}

std::shared_ptr<PropertyItem> PropertyItem::read(const pugi::xml_node& element) {
    auto item = make(readTexts(element));
    item->readSelector(element);
    return item;
}

void PropertyItem::readSelector(const pugi::xml_node& element) {
    for (auto child = element.child("ITEMVALUESELECTOR"); child;
         child = child.next_sibling("ITEMVALUESELECTOR"))
        valueSelector = ItemValueSelectorFactory::create(child);
}

bool PropertyItem::testCaseCompare(const PropertyItem& other) const {
    return itemId == other.itemId && key == other.key && value == other.value && type == other.type;
}

}  // namespace tarsel
