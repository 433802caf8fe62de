// A solid rectangle of a local size, with one colour (0xRRGGBB) or a colour and alpha per vertex.
// Vertices: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace tarsel {

class Quad : public DisplayObject {
  public:
    Quad(double width = 1, double height = 1, uint32_t color = 0xFFFFFF);

    // The colour of vertex 0; setting it sets every vertex.
    uint32_t color() const { return _colors[0]; }
    virtual void setColor(uint32_t color);
    uint32_t vertexColor(int vertex) const;
    void setVertexColor(int vertex, uint32_t color);
    double vertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);

    // Vertex positions in local space; a quad starts as (0, 0)..(width, height).
    Point vertexPosition(int vertex) const;
    virtual void setVertexPosition(int vertex, double x, double y);
    // Sets the local size (the vertex positions), leaving the scale as it is.
    virtual void readjustSize(double width, double height);

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& local) override;

  protected:
    void renderSelf(RenderList& list, const RenderState& state) override;
    // Fills positions and colours of a command for vertex i (shared by images).
    void fillVertices(DrawCommand& cmd, const RenderState& state) const;
    Rectangle localRect() const;

    std::array<Point, 4> _positions;
    std::array<uint32_t, 4> _colors;
    std::array<double, 4> _alphas{{1, 1, 1, 1}};
};

}  // namespace tarsel
