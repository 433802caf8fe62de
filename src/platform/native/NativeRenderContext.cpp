/*
 * Turns rectangles and quads into draw commands and limits them to a clip region. A region is
 * either unbounded or a list of rectangles that do not overlap: fromUnion builds such a list, and
 * both forms of intersected keep it free of overlap. fillRect cuts an axis-aligned rectangle on
 * the spot; a turned or skewed one goes to drawQuad, which leaves the cutting to the clip
 * rectangle stored in each command.
 */
#include "platform/native/NativeRenderContext.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

// ---- ClipRegion

ClipRegion ClipRegion::fromUnion(const std::vector<Rectangle>& rects) {
    ClipRegion region;
    // A new region is unbounded, so the flag has to go even when no rectangle survives the filter:
    // an empty list then hides everything instead of nothing.
    region._unbounded = false;
    std::vector<Rectangle> src;
    std::vector<double> ys;
    for (const auto& r : rects) {
        if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) ||
            !std::isfinite(r.height)) {
            continue;
        }
        src.push_back(r);
        ys.push_back(r.top());
        ys.push_back(r.bottom());
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Horizontal bands between successive edges; in each, the covered x-intervals merged.
    std::vector<std::pair<double, double>> spans;
    // Example: (0,0,10,10) and (5,5,10,10), as x, y, width, height, give the edges 0, 5, 10, 15
    // and the bands (0,0,10,5), (0,5,15,5) and (5,10,10,5).
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        double top = ys[i], bottom = ys[i + 1];
        spans.clear();
        for (const auto& r : src) {
            // Every top and bottom is an edge in ys, so a rectangle spans a band fully or not at
            // all.
            if (r.top() <= top && r.bottom() >= bottom) spans.emplace_back(r.left(), r.right());
        }
        std::sort(spans.begin(), spans.end());
        size_t k = 0;
        while (k < spans.size()) {
            double l = spans[k].first, rr = spans[k].second;
            size_t j = k + 1;
            // Intervals that merely touch are joined too: 0..10 and 10..20 become 0..20.
            while (j < spans.size() && spans[j].first <= rr) {
                rr = std::max(rr, spans[j].second);
                ++j;
            }
            Rectangle band{l, top, rr - l, bottom - top};
            // Grow the rectangle of the band above when it has the same span, so a plain union of
            // stacked rectangles stays a few rectangles.
            bool merged = false;
            for (auto& prev : region._rects) {
                if (prev.bottom() == top && prev.left() == l && prev.right() == rr) {
                    prev.height += band.height;
                    merged = true;
                    break;
                }
            }
            if (!merged) region._rects.push_back(band);
            k = j;
        }
    }
    return region;
}

bool ClipRegion::contains(double x, double y) const {
    if (_unbounded) return true;
    for (const auto& r : _rects) {
        if (r.contains(x, y)) return true;
    }
    return false;
}

ClipRegion ClipRegion::intersected(const Rectangle& rect) const {
    ClipRegion out;
    out._unbounded = false;
    if (rect.isEmpty()) return out;
    if (_unbounded) {
        out._rects.push_back(rect);
        return out;
    }
    for (const auto& r : _rects) {
        Rectangle i = r.intersection(rect);
        if (!i.isEmpty()) out._rects.push_back(i);
    }
    return out;
}

ClipRegion ClipRegion::intersected(const ClipRegion& other) const {
    // An unbounded side changes nothing. Its rects() list is empty, so the loops below would read
    // it as covering nothing.
    if (other._unbounded) return *this;
    if (_unbounded) return other;
    ClipRegion out;
    out._unbounded = false;
    // Both sets are disjoint, so their pairwise intersections are too.
    for (const auto& a : _rects) {
        for (const auto& b : other._rects) {
            Rectangle i = a.intersection(b);
            if (!i.isEmpty()) out._rects.push_back(i);
        }
    }
    return out;
}

// ---- NativeRenderContext

namespace {

Vertex solidVertex(double x, double y, uint32_t color, double alpha) {
    Vertex v;
    v.x = float(x), v.y = float(y);
    v.r = uint8_t(color >> 16), v.g = uint8_t(color >> 8), v.b = uint8_t(color);
    // Rounds to the nearest step, so alpha 0.5 gives 127.5 and is stored as 128.
    v.a = uint8_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return v;
}

}  // namespace

void NativeRenderContext::fillRect(const Matrix& m, const Rectangle& local, uint32_t color, double alpha,
                                   const ClipRegion& clip) {
    // Written as !(alpha > 0) so that NaN is rejected along with zero and negative values.
    if (local.isEmpty() || !(alpha > 0) || clip.isEmpty()) return;
    if (m.b == 0 && m.c == 0) {
        // Axis-aligned: cut the rectangle itself, which keeps the commands unclipped and batched.
        Rectangle r = m.transformRect(local);
        std::vector<Rectangle> pieces;
        if (clip.isUnbounded()) {
            pieces.push_back(r);
        } else {
            // r is already in stage coordinates, as the clip rectangles are, so the two can be
            // intersected directly.
            for (const auto& c : clip.rects()) {
                Rectangle i = r.intersection(c);
                if (!i.isEmpty()) pieces.push_back(i);
            }
        }
        for (const auto& p : pieces) {
            DrawCommand cmd;
            cmd.vertices = {solidVertex(p.left(), p.top(), color, alpha),
                            solidVertex(p.right(), p.top(), color, alpha),
                            solidVertex(p.left(), p.bottom(), color, alpha),
                            solidVertex(p.right(), p.bottom(), color, alpha)};
            _out.commands.push_back(cmd);
        }
        return;
    }
    Point tl = m.transform(local.left(), local.top()), tr = m.transform(local.right(), local.top());
    Point bl = m.transform(local.left(), local.bottom()), br = m.transform(local.right(), local.bottom());
    drawQuad({solidVertex(tl.x, tl.y, color, alpha), solidVertex(tr.x, tr.y, color, alpha),
              solidVertex(bl.x, bl.y, color, alpha), solidVertex(br.x, br.y, color, alpha)},
             nullptr, clip);
}

void NativeRenderContext::drawQuad(const std::array<Vertex, 4>& vertices, const TextureRoot* texture,
                                   const ClipRegion& clip, bool smoothing) {
    DrawCommand cmd;
    cmd.vertices = vertices;
    cmd.texture = texture;
    cmd.smoothing = smoothing;
    if (clip.isUnbounded()) {
        _out.commands.push_back(cmd);
        return;
    }
    // The whole quad is repeated once per clip rectangle and its vertices stay uncut; a bounded
    // region with no rectangles adds no command at all.
    cmd.hasClip = true;
    for (const auto& c : clip.rects()) {
        cmd.clip = c;
        _out.commands.push_back(cmd);
    }
}

}  // namespace tarsel
