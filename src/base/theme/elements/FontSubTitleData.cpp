/*
 * Writes the inherited font attributes under another element name; reading is inherited unchanged.
 */
#include "base/theme/elements/FontSubTitleData.h"

namespace tarsel {

pugi::xml_node FontSubTitleData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("FONTSUBTITLEDATA"));
}

}  // namespace tarsel
