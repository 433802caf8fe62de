#include "base/theme/elements/ButtonCommandData.h"

#include "base/item/ItemXml.h"
#include "base/item/PropertyItem.h"
#include "base/theme/elements/ThemeFile.h"

namespace tarsel {

ButtonCommandData::ButtonCommandData(bool isNew) {
    if (!isNew) return;
    addProperty(
        std::make_shared<PropertyItem>(PROPERTY_KEY_COMMANDTYPE, "3", PropertyItem::PROPERTY_TYPE_INT));
    addProperty(
        std::make_shared<PropertyItem>(PROPERTY_KEY_COMMANDVALUE, "", PropertyItem::PROPERTY_TYPE_STRING));
    addProperty(
        std::make_shared<PropertyItem>(PROPERTY_KEY_VISIBLE, "true", PropertyItem::PROPERTY_TYPE_BOOLEAN));
}

void ButtonCommandData::setImage(const std::string& fileName) {
    ThemeFile::apply(*this, _fileItem, fileName);
}

ElementData::FileItems ButtonCommandData::fileItemList() const {
    FileItems list;
    if (_fileItem) list.push_back(_fileItem);
    return list;
}

pugi::xml_node ButtonCommandData::getDataXML(bool isRequestingTemplate, pugi::xml_node parent) const {
    return getInternalData(parent.append_child("BUTTONCOMMANDDATA"), isRequestingTemplate);
}

pugi::xml_node ButtonCommandData::getInternalData(pugi::xml_node data, bool isRequestingTemplate) const {
    elementDataXML(data);
    if (_fileItem) _fileItem->getDataXML(isRequestingTemplate, data);
    return data;
}

void ButtonCommandData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "FILEITEM")) {
            readFileItem(_fileItem, c);
        }
    }
}

}  // namespace tarsel
