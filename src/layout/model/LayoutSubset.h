// A positioned set of placeholders inside a template group ("LS"); the article screen turns it into one
// container sprite. Its placeholders are kept sorted by LayoutPlaceholderComparator.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "layout/model/LayoutPlaceholder.h"

namespace tarsel {

class LayoutSubset : public LayoutBox {
  public:
    LayoutSubset() = default;
    LayoutSubset(const LayoutSubset&) = delete;
    LayoutSubset& operator=(const LayoutSubset&) = delete;

    int32_t numLayouts() const { return static_cast<int32_t>(_layouts.size()); }
    // None outside 0 .. numLayouts() - 1.
    std::shared_ptr<LayoutPlaceholder> getLayout(int32_t idx) const;

    // Reads an "LS" element: its lengths when non-empty, each "PH" child, then sorts the placeholders.
    void setDataXML(const pugi::xml_node& element);

  private:
    std::vector<std::shared_ptr<LayoutPlaceholder>> _layouts;
};

}  // namespace tarsel
