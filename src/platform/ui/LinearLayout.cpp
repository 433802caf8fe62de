#include "platform/ui/LinearLayout.h"

#include "platform/display/DisplayObject.h"
#include "platform/ui/Control.h"
#include "platform/ui/LayoutData.h"

namespace tarsel {

namespace {

const PercentLayoutData* percentOf(DisplayObject* o) {
    auto* c = dynamic_cast<Control*>(o);
    return c ? dynamic_cast<const PercentLayoutData*>(c->layoutData().get()) : nullptr;
}

}  // namespace

LayoutBoundsResult LinearLayout::layout(const std::vector<DisplayObject*>& all, const ViewPortBounds& b) {
    std::vector<DisplayObject*> items;
    items.reserve(all.size());
    for (auto* i : all)
        if (i && i->visible()) items.push_back(i);
    const bool vertical = _axis == Axis::VERTICAL;
    const double padMainStart = vertical ? _paddingTop : _paddingLeft;
    const double padMain = vertical ? _paddingTop + _paddingBottom : _paddingLeft + _paddingRight;
    const double padCrossStart = vertical ? _paddingLeft : _paddingTop;
    const double padCross = vertical ? _paddingLeft + _paddingRight : _paddingTop + _paddingBottom;
    const double explicitMain = vertical ? b.explicitHeight : b.explicitWidth;
    const double explicitCross = vertical ? b.explicitWidth : b.explicitHeight;

    auto mainOf = [&](DisplayObject* o) { return vertical ? o->height() : o->width(); };
    auto crossOf = [&](DisplayObject* o) { return vertical ? o->width() : o->height(); };
    auto setMain = [&](DisplayObject* o, double v) { vertical ? o->setHeight(v) : o->setWidth(v); };
    auto setCross = [&](DisplayObject* o, double v) { vertical ? o->setWidth(v) : o->setHeight(v); };
    auto percentMain = [&](DisplayObject* o) {
        auto* p = percentOf(o);
        return p ? (vertical ? p->percentHeight : p->percentWidth) : NAN;
    };
    auto percentCross = [&](DisplayObject* o) {
        auto* p = percentOf(o);
        return p ? (vertical ? p->percentWidth : p->percentHeight) : NAN;
    };
    const bool justify = vertical ? _hAlign == HorizontalAlign::JUSTIFY : _vAlign == VerticalAlign::JUSTIFY;
    const bool crossCenter = vertical ? _hAlign == HorizontalAlign::CENTER : _vAlign == VerticalAlign::MIDDLE;
    const bool crossEnd = vertical ? _hAlign == HorizontalAlign::RIGHT : _vAlign == VerticalAlign::BOTTOM;
    const bool mainCenter = vertical ? _vAlign == VerticalAlign::MIDDLE : _hAlign == HorizontalAlign::CENTER;
    const bool mainEnd = vertical ? _vAlign == VerticalAlign::BOTTOM : _hAlign == HorizontalAlign::RIGHT;

    // The cross size: explicit, or the widest item that does not depend on it.
    double naturalCross = 0;
    bool measuredCross = false;
    for (auto* o : items) {
        validateItem(o);
        if (std::isnan(percentCross(o))) {
            naturalCross = std::max(naturalCross, crossOf(o));
            measuredCross = true;
        }
    }
    const double viewCross =
        resolve(explicitCross, naturalCross + padCross, vertical ? b.minWidth : b.minHeight,
                vertical ? b.maxWidth : b.maxHeight);
    const double innerCross = std::max(0.0, viewCross - padCross);
    // A percentage of an unknown size would only collapse the item.
    const bool crossKnown = !std::isnan(explicitCross) || measuredCross;
    for (auto* o : items) {
        double pc = percentCross(o);
        if (!std::isnan(pc) && crossKnown) {
            setCross(o, innerCross * std::clamp(pc, 0.0, 100.0) / 100);
            validateItem(o);
        } else if (std::isnan(pc) && justify) {
            setCross(o, innerCross);
            validateItem(o);
        }
    }

    // Main-axis percentages share what the fixed items leave.
    double fixed = 0, percentTotal = 0;
    for (auto* o : items) {
        double pm = percentMain(o);
        if (std::isnan(pm))
            fixed += mainOf(o);
        else
            percentTotal += std::max(0.0, pm);
    }
    const double gaps = items.size() > 1 ? _gap * double(items.size() - 1) : 0;
    if (!std::isnan(explicitMain) && percentTotal > 0) {
        double free = std::max(0.0, explicitMain - padMain - gaps - fixed);
        double scale = percentTotal > 100 ? 100 / percentTotal : 1;
        for (auto* o : items) {
            double pm = percentMain(o);
            if (!std::isnan(pm)) {
                setMain(o, free * std::max(0.0, pm) * scale / 100);
                validateItem(o);
            }
        }
    }

    double runMain = gaps, contentCross = 0;
    for (auto* o : items) {
        runMain += mainOf(o);
        contentCross = std::max(contentCross, crossOf(o));
    }
    const double contentMain = runMain + padMain;
    const double viewMain = resolve(explicitMain, contentMain, vertical ? b.minHeight : b.minWidth,
                                    vertical ? b.maxHeight : b.maxWidth);

    double pos = padMainStart;
    double slack = viewMain - contentMain;
    if (slack > 0 && mainCenter) pos += slack / 2;
    if (slack > 0 && mainEnd) pos += slack;
    for (auto* o : items) {
        double off = 0;
        if (crossCenter) off = (innerCross - crossOf(o)) / 2;
        if (crossEnd) off = innerCross - crossOf(o);
        if (vertical) {
            o->setX(b.x + padCrossStart + off);
            o->setY(b.y + pos);
        } else {
            o->setX(b.x + pos);
            o->setY(b.y + padCrossStart + off);
        }
        pos += mainOf(o) + _gap;
    }
    contentCross += padCross;
    return vertical ? LayoutBoundsResult{contentCross, contentMain, viewCross, viewMain}
                    : LayoutBoundsResult{contentMain, contentCross, viewMain, viewCross};
}

}  // namespace tarsel
