// The subtitle font of a list row: the font record under "FONTSUBTITLEDATA".
#pragma once

#include "base/theme/elements/FontData.h"

namespace tarsel {

class FontSubTitleData : public FontData {
  public:
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
};

}  // namespace tarsel
