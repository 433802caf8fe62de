/*
 * Converts a box's position and size from template lengths to design pixels, through setters for
 * bare percent numbers or from the XML attributes.
 */
#include "layout/model/LayoutBox.h"

#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void LayoutBox::setPercentPosX(double n) {
    posX = LayoutHelper::percentWidthToPixels(n);
}

void LayoutBox::setPercentPosY(double n) {
    posY = LayoutHelper::percentHeightToPixels(n);
}

void LayoutBox::setPercentWidth(double n) {
    width = LayoutHelper::percentWidthToPixels(n);
}

void LayoutBox::setPercentHeight(double n) {
    height = LayoutHelper::percentHeightToPixels(n);
}

// Horizontal lengths use the width conversion and vertical ones the height conversion, since a
// percentage refers to its own axis. A skipped attribute keeps its value, so sizes given to the
// constructor act as defaults.
void LayoutBox::readBox(const pugi::xml_node& element) {
    using X = LayoutXml;
    if (const char* v = X::nonEmpty(element, "x")) posX = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "y")) posY = LayoutHelper::convertPercentHeightToPixels(v);
    if (const char* v = X::nonEmpty(element, "width")) width = LayoutHelper::convertPercentWidthToPixels(v);
    if (const char* v = X::nonEmpty(element, "height"))
        height = LayoutHelper::convertPercentHeightToPixels(v);
}

}  // namespace tarsel
