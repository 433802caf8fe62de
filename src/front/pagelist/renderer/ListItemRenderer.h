// A full-width text row: title, optional subtitle, separator and right arrow. Its height and indent come
// from the current magazine theme's list-row record when the row is first drawn, else from the design
// values.
#pragma once

#include <memory>

#include "front/pagelist/renderer/ListItemRendererBase.h"
#include "platform/ui/TextFormat.h"

namespace tarsel {

class Image;
class Quad;
class TextRenderer;

class ListItemRenderer : public ListItemRendererBase {
  public:
    static constexpr int32_t ITEMRENDERER_HEIGHT_INIT = 72;
    static constexpr int32_t POSX_INIT = 20;
    static constexpr int32_t POSY_INIT = 10;

    ListItemRenderer();

    // The row's factor: min(appScale, appScaleV), times 1.5 off tablets when below 1.
    static double rowScale();

    double posX = POSX_INIT;
    double posY = POSY_INIT;
    uint32_t textColor = 0x000000;

    const std::shared_ptr<TextRenderer>& itemLabel() const { return _itemLabel; }
    const std::shared_ptr<TextRenderer>& itemLabelSubTitle() const { return _itemLabelSubTitle; }
    const std::shared_ptr<Quad>& imgBack() const { return _imgBack; }
    const std::shared_ptr<Quad>& imgSeperator() const { return _imgSeperator; }
    const std::shared_ptr<Image>& imgIconRight() const { return _imgIconRight; }

  protected:
    void initialize() override;
    void commitData() override;
    virtual void applyFonts();
    TextFormat fontOf(double size) const;

    std::shared_ptr<TextRenderer> _itemLabel;
    std::shared_ptr<TextRenderer> _itemLabelSubTitle;
    std::shared_ptr<Quad> _imgBack;
    std::shared_ptr<Quad> _imgSeperator;
    std::shared_ptr<Image> _imgIconRight;
};

}  // namespace tarsel
