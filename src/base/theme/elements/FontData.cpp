/*
 * Reads, writes, compares and copies a text style made of plain values with defaults. Writing has
 * two steps: dataXML chooses the element name and getInternalData fills in the attributes, so a
 * subclass can change the name alone. Reading looks at attributes without checking the name of the
 * node, which lets one reader serve the renamed elements too.
 */
#include "base/theme/elements/FontData.h"

#include "base/item/ItemXml.h"
#include "base/utils/ColorUtil.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

pugi::xml_node FontData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("FONTDATA"));
}

// The node is a light handle, so although it is passed by value the attributes land in the
// caller's document.
pugi::xml_node FontData::getInternalData(pugi::xml_node data) const {
    ItemXml::add(data, "fontColor", ColorUtil::convertColorToString(fontColor));
    ItemXml::add(data, "fontSize", intToString(fontSize));
    ItemXml::add(data, "fontFamily", fontFamily);
    ItemXml::add(data, "positionX", intToString(positionX));
    ItemXml::add(data, "positionY", intToString(positionY));
    ItemXml::add(data, "horizontalAlign", horizontalAlign);
    ItemXml::add(data, "verticalAlign", verticalAlign);
    return data;
}

void FontData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // Fields without an attribute are left alone: a node holding only a fontSize, read into a new
    // record, leaves the family at Verdana and the colour white.
    for (const auto& a : element.attributes()) {
        if (ItemXml::is(a, "fontColor")) {
            fontColor = toColor(a.value());
        } else if (ItemXml::is(a, "fontSize")) {
            fontSize = toUint(a.value());
        } else if (ItemXml::is(a, "fontFamily")) {
            fontFamily = a.value();
        } else if (ItemXml::is(a, "positionX")) {
            positionX = toInt(a.value());
        } else if (ItemXml::is(a, "positionY")) {
            positionY = toInt(a.value());
        } else if (ItemXml::is(a, "horizontalAlign")) {
            horizontalAlign = a.value();
        } else if (ItemXml::is(a, "verticalAlign")) {
            verticalAlign = a.value();
        }
    }
}

// Only the seven fields count, not the kind of record: a FontData and a subclass object with equal
// fields compare as equal, unlike ElementData records.
bool FontData::testCaseCompare(const FontData& data) const {
    return fontColor == data.fontColor && fontSize == data.fontSize && fontFamily == data.fontFamily &&
           positionY == data.positionY && positionX == data.positionX &&
           horizontalAlign == data.horizontalAlign && verticalAlign == data.verticalAlign;
}

void FontData::init(const FontData& data) {
    fontColor = data.fontColor;
    fontSize = data.fontSize;
    fontFamily = data.fontFamily;
    positionY = data.positionY;
    positionX = data.positionX;
    horizontalAlign = data.horizontalAlign;
    verticalAlign = data.verticalAlign;
}

}  // namespace tarsel
