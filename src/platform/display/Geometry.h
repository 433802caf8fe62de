// Plain 2D geometry of the display list: points, rectangles and affine matrices.
#pragma once

#include <algorithm>
#include <cmath>

namespace tarsel {

struct Point {
    double x = 0;
    double y = 0;

    // Exact, with no tolerance; a NaN coordinate makes a point unequal even to itself.
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Sizes are not normalised: a negative width is kept, counts as empty and puts right() to the left
// of x.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Edges count as inside.
    bool contains(double px, double py) const {
        // Two rectangles side by side both contain a point on their common edge, and one of zero
        // width still contains points on its line.
        return px >= x && py >= y && px <= right() && py <= bottom();
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that are apart give zero size at the corner l, t. Ones that merely touch go
        // on to the next line: {0, 0, 10, 10} with {10, 0, 5, 10} gives {10, 0, 0, 10}, which is
        // empty too.
        if (r < l || b < t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // Empty rectangles are not skipped: uniting with {0, 0, 0, 0} stretches the result to the
    // origin.
    Rectangle united(const Rectangle& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(double px, double py) const { return {a * px + c * py + tx, b * px + d * py + ty}; }
    // this then `next`: the result maps a point through this matrix first.
    Matrix then(const Matrix& n) const {
        // Order matters: doubling and then moving by 5 takes x to 2x + 5, while moving first takes
        // it to 2x + 10.
        return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
                n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
    }
    Matrix inverted() const {
        double det = a * d - b * c;
        // A matrix that flattens the plane has no inverse. The result then sends every point to
        // (-tx, -ty), which keeps infinities from the division out of later sums.
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
        // For scale 2 and tx 10 the determinant is 4 and the new tx is -20 / 4 = -5, so 30 maps
        // back to 10.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // Bounding box of a rectangle after the transform.
    Rectangle transformRect(const Rectangle& r) const {
        // All four corners are needed, since after a rotation or a mirroring any of them can be
        // the outermost. A 10 by 10 square turned by 45 degrees gets a box about 14.1 wide.
        Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                      transform(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace tarsel
