#include "base/theme/elements/ButtonData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

ButtonData::ButtonData() : _iconData(std::make_shared<IconData>()) {}

void ButtonData::setIconData(std::shared_ptr<IconData> data) {
    if (data) _iconData = std::move(data);
}

void ButtonData::addPartTextureNames(TextureNames& list, bool all) {
    addNames(list, all ? _iconData->textureNameListAll() : _iconData->textureNameList());
}

pugi::xml_node ButtonData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("BUTTONDATA"));
}

pugi::xml_node ButtonData::getInternalData(pugi::xml_node data) const {
    ItemXml::add(data, "command", intToString(_command));
    elementDataXML(data);
    _iconData->dataXML(data);
    return data;
}

void ButtonData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes())
        if (ItemXml::is(a, "command")) _command = toInt(a.value());
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "ICONDATA")) {
            _iconData->setDataXML(c);
        }
    }
}

bool ButtonData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const ButtonData*>(&element);
    return other && _command == other->_command && _iconData->testCaseCompare(*other->_iconData);
}

}  // namespace tarsel
