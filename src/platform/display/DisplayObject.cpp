/*
 * Keeps an object's placement, converts between coordinate spaces and flattens the object into a
 * RenderList. Setters report a change up the parent chain, and it counts only if the chain ends in
 * a stage with nothing hidden on the way. render() derives this object's state from its parent's,
 * handles the filter, and lets drawSelf call renderSelf, through which containers reach render()
 * of their children. Matrices, clips and cull rectangles in that state are in stage coordinates,
 * so commands need no further placing.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"

namespace tarsel {

namespace {
constexpr double PI = 3.141592653589793;

// fmod leaves a value between -2 pi and 2 pi, and one more turn brings it within -pi..pi: 3/2 pi
// becomes -1/2 pi. Infinity and NaN become 0, so they never reach the matrix.
double normalizeAngle(double a) {
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 2 * PI);
    if (a < -PI) a += 2 * PI;
    if (a > PI) a -= 2 * PI;
    return a;
}

// What a shadow is made from, apart from where it lies: the renderer compares the shape itself, so that a
// move alone never makes the shadow again.
uint64_t hashCommands(const RenderList& list, size_t first, size_t count) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(&count, sizeof count);
    for (size_t i = first; i < first + count; ++i) {
        const DrawCommand& c = list.commands[i];
        for (const Vertex& v : c.vertices) {
            // The vertex's x and y are left out on purpose; with them each move would change the
            // hash.
            mix(&v.u, sizeof v.u), mix(&v.v, sizeof v.v);
            // Reads four bytes starting at r, so the colour members must stay adjacent and one
            // byte each.
            mix(&v.r, 4);
        }
        // The texture by id and version: its pixels may change in place, and a freed root's address
        // can come back for another texture.
        uint64_t texture[2] = {c.texture ? c.texture->id() : 0, c.texture ? c.texture->version() : 0};
        mix(texture, sizeof texture);
        mix(&c.blendMode, sizeof c.blendMode);
        mix(&c.colorMatrix, sizeof c.colorMatrix);
        if (c.colorMatrix >= 0) {
            const ColorMatrix& m = list.colorMatrices[size_t(c.colorMatrix)];
            mix(m.data(), sizeof(float) * m.size());
        }
    }
    return h;
}

// Tests the box around the vertices. Touching an edge counts as outside: with r starting at x = 0,
// a quad spanning -10..0 is dropped.
bool outside(const DrawCommand& c, const Rectangle& r) {
    float l = c.vertices[0].x, t = c.vertices[0].y, rr = l, b = t;
    for (const Vertex& v : c.vertices) {
        l = std::min(l, v.x), t = std::min(t, v.y), rr = std::max(rr, v.x), b = std::max(b, v.y);
    }
    return rr <= r.x || b <= r.y || l >= r.right() || t >= r.bottom();
}

// Fully transparent where blending weighs by alpha: such a quad leaves every pixel as it was (a fading
// object whose alpha rounds to nothing, a colour without alpha).
bool transparent(const DrawCommand& c) {
    // A colour matrix can turn alpha 0 into something visible, and other blend modes may change
    // pixels even at alpha 0, so neither case is judged here.
    if (c.colorMatrix >= 0 || (c.blendMode != BlendMode::NORMAL && c.blendMode != BlendMode::ADD))
        return false;
    for (const Vertex& v : c.vertices) {
        if (v.a != 0) return false;
    }
    return true;
}

// Drops the commands from `first` on that cannot change a pixel: wholly outside what can show, or fully
// transparent.
void cullCommands(RenderList& list, size_t first, const RenderState& state) {
    auto begin = list.commands.begin() + long(first);
    // remove_if keeps the order of the remaining commands, which is the drawing order.
    list.commands.erase(std::remove_if(begin, list.commands.end(),
                                       [&](const DrawCommand& c) {
                                           return transparent(c) || (state.culls && outside(c, state.cull));
                                       }),
                        list.commands.end());
}
}  // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// ---- Placement

void DisplayObject::setX(double value) {
    assignDrawn(_x, value);
}
void DisplayObject::setY(double value) {
    assignDrawn(_y, value);
}
void DisplayObject::setPivotX(double value) {
    assignDrawn(_pivotX, value);
}
void DisplayObject::setPivotY(double value) {
    assignDrawn(_pivotY, value);
}
void DisplayObject::setScaleX(double value) {
    assignDrawn(_scaleX, value);
}
void DisplayObject::setScaleY(double value) {
    assignDrawn(_scaleY, value);
}
void DisplayObject::setScale(double value) {
    // Goes through the virtual setters, so a subclass that reacts to either scale also sees this
    // change.
    setScaleX(value);
    setScaleY(value);
}
void DisplayObject::setRotation(double radians) {
    assignDrawn(_rotation, normalizeAngle(radians));
}

// Without a parent this passes nullptr, and the bounds then still include the object's own scale
// and rotation.
double DisplayObject::width() {
    return getBounds(_parent).width;
}

double DisplayObject::height() {
    return getBounds(_parent).height;
}

// Scales by the ratio of wanted to current width: at scaleX 0.5 and width 50, a value of 200 gives
// 0.5 * 200 / 50 = 2. An object whose width is 0 even at a non-zero scale keeps that scale, which
// avoids a division by zero.
void DisplayObject::setWidth(double value) {
    if (!std::isfinite(value)) return;
    if (_scaleX == 0) {
        // A zero scale has no size to scale from; start over from scale 1.
        setScaleX(1);
    }
    double current = width();
    if (current != 0) setScaleX(_scaleX * value / current);
}

void DisplayObject::setHeight(double value) {
    if (!std::isfinite(value)) return;
    if (_scaleY == 0) setScaleY(1);
    double current = height();
    if (current != 0) setScaleY(_scaleY * value / current);
}

void DisplayObject::setAlpha(double value) {
    if (std::isnan(value)) return;
    const double alpha = value < 0 ? 0 : (value > 1 ? 1 : value);
    if (alpha == _alpha) return;
    _alpha = alpha;
    // noteChange() would stop at this object once its alpha is 0, and the change that hides it
    // would go uncounted; so the report starts at the parent.
    noteParentChange();
}

void DisplayObject::setVisible(bool value) {
    if (value == _visible) return;
    _visible = value;
    noteParentChange();
}

// ---- Tree

void DisplayObject::noteChange() {
    for (DisplayObject* o = this; o; o = o->_parent) {
        if (!o->_visible || o->_alpha <= 0) return;
        if (!o->_parent && o->asStage()) DisplayChanges::note();
    }
}

void DisplayObject::noteParentChange() {
    if (_parent)
        _parent->noteChange();
    else if (asStage())
        DisplayChanges::note();
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->_parent)
        o = o->_parent;
    return o;
}

Stage* DisplayObject::stage() {
    return root()->asStage();
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent) {
        // The container may hold the last reference, so this object can be gone when the call
        // returns; no member may be touched after it.
        _parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

// ---- Geometry

Matrix DisplayObject::transformationMatrix() const {
    // The translation is chosen so that the pivot lands on (x, y): with x = 100, pivotX = 10,
    // scaleX = 2 and no rotation, tx is 100 - 20 = 80, and local 10 maps to 80 + 20 = 100.
    double cs = 1, sn = 0;
    if (_rotation != 0) cs = std::cos(_rotation), sn = std::sin(_rotation);
    Matrix m;
    m.a = _scaleX * cs;
    m.b = _scaleX * sn;
    m.c = -_scaleY * sn;
    m.d = _scaleY * cs;
    m.tx = _x - (_pivotX * m.a + _pivotY * m.c);
    m.ty = _y - (_pivotX * m.b + _pivotY * m.d);
    return m;
}

// Where no shortcut applies, both objects are taken up to the space their root is placed in, the
// root's own matrix included, and the target's path is then undone by its inverse. The two must
// share a root for the result to mean anything. A null target needs only the first half.
Matrix DisplayObject::getTransformationMatrix(DisplayObject* targetSpace) {
    if (targetSpace == this) return {};
    if (targetSpace == _parent && _parent) return transformationMatrix();
    Matrix toRoot;
    for (DisplayObject* o = this; o; o = o->_parent)
        toRoot = toRoot.then(o->transformationMatrix());
    if (!targetSpace) return toRoot;
    Matrix targetToRoot;
    for (DisplayObject* o = targetSpace; o; o = o->_parent) {
        targetToRoot = targetToRoot.then(o->transformationMatrix());
    }
    return toRoot.then(targetToRoot.inverted());
}

// An object with no content of its own has an empty rectangle at its origin; subclasses with a
// size override this.
Rectangle DisplayObject::getBounds(DisplayObject* targetSpace) {
    Matrix m = getTransformationMatrix(targetSpace);
    return {m.tx, m.ty, 0, 0};
}

Point DisplayObject::localToGlobal(const Point& local) {
    return getTransformationMatrix(nullptr).transform(local.x, local.y);
}

Point DisplayObject::globalToLocal(const Point& global) {
    return getTransformationMatrix(nullptr).inverted().transform(global.x, global.y);
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!_visible || !_touchable) return nullptr;
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

// ---- Events

void DisplayObject::dispatchEvent(Event& event) {
    dispatchBubbling(*this, event);
}

void DisplayObject::dispose() {
    removeEventListeners();
    if (_filter) _filter->dispose();
    if (_filter) noteChange();
    _filter.reset();
}

// ---- Flattening

void DisplayObject::render(RenderList& list, const RenderState& parentState) {
    // A zero scale on either axis flattens the object to nothing, so its whole subtree is skipped.
    if (!_visible || _alpha <= 0 || _scaleX == 0 || _scaleY == 0) return;
    RenderState state = parentState;
    state.matrix = transformationMatrix().then(parentState.matrix);
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A blend mode of AUTO keeps the
    // parent's instead.
    state.alpha *= _alpha;
    if (_blendMode != BlendMode::AUTO) state.blendMode = _blendMode;
    if (!_filter) {
        drawSelf(list, state);
        return;
    }
    if (auto* cm = _filter->asColorMatrix()) {
        ColorMatrix m = cm->matrix();
        // A matrix inherited from an ancestor is combined with this one, because a command carries
        // a single matrix index.
        if (state.colorMatrix >= 0) m = ColorMatrixFilter::compose(list.colorMatrices[state.colorMatrix], m);
        list.colorMatrices.push_back(m);
        state.colorMatrix = int(list.colorMatrices.size()) - 1;
        drawSelf(list, state);
        return;
    }
    if (auto* shadow = _filter->asDropShadow()) {
        // A caster just outside can still throw its shadow in.
        if (state.culls) {
            // With padding 4 and offsets 3 and -6 the reach is 4 + 6 = 10, so the cull rectangle
            // grows by 10 on each side. The clip is not grown.
            double reach =
                shadow->padding() + std::max(std::fabs(shadow->offsetX()), std::fabs(shadow->offsetY()));
            state.cull = {state.cull.x - reach, state.cull.y - reach, state.cull.width + 2 * reach,
                          state.cull.height + 2 * reach};
        }
        size_t first = list.commands.size();
        // Taken before drawing, because descendants append their own shadows during drawSelf and
        // this one has to go in front of them.
        size_t shadowIndex = list.shadows.size();
        drawSelf(list, state);
        size_t count = list.commands.size() - first;
        // Nothing drawn, or all of it culled, means no shadow; the bounds below need at least one
        // vertex.
        if (count == 0) return;
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (size_t i = first; i < first + count; ++i) {
            for (const Vertex& v : list.commands[i].vertices) {
                l = std::min(l, double(v.x)), t = std::min(t, double(v.y));
                r = std::max(r, double(v.x)), b = std::max(b, double(v.y));
            }
        }
        ShadowPass pass;
        pass.filter = shadow;
        pass.first = first;
        pass.count = count;
        pass.bounds = {l, t, r - l, b - t};
        // These are the clips of the ancestors; a container's own clip rectangle applies only
        // later, inside its renderSelf.
        pass.hasClip = parentState.hasClip;
        pass.clip = parentState.clip;
        // The multiplier is odd, so two filter versions never share a product, and the same shape
        // under a new version gets a new hash.
        pass.hash = hashCommands(list, first, count) ^ (shadow->version() * 0x9E3779B97F4A7C15ull);
        // Outer shadows come before the shadows of their descendants.
        list.shadows.insert(list.shadows.begin() + long(shadowIndex), pass);
        return;
    }
    drawSelf(list, state);
}

// Culling after a container's renderSelf would also erase commands in the range its descendants'
// shadow passes refer to by index, and leave those indices wrong. A leaf is culled before its own
// pass records first and count.
void DisplayObject::drawSelf(RenderList& list, const RenderState& state) {
    size_t first = list.commands.size();
    renderSelf(list, state);
    // Containers leave it to their children: each child is measured by what it drew itself.
    if (!asContainer()) cullCommands(list, first, state);
}

// The reference holds only until the next command is appended. The state's matrix and alpha are
// not stored, so applying them is left to the caller.
DrawCommand& DisplayObject::pushCommand(RenderList& list, const RenderState& state) {
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.hasClip = state.hasClip;
    cmd.clip = state.clip;
    cmd.blendMode = state.blendMode;
    cmd.colorMatrix = state.colorMatrix;
    return cmd;
}

}  // namespace tarsel
