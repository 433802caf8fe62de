/*
 * Lays items out in a row in two passes. The first finds the height of the row from the items that
 * have a height of their own; the second sizes the others from that row and places them all from
 * left to right. The row is shifted as a whole at the end, once its width is known.
 */
#include "platform/ui/HorizontalLayout.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/ui/LayoutData.h"

namespace tarsel {

namespace {

double percentHeightOf(DisplayObject* item) {
    auto* c = dynamic_cast<Control*>(item);
    if (!c) return Control::UNSET;
    auto* p = dynamic_cast<PercentLayoutData*>(c->layoutData().get());
    return p ? p->percentHeight : Control::UNSET;
}

}  // namespace

LayoutBoundsResult HorizontalLayout::layout(const std::vector<DisplayObject*>& items,
                                            const ViewPortBounds& b) {
    double maxItemHeight = 0;
    for (auto* item : items) {
        validateItem(item);
        // Items sized from the row are left out, or their height from an earlier pass would hold
        // the row open.
        if (_vAlign != VerticalAlign::JUSTIFY && std::isnan(percentHeightOf(item)))
            maxItemHeight = std::max(maxItemHeight, item->height());
    }
    double viewHeight =
        resolve(b.explicitHeight, maxItemHeight + _paddingTop + _paddingBottom, b.minHeight, b.maxHeight);
    double rowHeight = std::max(0.0, viewHeight - _paddingTop - _paddingBottom);

    double x = _paddingLeft;
    double contentHeight = maxItemHeight + _paddingTop + _paddingBottom;
    for (auto* item : items) {
        double percent = percentHeightOf(item);
        if (_vAlign == VerticalAlign::JUSTIFY) {
            item->setHeight(rowHeight);
        } else if (!std::isnan(percent)) {
            // With a view height of 100 and paddings of 10 the row is 80, so 50 percent gives 40,
            // and MIDDLE puts the item at y 30.
            item->setHeight(rowHeight * std::clamp(percent, 0.0, 100.0) / 100);
        }
        // A new height can change a control's width, which the next item's x depends on.
        validateItem(item);
        double h = item->height();
        double y = _paddingTop;
        if (_vAlign == VerticalAlign::MIDDLE) y += (rowHeight - h) / 2;
        if (_vAlign == VerticalAlign::BOTTOM) y += rowHeight - h;
        item->setX(b.x + x);
        item->setY(b.y + y);
        x += item->width() + _gap;
        contentHeight = std::max(contentHeight, h + _paddingTop + _paddingBottom);
    }
    // The loop adds a gap after the last item too; an empty row has none to take back.
    if (!items.empty()) x -= _gap;
    double contentWidth = x + _paddingRight;
    double viewWidth = resolve(b.explicitWidth, contentWidth, b.minWidth, b.maxWidth);

    if (contentWidth < viewWidth && _hAlign != HorizontalAlign::LEFT && _hAlign != HorizontalAlign::JUSTIFY) {
        double shift = viewWidth - contentWidth;
        if (_hAlign == HorizontalAlign::CENTER) shift /= 2;
        for (auto* item : items)
            item->setX(item->x() + shift);
    }
    return {contentWidth, contentHeight, viewWidth, viewHeight};
}

}  // namespace tarsel
