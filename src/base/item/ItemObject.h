// The base of every item: an identity, a role code and its own XML element.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "base/item/ItemObservable.h"

namespace tarsel {

class ItemObject : public ItemObservable {
  public:
    // A new item gets a fresh GUID; one made to be read from a document keeps "".
    explicit ItemObject(bool isNew = true) {
        if (isNew) validateData();
    }

    // Gives an empty id a fresh GUID.
    void validateData();

    // Appends this item's element to `parent` and returns it; none (a null node) in the base.
    virtual pugi::xml_node dataXML(pugi::xml_node parent) const;
    // Reads the item from its element; a null node does nothing. Models must be fresh: reading again adds
    // children again.
    virtual void setDataXML(const pugi::xml_node& element);

    std::string itemId;
    int32_t useType = 0;
};

}  // namespace tarsel
