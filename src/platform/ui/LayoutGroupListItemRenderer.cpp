#include "platform/ui/LayoutGroupListItemRenderer.h"

#include "platform/core/Callback.h"

namespace tarsel {

void LayoutGroupListItemRenderer::setIndex(int index) {
    if (index == _state.index) return;
    _state.index = index;
    invalidate(Invalidation::DATA);
}

void LayoutGroupListItemRenderer::setOwner(List* owner) {
    const bool changed = _state.setOwner(
        owner, weakLambda(self<LayoutGroupListItemRenderer>(),
                          [](LayoutGroupListItemRenderer& r, Event&) { r.onOwnerScrollStart(); }));
    if (changed) invalidate(Invalidation::DATA);
}

void LayoutGroupListItemRenderer::setData(const std::any& data) {
    _state.data = data;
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
