/*
 * Copies one attribute into the record; when it is missing, the text becomes empty.
 */
#include "layout/model/PHDataText.h"

#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataText::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    text = LayoutXml::always(element, "text");
}

}  // namespace tarsel
