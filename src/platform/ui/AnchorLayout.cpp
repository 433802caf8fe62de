/*
 * Sizes and positions items against a view in two passes. The first validates the items and
 * collects their extent, which `resolve` turns into the view's size; the second runs `place` once
 * per axis for each anchored item and writes the result back. Anchors are relative to the view, so
 * the bounds' origin is subtracted on reading and added on writing.
 */
#include "platform/ui/AnchorLayout.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/ui/LayoutData.h"

namespace tarsel {

namespace {

const AnchorLayoutData* anchorsOf(DisplayObject* item) {
    auto* c = dynamic_cast<Control*>(item);
    return c ? dynamic_cast<AnchorLayoutData*>(c->layoutData().get()) : nullptr;
}

// One axis: the size when the anchors fix it, then the position.
void place(double view, double low, double high, double center, double percent, double& pos, double size,
           bool& sized, double& newSize) {
    // NaN marks an unset anchor. Two edges win over a percentage: a view of 200 with low 10 and
    // high 30 gives size 160, at least 0 when the edges overlap.
    sized = false;
    if (!std::isnan(low) && !std::isnan(high)) {
        sized = true, newSize = std::max(0.0, view - low - high);
    } else if (!std::isnan(percent)) {
        sized = true, newSize = view * std::clamp(percent, 0.0, 100.0) / 100;
    }
    double s = sized ? newSize : size;
    // The low edge wins over the high one, and that over the centre; with none set `pos` keeps the
    // value the caller passed in.
    if (!std::isnan(low)) {
        pos = low;
    } else if (!std::isnan(high)) {
        pos = view - high - s;
    } else if (!std::isnan(center)) {
        pos = (view - s) / 2 + center;
    }
}

}  // namespace

LayoutBoundsResult AnchorLayout::layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& b) {
    // Unanchored extent first: it is what an unmeasured view grows to.
    double extentW = 0, extentH = 0;
    for (auto* item : items) {
        validateItem(item);
        const auto* a = anchorsOf(item);
        double w = item->width(), h = item->height();
        double left = a && !std::isnan(a->left) ? a->left : (a ? 0 : item->x() - b.x);
        double top = a && !std::isnan(a->top) ? a->top : (a ? 0 : item->y() - b.y);
        // Margins count towards the extent: left 10, width 50 and right 20 ask for a view 80 wide.
        extentW = std::max(extentW, left + w + (a && !std::isnan(a->right) ? a->right : 0));
        extentH = std::max(extentH, top + h + (a && !std::isnan(a->bottom) ? a->bottom : 0));
    }
    double viewW = resolve(b.explicitWidth, extentW, b.minWidth, b.maxWidth);
    double viewH = resolve(b.explicitHeight, extentH, b.minHeight, b.maxHeight);

    double contentW = viewW, contentH = viewH;
    for (auto* item : items) {
        const auto* a = anchorsOf(item);
        if (!a) {
            contentW = std::max(contentW, item->x() - b.x + item->width());
            contentH = std::max(contentH, item->y() - b.y + item->height());
            continue;
        }
        double x = item->x() - b.x, y = item->y() - b.y, w = 0, h = 0;
        bool sizedW = false, sizedH = false;
        place(viewW, a->left, a->right, a->horizontalCenter, a->percentWidth, x, item->width(), sizedW, w);
        place(viewH, a->top, a->bottom, a->verticalCenter, a->percentHeight, y, item->height(), sizedH, h);
        if (sizedW) item->setWidth(w);
        if (sizedH) item->setHeight(h);
        // The new size may have invalidated the item, so it is validated again before the content
        // extent reads its size.
        validateItem(item);
        item->setX(b.x + x);
        item->setY(b.y + y);
        contentW = std::max(contentW, x + item->width());
        contentH = std::max(contentH, y + item->height());
    }
    return {contentW, contentH, viewW, viewH};
}

}  // namespace tarsel
