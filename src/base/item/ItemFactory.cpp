#include "base/item/ItemFactory.h"

#include "base/item/ItemBase.h"
#include "base/item/ItemXml.h"

namespace tarsel {

std::shared_ptr<ItemObject> ItemFactory::create(const pugi::xml_node& element) {
    std::shared_ptr<ItemObject> item;
    // FIXME: "ELEMENTDATA" and "BUTTONCOMMANDDATA" join here with the theme records.
    if (ItemXml::is(element, "ITEM")) item = std::make_shared<ItemBase>(false);
    if (item) item->setDataXML(element);
    return item;
}

}  // namespace tarsel
