/*
 * Manages an icon's alignment, colours, paddings and optional image file, along with a background
 * plate that exists from construction on. The use flag decides whether the plate takes part in
 * writing, comparing and the texture names, but reading fills the plate whatever the flag says.
 * The common element values and the file item travel as children of the icon's node, next to the
 * plate.
 */
#include "base/theme/elements/IconData.h"

#include "base/item/ItemXml.h"
#include "base/theme/elements/ThemeFile.h"
#include "base/utils/ColorUtil.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

// The plate is made right away and setBackgroundData ignores null, so the other methods
// dereference it without a test.
IconData::IconData() : _backgroundData(std::make_shared<IconBackgroundData>()) {}

void IconData::setBackgroundData(std::shared_ptr<IconBackgroundData> data) {
    if (data) _backgroundData = std::move(data);
}

void IconData::setIcon(const std::string& fileName) {
    ThemeFile::apply(*this, _fileItem, fileName);
}

ElementData::FileItems IconData::fileItemList() const {
    FileItems list;
    // An item that has no file name yet is left out, so the list holds one entry at most.
    if (_fileItem && !_fileItem->fileName.empty()) list.push_back(_fileItem);
    return list;
}

void IconData::addPartTextureNames(TextureNames& list, bool all) {
    if (_useBackground) {
        // The All list takes the plate's complete list, which the plate then caches. The short
        // list reads the plate's current layer texture name directly and leaves that cache
        // untouched.
        if (all) {
            addNames(list, _backgroundData->textureNameListAll());
        } else if (!_backgroundData->layerTextureName().empty()) {
            list.push_back(_backgroundData->layerTextureName());
        }
    }
    if (!layerTextureName().empty()) list.push_back(layerTextureName());
}

pugi::xml_node IconData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("ICONDATA"));
}

// The caller supplies the node, so the same content can be written under a different element name.
pugi::xml_node IconData::getInternalData(pugi::xml_node data) const {
    ItemXml::add(data, "horizontalAlign", horizontalAlign);
    ItemXml::add(data, "verticalAlign", verticalAlign);
    ItemXml::add(data, "color", ColorUtil::convertColorToString(color));
    ItemXml::add(data, "selectedColor", ColorUtil::convertColorToString(selectedColor));
    ItemXml::add(data, "paddingLeftX", intToString(paddingLeftX));
    ItemXml::add(data, "paddingRightX", intToString(paddingRightX));
    ItemXml::add(data, "paddingY", intToString(paddingY));
    ItemXml::add(data, "useBackground", booleanToString(_useBackground));
    // With the flag off the plate's values do not reach the document, and a record reading it
    // keeps whatever plate values it already had.
    if (_useBackground) _backgroundData->dataXML(data);
    elementDataXML(data);
    if (_fileItem) _fileItem->getDataXML(false, data);
    return data;
}

void IconData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "horizontalAlign")) {
            horizontalAlign = a.value();
        } else if (ItemXml::is(a, "verticalAlign")) {
            verticalAlign = a.value();
        } else if (ItemXml::is(a, "color")) {
            color = toColor(a.value());
        } else if (ItemXml::is(a, "selectedColor")) {
            selectedColor = toColor(a.value());
        } else if (ItemXml::is(a, "paddingLeftX")) {
            paddingLeftX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingRightX")) {
            paddingRightX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingX")) {
            // A shorthand accepted on reading; the writer emits the two sides separately. Document
            // order decides: paddingX 10 followed by paddingRightX 4 gives 10 left and 4 right,
            // while the reverse order gives 10 on both sides.
            paddingLeftX = paddingRightX = toInt(a.value());
        } else if (ItemXml::is(a, "paddingY")) {
            paddingY = toInt(a.value());
        } else if (ItemXml::is(a, "useBackground")) {
            _useBackground = toBoolean(a.value());
        }
    }
    for (const auto& c : element.children()) {
        if (ItemXml::is(c, "ICONBACKGROUNDDATA")) {
            // Read even if useBackground is false, so the values are ready should the flag be
            // turned on later.
            _backgroundData->setDataXML(c);
        } else if (ItemXml::is(c, "ELEMENTDATA")) {
            setElementDataXML(c);
        } else if (ItemXml::is(c, "FILEITEM")) {
            readFileItem(_fileItem, c);
        }
    }
}

bool IconData::testCaseCompare(const ElementData& element) const {
    if (!ElementData::testCaseCompare(element)) return false;
    const auto* other = dynamic_cast<const IconData*>(&element);
    if (!other) return false;
    if (horizontalAlign != other->horizontalAlign || verticalAlign != other->verticalAlign ||
        color != other->color || selectedColor != other->selectedColor ||
        paddingLeftX != other->paddingLeftX || paddingRightX != other->paddingRightX ||
        paddingY != other->paddingY || _useBackground != other->_useBackground)
        return false;
    // The flags are known to be equal here, so testing one covers both icons. Plates that neither
    // icon uses may differ without making the icons unequal.
    if (_useBackground && !_backgroundData->testCaseCompare(*other->_backgroundData)) return false;
    return fileItemsEqual(_fileItem, other->_fileItem);
}

}  // namespace tarsel
