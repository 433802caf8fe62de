/*
 * Compares two placeholders by sort order and, on a tie, by x. Descending order swaps the operands
 * up front, so one ascending comparison serves both directions.
 */
#include "layout/model/LayoutPlaceholderComparator.h"

namespace tarsel {

int32_t LayoutPlaceholderComparator::compare(const LayoutPlaceholder& item1,
                                             const LayoutPlaceholder& item2) const {
    const bool asc = _order == ORDER_ASC;
    const LayoutPlaceholder& a = asc ? item1 : item2;
    const LayoutPlaceholder& b = asc ? item2 : item1;
    // Comparing instead of subtracting keeps extreme values from overflowing.
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder ? -1 : 1;
    if (a.posX != b.posX) return a.posX < b.posX ? -1 : 1;
    return 0;
}

}  // namespace tarsel
