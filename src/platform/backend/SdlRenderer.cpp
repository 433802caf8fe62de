/*
 * Turns a render list into SDL geometry calls, drawing each shadow just before the first command
 * that casts it. Neighbouring commands with equal state are joined into one call, and their
 * pictures come from a cache of uploaded textures that also holds colour-filtered copies. Shadows
 * are rendered offscreen through the same drawRange, read back, blurred on the CPU and cached by
 * filter. Every draw ends with prune, which relies on the use marks set during that draw, so it
 * has to come last. On a software renderer large triangles are cut into smaller ones first.
 */
#include "platform/backend/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Trace.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Texture.h"

namespace tarsel {

namespace {

// Mixes in one byte at a time in the FNV-1a manner. Passing an earlier result as h chains several
// blocks into one hash, as textureFor does with matrix and id.
uint64_t mixHash(uint64_t h, const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

SDL_BlendMode sdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::NONE:
            return SDL_BLENDMODE_NONE;
        case BlendMode::ADD:
            return SDL_BLENDMODE_ADD;
        case BlendMode::MULTIPLY:
            return SDL_BLENDMODE_MOD;
        // Any mode without a case of its own gets ordinary alpha blending.
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

bool sameBatch(const DrawCommand& a, const DrawCommand& b) {
    // The clip rectangles count only when clipping is on, so leftover values do not split a batch.
    // Colour matrices are compared by index.
    return a.texture == b.texture && a.blendMode == b.blendMode && a.smoothing == b.smoothing &&
           a.colorMatrix == b.colorMatrix && a.hasClip == b.hasClip && (!a.hasClip || a.clip == b.clip);
}

SDL_Rect clipToSdl(const Rectangle& r) {
    // Rounds outwards so that partly covered pixels stay visible: x 10.4 and width 20.2 become the
    // pixels 10 to 31, 21 wide. An inverted rectangle gives size 0, not a negative one.
    int l = int(std::floor(r.x)), t = int(std::floor(r.y));
    int rr = int(std::ceil(r.right())), b = int(std::ceil(r.bottom()));
    return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

// Separable box blur of one channel, in place.
void boxBlur(std::vector<float>& a, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<float> tmp(a.size());
    float norm = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < h; ++y) {
        float sum = 0;
        // Fills the window for the first pixel, repeating the edge pixel beyond the border: radius
        // 2 sums pixel 0 three times, then pixels 1 and 2.
        for (int k = -radius; k <= radius; ++k)
            sum += a[size_t(y * w + std::clamp(k, 0, w - 1))];
        for (int x = 0; x < w; ++x) {
            tmp[size_t(y * w + x)] = sum * norm;
            // The window slides by adding the pixel that enters and taking off the one that
            // leaves, so the cost per pixel does not grow with the radius.
            int out = std::clamp(x - radius, 0, w - 1), in = std::clamp(x + radius + 1, 0, w - 1);
            sum += a[size_t(y * w + in)] - a[size_t(y * w + out)];
        }
    }
    // The vertical pass reads tmp and writes back to a, which is why the row pass must be finished
    // for the whole picture.
    for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k)
            sum += tmp[size_t(std::clamp(k, 0, h - 1) * w + x)];
        for (int y = 0; y < h; ++y) {
            a[size_t(y * w + x)] = sum * norm;
            int out = std::clamp(y - radius, 0, h - 1), in = std::clamp(y + radius + 1, 0, h - 1);
            sum += tmp[size_t(in * w + x)] - tmp[size_t(out * w + x)];
        }
    }
}

// SDL 2.26's software triangle filler interpolates in 32-bit integers: once a triangle's doubled area
// times the span it interpolates (texels, or colour levels) passes about 2^29, the sums overflow and it
// reads far outside the texture. Stay well below that.
constexpr double SOFTWARE_TRIANGLE_LIMIT = double(1 << 27);
// A cut quarters the area and halves the span; a triangle still too large after this many is absurd.
constexpr int MAX_TRIANGLE_CUTS = 8;

// A shadow left unused this many draws goes: a tile scrolled out and back keeps its shadow meanwhile.
constexpr int SHADOW_KEEP_DRAWS = 120;
// Caster vertices that moved less than this against their bounds keep the shadow they made.
constexpr float SHAPE_TOLERANCE = 1.0f / 64;

struct Corner {
    float x, y, u, v;
    uint8_t rgba[4];
};

// Halves an edge for cut. The result does not depend on the order of the ends, so pieces on both
// sides of a cut meet exactly. Colours round up: 10 and 13 give 12.
Corner midpoint(const Corner& a, const Corner& b) {
    Corner m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.u + b.u) / 2, (a.v + b.v) / 2, {}};
    for (int c = 0; c < 4; ++c)
        m.rgba[c] = uint8_t((a.rgba[c] + b.rgba[c] + 1) / 2);
    return m;
}

// Estimates the size of the filler's sums as doubled area times the widest span. Half of a 1000 x
// 1000 square showing a whole 2048 texture costs 1,000,000 x 2048, about 2 billion, far over the
// limit of 134,217,728. An untextured triangle of one colour costs 0.
double triangleCost(const Corner& a, const Corner& b, const Corner& c, int texW, int texH) {
    double area2 = std::abs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y));
    auto span = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
    double extent = std::max(double(span(a.u, b.u, c.u)) * texW, double(span(a.v, b.v, c.v)) * texH);
    // Differing corner colours are interpolated as well, over up to 255 levels.
    if (std::memcmp(a.rgba, b.rgba, 4) != 0 || std::memcmp(a.rgba, c.rgba, 4) != 0)
        extent = std::max(extent, 255.0);
    return area2 * extent;
}

// An upright rectangle, texture upright too, one colour: SDL's software path blits such a pair of
// triangles (given as 0-1-3, 0-3-2) instead of filling them, which is exact and much faster.
bool isUprightRect(const Corner* q) {
    // Corners run top left, top right, bottom left, bottom right. The strict comparisons turn away
    // mirrored and empty quads, which then go through the ordinary triangles.
    bool positions = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x &&
                     q[0].x < q[1].x && q[0].y < q[2].y;
    bool coords = q[0].v == q[1].v && q[2].v == q[3].v && q[0].u == q[2].u && q[1].u == q[3].u &&
                  q[0].u < q[1].u && q[0].v < q[2].v;
    bool colour = std::memcmp(q[0].rgba, q[1].rgba, 4) == 0 && std::memcmp(q[0].rgba, q[2].rgba, 4) == 0 &&
                  std::memcmp(q[0].rgba, q[3].rgba, 4) == 0;
    return positions && coords && colour;
}

// The batch being built for one geometry call.
struct Geometry {
    // References to the renderer's own buffers, so their capacity is reused from batch to batch.
    std::vector<float>& xy;
    std::vector<float>& uv;
    std::vector<uint8_t>& colors;
    std::vector<int>& indices;
    // Set for the software renderer; otherwise every triangle fits.
    bool cutLarge;
    int texW, texH;

    int push(const Corner& c) {
        xy.insert(xy.end(), {c.x, c.y});
        uv.insert(uv.end(), {c.u, c.v});
        colors.insert(colors.end(), c.rgba, c.rgba + 4);
        // Two floats per corner, so half the length less one is the index of the corner just
        // added.
        return int(xy.size() / 2) - 1;
    }

    bool fits(const Corner& a, const Corner& b, const Corner& c) const {
        return !cutLarge || triangleCost(a, b, c, texW, texH) <= SOFTWARE_TRIANGLE_LIMIT;
    }

    void triangle(const Corner& a, const Corner& b, const Corner& c, int ia, int ib, int ic) {
        // A triangle that fits shares the quad's four corners through the given indices; a cut one
        // leaves them and adds its own.
        if (fits(a, b, c))
            indices.insert(indices.end(), {ia, ib, ic});
        else
            cut(a, b, c, 1);
    }

    // The pieces get corners of their own: SDL's software path pairs triangles that share corners into
    // rectangles, and pairs some of these pieces wrongly (half a mirrored picture went missing).
    void cut(const Corner& a, const Corner& b, const Corner& c, int depth) {
        if (fits(a, b, c)) {
            int first = push(a);
            push(b);
            push(c);
            indices.insert(indices.end(), {first, first + 1, first + 2});
            return;
        }
        if (depth > MAX_TRIANGLE_CUTS) return;  // dropped: drawn, it would read outside the texture
        // Each cut divides the cost by about 8, a quarter of the area times half the span. The
        // triangle costing 2 billion drops to 256 million and then 32 million, so it fits after
        // two rounds, as 16 pieces.
        Corner ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
        cut(a, ab, ca, depth + 1);
        cut(ab, b, bc, depth + 1);
        cut(ca, bc, c, depth + 1);
        cut(ab, bc, ca, depth + 1);
    }

    void quad(const DrawCommand& cmd, const ColorMatrix* solidMatrix, double dx, double dy, double scale) {
        Corner q[4];
        for (size_t v = 0; v < 4; ++v) {
            const Vertex& vx = cmd.vertices[v];
            // Moves into the target's space: the window uses offset 0 and scale 1, a shadow the
            // corner of its area and its resolution. A corner at 110 with dx 100 and scale 0.5
            // lands at 5.
            q[v] = {
                float((vx.x - dx) * scale), float((vx.y - dy) * scale), vx.u, vx.v, {vx.r, vx.g, vx.b, vx.a}};
            // Without a texture there are no pixels to filter, so the matrix is applied to the
            // corner colours.
            if (solidMatrix) ColorMatrixFilter::apply(*solidMatrix, q[v].rgba);
        }
        int base = int(xy.size() / 2);
        for (const Corner& corner : q)
            push(corner);
        if (isUprightRect(q)) {
            indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
            return;
        }
        triangle(q[0], q[1], q[2], base, base + 1, base + 2);
        triangle(q[1], q[3], q[2], base + 1, base + 3, base + 2);
    }
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, this stays false and no triangle is cut.
    _softwareTriangles = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    // Destroys SDL textures, so the SDL_Renderer must still exist when this object goes;
    // destroying it first would already have freed them.
    releaseTextures();
}

void SdlRenderer::releaseTextures() {
    for (auto& [key, u] : _textures) {
        if (u.texture) SDL_DestroyTexture(u.texture);
    }
    _textures.clear();
    for (auto& [key, s] : _shadows) {
        if (s.texture) SDL_DestroyTexture(s.texture);
    }
    _shadows.clear();
}

// ---- Textures

SDL_Texture* SdlRenderer::textureFor(const TextureRoot* root, const RenderList& list, int colorMatrix) {
    // A null result makes drawRange skip the batch.
    if (!root || root->disposed() || root->width() == 0 || root->height() == 0) return nullptr;
    uint64_t key = root->id();
    uint64_t matrixKey = 0;
    if (colorMatrix >= 0) {
        const ColorMatrix& m = list.colorMatrices[size_t(colorMatrix)];
        // Each matrix gets a filtered copy of its own under a key mixed from matrix and root id,
        // so one picture can be shown plain and filtered in the same frame.
        matrixKey = mixHash(1469598103934665603ull, m.data(), sizeof(float) * m.size());
        key = mixHash(matrixKey, &key, sizeof key) | 1;  // never equal to a plain id's slot by chance
        if (key == root->id()) key ^= 2;
    }
    auto it = _textures.find(key);
    // A changed version means changed pixels and forces a new upload. Comparing the matrix key as
    // well keeps a filtered copy from being taken for a plain one.
    if (it != _textures.end() && it->second.version == root->version() && it->second.matrixKey == matrixKey &&
        !it->second.root.expired()) {
        it->second.used = true;
        return it->second.texture;
    }
    auto* mutableRoot = const_cast<TextureRoot*>(root);
    // Reached only when the cache cannot serve, right before the pixels are read.
    if (!mutableRoot->restore()) return nullptr;
    SDL_Texture* tex = nullptr;
    if (it != _textures.end() && it->second.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(it->second.texture, nullptr, nullptr, &w, &h);
        // A texture of unchanged size is refilled in place. One of another size is destroyed here,
        // and its entry is overwritten or erased below before anything can use the old pointer.
        if (w == root->width() && h == root->height())
            tex = it->second.texture;
        else
            SDL_DestroyTexture(it->second.texture);
    }
    if (!tex) {
        tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, root->width(),
                                root->height());
        if (!tex) {
            trace(std::string("SdlRenderer - texture not created: ") + SDL_GetError());
            if (it != _textures.end()) _textures.erase(it);
            return nullptr;
        }
        // Made textures start without blending; alpha would be ignored.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    if (colorMatrix >= 0) {
        // Filters a copy; the root's own pixels must stay unfiltered for plain use and for other
        // matrices.
        std::vector<uint8_t> px = root->pixels();
        const ColorMatrix& m = list.colorMatrices[size_t(colorMatrix)];
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            ColorMatrixFilter::apply(m, &px[i]);
        SDL_UpdateTexture(tex, nullptr, px.data(), root->width() * 4);
    } else {
        SDL_UpdateTexture(tex, nullptr, root->pixels().data(), root->width() * 4);
    }
    Uploaded& u = _textures[key];
    // Held weakly, so the cache does not keep a picture alive; prune drops the texture once its
    // root is gone.
    u.root = mutableRoot->weak_from_this();
    u.texture = tex;
    u.version = root->version();
    u.matrixKey = matrixKey;
    u.used = true;
    return tex;
}

void SdlRenderer::prune() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        auto root = it->second.root.lock();
        bool filtered = it->second.matrixKey != 0;
        // A plain texture stays as long as its root lives. A filtered one goes after the first
        // draw that does not use it, or a matrix that changes each frame would pile up copies.
        if (!root || root->disposed() || (filtered && !it->second.used)) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = _shadows.begin(); it != _shadows.end();) {
        // The count is set to 0 by drawShadow and raised to 1 at the end of that same draw, so a
        // shadow survives 120 unused draws and goes on the 121st.
        if (it->second.unusedDraws > SHADOW_KEEP_DRAWS) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _shadows.erase(it);
        } else {
            ++it->second.unusedDraws;
            ++it;
        }
    }
}

// ---- Drawing

void SdlRenderer::draw(const RenderList& list) {
    draw(list, nullptr);
}

void SdlRenderer::draw(const RenderList& list, const RenderList* overlay) {
    _drawCalls = 0;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, uint8_t(list.clearColor >> 16), uint8_t(list.clearColor >> 8),
                           uint8_t(list.clearColor), 255);
    SDL_RenderClear(_renderer);
    size_t next = 0;
    size_t shadow = 0;
    while (next < list.commands.size()) {
        // Draws each shadow before its first caster so that it lies beneath, which needs the
        // passes sorted by first. With ten commands and a shadow at 4, the order is commands 0 to
        // 3, the shadow, then commands 4 to 9.
        while (shadow < list.shadows.size() && list.shadows[shadow].first <= next) {
            drawShadow(list, list.shadows[shadow]);
            ++shadow;
        }
        size_t end = list.commands.size();
        if (shadow < list.shadows.size()) end = std::min(end, list.shadows[shadow].first);
        if (end <= next) end = next + 1;
        drawRange(list, next, end - next, false, 0, 0, 1);
        next = end;
    }
    if (overlay && !overlay->commands.empty())
        drawRange(*overlay, 0, overlay->commands.size(), false, 0, 0, 1);
    SDL_RenderSetClipRect(_renderer, nullptr);
    // After the overlay, so that filtered copies used by it count as used.
    prune();
}

void SdlRenderer::drawRange(const RenderList& list, size_t first, size_t count, bool offscreen, double dx,
                            double dy, double scale) {
    size_t i = first, end = first + count;
    while (i < end) {
        const DrawCommand& head = list.commands[i];
        size_t j = i + 1;
        // Only neighbours are joined, because moving a command past another would change what
        // covers what.
        while (j < end && sameBatch(head, list.commands[j]))
            ++j;
        SDL_Texture* tex = head.texture ? textureFor(head.texture, list, head.colorMatrix) : nullptr;
        if (head.texture && !tex) {
            i = j;
            continue;
        }
        // Clips are in stage pixels and do not fit an offscreen target with its own origin and
        // scale; drawShadow clips the finished shadow instead.
        if (!offscreen && head.hasClip) {
            SDL_Rect clip = clipToSdl(head.clip);
            if (clip.w <= 0 || clip.h <= 0) {
                i = j;
                continue;
            }
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            // SDL keeps the last clip, so it has to be lifted for batches without one.
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        if (tex) {
            // Set for each batch, because commands with different modes can share one cached
            // texture.
            SDL_SetTextureBlendMode(tex, sdlBlend(head.blendMode));
            SDL_SetTextureScaleMode(tex, head.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        _xy.clear();
        _uv.clear();
        _colors.clear();
        _indices.clear();
        const ColorMatrix* solidMatrix =
            !tex && head.colorMatrix >= 0 ? &list.colorMatrices[size_t(head.colorMatrix)] : nullptr;
        Geometry geometry{_xy,
                          _uv,
                          _colors,
                          _indices,
                          _softwareTriangles,
                          tex ? head.texture->width() : 0,
                          tex ? head.texture->height() : 0};
        for (size_t k = i; k < j; ++k)
            geometry.quad(list.commands[k], solidMatrix, dx, dy, scale);
        if (_indices.empty()) {
            i = j;
            continue;
        }
        // Without a texture, SDL takes the blend mode from the renderer's draw state.
        if (!tex) SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(head.blendMode));
        SDL_RenderGeometryRaw(_renderer, tex, _xy.data(), sizeof(float) * 2,
                              reinterpret_cast<const SDL_Color*>(_colors.data()), 4, _uv.data(),
                              sizeof(float) * 2, int(_xy.size() / 2), _indices.data(), int(_indices.size()),
                              sizeof(int));
        ++_drawCalls;
        i = j;
    }
}

void SdlRenderer::drawShadow(const RenderList& list, const ShadowPass& pass) {
    const DropShadowFilter* f = pass.filter;
    if (!f || pass.count == 0 || pass.bounds.isEmpty()) return;
    double res = f->resolution();
    double pad = f->padding();
    Rectangle area{pass.bounds.x - pad, pass.bounds.y - pad, pass.bounds.width + 2 * pad,
                   pass.bounds.height + 2 * pad};
    // Bounds of 100 x 50 with padding 8 and resolution 0.5 give 116 x 66 stage pixels and a
    // texture of 58 x 33.
    int w = std::max(1, int(std::ceil(area.width * res)));
    int h = std::max(1, int(std::ceil(area.height * res)));
    // Guard against a huge caster making a huge offscreen texture.
    if (w > 4096 || h > 4096) return;
    uint64_t key = f->id();
    // Creates an empty entry on first use. If rendering fails below, the entry does not match the
    // pass and the next draw tries again.
    Shadow& s = _shadows[key];
    s.unusedDraws = 0;
    // The shape is compared relative to the bounds, so casters that move as a group can keep their
    // shadow.
    if (!s.texture || s.hash != pass.hash || s.width != w || s.height != h ||
        !sameShape(s.shape, list, pass)) {
        ++_shadowsRendered;
        SDL_Texture* target =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) {
            trace(std::string("SdlRenderer - shadow target not created: ") + SDL_GetError());
            return;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        SDL_SetRenderTarget(_renderer, target);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        // Starts fully transparent, so the alpha read back is just what the casters cover.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        drawRange(list, pass.first, pass.count, true, area.x, area.y, res);
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        // Must come before the target is switched back, since SDL reads from the current one.
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4);
        SDL_SetRenderTarget(_renderer, previous);
        SDL_DestroyTexture(target);
        std::vector<float> alpha(size_t(w) * size_t(h));
        for (size_t i = 0; i < alpha.size(); ++i)
            alpha[i] = px[i * 4 + 3];
        int radius = int(std::lround(f->blur() * 2 * res));
        // Two box passes give a softer falloff than one. Blur 4 at resolution 0.5 gives radius 4,
        // so the edge spreads up to 8 texels.
        boxBlur(alpha, w, h, radius);
        boxBlur(alpha, w, h, radius);
        uint32_t c = f->color();
        for (size_t i = 0; i < alpha.size(); ++i) {
            // Every texel takes the shadow colour, even where alpha is 0, so linear scaling does
            // not mix in another colour at the rim.
            px[i * 4] = uint8_t(c >> 16), px[i * 4 + 1] = uint8_t(c >> 8), px[i * 4 + 2] = uint8_t(c);
            px[i * 4 + 3] = uint8_t(std::clamp(std::lround(alpha[i] * f->alpha()), 0L, 255L));
        }
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!s.texture) return;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(s.texture, nullptr, px.data(), w * 4);
        // Recorded once the texture exists, so a failed creation leaves nothing that looks up to
        // date.
        s.hash = pass.hash;
        s.width = w;
        s.height = h;
        takeShape(s.shape, list, pass);
    }
    if (pass.hasClip) {
        SDL_Rect clip = clipToSdl(pass.clip);
        SDL_RenderSetClipRect(_renderer, &clip);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
    // The offset is applied at this point, not baked into the texture, and the copy scales the
    // texture back up to stage size.
    SDL_FRect dst{float(area.x + f->offsetX()), float(area.y + f->offsetY()), float(area.width),
                  float(area.height)};
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    SDL_RenderCopyF(_renderer, s.texture, nullptr, &dst);
    ++_drawCalls;
}

bool SdlRenderer::sameShape(const std::vector<float>& shape, const RenderList& list, const ShadowPass& pass) {
    // Four corners of two floats make 8 values per command; another count means other casters.
    if (shape.size() != pass.count * 8) return false;
    const float ox = float(pass.bounds.x), oy = float(pass.bounds.y);
    size_t k = 0;
    for (size_t i = pass.first; i < pass.first + pass.count; ++i) {
        for (const Vertex& v : list.commands[i].vertices) {
            // Measured against the shape last rendered, not the last frame, so slow changes add up
            // until they pass the tolerance.
            if (std::fabs(v.x - ox - shape[k]) > SHAPE_TOLERANCE ||
                std::fabs(v.y - oy - shape[k + 1]) > SHAPE_TOLERANCE)
                return false;
            k += 2;
        }
    }
    return true;
}

void SdlRenderer::takeShape(std::vector<float>& shape, const RenderList& list, const ShadowPass& pass) {
    shape.clear();
    const float ox = float(pass.bounds.x), oy = float(pass.bounds.y);
    for (size_t i = pass.first; i < pass.first + pass.count; ++i) {
        for (const Vertex& v : list.commands[i].vertices)
            shape.insert(shape.end(), {v.x - ox, v.y - oy});
    }
}

// ---- Read-back

std::vector<uint32_t> SdlRenderer::readPixels(int& width, int& height) {
    width = height = 0;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) return {};
    std::vector<uint32_t> px(size_t(width) * size_t(height));
    // On failure the result is empty, which screenshot takes as its sign to stop.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB888, px.data(), width * 4) != 0) {
        trace(std::string("SdlRenderer - pixels not read: ") + SDL_GetError());
        px.clear();
    }
    for (auto& p : px)
        p &= 0xFFFFFF;
    SDL_SetRenderTarget(_renderer, previous);
    return px;
}

bool SdlRenderer::screenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint32_t> px = readPixels(w, h);
    if (px.empty()) return false;
    // PNGs are written from an XRGB surface: straight colours, no alpha to get wrong.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface) return false;
    // The surface borrows px without copying, so the vector must live until the surface is freed.
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) trace("SdlRenderer - screenshot not written: " + path);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace tarsel
