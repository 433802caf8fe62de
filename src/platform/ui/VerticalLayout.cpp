/*
 * Stacks items in one column by measuring first and placing second. The first pass finds the
 * widest item that has a width of its own, which settles the view and column widths. The second
 * pass sizes items against that column, validates them again and stacks them downwards. When the
 * column ends up shorter than the view, a last pass shifts it as a whole.
 */
#include "platform/ui/VerticalLayout.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/ui/LayoutData.h"

namespace tarsel {

namespace {

// NaN means the item has no percent width: it is not a Control, or its layout data is absent or of
// another type.
double percentWidthOf(DisplayObject* item) {
    auto* c = dynamic_cast<Control*>(item);
    if (!c) return Control::UNSET;
    auto* p = dynamic_cast<PercentLayoutData*>(c->layoutData().get());
    return p ? p->percentWidth : Control::UNSET;
}

}  // namespace

LayoutBoundsResult VerticalLayout::layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& b) {
    double maxItemWidth = 0;
    for (auto* item : items) {
        validateItem(item);
        // Justified and percent items take their width from the column, so counting them here
        // would make the column depend on itself.
        if (_hAlign != HorizontalAlign::JUSTIFY && std::isnan(percentWidthOf(item)))
            maxItemWidth = std::max(maxItemWidth, item->width());
    }
    double viewWidth =
        resolve(b.explicitWidth, maxItemWidth + _paddingLeft + _paddingRight, b.minWidth, b.maxWidth);
    double columnWidth = std::max(0.0, viewWidth - _paddingLeft - _paddingRight);

    double y = _paddingTop;
    double contentWidth = maxItemWidth + _paddingLeft + _paddingRight;
    for (auto* item : items) {
        double percent = percentWidthOf(item);
        if (_hAlign == HorizontalAlign::JUSTIFY) {
            item->setWidth(columnWidth);
        } else if (!std::isnan(percent)) {
            // Percentages outside 0 to 100 are clamped. In a column 280 wide, 50 gives 140 and 150
            // gives 280.
            item->setWidth(columnWidth * std::clamp(percent, 0.0, 100.0) / 100);
        }
        // A new width can change the height, as with wrapped text, so the item is validated again
        // before its height moves the next one down.
        validateItem(item);
        double w = item->width();
        double x = _paddingLeft;
        if (_hAlign == HorizontalAlign::CENTER) x += (columnWidth - w) / 2;
        if (_hAlign == HorizontalAlign::RIGHT) x += columnWidth - w;
        item->setX(b.x + x);
        item->setY(b.y + y);
        y += item->height() + _gap;
        contentWidth = std::max(contentWidth, w + _paddingLeft + _paddingRight);
    }
    // Takes back the gap added after the last item. Top padding 10, heights 20 and 30 and a gap of
    // 5 bring y to 70, and the column ends at 65.
    if (!items.empty()) y -= _gap;
    double contentHeight = y + _paddingBottom;
    double viewHeight = resolve(b.explicitHeight, contentHeight, b.minHeight, b.maxHeight);

    // A column taller than the view is not shifted, so its start stays reachable at the top. With
    // a view of 200 and content of 120, BOTTOM shifts by 80 and MIDDLE by 40; JUSTIFY acts as TOP.
    if (contentHeight < viewHeight && _vAlign != VerticalAlign::TOP && _vAlign != VerticalAlign::JUSTIFY) {
        double shift = viewHeight - contentHeight;
        if (_vAlign == VerticalAlign::MIDDLE) shift /= 2;
        for (auto* item : items)
            item->setY(item->y() + shift);
    }
    return {contentWidth, contentHeight, viewWidth, viewHeight};
}

}  // namespace tarsel
