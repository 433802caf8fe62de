#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

namespace {
bool validVertex(int v) {
    return v >= 0 && v < 4;
}
}  // namespace

Quad::Quad(double width, double height, uint32_t color) {
    _colors.fill(color & 0xFFFFFF);
    readjustSize(width, height);
}

void Quad::setColor(uint32_t color) {
    std::array<uint32_t, 4> colors;
    colors.fill(color & 0xFFFFFF);
    assignDrawn(_colors, colors);
}

uint32_t Quad::vertexColor(int vertex) const {
    return validVertex(vertex) ? _colors[size_t(vertex)] : 0;
}

void Quad::setVertexColor(int vertex, uint32_t color) {
    if (validVertex(vertex)) assignDrawn(_colors[size_t(vertex)], color & 0xFFFFFF);
}

double Quad::vertexAlpha(int vertex) const {
    return validVertex(vertex) ? _alphas[size_t(vertex)] : 0;
}

void Quad::setVertexAlpha(int vertex, double alpha) {
    if (!validVertex(vertex) || std::isnan(alpha)) return;
    assignDrawn(_alphas[size_t(vertex)], std::clamp(alpha, 0.0, 1.0));
}

Point Quad::vertexPosition(int vertex) const {
    return validVertex(vertex) ? _positions[size_t(vertex)] : Point{};
}

void Quad::setVertexPosition(int vertex, double x, double y) {
    if (validVertex(vertex)) assignDrawn(_positions[size_t(vertex)], Point{x, y});
}

void Quad::readjustSize(double width, double height) {
    if (!std::isfinite(width) || width < 0) width = 0;
    if (!std::isfinite(height) || height < 0) height = 0;
    assignDrawn(_positions, std::array<Point, 4>{{{0, 0}, {width, 0}, {0, height}, {width, height}}});
}

Rectangle Quad::localRect() const {
    double l = _positions[0].x, t = _positions[0].y, r = l, b = t;
    for (const Point& p : _positions) {
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

Rectangle Quad::getBounds(DisplayObject* targetSpace) {
    Matrix m = getTransformationMatrix(targetSpace);
    if (m.b == 0 && m.c == 0) return m.transformRect(localRect());
    // Rotated: the box of the transformed vertices is tighter than that of the transformed box.
    Point p = m.transform(_positions[0].x, _positions[0].y);
    double l = p.x, t = p.y, r = p.x, b = p.y;
    for (const Point& v : _positions) {
        Point q = m.transform(v.x, v.y);
        l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

DisplayObject* Quad::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return localRect().contains(local.x, local.y) ? this : nullptr;
}

void Quad::fillVertices(DrawCommand& cmd, const RenderState& state) const {
    const Matrix& m = state.matrix;
    for (size_t i = 0; i < 4; ++i) {
        Vertex& v = cmd.vertices[i];
        Point p = m.transform(_positions[i].x, _positions[i].y);
        v.x = float(p.x);
        v.y = float(p.y);
        uint32_t c = _colors[i];
        v.r = uint8_t(c >> 16);
        v.g = uint8_t(c >> 8);
        v.b = uint8_t(c);
        v.a = uint8_t(std::lround(std::clamp(_alphas[i] * state.alpha, 0.0, 1.0) * 255));
    }
}

void Quad::renderSelf(RenderList& list, const RenderState& state) {
    DrawCommand& cmd = pushCommand(list, state);
    fillVertices(cmd, state);
}

}  // namespace tarsel
