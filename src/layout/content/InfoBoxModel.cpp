/*
 * Reads an info box from XML; its size is taken as plain whole numbers, without percent handling
 * or the container fallback that the adapter applies.
 */
#include "layout/content/InfoBoxModel.h"

#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void InfoBoxModel::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    ItemRoot::setDataXML(element);
    using X = LayoutXml;
    itemId = X::always(element, "itemId");
    _width = toInt(X::always(element, "width"));
    _height = toInt(X::always(element, "height"));
    _text = X::always(element, "text");
    _title = X::always(element, "title");
}

pugi::xml_node InfoBoxModel::dataXML(pugi::xml_node) const {
    // An empty node handle; the parent is left untouched.
    return {};
}

}  // namespace tarsel
