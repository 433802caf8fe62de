/*
 * Keeps an ordered list of children in step with their parent links, and passes pointer tests,
 * drawing and rectangle collection down through it. The sprite shares ownership of its children,
 * while a child's _parent is a link back that has to be set or cleared whenever a child enters or
 * leaves the list. Drawing walks the list forwards and hit-testing walks it backwards, so the
 * child drawn last is asked first.
 */
#include "platform/native/NativeSprite.h"

#include <algorithm>

#include "platform/native/NativeShape.h"

namespace tarsel {

NativeSprite::~NativeSprite() {
    // Children outliving the sprite must not point back at it.
    for (auto& c : _children)
        c->_parent = nullptr;
}

// ---- Children

void NativeSprite::addChild(const std::shared_ptr<NativeDisplayObject>& child) {
    addChildAt(child, numChildren());
}

void NativeSprite::addChildAt(const std::shared_ptr<NativeDisplayObject>& child, int index) {
    if (!child || child.get() == this) return;
    // Taking in one's own ancestor would close a loop, and the parent walk in contains might then
    // never end.
    if (auto* s = child->asSprite(); s && s->contains(this)) return;
    if (child->_parent == this) {
        // Only the order changes here, so the parent link is left alone.
        setChildIndex(child, index);
        return;
    }
    auto keep = child;  // the old parent may hold the last reference
    if (child->_parent) child->_parent->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
}

void NativeSprite::setChildIndex(const std::shared_ptr<NativeDisplayObject>& child, int index) {
    int current = getChildIndex(child.get());
    if (current < 0) return;
    auto keep = _children[size_t(current)];
    _children.erase(_children.begin() + current);
    // The range is taken after the erase, so index is the final position: in A, B, C, moving A to
    // 3 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, keep);
}

bool NativeSprite::removeChild(const std::shared_ptr<NativeDisplayObject>& child) {
    return removeChild(child.get());
}

bool NativeSprite::removeChild(NativeDisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return false;
    detach(size_t(index));
    return true;
}

std::shared_ptr<NativeDisplayObject> NativeSprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    auto child = _children[size_t(index)];
    detach(size_t(index));
    return child;
}

void NativeSprite::removeChildren() {
    // Taken from the end, so no later child has to shift; the size is read again each round.
    while (!_children.empty())
        detach(_children.size() - 1);
}

void NativeSprite::detach(size_t index) {
    // This reference keeps the child alive after the erase, which may have dropped the last other
    // one.
    auto child = _children[index];
    _children.erase(_children.begin() + long(index));
    child->setParent(nullptr);
}

std::shared_ptr<NativeDisplayObject> NativeSprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[size_t(index)];
}

int NativeSprite::getChildIndex(const NativeDisplayObject* child) const {
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) return int(i);
    }
    return -1;
}

bool NativeSprite::contains(const NativeDisplayObject* object) const {
    for (const NativeDisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

// ---- Pointer

NativeDisplayObject* NativeSprite::hitTarget(const Point& stagePoint) {
    if (!visible() || isMask() || !passesClip(stagePoint)) return nullptr;
    // A copy: hit tests of subclasses may run code that rearranges the children.
    auto children = _children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        NativeDisplayObject* hit = (*it)->hitTarget(stagePoint);
        if (!hit) continue;
        // A shape is no target of its own, and with mouseChildren off neither is any child.
        bool own = _mouseChildren && !dynamic_cast<NativeShape*>(hit);
        if (own) return hit;
        if (mouseEnabled()) return this;
        // Neither is this sprite: it lets the pointer through to what lies below.
    }
    // The sprite's own fills lie under its children, so they are tested last.
    if (mouseEnabled() && hitSelf(globalToLocal(stagePoint))) return this;
    return nullptr;
}

// ---- Drawing

void NativeSprite::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                              const ClipRegion& clip) {
    for (const auto& f : _graphics.fills())
        context.fillRect(matrix, f.rect, f.color, f.alpha * alpha, clip);
}

void NativeSprite::renderChildren(NativeRenderContext& context, const Matrix& matrix, double alpha,
                                  const ClipRegion& clip) {
    // The copy holds a reference to each child and keeps the loop valid if a render call changes
    // _children.
    auto children = _children;
    for (auto& c : children)
        c->render(context, matrix, alpha, clip);
}

// Collects the whole subtree without looking at visibility or alpha.
void NativeSprite::collectFillRects(const Matrix& matrix, std::vector<Rectangle>& out) const {
    for (const auto& f : _graphics.fills())
        out.push_back(matrix.transformRect(f.rect));
    // The child's own transformation is applied first, then the one accumulated above it: without
    // scaling, a child at x 5 in a sprite at x 10 puts a fill at local 0 at 15.
    for (const auto& c : _children)
        c->collectFillRects(c->transformationMatrix().then(matrix), out);
}

}  // namespace tarsel
