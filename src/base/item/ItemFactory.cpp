#include "base/item/ItemFactory.h"

#include "base/item/ItemBase.h"
#include "base/item/ItemXml.h"
#include "base/theme/elements/ButtonCommandData.h"
#include "base/theme/elements/ElementData.h"

namespace tarsel {

std::shared_ptr<ItemObject> ItemFactory::create(const pugi::xml_node& element) {
    std::shared_ptr<ItemObject> item;
    if (ItemXml::is(element, "ITEM")) {
        item = std::make_shared<ItemBase>(false);
    } else if (ItemXml::is(element, "ELEMENTDATA")) {
        item = std::make_shared<ElementData>();
    } else if (ItemXml::is(element, "BUTTONCOMMANDDATA")) {
        // Without the default properties: the element brings its own.
        item = std::make_shared<ButtonCommandData>(false);
    }
    if (item) item->setDataXML(element);
    return item;
}

}  // namespace tarsel
