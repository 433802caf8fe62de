// Order of the placeholders of a subset: sort order, then x. The article screen adds views in this
// order, so later placeholders draw over earlier ones.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "layout/model/LayoutPlaceholder.h"

namespace tarsel {

class LayoutPlaceholderComparator {
  public:
    static constexpr const char* ORDER_ASC = "asc";
    static constexpr const char* ORDER_DESC = "desc";

    // Any word but "asc" runs both keys descending.
    explicit LayoutPlaceholderComparator(std::string order = ORDER_ASC) : _order(std::move(order)) {}

    // -1, 0 or 1; equal in both keys compares equal.
    int32_t compare(const LayoutPlaceholder& item1, const LayoutPlaceholder& item2) const;

  private:
    std::string _order;
};

}  // namespace tarsel
