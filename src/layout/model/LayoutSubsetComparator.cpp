/*
 * Compares two subsets by x, swapping the values for descending order; comparing instead of
 * subtracting avoids overflow.
 */
#include "layout/model/LayoutSubsetComparator.h"

namespace tarsel {

int32_t LayoutSubsetComparator::compare(const LayoutSubset& item1, const LayoutSubset& item2) const {
    const bool asc = _order == ORDER_ASC;
    const int32_t a = asc ? item1.posX : item2.posX;
    const int32_t b = asc ? item2.posX : item1.posX;
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace tarsel
