// An icon tile: the entry's "icon" texture fitted into a box above its centred title. Only the list
// screen's icon-tile menu type makes it, and that type is read as the cover tiles.
#pragma once

#include <memory>

#include "front/pagelist/renderer/ListItemRendererBase.h"

namespace tarsel {

class Image;
class Quad;
class TextRenderer;

class IconListItemRenderer : public ListItemRendererBase {
  public:
    static constexpr int32_t ITEMRENDERER_WIDTH_INIT = 192;
    static constexpr int32_t ITEMRENDERER_HEIGHT_INIT = 192;
    static constexpr double ICON_SIZE = 96;

    IconListItemRenderer();

    const std::shared_ptr<Image>& icon() const { return _icon; }
    const std::shared_ptr<TextRenderer>& label() const { return _label; }

  protected:
    void initialize() override;
    void commitData() override;

  private:
    double iconTop() const;
    void placeLabel();

    std::shared_ptr<Quad> _back;
    std::shared_ptr<Image> _icon;
    std::shared_ptr<TextRenderer> _label;
    double _iconBox = ICON_SIZE;
    double _labelMargin = 0;
};

}  // namespace tarsel
