// A positioned set of placeholders inside a template group ("LS"); the article screen turns it into one
// container sprite. Its placeholders are kept sorted by LayoutPlaceholderComparator.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/model/LayoutPlaceholder.h"

namespace tarsel {

class LayoutSubset {
  public:
    LayoutSubset() = default;
    LayoutSubset(const LayoutSubset&) = delete;
    LayoutSubset& operator=(const LayoutSubset&) = delete;

    // Percent lengths (the N of "N%"), by the rule of LayoutHelper.
    void setPercentPosX(double n);
    void setPercentPosY(double n);
    void setPercentWidth(double n);
    void setPercentHeight(double n);

    int32_t numLayouts() const { return static_cast<int32_t>(_layouts.size()); }
    // None outside 0 .. numLayouts() - 1.
    std::shared_ptr<LayoutPlaceholder> getLayout(int32_t idx) const;

    // Reads an "LS" element: its lengths when non-empty, each "PH" child, then sorts the placeholders.
    void setDataXML(const pugi::xml_node& element);

    int32_t posX = 0;
    int32_t posY = 0;
    int32_t width = 0;
    int32_t height = 0;

  private:
    std::vector<std::shared_ptr<LayoutPlaceholder>> _layouts;
};

}  // namespace tarsel
