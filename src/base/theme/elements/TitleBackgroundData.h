// The background behind a list row's title: paddings of the title and subtitle, and its element values
// (the layer texture names the background). Element "TITLEBACKGROUNDDATA". It compares and copies as an
// ElementData, so the paddings are neither compared nor copied.
#pragma once

#include "base/theme/elements/ElementData.h"

namespace tarsel {

class TitleBackgroundData : public ElementData {
  public:
    int32_t paddingTitleX = 0;
    int32_t paddingTitleY = 0;
    int32_t paddingSubTitleX = 0;
    int32_t paddingSubTitleY = 0;

    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    void setDataXML(const pugi::xml_node& element) override;
};

}  // namespace tarsel
