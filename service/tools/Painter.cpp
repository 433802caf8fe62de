/*
 * Paints antialiased shapes and text into an RGBA surface held by each Painter, and saves or
 * copies the result. Every shape reduces to a bounding box and an inside test given to fillShape,
 * which turns sample hits into coverage for blend; text takes its coverage from the rendered
 * glyphs and goes through blend too. Font paths and opened fonts are shared by all painters
 * without a lock. Set the paths before drawing text, and release the fonts before SDL_ttf shuts
 * down.
 */
#include "tools/Painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tarsel::tools {

namespace {

std::string g_regular;
std::string g_bold;

std::map<std::pair<int, bool>, TTF_Font*> g_fonts;

// Opens a font on first use and keeps it per size and weight. A failed open is cached as null too,
// so it is not retried until releaseFonts() empties the map.
TTF_Font* font(int size, bool bold) {
    auto& fonts = g_fonts;
    auto key = std::make_pair(size, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? g_bold : g_regular).c_str(), size);
    fonts[key] = f;
    return f;
}

// Projects the point on the segment and clamps to its ends. For (7, 4) and the segment (0, 0) to
// (4, 0), t is 28 / 16, clamped to 1, so the distance is 5, measured from the end point. `len` is
// the squared length; when it is zero, t stays 0 and the distance is to that single point.
double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = dx * dx + dy * dy;
    double t = len > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len, 0.0, 1.0) : 0.0;
    double cx = x0 + t * dx - px, cy = y0 + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

}  // namespace

// t must lie in 0..1, or a channel can leave the byte range. From 200 to 100 at 0.25 gives 175;
// alpha is mixed like the colours.
Rgba Rgba::mix(Rgba o, double t) const {
    auto m = [t](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(from + (to - from) * t));
    };
    return {m(r, o.r), m(g, o.g), m(b, o.b), m(a, o.a)};
}

void Painter::releaseFonts() {
    for (auto& [key, f] : g_fonts)
        if (f) TTF_CloseFont(f);
    g_fonts.clear();
}

// Opens nothing itself. Fonts already cached keep their old file until releaseFonts() is called.
void Painter::setFontPath(std::string regular, std::string bold) {
    g_regular = std::move(regular);
    g_bold = std::move(bold);
}

Painter::Painter(int width, int height)
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    clear({0, 0, 0, 0});
}

Painter::~Painter() {
    SDL_FreeSurface(_surface);
}

void Painter::clear(Rgba c) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            // RGBA32 means R, G, B, A in memory order on any byte order, so indexing bytes is
            // portable. Rows are stepped by pitch, which may exceed width * 4.
            auto* p = static_cast<uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

void Painter::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height(); ++y) {
        // The first row is exactly `top` and the last exactly `bottom`; a single row takes `top`
        // instead of dividing by zero. Pixels are replaced, not blended.
        Rgba c = top.mix(bottom, height() > 1 ? static_cast<double>(y) / (height() - 1) : 0);
        for (int x = 0; x < width(); ++x) {
            auto* p = static_cast<uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
}

// Source-over with colours not multiplied by alpha. Dividing by the resulting alpha keeps edges
// clean: white at coverage 0.5 on an empty pixel stays 255 with alpha 128, where skipping the
// division would darken it. Pixels outside the surface are ignored, so callers need not clip.
void Painter::blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width() || y >= height() || coverage <= 0) return;
    auto* p = static_cast<uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    double sa = c.a / 255.0 * coverage;
    double da = p[3] / 255.0;
    double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto ch = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = ch(c.r, p[0]), p[1] = ch(c.g, p[1]), p[2] = ch(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

// Tests 16 points per pixel, at offsets 0.125, 0.375, 0.625 and 0.875 each way; a shape over the
// left half of a pixel scores 8, coverage 0.5. The box must enclose the whole shape, since
// whatever lies outside it is cut off.
void Painter::fillShape(double x0, double y0, double x1, double y1, Rgba c,
                        const std::function<bool(double, double)>& inside) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
        iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(width() - 1, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(height() - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
            blend(x, y, c, hits / 16.0);
        }
}

void Painter::fillRect(double x, double y, double w, double h, Rgba c) {
    // The half-open test lets rectangles that share an edge meet without both claiming a sample.
    fillShape(x, y, x + w, y + h, c,
              [=](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

void Painter::fillRoundedRect(double x, double y, double w, double h, double radius, Rgba c) {
    fillShape(x, y, x + w, y + h, c, [=](double px, double py) {
        if (px < x || px >= x + w || py < y || py >= y + h) return false;
        // The nearest point of the rectangle shrunk by the radius: along straight sides the
        // distance stays within the radius, so only corners are cut. The radius must not exceed
        // half the shorter side, because clamp needs its low bound at or below its high one.
        double cx = std::clamp(px, x + radius, x + w - radius);
        double cy = std::clamp(py, y + radius, y + h - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
}

void Painter::fillCircle(double cx, double cy, double r, Rgba c) {
    fillShape(cx - r, cy - r, cx + r, cy + r, c,
              [=](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
}

void Painter::ring(double cx, double cy, double r, double thickness, Rgba c) {
    fillShape(cx - r, cy - r, cx + r, cy + r, c, [=](double px, double py) {
        double d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        // The thickness grows inwards, so r stays the outer edge.
        return d <= r && d >= r - thickness;
    });
}

void Painter::line(double x0, double y0, double x1, double y1, double thickness, Rgba c) {
    double h = thickness / 2;
    // Distance to a segment gives round caps: the stroke reaches half its thickness past both
    // ends.
    fillShape(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, c,
              [=](double px, double py) { return segmentDistance(px, py, x0, y0, x1, y1) <= h; });
}

void Painter::polyline(const std::vector<Point>& points, double thickness, Rgba c) {
    if (points.size() < 2) return;
    double h = thickness / 2;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : points)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // One pass over the union, so joints are not painted twice.
    fillShape(x0 - h, y0 - h, x1 + h, y1 + h, c, [&](double px, double py) {
        for (size_t i = 1; i < points.size(); ++i)
            if (segmentDistance(px, py, points[i - 1].first, points[i - 1].second, points[i].first,
                                points[i].second) <= h)
                return true;
        return false;
    });
}

void Painter::fillPolygon(const std::vector<Point>& points, Rgba c) {
    // With no points this box stays inverted, so fillShape visits no pixel.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : points)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    fillShape(x0, y0, x1, y1, c, [&](double px, double py) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            // Even-odd rule: each edge crossed to the right of the sample flips the state, so
            // areas overlapped twice stay empty. The first comparison also skips horizontal edges,
            // which would divide by zero.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    });
}

void Painter::text(const std::string& text, double cx, double cy, int size, Rgba c, bool bold) {
    TTF_Font* f = font(size, bold);
    if (!f || text.empty()) return;
    // Rendered fully opaque so that the surface's alpha is pure glyph coverage; the alpha of `c`
    // is applied once, in blend.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!rendered) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    // Centres the whole rendered box, not the visible ink, so a glyph may look off centre.
    int ox = static_cast<int>(std::lround(cx - rgba->w / 2.0));
    int oy = static_cast<int>(std::lround(cy - rgba->h / 2.0));
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            blend(ox + x, oy + y, {p[0], p[1], p[2], c.a}, p[3] / 255.0);
        }
    SDL_FreeSurface(rgba);
}

void Painter::blitTo(SDL_Surface* target, int x, int y) const {
    SDL_Rect dst{x, y, width(), height()};
    // Without this mode SDL would blend; here colour and alpha are copied as they are, replacing
    // the target's pixels.
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(_surface, nullptr, target, &dst);
}

bool Painter::savePng(const std::string& path) const {
    return IMG_SavePNG(_surface, path.c_str()) == 0;
}

bool Painter::saveJpg(const std::string& path, int quality) const {
    // JPEG has no alpha: flatten on white first.
    SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(flat, nullptr, SDL_MapRGB(flat->format, 255, 255, 255));
    // Set again here because blitTo leaves the surface in copy mode, which would ignore alpha and
    // lose the white background.
    SDL_SetSurfaceBlendMode(_surface, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(_surface, nullptr, flat, nullptr);
    bool ok = IMG_SaveJPG(flat, path.c_str(), quality) == 0;
    SDL_FreeSurface(flat);
    return ok;
}

}  // namespace tarsel::tools
