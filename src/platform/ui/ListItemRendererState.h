// What a list writes on each of its item renderers, kept the same way by every renderer base: the item's
// index, the list that owns the renderer (followed weakly, with a subscription to its scroll start), the
// item and the id of the factory that made the renderer. Leaving the owner is part of its destruction.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace tarsel {

class DisplayObject;
class List;

class ListItemRendererState {
  public:
    ListItemRendererState() = default;
    ListItemRendererState(const ListItemRendererState&) = delete;
    ListItemRendererState& operator=(const ListItemRendererState&) = delete;
    ~ListItemRendererState() { leaveOwner(); }

    // The list, or nullptr once detached or gone.
    List* owner() const;
    // Follows `list` (nullptr: none) and runs `onScrollStart` each time it starts scrolling; false when
    // it already was the owner, and then nothing changes.
    template <class F>
    bool setOwner(List* list, F onScrollStart) {
        if (list == owner()) return false;
        leaveOwner();
        if (list) followOwner(*list, std::move(onScrollStart));
        return true;
    }

    int index = -1;
    std::any data;
    std::string factoryID;

  private:
    void leaveOwner();
    void followOwner(List& list, Listener onScrollStart);

    std::weak_ptr<DisplayObject> _owner;
    Subscription _ownerSub;
};

}  // namespace tarsel
