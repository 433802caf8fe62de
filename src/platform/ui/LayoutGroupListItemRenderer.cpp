#include "platform/ui/LayoutGroupListItemRenderer.h"

#include "platform/ui/List.h"

namespace tarsel {

LayoutGroupListItemRenderer::~LayoutGroupListItemRenderer() {
    if (auto o = _owner.lock()) o->removeEventListener(_ownerSub);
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
    if (setSelectedMark(selected)) dispatchEventWith(Event::CHANGE);
}

bool LayoutGroupListItemRenderer::setSelectedMark(bool selected) {
    if (selected == _isSelected) return false;
    _isSelected = selected;
    invalidate(Invalidation::STATE);
    return true;
}

void LayoutGroupListItemRenderer::draw() {
    if (isInvalid(Invalidation::DATA)) commitData();
    bool relayout = isInvalid(Invalidation::DATA | Invalidation::SIZE | Invalidation::LAYOUT |
                              Invalidation::SCROLL | Invalidation::STYLES);
    if (relayout) preLayout();
    LayoutGroup::draw();
    if (relayout) postLayout();
}

void LayoutGroupListItemRenderer::dispose() {
    setOwner(nullptr);
    LayoutGroup::dispose();
}

}  // namespace tarsel
