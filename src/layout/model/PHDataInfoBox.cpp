/*
 * Copies the attributes of an info box element into the record. A missing attribute keeps the
 * field's current value, but an empty one still counts, so an empty "align" replaces the centred
 * default with "". The body text is the exception to the first rule.
 */
#include "layout/model/PHDataInfoBox.h"

#include "base/utils/ValueConvert.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataInfoBox::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    if (const char* v = LayoutXml::present(element, "title")) title = v;
    if (const char* v = LayoutXml::present(element, "width")) width = toInt(v);
    if (const char* v = LayoutXml::present(element, "height")) height = toInt(v);
    // Without the attribute this clears whatever text was there before.
    text = LayoutXml::always(element, "text");
    if (const char* v = LayoutXml::present(element, "isFixedSize")) isFixedSize = toBoolean(v);
    if (const char* v = LayoutXml::present(element, "backgroundColor")) backgroundColor = toColor(v);
    if (const char* v = LayoutXml::present(element, "fontColor")) fontColor = toColor(v);
    if (const char* v = LayoutXml::present(element, "align")) align = v;
    if (const char* v = LayoutXml::present(element, "popUpType")) popUpType = toInt(v);
}

}  // namespace tarsel
