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

// One layout written once for both directions: "main" runs along the axis, "cross" across it.
struct AxisView {
    bool vertical;

    double main(DisplayObject* o) const { return vertical ? o->height() : o->width(); }
    double cross(DisplayObject* o) const { return vertical ? o->width() : o->height(); }
    void setMain(DisplayObject* o, double v) const { vertical ? o->setHeight(v) : o->setWidth(v); }
    void setCross(DisplayObject* o, double v) const { vertical ? o->setWidth(v) : o->setHeight(v); }
    double percentMain(DisplayObject* o) const {
        auto* p = percentOf(o);
        return p ? (vertical ? p->percentHeight : p->percentWidth) : NAN;
    }
    double percentCross(DisplayObject* o) const {
        auto* p = percentOf(o);
        return p ? (vertical ? p->percentWidth : p->percentHeight) : NAN;
    }
    void place(DisplayObject* o, const ViewPortBounds& b, double mainPos, double crossPos) const {
        o->setX(b.x + (vertical ? crossPos : mainPos));
        o->setY(b.y + (vertical ? mainPos : crossPos));
    }
};

// The cross size: explicit, or the widest item that does not depend on it; percentages and JUSTIFY size
// the items across. Gives the view's cross size (paddings included).
// FIXME: without an explicit size a justified item keeps its stretched size as its own, so the column
// does not narrow when its widest item does.
double sizeAcross(const std::vector<DisplayObject*>& items, const AxisView& axis, const ViewPortBounds& b,
                  double explicitCross, double padCross, bool justify) {
    double naturalCross = 0;
    bool measuredCross = false;
    for (auto* o : items) {
        Layout::validateItem(o);
        if (std::isnan(axis.percentCross(o))) {
            naturalCross = std::max(naturalCross, axis.cross(o));
            measuredCross = true;
        }
    }
    const double viewCross =
        Layout::resolve(explicitCross, naturalCross + padCross, axis.vertical ? b.minWidth : b.minHeight,
                        axis.vertical ? b.maxWidth : b.maxHeight);
    const double innerCross = std::max(0.0, viewCross - padCross);
    // A percentage of an unknown size would only collapse the item.
    const bool crossKnown = !std::isnan(explicitCross) || measuredCross;
    for (auto* o : items) {
        const double pc = axis.percentCross(o);
        if (!std::isnan(pc) && crossKnown) {
            axis.setCross(o, innerCross * std::clamp(pc, 0.0, 100.0) / 100);
            Layout::validateItem(o);
        } else if (std::isnan(pc) && justify) {
            axis.setCross(o, innerCross);
            Layout::validateItem(o);
        }
    }
    return viewCross;
}

// Main-axis percentages share what the fixed items and gaps leave of an explicit size.
void shareAlong(const std::vector<DisplayObject*>& items, const AxisView& axis, double explicitMain,
                double padMain, double gap) {
    double fixed = 0, percentTotal = 0;
    for (auto* o : items) {
        const double pm = axis.percentMain(o);
        if (std::isnan(pm))
            fixed += axis.main(o);
        else
            percentTotal += std::max(0.0, pm);
    }
    if (std::isnan(explicitMain) || percentTotal <= 0) return;
    const double gaps = items.size() > 1 ? gap * double(items.size() - 1) : 0;
    const double free = std::max(0.0, explicitMain - padMain - gaps - fixed);
    const double scale = percentTotal > 100 ? 100 / percentTotal : 1;
    for (auto* o : items) {
        const double pm = axis.percentMain(o);
        if (!std::isnan(pm)) {
            axis.setMain(o, free * std::max(0.0, pm) * scale / 100);
            Layout::validateItem(o);
        }
    }
}

}  // namespace

LayoutBoundsResult LinearLayout::layout(const std::vector<DisplayObject*>& all, const ViewPortBounds& b) {
    std::vector<DisplayObject*> items;
    items.reserve(all.size());
    for (auto* i : all)
        if (i && i->visible()) items.push_back(i);
    const bool vertical = _axis == Axis::VERTICAL;
    const AxisView axis{vertical};
    const double padMainStart = vertical ? _paddingTop : _paddingLeft;
    const double padMain = vertical ? _paddingTop + _paddingBottom : _paddingLeft + _paddingRight;
    const double padCrossStart = vertical ? _paddingLeft : _paddingTop;
    const double padCross = vertical ? _paddingLeft + _paddingRight : _paddingTop + _paddingBottom;
    const double explicitMain = vertical ? b.explicitHeight : b.explicitWidth;
    const double explicitCross = vertical ? b.explicitWidth : b.explicitHeight;
    const bool justify = vertical ? _hAlign == HorizontalAlign::JUSTIFY : _vAlign == VerticalAlign::JUSTIFY;
    const bool crossCenter = vertical ? _hAlign == HorizontalAlign::CENTER : _vAlign == VerticalAlign::MIDDLE;
    const bool crossEnd = vertical ? _hAlign == HorizontalAlign::RIGHT : _vAlign == VerticalAlign::BOTTOM;
    const bool mainCenter = vertical ? _vAlign == VerticalAlign::MIDDLE : _hAlign == HorizontalAlign::CENTER;
    const bool mainEnd = vertical ? _vAlign == VerticalAlign::BOTTOM : _hAlign == HorizontalAlign::RIGHT;

    const double viewCross = sizeAcross(items, axis, b, explicitCross, padCross, justify);
    const double innerCross = std::max(0.0, viewCross - padCross);
    shareAlong(items, axis, explicitMain, padMain, _gap);

    // Placement along the axis, then across it.
    const double gaps = items.size() > 1 ? _gap * double(items.size() - 1) : 0;
    double runMain = gaps, contentCross = 0;
    for (auto* o : items) {
        runMain += axis.main(o);
        contentCross = std::max(contentCross, axis.cross(o));
    }
    const double contentMain = runMain + padMain;
    const double viewMain = resolve(explicitMain, contentMain, vertical ? b.minHeight : b.minWidth,
                                    vertical ? b.maxHeight : b.maxWidth);
    double pos = padMainStart;
    const double slack = viewMain - contentMain;
    if (slack > 0 && mainCenter) pos += slack / 2;
    if (slack > 0 && mainEnd) pos += slack;
    for (auto* o : items) {
        double off = 0;
        if (crossCenter) off = (innerCross - axis.cross(o)) / 2;
        if (crossEnd) off = innerCross - axis.cross(o);
        axis.place(o, b, pos, padCrossStart + off);
        pos += axis.main(o) + _gap;
    }
    contentCross += padCross;
    return vertical ? LayoutBoundsResult{contentCross, contentMain, viewCross, viewMain}
                    : LayoutBoundsResult{contentMain, contentCross, viewMain, viewCross};
}

}  // namespace tarsel
