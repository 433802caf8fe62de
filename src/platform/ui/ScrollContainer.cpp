/*
 * Puts items into a layout view port that the base scroller scrolls. Adding or removing an item
 * invalidates the content's layout and then this control's, so both are measured again.
 */
#include "platform/ui/ScrollContainer.h"

namespace tarsel {

ScrollContainer::ScrollContainer() : _content(std::make_shared<LayoutViewPort>()) {}

void ScrollContainer::initialize() {
    Scroller::initialize();
    // An item added before initialisation has already attached the view port.
    if (!viewPort()) setViewPort(_content);
}

DisplayObjectContainer::Ptr ScrollContainer::addItem(DisplayObjectContainer::Ptr item) {
    return addItemAt(std::move(item), _content->numChildren());
}

DisplayObjectContainer::Ptr ScrollContainer::addItemAt(DisplayObjectContainer::Ptr item, int index) {
    // The view port is attached on first use: shared_from_this is not available in the constructor.
    if (!viewPort()) setViewPort(_content);
    auto added = _content->addChildAt(std::move(item), index);
    _content->invalidateLayout();
    invalidate(Invalidation::LAYOUT);
    return added;
}

DisplayObjectContainer::Ptr ScrollContainer::removeItem(DisplayObject* item, bool dispose) {
    auto removed = _content->removeChild(item, dispose);
    // When nothing was removed the layout still holds, so no new pass is requested.
    if (removed) {
        _content->invalidateLayout();
        invalidate(Invalidation::LAYOUT);
    }
    return removed;
}

}  // namespace tarsel
