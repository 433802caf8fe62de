#include "base/theme/elements/ImageData.h"

namespace tarsel {

ImageData::ImageData() {
    width = 0;
    height = 0;
}

pugi::xml_node ImageData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("IMAGEDATA"));
}

}  // namespace tarsel
