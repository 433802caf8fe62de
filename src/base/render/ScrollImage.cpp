/*
 * Draws a texture through a movable window by giving the quad's four corners new positions and
 * texture coordinates. The scroll and clip setters store their value and then call updateGeometry,
 * which works out the whole quad again from the scroll offsets, the clip rectangle and the texture
 * size. The setters can therefore be called in any order.
 */
#include "base/render/ScrollImage.h"

#include <cmath>

#include "base/utils/ValueConvert.h"

namespace tarsel {

// The clip starts as the full bounds of the image, so nothing is cut off until an edge is moved.
ScrollImage::ScrollImage(std::shared_ptr<Texture> texture) : ClickImage(std::move(texture)) {
    Rectangle local = getBounds(this);
    _clip = {0, 0, local.width, local.height};
}

namespace {
double wrap(double value, double size) {
    // fmod keeps the sign: with size 100, 130 gives 30 and -130 gives -30. A size of 0 would give
    // NaN, so the value then passes unchanged.
    return size > 0 ? std::fmod(value, size) : value;
}
}  // namespace

int32_t ScrollImage::scrollX() const {
    return numberToInt(_scrollX);
}

void ScrollImage::setScrollX(int32_t value) {
    _scrollX = wrap(value, texture() ? texture()->width() : 0);
    updateGeometry();
}

int32_t ScrollImage::scrollY() const {
    return numberToInt(_scrollY);
}

void ScrollImage::setScrollY(int32_t value) {
    _scrollY = wrap(value, texture() ? texture()->height() : 0);
    updateGeometry();
}

void ScrollImage::setClipMaskLeft(double value) {
    // Read before x changes, because right() depends on it: moving left from 0 to 20 on a width of
    // 100 leaves a width of 80.
    double right = _clip.right();
    _clip.x = value;
    _clip.width = right - value;
    updateGeometry();
}

void ScrollImage::setClipMaskTop(double value) {
    double bottom = _clip.bottom();
    _clip.y = value;
    _clip.height = bottom - value;
    updateGeometry();
}

void ScrollImage::setClipMaskRight(double value) {
    // Not clamped: a value left of _clip.x gives a negative width.
    _clip.width = value - _clip.x;
    updateGeometry();
}

void ScrollImage::setClipMaskBottom(double value) {
    _clip.height = value - _clip.y;
    updateGeometry();
}

void ScrollImage::updateGeometry() {
    double tw = texture() ? texture()->width() : 0;
    double th = texture() ? texture()->height() : 0;
    double du = tw > 0 ? 1 / tw : 0;
    double dv = th > 0 ? 1 / th : 0;
    double l = _clip.left(), t = _clip.top(), r = _clip.right(), b = _clip.bottom();
    setVertexPosition(0, l, t);
    setVertexPosition(1, r, t);
    setVertexPosition(2, l, b);
    setVertexPosition(3, r, b);
    // Clip edges are in pixels, texture coordinates in fractions: with a texture 200 wide, scroll
    // 50 and a clip from 0 to 100, u runs from 0.25 to 0.75. The corner order must match the
    // positions above.
    setTexCoords(0, (_scrollX + l) * du, (_scrollY + t) * dv);
    setTexCoords(1, (_scrollX + r) * du, (_scrollY + t) * dv);
    setTexCoords(2, (_scrollX + l) * du, (_scrollY + b) * dv);
    setTexCoords(3, (_scrollX + r) * du, (_scrollY + b) * dv);
}

void ScrollImage::dispose() {
    ClickImage::dispose();
    _clip = {};
}

}  // namespace tarsel
