// Turns a child element of "ITEMROOT" into an item, or none for an element it does not know.
#pragma once

#include <pugixml.hpp>

#include <memory>

namespace tarsel {

class ItemObject;

class IItemFactory {
  public:
    virtual ~IItemFactory() = default;
    virtual std::shared_ptr<ItemObject> create(const pugi::xml_node& element) = 0;
};

}  // namespace tarsel
