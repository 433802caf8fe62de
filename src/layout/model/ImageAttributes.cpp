/*
 * Reads the picture attributes that content images and template placeholders have in common.
 */
#include "layout/model/ImageAttributes.h"

#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void ImageAttributes::readAttributes(const pugi::xml_node& element) {
    using X = LayoutXml;
    width = toInt(X::always(element, "width"));
    height = toInt(X::always(element, "height"));
    orientation = toInt(X::always(element, "orientation"));
    credits = X::always(element, "credits");
    caption = X::always(element, "caption");
    linkUrl = X::always(element, "linkUrl");
    // An absent attribute leaves the current value: true on a fresh object, the earlier result
    // when the same object is read again.
    if (const char* v = X::present(element, "fillRect")) fillRect = toBoolean(v);
}

}  // namespace tarsel
