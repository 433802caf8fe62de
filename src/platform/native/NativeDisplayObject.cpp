/*
 * Places native objects, clips them, finds them under the pointer and draws them. Matrices are
 * computed from the stored fields on each call, so setters have nothing to invalidate. Point
 * conversion and clipRegion walk up the parents, while render receives the parents' matrix, alpha
 * and clip from its caller; both build on transformationMatrix. Tree changes go through setParent,
 * which tells the whole subtree when its stage changes.
 */
#include "platform/native/NativeDisplayObject.h"

#include <cmath>
#include <vector>

#include "platform/native/NativeSprite.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

namespace {
constexpr double PI = 3.14159265358979323846;

bool finite(double v) {
    return std::isfinite(v);
}
}  // namespace

// Gives back the use counted in setMask; otherwise the sprite would stay hidden as a mask after
// its last user is gone.
NativeDisplayObject::~NativeDisplayObject() {
    if (_mask) --_mask->_maskUsers;
}

void NativeDisplayObject::setX(double value) {
    if (finite(value)) _x = value;
}

void NativeDisplayObject::setY(double value) {
    if (finite(value)) _y = value;
}

void NativeDisplayObject::setScaleX(double value) {
    if (finite(value)) _scaleX = value;
}

void NativeDisplayObject::setScaleY(double value) {
    if (finite(value)) _scaleY = value;
}

void NativeDisplayObject::setRotation(double degrees) {
    if (!finite(degrees)) return;
    // Brings the angle into -180..180, both ends included: 270 becomes -90 and 540 becomes 180.
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    _rotation = degrees;
}

void NativeDisplayObject::setAlpha(double value) {
    // Clamp would let NaN through, as its comparisons are all false. Infinities do end up at 0 or
    // 1.
    if (std::isnan(value)) return;
    _alpha = std::clamp(value, 0.0, 1.0);
}

void NativeDisplayObject::setMask(std::shared_ptr<NativeSprite> mask) {
    // A mask of itself would clip by its own drawing, which it never draws.
    if (mask.get() == this) return;
    // The old mask is uncounted before the assignment may release it. Setting the same mask again
    // leaves its count unchanged.
    if (_mask) --_mask->_maskUsers;
    _mask = std::move(mask);
    if (_mask) ++_mask->_maskUsers;
}

// ---- Tree

NativeStage* NativeDisplayObject::stage() const {
    // The topmost ancestor answers; the base answer is nullptr, so a detached tree has no stage.
    const NativeDisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return const_cast<NativeDisplayObject*>(o)->asNativeStage();
}

void NativeDisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

// The stage is looked up on both sides of the pointer change, so a move within one stage sends no
// events.
void NativeDisplayObject::setParent(NativeSprite* parent) {
    NativeStage* before = stage();
    _parent = parent;
    NativeStage* after = stage();
    if (before != after) notifyStage(before, after);
}

void NativeDisplayObject::notifyStage(NativeStage* before, NativeStage* after) {
    // The subtree is fixed and kept alive first, so listeners that rearrange it cannot pull it away.
    std::vector<std::shared_ptr<NativeDisplayObject>> nodes;
    std::vector<NativeDisplayObject*> todo{this};
    while (!todo.empty()) {
        NativeDisplayObject* o = todo.back();
        todo.pop_back();
        auto strong = o->weak_from_this().lock();
        // An object no shared pointer owns is skipped along with its subtree.
        if (!strong) continue;
        nodes.push_back(strong);
        if (auto* s = o->asSprite()) {
            // Pushed in reverse because the stack pops the last first: parents come before their
            // children, and children in their own order.
            for (auto it = s->children().rbegin(); it != s->children().rend(); ++it)
                todo.push_back(it->get());
        }
    }
    for (auto& n : nodes) {
        // A direct move between stages makes each node leave and enter before the next node is
        // told. The parent pointer is already the new one when the removal event goes out.
        if (before) {
            n->leftStage();
            n->dispatchEventWith(Event::REMOVED_FROM_STAGE);
        }
        if (after) {
            n->enteredStage();
            n->dispatchEventWith(Event::ADDED_TO_STAGE);
        }
    }
}

// ---- Coordinates

Matrix NativeDisplayObject::transformationMatrix() const {
    // Scale applies first, then rotation, then position.
    double r = _rotation * PI / 180;
    double cs = std::cos(r), sn = std::sin(r);
    Matrix m{cs * _scaleX, sn * _scaleX, -sn * _scaleY, cs * _scaleY, _x, _y};
    if (_scrollRect) {
        // The scroll rectangle's origin is the top-left corner of what shows.
        Matrix shift{1, 0, 0, 1, -_scrollRect->x, -_scrollRect->y};
        // The shift runs before scale and rotation, in the content's own units: with a rectangle
        // at x 30 and the object at x 100, content at 30 shows at 100.
        m = shift.then(m);
    }
    return m;
}

Matrix NativeDisplayObject::concatenatedMatrix() const {
    Matrix m = transformationMatrix();
    // Goes from the nearest parent outward; the order matters because matrices do not commute.
    for (const NativeDisplayObject* p = _parent; p; p = p->_parent)
        m = m.then(p->transformationMatrix());
    return m;
}

Point NativeDisplayObject::localToGlobal(const Point& local) const {
    return concatenatedMatrix().transform(local.x, local.y);
}

Point NativeDisplayObject::globalToLocal(const Point& global) const {
    return concatenatedMatrix().inverted().transform(global.x, global.y);
}

void NativeDisplayObject::collectFillRects(const Matrix&, std::vector<Rectangle>&) const {}

ClipRegion NativeDisplayObject::maskRegion() const {
    std::vector<Rectangle> rects;
    // The mask is placed by its own ancestors, not by the object it clips.
    if (_mask) _mask->collectFillRects(_mask->concatenatedMatrix(), rects);
    return ClipRegion::fromUnion(rects);
}

ClipRegion NativeDisplayObject::clipRegion() const {
    ClipRegion region = ClipRegion::unbounded();
    for (const NativeDisplayObject* o = this; o; o = o->_parent) {
        if (o->_scrollRect) {
            const Rectangle& s = *o->_scrollRect;
            // This matrix includes the scroll shift, so the rectangle lands on the object's
            // origin.
            Matrix m = o->concatenatedMatrix();
            region = region.intersected(m.transformRect(s));
        }
        if (o->_mask) region = region.intersected(o->maskRegion());
    }
    return region;
}

// Tests only this object's own clips; those of its ancestors are not looked at. The scroll
// rectangle is tested in local coordinates, the mask in stage coordinates.
bool NativeDisplayObject::passesClip(const Point& p) const {
    if (_scrollRect) {
        Point local = globalToLocal(p);
        if (!_scrollRect->contains(local.x, local.y)) return false;
    }
    if (_mask && !maskRegion().contains(p.x, p.y)) return false;
    return true;
}

// ---- Pointer

bool NativeDisplayObject::hitSelf(const Point&) {
    return false;
}

NativeDisplayObject* NativeDisplayObject::hitTarget(const Point& stagePoint) {
    if (!_visible || isMask() || !passesClip(stagePoint)) return nullptr;
    if (!_mouseEnabled) return nullptr;
    return hitSelf(globalToLocal(stagePoint)) ? this : nullptr;
}

void NativeDisplayObject::dispatchEvent(Event& event) {
    dispatchBubbling(*this, event);
}

// ---- Drawing

void NativeDisplayObject::render(NativeRenderContext& context, const Matrix& parentMatrix, double parentAlpha,
                                 const ClipRegion& parentClip) {
    // Returning here leaves out the children as well.
    if (!_visible || isMask() || _alpha <= 0 || _scaleX == 0 || _scaleY == 0) return;
    Matrix matrix = transformationMatrix().then(parentMatrix);
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    double alpha = parentAlpha * _alpha;
    ClipRegion clip = parentClip;
    if (_scrollRect) clip = clip.intersected(matrix.transformRect(*_scrollRect));
    // The mask region is in stage coordinates, so `parentMatrix` must lead to the stage for the
    // two to line up.
    if (_mask) clip = clip.intersected(maskRegion());
    if (clip.isEmpty()) return;
    renderSelf(context, matrix, alpha, clip);
    // Children get the narrowed clip and the combined alpha, and come after the object itself, so
    // they lie on top.
    renderChildren(context, matrix, alpha, clip);
}

void NativeDisplayObject::renderSelf(NativeRenderContext&, const Matrix&, double, const ClipRegion&) {}

}  // namespace tarsel
