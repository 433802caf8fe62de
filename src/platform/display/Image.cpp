/*
 * Flattens a textured rectangle into draw commands: one for a plain image, up to nine for a
 * scale-9 grid, or one per tile for a tile grid. At most one grid is set at a time, as setting
 * either clears the other. The grids are laid out anew in the local rectangle at each flattening,
 * so with a grid a new width or height changes the local size and not the scale. Both grid paths
 * cut their cells in local and texture units and leave vertices and texture coordinates to
 * pushPiece().
 */
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

// The base is built before _texture, so the sizes are read before the pointer is moved from. No
// texture gives a size of 0 by 0.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    // The size stays as it was; readjustSize() takes over that of the new texture.
    assignDrawn(_texture, texture);
}

void Image::readjustSize() {
    if (_texture) Quad::readjustSize(_texture->width(), _texture->height());
}

Point Image::texCoords(int vertex) const {
    // An index outside 0..3 gives {0, 0}, which looks the same as a real corner there.
    return (vertex >= 0 && vertex < 4) ? _uv[size_t(vertex)] : Point{};
}

void Image::setTexCoords(int vertex, double u, double v) {
    if (vertex >= 0 && vertex < 4) assignDrawn(_uv[size_t(vertex)], Point{u, v});
}

void Image::setScale9Grid(std::optional<Rectangle> grid) {
    noteChange();
    _scale9Grid = grid;
    // Passing no grid removes just this one and leaves a tile grid in place.
    if (grid) _tileGrid.reset();
}

void Image::setTileGrid(std::optional<Rectangle> grid) {
    noteChange();
    _tileGrid = grid;
    if (grid) _scale9Grid.reset();
}

void Image::setWidth(double value) {
    if (!(_scale9Grid || _tileGrid) || !std::isfinite(value)) {
        Quad::setWidth(value);
        return;
    }
    // The grid keeps its cells at their size: the local size changes, the scale stays.
    Rectangle r = localRect();
    // The value includes the scale, so it is divided out: 300 at scale 2 makes a local width of
    // 150. The absolute value keeps the local width positive for a mirrored image, and at scale 0
    // the value is taken as it is to avoid dividing by zero.
    double local = scaleX() != 0 ? value / std::fabs(scaleX()) : value;
    Quad::readjustSize(local, r.height);
}

void Image::setHeight(double value) {
    if (!(_scale9Grid || _tileGrid) || !std::isfinite(value)) {
        Quad::setHeight(value);
        return;
    }
    // Mirrors setWidth(): the current local width is passed back so that only the height changes.
    Rectangle r = localRect();
    double local = scaleY() != 0 ? value / std::fabs(scaleY()) : value;
    Quad::readjustSize(r.width, local);
}

// ---- Flattening

void Image::renderSelf(RenderList& list, const RenderState& state) {
    // Covers the grid paths too, which use _texture without testing it again.
    if (!_texture || _texture->isDisposed()) return;
    if (_scale9Grid) {
        renderScale9(list, state, *_scale9Grid);
        return;
    }
    if (_tileGrid) {
        renderTiles(list, state, *_tileGrid);
        return;
    }
    DrawCommand& cmd = pushCommand(list, state);
    fillVertices(cmd, state);
    cmd.texture = _texture->root();
    cmd.smoothing = _smoothing;
    // _uv holds fractions of this texture, which have to be converted to those of the root texture
    // that the command draws from.
    for (size_t i = 0; i < 4; ++i) {
        Point uv = _texture->toRootUV(_uv[i].x, _uv[i].y);
        cmd.vertices[i].u = float(uv.x);
        cmd.vertices[i].v = float(uv.y);
    }
}

void Image::pushPiece(RenderList& list, const RenderState& state, const Rectangle& local,
                      const Rectangle& tex) {
    // Grids touching the texture's edge and squeezed centres produce cells without area. Leaving
    // before pushCommand() keeps them from adding a command.
    if (local.width <= 0 || local.height <= 0) return;
    DrawCommand& cmd = pushCommand(list, state);
    cmd.texture = _texture->root();
    cmd.smoothing = _smoothing;
    // A size of 1 replaces zero, as both are divisors below.
    double tw = _texture->width() > 0 ? _texture->width() : 1;
    double th = _texture->height() > 0 ? _texture->height() : 1;
    // The four arrays share one corner order: top left, top right, bottom left, bottom right.
    // Changing it in one alone would twist the picture.
    const double xs[4] = {local.x, local.right(), local.x, local.right()};
    const double ys[4] = {local.y, local.y, local.bottom(), local.bottom()};
    const double us[4] = {tex.x, tex.right(), tex.x, tex.right()};
    const double vs[4] = {tex.y, tex.y, tex.bottom(), tex.bottom()};
    // The first corner's alpha and colour serve for the whole piece, so differing corner values
    // don't show with a grid. Clamping comes before scaling so that the byte can't wrap; 0.5 under
    // a state alpha of 0.5 gives 63.75, rounded to 64.
    uint8_t a = uint8_t(std::lround(std::clamp(_alphas[0] * state.alpha, 0.0, 1.0) * 255));
    for (size_t i = 0; i < 4; ++i) {
        Vertex& v = cmd.vertices[i];
        Point p = state.matrix.transform(xs[i], ys[i]);
        v.x = float(p.x);
        v.y = float(p.y);
        Point uv = _texture->toRootUV(us[i] / tw, vs[i] / th);
        v.u = float(uv.x);
        v.v = float(uv.y);
        v.r = uint8_t(_colors[0] >> 16);
        v.g = uint8_t(_colors[0] >> 8);
        v.b = uint8_t(_colors[0]);
        v.a = a;
    }
}

void Image::renderScale9(RenderList& list, const RenderState& state, const Rectangle& grid) {
    Rectangle r = localRect();
    double tw = _texture->width(), th = _texture->height();
    // Cuts an overlapping grid to the texture, so that the borders worked out below can't be
    // negative.
    Rectangle g = Rectangle{0, 0, tw, th}.intersection(grid);
    // Texture columns and rows.
    double tx[4] = {0, g.x, g.right(), tw};
    double ty[4] = {0, g.y, g.bottom(), th};
    // Local columns and rows: corners at texture size, shrunk evenly when the image is smaller.
    double left = g.x, right = tw - g.right(), top = g.y, bottom = th - g.bottom();
    // With borders of 10 and 10, a width of 100 leaves the factor at 1 and the centre 80 wide. A
    // width of 15 gives 15 / 20 = 0.75, so each border takes 7.5 and the centre has no width and
    // is skipped.
    double fx = (left + right) > r.width && (left + right) > 0 ? r.width / (left + right) : 1;
    double fy = (top + bottom) > r.height && (top + bottom) > 0 ? r.height / (top + bottom) : 1;
    double lx[4] = {r.x, r.x + left * fx, r.right() - right * fx, r.right()};
    double ly[4] = {r.y, r.y + top * fy, r.bottom() - bottom * fy, r.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Neighbouring cells take their common edge from the same array entry, so no gap opens
            // between them.
            pushPiece(list, state, {lx[col], ly[row], lx[col + 1] - lx[col], ly[row + 1] - ly[row]},
                      {tx[col], ty[row], tx[col + 1] - tx[col], ty[row + 1] - ty[row]});
        }
    }
}

void Image::renderTiles(RenderList& list, const RenderState& state, const Rectangle& grid) {
    Rectangle r = localRect();
    // A grid without a positive size falls back to the texture's own, separately for each axis.
    double tileW = grid.width > 0 ? grid.width : _texture->width();
    double tileH = grid.height > 0 ? grid.height : _texture->height();
    if (tileW <= 0 || tileH <= 0) return;
    // Cap the number of pieces so that a tiny tile over a large image cannot flood the list.
    constexpr double MAX_TILES = 4096;
    // Above the cap the image draws nothing at all, not a part of its tiles. Tiles of 4 by 4 over
    // 256 by 256 make exactly 4096 and are still drawn.
    if ((r.width / tileW) * (r.height / tileH) > MAX_TILES) return;
    double tw = _texture->width(), th = _texture->height();
    // Tiles start at the grid's offset, wrapped to one tile before the image's left and top edges.
    double startX = r.x + std::fmod(grid.x, tileW);
    if (startX > r.x) startX -= tileW;
    double startY = r.y + std::fmod(grid.y, tileH);
    if (startY > r.y) startY -= tileH;
    for (double y = startY; y < r.bottom(); y += tileH) {
        for (double x = startX; x < r.right(); x += tileW) {
            Rectangle tile{x, y, tileW, tileH};
            // Tiles crossing an edge are cut to the image, so nothing is drawn outside the local
            // rectangle.
            Rectangle piece = tile.intersection(r);
            if (piece.isEmpty()) continue;
            // Texture units per local unit, as each tile shows the whole texture. For a texture 40
            // wide on tiles of 20 this is 2, so a piece starting 5 into its tile samples from 10.
            double sx = tw / tileW, sy = th / tileH;
            pushPiece(list, state, piece,
                      {(piece.x - x) * sx, (piece.y - y) * sy, piece.width * sx, piece.height * sy});
        }
    }
}

}  // namespace tarsel
