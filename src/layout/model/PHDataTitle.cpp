/*
 * Copies the title's single attribute into the record, replacing earlier text even when it is
 * missing.
 */
#include "layout/model/PHDataTitle.h"

#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataTitle::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    text = LayoutXml::always(element, "text");
}

}  // namespace tarsel
