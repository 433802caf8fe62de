#include "platform/ui/LayoutGroupListItemRenderer.h"

#include <algorithm>

#include "platform/ui/List.h"

namespace tarsel {

LayoutGroupListItemRenderer::~LayoutGroupListItemRenderer() {
    if (auto o = _owner.lock()) o->removeEventListener(_ownerSub);
    if (_layout) _layout->removeEventListener(_layoutSub);
}

void LayoutGroupListItemRenderer::setIndex(int index) {
    if (index == _index) return;
    _index = index;
    invalidate(Invalidation::DATA);
}

List* LayoutGroupListItemRenderer::owner() const {
    return static_cast<List*>(_owner.lock().get());
}

void LayoutGroupListItemRenderer::setOwner(List* owner) {
    if (owner == this->owner()) return;
    if (auto old = _owner.lock()) old->removeEventListener(_ownerSub);
    _owner.reset();
    if (owner) {
        _owner = owner->weak_from_this();
        std::weak_ptr<DisplayObject> weak = weak_from_this();
        _ownerSub = owner->addEventListener(Scroller::SCROLL_START, [weak](Event&) {
            if (auto self = weak.lock())
                static_cast<LayoutGroupListItemRenderer&>(*self).onOwnerScrollStart();
        });
    }
    invalidate(Invalidation::DATA);
}

void LayoutGroupListItemRenderer::setData(const std::any& data) {
    _data = data;
    invalidate(Invalidation::DATA | Invalidation::SIZE);
}

void LayoutGroupListItemRenderer::setIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    invalidate(Invalidation::STATE);
    dispatchEventWith(Event::CHANGE);
}

void LayoutGroupListItemRenderer::setLayout(std::shared_ptr<Layout> layout) {
    if (_layout) _layout->removeEventListener(_layoutSub);
    _layout = std::move(layout);
    if (_layout) {
        std::weak_ptr<DisplayObject> weak = weak_from_this();
        _layoutSub = _layout->addEventListener(Event::CHANGE, [weak](Event&) {
            if (auto self = weak.lock()) static_cast<Control&>(*self).invalidate(Invalidation::LAYOUT);
        });
    }
    invalidate(Invalidation::LAYOUT);
}

void LayoutGroupListItemRenderer::draw() {
    if (isInvalid(Invalidation::DATA)) commitData();
    bool relayout = isInvalid(Invalidation::DATA | Invalidation::SIZE | Invalidation::LAYOUT |
                              Invalidation::SCROLL | Invalidation::STYLES);
    if (relayout) preLayout();
    std::vector<DisplayObject*> items;
    for (const auto& c : children())
        items.push_back(c.get());
    if (_layout) {
        ViewPortBounds b;
        b.explicitWidth = explicitWidth();
        b.explicitHeight = explicitHeight();
        b.minWidth = minWidth(), b.minHeight = minHeight();
        b.maxWidth = maxWidth(), b.maxHeight = maxHeight();
        LayoutBoundsResult r = _layout->layout(items, b);
        saveMeasurements(r.viewPortWidth, r.viewPortHeight);
    } else {
        double w = 0, h = 0;
        for (auto* item : items) {
            if (auto* c = dynamic_cast<Control*>(item)) c->validate();
            w = std::max(w, item->x() + item->width());
            h = std::max(h, item->y() + item->height());
        }
        saveMeasurements(w, h);
    }
    if (relayout) postLayout();
}

void LayoutGroupListItemRenderer::dispose() {
    setOwner(nullptr);
    Control::dispose();
}

}  // namespace tarsel
