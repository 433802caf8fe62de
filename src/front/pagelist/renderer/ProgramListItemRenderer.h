// A text row of a program: the row, with the begin's date as subtitle and the time range on the right.
#pragma once

#include "front/pagelist/renderer/ListItemRenderer.h"

namespace tarsel {

class ProgramListItemRenderer : public ListItemRenderer {
  public:
    const std::shared_ptr<TextRenderer>& itemLabelTime() const { return _itemLabelTime; }

  protected:
    void initialize() override;
    void commitData() override;
    void applyFonts() override;

  private:
    std::shared_ptr<TextRenderer> _itemLabelTime;
};

}  // namespace tarsel
