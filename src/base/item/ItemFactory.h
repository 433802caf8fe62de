// The item factory of every root: "ITEM" gives an ItemBase, "ELEMENTDATA" an ElementData and
// "BUTTONCOMMANDDATA" a ButtonCommandData, each read from the element. Its source stands
// alone so that it can include the record classes that themselves extend ItemRoot.
#pragma once

#include "base/item/IItemFactory.h"

namespace tarsel {

class ItemFactory : public IItemFactory {
  public:
    std::shared_ptr<ItemObject> create(const pugi::xml_node& element) override;

    // While one lives on a thread, the factory makes only ItemBase there: any other element gives nothing
    // and marks the read refused. Element data draws ids and makes textures, which belong to the loop, so a
    // read off the loop that meets one is done again on the loop.
    class OffTheLoop {
      public:
        OffTheLoop();
        ~OffTheLoop();
        OffTheLoop(const OffTheLoop&) = delete;
        OffTheLoop& operator=(const OffTheLoop&) = delete;
        static bool refused();
    };
};

}  // namespace tarsel
