// A ClickImage whose texture scrolls inside a clip rectangle: the quad covers the clip rectangle and shows
// the texture under it moved by the scroll offset. Whether the texture repeats is the texture's setting.
#pragma once

#include <cstdint>

#include "base/render/ClickImage.h"

namespace tarsel {

class ScrollImage : public ClickImage {
  public:
    explicit ScrollImage(std::shared_ptr<Texture> texture);

    // Stored modulo the texture's size, with the sign of the value; read back cut toward zero.
    int32_t scrollX() const;
    void setScrollX(int32_t value);
    int32_t scrollY() const;
    void setScrollY(int32_t value);

    // Each setter moves one edge of the clip rectangle; the opposite edge stays.
    double clipMaskLeft() const { return _clip.left(); }
    void setClipMaskLeft(double value);
    double clipMaskTop() const { return _clip.top(); }
    void setClipMaskTop(double value);
    double clipMaskRight() const { return _clip.right(); }
    void setClipMaskRight(double value);
    double clipMaskBottom() const { return _clip.bottom(); }
    void setClipMaskBottom(double value);
    const Rectangle& clipRectangle() const { return _clip; }

    void dispose() override;

  private:
    void updateGeometry();

    double _scrollX = 0;
    double _scrollY = 0;
    Rectangle _clip;
};

}  // namespace tarsel
