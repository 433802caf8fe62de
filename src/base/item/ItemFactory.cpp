#include "base/item/ItemFactory.h"

#include "base/item/ItemArena.h"
#include "base/item/ItemBase.h"
#include "base/item/ItemXml.h"
#include "base/theme/elements/ButtonCommandData.h"
#include "base/theme/elements/ElementData.h"

namespace tarsel {

namespace {

thread_local bool offTheLoop = false;
thread_local bool refusedOffTheLoop = false;

}  // namespace

ItemFactory::OffTheLoop::OffTheLoop() {
    offTheLoop = true;
    refusedOffTheLoop = false;
}

ItemFactory::OffTheLoop::~OffTheLoop() {
    offTheLoop = false;
    refusedOffTheLoop = false;
}

bool ItemFactory::OffTheLoop::refused() {
    return refusedOffTheLoop;
}

std::shared_ptr<ItemObject> ItemFactory::create(const pugi::xml_node& element) {
    std::shared_ptr<ItemObject> item;
    const char* name = element.name();
    if (ItemXml::equals(name, "ITEM")) {
        item = ItemArena::make<ItemBase>(false);
    } else if (offTheLoop) {
        if (ItemXml::equals(name, "ELEMENTDATA") || ItemXml::equals(name, "BUTTONCOMMANDDATA"))
            refusedOffTheLoop = true;
        return nullptr;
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
