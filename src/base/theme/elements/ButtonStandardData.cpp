/*
 * Writes the inherited button content onto a node with its own element name.
 */
#include "base/theme/elements/ButtonStandardData.h"

namespace tarsel {

pugi::xml_node ButtonStandardData::dataXML(pugi::xml_node parent) const {
    return getInternalData(parent.append_child("BUTTONSTANDARDDATA"));
}

}  // namespace tarsel
