#include "layout/model/PHDataImage.h"

#include "base/utils/platform/Platform.h"
#include "layout/model/LayoutHelper.h"
#include "layout/model/LayoutXml.h"

namespace tarsel {

void PHDataImage::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    // A name that already carries a level suffix gets a second one: templates name the original file.
    fileItem->fileName =
        LayoutHelper::levelOfDetailName(LayoutXml::always(element, "fileName"), Platform::isTablet() ? 1 : 2);
    readAttributes(element);
}

}  // namespace tarsel
