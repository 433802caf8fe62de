#include "platform/ui/LayoutViewPort.h"

#include "platform/core/Callback.h"

#include <algorithm>

namespace tarsel {

LayoutViewPort::~LayoutViewPort() {
    if (_layout) _layout->removeEventListener(_layoutSub);
}

void LayoutViewPort::setLayout(std::shared_ptr<Layout> layout) {
    if (layout == _layout) return;
    if (_layout) _layout->removeEventListener(_layoutSub);
    _layout = std::move(layout);
    // The layout may outlive this view port; its listener must not reach a destroyed one.
    if (_layout) {
        _layoutSub = _layout->addEventListener(
            Event::CHANGE, weakLambda(self<LayoutViewPort>(),
                                      [](LayoutViewPort& port, Event&) { port.invalidateLayout(); }));
    }
    invalidate(Invalidation::LAYOUT);
}

void LayoutViewPort::draw() {
    std::vector<DisplayObject*> items;
    items.reserve(children().size());
    for (const auto& c : children())
        items.push_back(c.get());
    if (_layout) {
        ViewPortBounds b;
        b.explicitWidth = visibleWidth();
        b.explicitHeight = visibleHeight();
        LayoutBoundsResult r = _layout->layout(items, b);
        saveContentSize(r.contentWidth, r.contentHeight);
        return;
    }
    double w = 0, h = 0;
    for (auto* item : items) {
        if (auto* c = dynamic_cast<Control*>(item)) c->validate();
        w = std::max(w, item->x() + item->width());
        h = std::max(h, item->y() + item->height());
    }
    saveContentSize(w, h);
}

}  // namespace tarsel
