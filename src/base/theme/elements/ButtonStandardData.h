// The header bar's standard button: a button under "BUTTONSTANDARDDATA".
#pragma once

#include "base/theme/elements/ButtonData.h"

namespace tarsel {

class ButtonStandardData : public ButtonData {
  public:
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
};

}  // namespace tarsel
