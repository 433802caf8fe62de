// One mark of the page indicator: a small white square, brighter while selected.
#pragma once

#include <memory>

#include "base/render/SpriteBase.h"

namespace tarsel {

class Image;

class PageNavigationPoint : public SpriteBase {
  public:
    static constexpr uint32_t COLOR = 0xFFFFFF;
    static constexpr double SIZE = 8;
    static constexpr double ALPHA_SELECTED = 1;
    static constexpr double ALPHA_UNSELECTED = 0.4;

    PageNavigationPoint();

    bool selected() const { return _selected; }
    void setSelected(bool value);

    // Null before set-up.
    const std::shared_ptr<Image>& dot() const { return _dot; }

  protected:
    void onSetup() override;

  private:
    void paint();

    std::shared_ptr<Image> _dot;
    bool _selected = false;
};

}  // namespace tarsel
