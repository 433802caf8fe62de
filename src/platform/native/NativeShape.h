// A native shape: filled rectangles and nothing else. It never is the target of the pointer itself; a tap
// on it goes to the sprite that holds it.
#pragma once

#include "platform/native/NativeDisplayObject.h"
#include "platform/native/NativeGraphics.h"

namespace tarsel {

class NativeShape : public NativeDisplayObject {
  public:
    NativeGraphics& graphics() { return _graphics; }
    const NativeGraphics& graphics() const { return _graphics; }

    NativeDisplayObject* hitTarget(const Point& stagePoint) override;

    void collectFillRects(const Matrix& matrix, std::vector<Rectangle>& out) const override;

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;
    bool hitSelf(const Point& local) override { return _graphics.contains(local.x, local.y); }

  private:
    NativeGraphics _graphics;
};

}  // namespace tarsel
