/*
 * Sizes a container from its children, either through a layout object or, without one, from where
 * the children already stand. A change of the layout, its properties or the children only
 * invalidates the group; draw() then does the work. The background skin is a child as well, but it
 * is kept out of the items so that it does not affect the measured size.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Callback.h"

#include <algorithm>

namespace tarsel {

LayoutGroup::LayoutGroup() {
    // Children added later make the group lay out again. Set up here rather than in initialize() so
    // subclasses that override it keep it.
    addEventListener(Event::ADDED, [this](Event& e) {
        auto* t = dynamic_cast<DisplayObject*>(e.target());
        // Only direct children count; an event from deeper down has a target with another parent.
        if (t && t->parent() == this) invalidate(Invalidation::LAYOUT);
    });
}

LayoutGroup::~LayoutGroup() {
    // A shared layout would otherwise keep a listener for a group that is gone.
    if (_layout) _layout->removeEventListener(_layoutSub);
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout) {
    if (!claim(&_layout) || layout == _layout) return;
    // _layoutSub holds one subscription, so the old layout must be released before the new one
    // overwrites it.
    if (_layout) _layout->removeEventListener(_layoutSub);
    _layout = std::move(layout);
    // The layout may be shared and outlive the group.
    if (_layout) {
        _layoutSub = _layout->addEventListener(
            Event::CHANGE,
            weakLambda(self<Control>(), [](Control& c, Event&) { c.invalidate(Invalidation::LAYOUT); }));
    }
    invalidate(Invalidation::LAYOUT);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    setBackgroundChild(_background, std::move(skin));
}

std::vector<std::shared_ptr<DisplayObject>> LayoutGroup::items() const {
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (auto& c : children())
        if (c != _background) out.push_back(c);
    return out;
}

void LayoutGroup::draw() {
    std::vector<DisplayObject*> list;
    list.reserve(children().size());
    for (auto& c : children())
        if (c != _background) list.push_back(c.get());
    double w = 0, h = 0;
    if (_layout) {
        ViewPortBounds b;
        b.explicitWidth = explicitWidth();
        b.explicitHeight = explicitHeight();
        b.minWidth = minWidth(), b.minHeight = minHeight();
        b.maxWidth = maxWidth(), b.maxHeight = maxHeight();
        LayoutBoundsResult r = _layout->layout(list, b);
        w = r.viewPortWidth, h = r.viewPortHeight;
    } else {
        for (auto* c : list) {
            if (auto* ctl = dynamic_cast<Control*>(c)) ctl->validate();
            // The size reaches from the origin to the furthest edge: a child at x 30 with a width
            // of 50 gives 80. Children wholly at negative positions add nothing, as w and h start
            // at 0.
            w = std::max(w, c->x() + c->width());
            h = std::max(h, c->y() + c->height());
        }
    }
    saveMeasurements(w, h);
    fitBackgroundChild(_background);
}

}  // namespace tarsel
