#include "base/item/ItemObject.h"

#include "base/utils/crypto/GUIDGenerator.h"

namespace tarsel {

void ItemObject::validateData() {
    if (itemId.empty()) itemId = GUIDGenerator::create();
}

pugi::xml_node ItemObject::dataXML(pugi::xml_node) const {
    return {};
}

void ItemObject::setDataXML(const pugi::xml_node&) {}

}  // namespace tarsel
