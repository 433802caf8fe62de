#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Control.h"

namespace tarsel {

namespace {

const PercentLayoutData* percentOf(DisplayObject& o) {
    auto* c = dynamic_cast<Control*>(&o);
    return c ? dynamic_cast<const PercentLayoutData*>(c->layoutData().get()) : nullptr;
}

void validateItem(DisplayObject& o) {
    if (auto* c = dynamic_cast<Control*>(&o)) c->validate();
}

}  // namespace

Point LinearLayout::layout(const std::vector<std::shared_ptr<DisplayObject>>& all,
                           const LayoutBounds& bounds) {
    std::vector<DisplayObject*> items;
    for (auto& i : all)
        if (i && i->visible()) items.push_back(i.get());
    bool vertical = _axis == Axis::VERTICAL;
    double padMainStart = vertical ? paddingTop : paddingLeft;
    double padMainEnd = vertical ? paddingBottom : paddingRight;
    double padCross = vertical ? paddingLeft + paddingRight : paddingTop + paddingBottom;
    double explicitMain = vertical ? bounds.explicitHeight : bounds.explicitWidth;
    double explicitCross = vertical ? bounds.explicitWidth : bounds.explicitHeight;

    auto mainOf = [&](DisplayObject* o) { return vertical ? o->height() : o->width(); };
    auto crossOf = [&](DisplayObject* o) { return vertical ? o->width() : o->height(); };
    auto setMain = [&](DisplayObject* o, double v) { vertical ? o->setHeight(v) : o->setWidth(v); };
    auto setCross = [&](DisplayObject* o, double v) { vertical ? o->setWidth(v) : o->setHeight(v); };
    auto percentMain = [&](DisplayObject* o) {
        auto* p = percentOf(*o);
        return p ? (vertical ? p->percentHeight : p->percentWidth) : NAN;
    };
    auto percentCross = [&](DisplayObject* o) {
        auto* p = percentOf(*o);
        return p ? (vertical ? p->percentWidth : p->percentHeight) : NAN;
    };

    // Cross-axis percentages and justify need the inner cross size.
    double innerCross = std::isnan(explicitCross) ? NAN : explicitCross - padCross;
    for (auto* o : items) {
        double pc = percentCross(o);
        bool justify =
            vertical ? horizontalAlign == HorizontalAlign::JUSTIFY : verticalAlign == VerticalAlign::JUSTIFY;
        if (!std::isnan(innerCross) && !std::isnan(pc))
            setCross(o, innerCross * std::clamp(pc, 0.0, 100.0) / 100);
        else if (!std::isnan(innerCross) && justify)
            setCross(o, innerCross);
        validateItem(*o);
    }
    // Main-axis percentages share what fixed items leave.
    double fixed = 0, percentTotal = 0;
    for (auto* o : items) {
        double pm = percentMain(o);
        if (std::isnan(pm))
            fixed += mainOf(o);
        else
            percentTotal += std::max(0.0, pm);
    }
    double gaps = items.size() > 1 ? gap * (items.size() - 1) : 0;
    if (!std::isnan(explicitMain) && percentTotal > 0) {
        double free = std::max(0.0, explicitMain - padMainStart - padMainEnd - gaps - fixed);
        double scale = percentTotal > 100 ? 100 / percentTotal : 1;
        for (auto* o : items) {
            double pm = percentMain(o);
            if (!std::isnan(pm)) {
                setMain(o, free * std::max(0.0, pm) * scale / 100);
                validateItem(*o);
            }
        }
    }
    double contentMain = 0, contentCross = 0;
    for (auto* o : items) {
        contentMain += mainOf(o);
        contentCross = std::max(contentCross, crossOf(o));
    }
    contentMain += gaps;
    double totalMain = std::isnan(explicitMain) ? contentMain + padMainStart + padMainEnd : explicitMain;
    double totalCross = std::isnan(explicitCross) ? contentCross + padCross : explicitCross;
    double availCross = totalCross - padCross;

    // Main-axis alignment of the whole run.
    double pos = padMainStart;
    double slack = totalMain - padMainStart - padMainEnd - contentMain;
    bool center =
        vertical ? verticalAlign == VerticalAlign::MIDDLE : horizontalAlign == HorizontalAlign::CENTER;
    bool end = vertical ? verticalAlign == VerticalAlign::BOTTOM : horizontalAlign == HorizontalAlign::RIGHT;
    if (center) pos += slack / 2;
    if (end) pos += slack;
    double crossStart = vertical ? paddingLeft : paddingTop;
    for (auto* o : items) {
        double c = crossOf(o);
        double off = 0;
        bool cCenter =
            vertical ? horizontalAlign == HorizontalAlign::CENTER : verticalAlign == VerticalAlign::MIDDLE;
        bool cEnd =
            vertical ? horizontalAlign == HorizontalAlign::RIGHT : verticalAlign == VerticalAlign::BOTTOM;
        if (cCenter) off = (availCross - c) / 2;
        if (cEnd) off = availCross - c;
        if (vertical) {
            o->setX(crossStart + off);
            o->setY(pos);
        } else {
            o->setX(pos);
            o->setY(crossStart + off);
        }
        pos += mainOf(o) + gap;
    }
    return vertical ? Point{totalCross, totalMain} : Point{totalMain, totalCross};
}

}  // namespace tarsel
