/*
 * Holds the style values shared by the theme element records and moves them between memory and
 * XML. Derived records call the protected reader and writer for a nested child, and feed the names
 * of their parts into the texture lists by overriding one hook. Those lists are built on demand
 * and then kept, so a texture name changed after the first request shows up only after
 * clearTextureNameList(). Reading and copying pass the texture name and the colour through virtual
 * setters, so an override of a setter takes effect there too.
 */
#include "base/theme/elements/ElementData.h"

#include <typeinfo>

#include "base/item/ItemXml.h"
#include "base/utils/ColorUtil.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

ElementData::ElementData() : ItemRoot(true) {}

void ElementData::clearTextureNameList() {
    // Reset to no value instead of an empty list: an empty list is a valid cached result and would
    // keep the next request from rebuilding.
    _textureNameList.reset();
    _textureNameListAll.reset();
}

const ElementData::TextureNames& ElementData::textureNameList() {
    if (!_textureNameList) _textureNameList = buildTextureNames(false);
    return *_textureNameList;
}

const ElementData::TextureNames& ElementData::textureNameListAll() {
    if (!_textureNameListAll) _textureNameListAll = buildTextureNames(true);
    return *_textureNameListAll;
}

// The flag only matters to the parts; the record's own layer texture name goes into both lists.
ElementData::TextureNames ElementData::buildTextureNames(bool all) {
    TextureNames list;
    if (!_layerTextureName.empty()) list.push_back(_layerTextureName);
    addPartTextureNames(list, all);
    return list;
}

void ElementData::addPartTextureNames(TextureNames&, bool) {}

void ElementData::addNames(TextureNames& list, const TextureNames& names) {
    for (const auto& n : names)
        if (!n.empty()) list.push_back(n);
}

void ElementData::setBackgroundColor(uint32_t value) {
    // A texture already present is kept, so one given through setLayerTexture survives later
    // colour changes.
    if (!_layerTexture) _layerTexture = TextureUtil::colorableTexture();
    _backgroundColor = value;
}

void ElementData::cleanUp() {
    _layerTexture.reset();
    ItemRoot::cleanUp();
}

pugi::xml_node ElementData::dataXML(pugi::xml_node parent) const {
    return elementDataXML(parent);
}

void ElementData::setDataXML(const pugi::xml_node& element) {
    setElementDataXML(element);
}

// Not virtual, so a dataXML override can call it for the nested child without ending up in itself
// again.
pugi::xml_node ElementData::elementDataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("ELEMENTDATA");
    ItemXml::add(e, "itemId", itemId);
    ItemXml::add(e, "name", name);
    ItemXml::add(e, "nameLocalized", nameLocalized);
    ItemXml::add(e, "width", intToString(width));
    ItemXml::add(e, "height", intToString(height));
    ItemXml::add(e, "subPath", subPath);
    ItemXml::add(e, "layerTextureName", _layerTextureName);
    ItemXml::add(e, "useBackgroundColorAsLayerColor", booleanToString(useBackgroundColorAsLayerColor));
    ItemXml::add(e, "backgroundColor", ColorUtil::convertColorToString(_backgroundColor));
    ItemXml::add(e, "alpha", numberToString(alpha));
    ItemXml::add(e, "positionX", numberToString(position.x));
    ItemXml::add(e, "positionY", numberToString(position.y));
    fontData.dataXML(e);
    getPropertiesDataXML(e);
    return e;
}

void ElementData::setElementDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // Position is the only value put back before reading: a missing positionX gives 0, while a
    // missing width keeps the width the record had.
    position = Point{};
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "itemId")) {
            itemId = a.value();
        } else if (ItemXml::is(a, "name")) {
            name = a.value();
        } else if (ItemXml::is(a, "nameLocalized")) {
            nameLocalized = a.value();
        } else if (ItemXml::is(a, "width")) {
            width = toInt(a.value());
        } else if (ItemXml::is(a, "height")) {
            height = toInt(a.value());
        } else if (ItemXml::is(a, "subPath")) {
            subPath = a.value();
        } else if (ItemXml::is(a, "layerTextureName")) {
            setLayerTextureName(a.value());
        } else if (ItemXml::is(a, "useBackgroundColorAsLayerColor")) {
            useBackgroundColorAsLayerColor = toBoolean(a.value());
        } else if (ItemXml::is(a, "backgroundColor")) {
            // Using the setter means that a document naming just the default white still gives the
            // record a layer texture.
            setBackgroundColor(toColor(a.value()));
        } else if (ItemXml::is(a, "alpha")) {
            alpha = toNumber(a.value());
        } else if (ItemXml::is(a, "positionX")) {
            position.x = toNumber(a.value());
        } else if (ItemXml::is(a, "positionY")) {
            position.y = toNumber(a.value());
        }
    }
    // Each font child is overlaid on the same font record. If the first sets size 12 and the
    // second only a family, the size stays 12.
    for (const auto& font : element.children("FONTDATA"))
        fontData.setDataXML(font);
    setPropertiesDataXML(element);
    // Has to follow the attribute loop, since the itemId from the document must be in place before
    // it is checked for being empty.
    validateData();
}

void ElementData::readFileItem(std::shared_ptr<FileItem>& item, const pugi::xml_node& element) {
    // An existing item is read into in place, so whoever else holds the same pointer sees the new
    // values.
    if (!item) item = std::make_shared<FileItem>(true);
    item->setDataXML(element);
}

bool ElementData::fileItemsEqual(const std::shared_ptr<FileItem>& mine,
                                 const std::shared_ptr<FileItem>& theirs) {
    if (!mine) return true;
    // The test of theirs comes first because the comparison dereferences it.
    return theirs && mine->testCaseCompare(*theirs);
}

bool ElementData::testCaseCompare(const ElementData& element) const {
    // Compares the exact dynamic type, so a derived record does not match a plain ElementData with
    // the same values. Overrides call this function first and rely on it before they look at their
    // own fields.
    if (typeid(*this) != typeid(element)) return false;
    // A NaN alpha is unequal to itself, as numbers compare.
    return name == element.name && nameLocalized == element.nameLocalized && width == element.width &&
           height == element.height && subPath == element.subPath &&
           _layerTextureName == element._layerTextureName &&
           useBackgroundColorAsLayerColor == element.useBackgroundColorAsLayerColor &&
           _backgroundColor == element._backgroundColor && alpha == element.alpha &&
           position.x == element.position.x && position.y == element.position.y &&
           fontData.testCaseCompare(element.fontData);
}

// The target keeps its itemId and its properties as well as its names, so it remains a separate
// item that merely looks the same.
void ElementData::init(const ElementData& element) {
    width = element.width;
    height = element.height;
    subPath = element.subPath;
    setLayerTextureName(element._layerTextureName);
    useBackgroundColorAsLayerColor = element.useBackgroundColorAsLayerColor;
    // Copies the colour, not the source's layer texture. A target without a texture gets the
    // shared one from the setter, and a special texture on the source does not come along.
    setBackgroundColor(element._backgroundColor);
    alpha = element.alpha;
    position.x = element.position.x;
    position.y = element.position.y;
    fontData.init(element.fontData);
}

}  // namespace tarsel
