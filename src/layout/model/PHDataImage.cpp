#include "layout/model/PHDataImage.h"

#include "base/utils/ValueConvert.h"
#include "base/utils/platform/Platform.h"
#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataImage::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // A name that already carries a level suffix gets a second one: templates name the original file.
    fileItem->fileName =
        LayoutHelper::levelOfDetailName(LayoutXml::always(element, "fileName"), Platform::isTablet() ? 1 : 2);
    width = toInt(LayoutXml::always(element, "width"));
    height = toInt(LayoutXml::always(element, "height"));
    orientation = toInt(LayoutXml::always(element, "orientation"));
    credits = LayoutXml::always(element, "credits");
    caption = LayoutXml::always(element, "caption");
    linkUrl = LayoutXml::always(element, "linkUrl");
    if (const char* v = LayoutXml::present(element, "fillRect")) fillRect = toBoolean(v);
}

}  // namespace tarsel
