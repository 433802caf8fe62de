#include "base/theme/elements/BottomBarData.h"

namespace tarsel {

pugi::xml_node BottomBarData::dataXML(pugi::xml_node parent) const {
    auto e = parent.append_child("BOTTOMBARDATA");
    HeaderBarData::dataXML(e);
    return e;
}

void BottomBarData::setDataXML(const pugi::xml_node& element) {
    if (!element) return;
    for (const auto& c : element.children("HEADERBARDATA"))
        HeaderBarData::setDataXML(c);
}

}  // namespace tarsel
