// The mask of one native text field. Native text lies above the display list, so the viewer's overlays
// cannot cover it; instead each field shows only where its mask is filled. The visible area spans the
// container and follows the overlays: its top edge moves under the top bar, its lower edge up with the
// article selector or a pop-up; further visible rectangles can be opened beside a pop-up's frame.
//
// The mask is built on its first addition to the native stage; until then it ignores position reports.
// Coordinates are native-stage pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/utils/platform/INativeMask.h"
#include "platform/native/NativeShape.h"
#include "platform/native/NativeSprite.h"

namespace tarsel {

class NavigationMask : public NativeSprite, public INativeMask {
  public:
    NavigationMask() = default;

    void updateTopBarMaskPosition(double posX, double posY) override;
    void updateMaskPosition(double posX, double posY) override;
    // A filled rectangle over (0, rect.y) to (rect.width, rect.y + rect.height) in a shape placed at
    // x = rect.x; returns its position in the list of visible rectangles.
    int32_t addVisibleRectangle(const Rectangle& rect) override;
    void removeVisibleRectangles() override;
    // Out of range: only the height is restored.
    void removeVisibleRectangle(int32_t idx) override;
    void dispose() {}

    bool isSetUp() const { return _visibleArea != nullptr; }
    // The visible area in the mask's coordinates (empty before set-up).
    Rectangle visibleArea() const;
    double fullHeight() const { return _fullHeight; }
    int32_t numVisibleRectangles() const { return int32_t(_visibleRectangles.size()); }
    // nullptr out of range.
    std::shared_ptr<NativeShape> visibleRectangleAt(int32_t idx) const;

  protected:
    void enteredStage() override { onAddedToStage(); }
    void leftStage() override { onRemovedFromStage(); }
    void onAddedToStage();
    void onRemovedFromStage() { dispose(); }

  private:
    // The area keeps its x and width; a height below zero would flip the rectangle above its top edge,
    // so it stops at zero.
    void setVisibleArea(double y, double height);

    std::shared_ptr<NativeShape> _visibleArea;
    double _width = 0;
    double _height = 0;
    double _fullHeight = 0;
    std::vector<std::shared_ptr<NativeShape>> _visibleRectangles;
};

}  // namespace tarsel
