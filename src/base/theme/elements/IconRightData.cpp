#include "base/theme/elements/IconRightData.h"

namespace tarsel {

IconRightData::IconRightData() {
    width = 0;
    height = 0;
}

pugi::xml_node IconRightData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("ICONRIGHTDATA"));
}

}  // namespace tarsel
