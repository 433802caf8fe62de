// The plate behind an icon: its paddings, and its own layer texture. Element "ICONBACKGROUNDDATA".
#pragma once

#include "base/theme/elements/ElementData.h"

namespace tarsel {

class IconBackgroundData : public ElementData {
  public:
    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    void setDataXML(const pugi::xml_node& element) override;
    bool testCaseCompare(const ElementData& element) const override;

    int32_t paddingLeftX = 20;
    int32_t paddingRightX = 20;
    int32_t paddingY = 0;
};

}  // namespace tarsel
