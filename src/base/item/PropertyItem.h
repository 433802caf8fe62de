// One named property: its value is always text, and the type only says how it is meant (nothing here
// converts by type). Element "PROPERTYITEM"; "PROPERTY" is read too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/item/ItemObject.h"
#include "base/item/ItemValueSelector.h"
#include "base/item/PropertyRecords.h"
#include "base/utils/Boxed.h"

namespace tarsel {

class PropertyItem : public ItemObject {
  public:
    static constexpr int32_t PROPERTY_TYPE_STRING = 0;
    static constexpr int32_t PROPERTY_TYPE_BOOLEAN = 1;
    static constexpr int32_t PROPERTY_TYPE_INT = 2;
    static constexpr int32_t PROPERTY_TYPE_UINT = 3;
    static constexpr int32_t PROPERTY_TYPE_NUMBER = 4;
    static constexpr int32_t PROPERTY_TYPE_COLOR = 5;
    static constexpr int32_t PROPERTY_TYPE_DATETIME = 6;
    static constexpr int32_t PROPERTY_TYPE_TEXTAREA = 7;

    explicit PropertyItem(std::string key = "", std::string value = "", int32_t type = -1, bool isNew = true);
    // Texts of a document, copied once; no id.
    struct FromDocument {};
    PropertyItem(FromDocument, std::string_view key, std::string_view value, int32_t type);

    // A "PROPERTYITEM" read as setDataXML reads it into PropertyItem("", "", -1, false), made in the item
    // arena.
    static std::shared_ptr<PropertyItem> read(const pugi::xml_node& element);
    // The texts `read` takes from a "PROPERTYITEM" (all but the value selector).
    static PropertyRecords::Texts readTexts(const pugi::xml_node& element);
    // The property those texts (or a "PROPERTY" element's) give, made in the item arena; "" where a text
    // is null.
    static std::shared_ptr<PropertyItem> make(const PropertyRecords::Texts& texts);

    // `name` is a second name of `key`.
    const std::string& name() const { return key; }
    void setName(std::string n) { key = std::move(n); }

    // "PROPERTYITEM" with itemId, key, value, type and the value selector.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    // Reads "PROPERTYITEM" or "PROPERTY": `name` wins over `key`; no id is made; an absent or empty type
    // keeps the current one, unless the key is still empty and the attributes are read again.
    void setDataXML(const pugi::xml_node& element) override;

    // Id, key, value and type; the selector does not count.
    bool testCaseCompare(const PropertyItem& other) const;

    std::string key;
    std::string value;
    int32_t type;
    // Rarely present: boxed, so that a property without one stays small.
    Boxed<ItemValueSelector> valueSelector;

  private:
    void readSelector(const pugi::xml_node& element);
};

}  // namespace tarsel
