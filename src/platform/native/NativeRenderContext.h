// How the native stage turns its tree into draw commands appended after the display list's: every
// primitive is cut to the current clip region, a set of disjoint stage rectangles (the union of a mask's
// rectangles, met with scroll rectangles and outer masks), so overlapping mask rectangles never draw
// a pixel twice. Text fields, editors, dialogs and web views draw through the same two calls.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/RenderList.h"

namespace tarsel {

// Unbounded, or exactly the union of `rects()` (pairwise disjoint).
class ClipRegion {
  public:
    static ClipRegion unbounded() { return ClipRegion(); }
    // The union of any rectangles, cut into disjoint bands; empty rectangles are dropped.
    static ClipRegion fromUnion(const std::vector<Rectangle>& rects);

    bool isUnbounded() const { return _unbounded; }
    // Bounded and covering nothing.
    bool isEmpty() const { return !_unbounded && _rects.empty(); }
    const std::vector<Rectangle>& rects() const { return _rects; }
    bool contains(double x, double y) const;

    ClipRegion intersected(const Rectangle& r) const;
    ClipRegion intersected(const ClipRegion& other) const;

  private:
    bool _unbounded = true;
    std::vector<Rectangle> _rects;
};

class NativeRenderContext {
  public:
    explicit NativeRenderContext(RenderList& out) : _out(out) {}

    // A filled rectangle in local coordinates under `matrix` (local to stage) with straight alpha.
    void fillRect(const Matrix& matrix, const Rectangle& local, uint32_t color, double alpha,
                  const ClipRegion& clip);
    // Any quad (vertices in stage coordinates, see RenderList) with or without a texture.
    void drawQuad(const std::array<Vertex, 4>& vertices, const TextureRoot* texture, const ClipRegion& clip,
                  bool smoothing = true);

    RenderList& out() { return _out; }

  private:
    RenderList& _out;
};

}  // namespace tarsel
