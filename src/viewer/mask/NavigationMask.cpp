/*
 * Keeps the shapes that make up a mask: one main area, created when the mask first reaches the
 * stage, and any number of extra rectangles. Overlay positions resize or move the main area and
 * shift the rectangles; removing rectangles gives the main area its full height again.
 */
#include "viewer/mask/NavigationMask.h"

#include <algorithm>

#include "base/utils/platform/StageReference.h"

namespace tarsel {

namespace {

// Only the coverage of a mask counts; the colour is never seen.
constexpr uint32_t FILL_COLOR = 0x000000;

}  // namespace

void NavigationMask::onAddedToStage() {
    // Being added to the stage again keeps the existing area and the sizes measured the first
    // time.
    if (_visibleArea) return;
    _visibleArea = std::make_shared<NativeShape>();
    _width = StageReference::containerWidth();
    _fullHeight = StageReference::containerHeight();
    // Under the visible rectangles, which may already have been added.
    addChildAt(_visibleArea, 0);
    setVisibleArea(0, _fullHeight);
}

// Needs _visibleArea, which callers check first. A negative height becomes 0.
void NavigationMask::setVisibleArea(double y, double height) {
    _height = std::max(0.0, height);
    _visibleArea->setY(y);
    _visibleArea->graphics().clear();
    _visibleArea->graphics().fillRect(0, 0, _width, _height, FILL_COLOR);
}

Rectangle NavigationMask::visibleArea() const {
    if (!_visibleArea) return {};
    return Rectangle{_visibleArea->x(), _visibleArea->y(), _width, _height};
}

void NavigationMask::updateTopBarMaskPosition(double /*posX*/, double posY) {
    if (!_visibleArea) return;
    // With a full height of 1000 and posY 50, the area starts at 50 and is 800 high, ending at
    // 850.
    setVisibleArea(posY, _fullHeight - 4 * posY);
}

void NavigationMask::updateMaskPosition(double /*posX*/, double posY) {
    if (!_visibleArea) return;
    const double d = StageReference::containerHeight() - posY;
    // With both heights 1000, a scale of 1 and posY 700, d is 300 and the height 800. At or below
    // the container's bottom edge, the full height applies.
    const double height = d > 0 ? _fullHeight - d + 100 * StageReference::appScale : _fullHeight;
    setVisibleArea(_visibleArea->y(), height);
    for (auto& shape : _visibleRectangles)
        shape->setY(posY);
}

int32_t NavigationMask::addVisibleRectangle(const Rectangle& rect) {
    auto shape = std::make_shared<NativeShape>();
    // rect.y is drawn inside the shape, leaving the shape's own y free as the offset set by
    // updateMaskPosition: rect.y 30 with posY 700 shows at 730.
    shape->graphics().fillRect(0, rect.y, rect.width, rect.height, FILL_COLOR);
    shape->setX(rect.x);
    shape->setY(0);
    addChild(shape);
    _visibleRectangles.push_back(shape);
    return int32_t(_visibleRectangles.size()) - 1;
}

void NavigationMask::removeVisibleRectangles() {
    for (auto& shape : _visibleRectangles)
        removeChild(shape);
    _visibleRectangles.clear();
    if (_visibleArea) setVisibleArea(_visibleArea->y(), _fullHeight);
}

void NavigationMask::removeVisibleRectangle(int32_t idx) {
    if (idx >= 0 && idx < numVisibleRectangles()) {
        removeChild(_visibleRectangles[size_t(idx)]);
        // Later rectangles move down one index, so indices handed out earlier for them no longer
        // match.
        _visibleRectangles.erase(_visibleRectangles.begin() + idx);
    }
    if (_visibleArea) setVisibleArea(_visibleArea->y(), _fullHeight);
}

std::shared_ptr<NativeShape> NavigationMask::visibleRectangleAt(int32_t idx) const {
    if (idx < 0 || idx >= numVisibleRectangles()) return nullptr;
    return _visibleRectangles[size_t(idx)];
}

}  // namespace tarsel
