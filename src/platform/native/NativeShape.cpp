/*
 * Uses one list of filled rectangles in three ways: drawing, hit-testing and collecting their
 * transformed outlines.
 */
#include "platform/native/NativeShape.h"

namespace tarsel {

NativeDisplayObject* NativeShape::hitTarget(const Point& stagePoint) {
    // Reported to the holder, which makes itself the target.
    if (!visible() || isMask() || !passesClip(stagePoint)) return nullptr;
    return hitSelf(globalToLocal(stagePoint)) ? this : nullptr;
}

void NativeShape::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                             const ClipRegion& clip) {
    // The fill's own alpha is scaled by the one passed in: 0.5 under 0.5 draws at 0.25.
    for (const auto& f : _graphics.fills())
        context.fillRect(matrix, f.rect, f.color, f.alpha * alpha, clip);
}

void NativeShape::collectFillRects(const Matrix& matrix, std::vector<Rectangle>& out) const {
    // Alpha is not looked at, so a fill with alpha 0 is collected too.
    for (const auto& f : _graphics.fills())
        out.push_back(matrix.transformRect(f.rect));
}

}  // namespace tarsel
