#include "base/item/ItemFactory.h"

#include "base/item/ItemArena.h"
#include "base/item/ItemBase.h"
#include "base/item/ItemXml.h"
#include "base/theme/elements/ButtonCommandData.h"
#include "base/theme/elements/ElementData.h"

namespace tarsel {

std::shared_ptr<ItemObject> ItemFactory::create(const pugi::xml_node& element) {
    std::shared_ptr<ItemObject> item;
    const char* name = element.name();
    if (ItemXml::equals(name, "ITEM")) {
        item = ItemArena::make<ItemBase>(false);
    } else if (ItemXml::equals(name, "ELEMENTDATA")) {
        item = ItemArena::make<ElementData>();
    } else if (ItemXml::equals(name, "BUTTONCOMMANDDATA")) {
        // Without the default properties: the element brings its own.
        item = ItemArena::make<ButtonCommandData>(false);
    }
    if (item) item->setDataXML(element);
    return item;
}

}  // namespace tarsel
