// The bottom bar: a header bar written whole inside "BOTTOMBARDATA". Only "HEADERBARDATA" children are
// read, so an "ELEMENTDATA" directly under "BOTTOMBARDATA" counts for nothing.
#pragma once

#include "base/theme/elements/HeaderBarData.h"

namespace tarsel {

class BottomBarData : public HeaderBarData {
  public:
    BottomBarData(int32_t id, uint32_t color) : HeaderBarData(id, color) {}

    pugi::xml_node dataXML(pugi::xml_node parent) const override;
    void setDataXML(const pugi::xml_node& element) override;
};

}  // namespace tarsel
