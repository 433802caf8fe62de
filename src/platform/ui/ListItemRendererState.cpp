#include "platform/ui/ListItemRendererState.h"

#include "platform/ui/List.h"

namespace tarsel {

List* ListItemRendererState::owner() const {
    return static_cast<List*>(_owner.lock().get());
}

void ListItemRendererState::leaveOwner() {
    if (auto old = _owner.lock()) old->removeEventListener(_ownerSub);
    _owner.reset();
}

void ListItemRendererState::followOwner(List& list, Listener onScrollStart) {
    _owner = list.weak_from_this();
    _ownerSub = list.addEventListener(Scroller::SCROLL_START, std::move(onScrollStart));
}

}  // namespace tarsel
