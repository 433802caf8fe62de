// The item factory of every root: "ITEM" gives an ItemBase, "ELEMENTDATA" an ElementData and
// "BUTTONCOMMANDDATA" a ButtonCommandData, each read from the element. Its source stands
// alone so that it can include the record classes that themselves extend ItemRoot.
#pragma once

#include "base/item/IItemFactory.h"

namespace tarsel {

class ItemFactory : public IItemFactory {
  public:
    std::shared_ptr<ItemObject> create(const pugi::xml_node& element) override;
};

}  // namespace tarsel
