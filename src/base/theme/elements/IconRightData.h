// The right-hand icon of a list row: an icon under "ICONRIGHTDATA".
#pragma once

#include "base/theme/elements/IconData.h"

namespace tarsel {

class IconRightData : public IconData {
  public:
    IconRightData();
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
};

}  // namespace tarsel
