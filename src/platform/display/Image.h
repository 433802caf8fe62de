// A quad showing a texture, tinted by its colour (white shows the texture as it is). Texture coordinates
// can be set per vertex. With a scale-9 grid (in the texture's points) the corners keep their size and
// the edges and centre stretch; with a tile grid the texture repeats over the image at the grid's size
// (an empty grid repeats it at its own size). With either grid, setting width or height resizes the image
// instead of scaling it.
#pragma once

#include <memory>
#include <optional>

#include "platform/display/Quad.h"
#include "platform/display/SubTexture.h"

namespace tarsel {

class Image : public Quad {
  public:
    // Shows the texture at its own size; a null texture draws nothing.
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Keeps the current size; call readjustSize() to take the new texture's size.
    virtual void setTexture(std::shared_ptr<Texture> texture);
    using Quad::readjustSize;
    void readjustSize();

    // Texture coordinates of a vertex, in the texture's own 0..1 space.
    Point texCoords(int vertex) const;
    void setTexCoords(int vertex, double u, double v);

    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smooth) { assignDrawn(_smoothing, smooth); }

    const std::optional<Rectangle>& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(std::optional<Rectangle> grid);
    const std::optional<Rectangle>& tileGrid() const { return _tileGrid; }
    void setTileGrid(std::optional<Rectangle> grid);

    void setWidth(double value) override;
    void setHeight(double value) override;

  protected:
    void renderSelf(RenderList& list, const RenderState& state) override;

  private:
    void renderScale9(RenderList& list, const RenderState& state, const Rectangle& grid);
    void renderTiles(RenderList& list, const RenderState& state, const Rectangle& grid);
    // One axis-aligned piece: local rect and texture-space rect (texture points).
    void pushPiece(RenderList& list, const RenderState& state, const Rectangle& local, const Rectangle& tex);

    std::shared_ptr<Texture> _texture;
    std::array<Point, 4> _uv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    bool _smoothing = true;
    std::optional<Rectangle> _scale9Grid;
    std::optional<Rectangle> _tileGrid;
};

}  // namespace tarsel
