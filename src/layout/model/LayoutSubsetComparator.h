// Order of the subsets of a group: x only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "layout/model/LayoutSubset.h"

namespace tarsel {

class LayoutSubsetComparator {
  public:
    static constexpr const char* ORDER_ASC = "asc";
    static constexpr const char* ORDER_DESC = "desc";

    // Any word but "asc" runs descending.
    explicit LayoutSubsetComparator(std::string order = ORDER_ASC) : _order(std::move(order)) {}

    // -1, 0 or 1; equal x compares equal.
    int32_t compare(const LayoutSubset& item1, const LayoutSubset& item2) const;

  private:
    std::string _order;
};

}  // namespace tarsel
