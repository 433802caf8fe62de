/*
 * Owns an ordered list of children, where a higher index is drawn later and hit first. Adding
 * links the child before events go out, while removing sends the events before unlinking, so in
 * both cases they bubble through this container. Listeners may change the tree at any of these
 * points, which is why the code holds shared pointers and checks again after each dispatch.
 * Bounds, hit tests and flattening then walk the same list.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace tarsel {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children outliving the container must not point back at it.
    for (auto& c : _children)
        c->setParent(nullptr);
}

// ---- Children

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
    // The qualified call does not run a subclass's addChildAt.
    return DisplayObjectContainer::addChildAt(std::move(child), numChildren());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (!child || child.get() == this) return child;
    // A container cannot go inside its own subtree.
    if (auto* c = child->asContainer(); c && c->contains(this)) return child;
    if (child->_parent == this) {
        // A child already here is only reordered, without events; addChild thus moves it to the
        // top.
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->_parent) child->_parent->removeChild(child.get());
    // Clamped only after the child has left its old parent, as listeners to that removal may have
    // changed this list.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
    noteChange();
    child->dispatchEventWith(Event::ADDED, true);
    // An ADDED listener may already have taken the child away again, and then it must not hear
    // ADDED_TO_STAGE from here.
    if (stage() && child->_parent == this) {
        if (auto* c = child->asContainer()) {
            c->broadcastEventWith(Event::ADDED_TO_STAGE);
        } else {
            child->dispatchEventWith(Event::ADDED_TO_STAGE);
        }
    }
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return DisplayObjectContainer::removeChildAt(index, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // The copy keeps the child alive through the listeners and the erase, and is what the caller
    // receives.
    Ptr child = _children[size_t(index)];
    // Sent while the child is still linked; after unlinking, the event could not bubble to the
    // ancestors.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage()) {
        if (auto* c = child->asContainer()) {
            c->broadcastEventWith(Event::REMOVED_FROM_STAGE);
        } else {
            child->dispatchEventWith(Event::REMOVED_FROM_STAGE);
        }
    }
    // Listeners may have moved it meanwhile.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If a listener already moved the child elsewhere, its new parent link must not be cleared.
    if (it != _children.end()) {
        _children.erase(it);
        child->setParent(nullptr);
        noteChange();
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    removeChildren(0, -1, dispose);
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    // A negative or too large end means the last child, and the end is inclusive: of five
    // children, (1, 3) removes 3, 2 and 1 and leaves 0 and 4. Going backwards keeps the lower
    // indices valid.
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    for (int i = end; i >= begin && i < numChildren(); --i)
        DisplayObjectContainer::removeChildAt(i, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const {
    // Negative indices count from the end: with three children -1 is the last, and -4 gives
    // nullptr.
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[size_t(index)];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : _children) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) return int(i);
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    // The index is the place after the move: in A B C D, moving A to 2 erases it first and gives B
    // C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    Ptr keep = _children[size_t(old)];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(keep));
    noteChange();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(_children[size_t(ia)], _children[size_t(ib)]);
    noteChange();
}

// Climbs from the object, so an object contains itself, and nullptr gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

// ---- Events

void DisplayObjectContainer::collect(std::vector<std::weak_ptr<DisplayObject>>& out,
                                     const std::string& listenerType) {
    // Parents come before their children. An empty type collects the whole subtree, listeners or
    // not.
    if (listenerType.empty() || hasEventListener(listenerType)) out.push_back(weak_from_this());
    for (const auto& c : _children) {
        if (auto* cc = c->asContainer()) {
            cc->collect(out, listenerType);
        } else if (listenerType.empty() || c->hasEventListener(listenerType)) {
            out.push_back(c);
        }
    }
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
    // The set is fixed first: listeners may change the tree.
    std::vector<std::weak_ptr<DisplayObject>> targets;
    collect(targets, {});
    // A container not held by a shared_ptr leaves only an expired entry in the list, so it is
    // called directly.
    bool selfUnowned = weak_from_this().expired();
    if (selfUnowned) dispatchEventWith(type, false, data);
    for (auto& w : targets) {
        // Objects destroyed by an earlier listener are skipped; those merely removed from the tree
        // still get the event.
        if (auto o = w.lock()) o->dispatchEventWith(type, false, data);
    }
}

void DisplayObjectContainer::broadcastToListeners(const std::string& type) {
    std::vector<std::weak_ptr<DisplayObject>> targets;
    collect(targets, type);
    if (weak_from_this().expired() && hasEventListener(type)) dispatchEventWith(type);
    for (auto& w : targets) {
        if (auto o = w.lock()) o->dispatchEventWith(type);
    }
}

// ---- Geometry

Rectangle DisplayObjectContainer::getBounds(DisplayObject* targetSpace) {
    // Without children there is nothing to unite, and the base gives an empty rectangle at this
    // origin. Invisible children count too, and the clip rectangle does not shrink the result.
    if (_children.empty()) return DisplayObject::getBounds(targetSpace);
    bool first = true;
    Rectangle out;
    for (const auto& c : _children) {
        Rectangle r = c->getBounds(targetSpace);
        out = first ? r : out.united(r);
        first = false;
    }
    return out;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    if (_clipRect && !_clipRect->contains(local.x, local.y)) return nullptr;
    // Backwards, because the last child is drawn on top. The container never returns itself: a
    // point that misses the children gives nullptr.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject* c = it->get();
        Point p = c->transformationMatrix().inverted().transform(local.x, local.y);
        if (DisplayObject* hit = c->hitTest(p)) return hit;
    }
    return nullptr;
}

// Children are disposed but stay in the list, still linked to this container.
void DisplayObjectContainer::dispose() {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it)
        (*it)->dispose();
    DisplayObject::dispose();
}

// ---- Flattening

void DisplayObjectContainer::renderSelf(RenderList& list, const RenderState& state) {
    const RenderState* s = &state;
    RenderState clipped;
    if (_clipRect) {
        clipped = state;
        // The clip rectangle is in local coordinates and the state's clip in stage coordinates, so
        // it is converted before the two meet.
        Rectangle r = state.matrix.transformRect(*_clipRect);
        clipped.clip = state.hasClip ? state.clip.intersection(r) : r;
        clipped.hasClip = true;
        if (clipped.clip.isEmpty()) return;
        // Cut separately from the clip, since the inherited cull rectangle may have been grown for
        // a drop shadow.
        clipped.cull = state.culls ? state.cull.intersection(r) : r;
        clipped.culls = true;
        s = &clipped;
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->render(list, *s);
}

}  // namespace tarsel
