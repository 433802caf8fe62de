/*
 * Gives records a default reader that ignores its node, so a subclass overrides it only to read
 * something.
 */
#include "layout/model/PHDataBase.h"

namespace tarsel {

void PHDataBase::setDataXML(const pugi::xml_node&) {}

}  // namespace tarsel
