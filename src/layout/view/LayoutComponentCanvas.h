// The view of a canvas placeholder: a solid rectangle of the placeholder's colour and size on the display
// list. Both sides are scaled by appScale; the article screen places the view.
#pragma once

#include <memory>

#include "base/render/SpriteBase.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "platform/display/Image.h"

namespace tarsel {

class LayoutComponentCanvas : public SpriteBase, public ILayoutComponent {
  public:
    // Only the placeholder is used.
    LayoutComponentCanvas(std::shared_ptr<IPageController> controller,
                          std::shared_ptr<LayoutPlaceholder> placeHolder, std::shared_ptr<IPageModel> model);

    void init() override;
    // The base's: the image is taken off, not disposed (its texture is the shared one).
    void cleanUp() override;

    const std::shared_ptr<Image>& image() const { return _img; }

  private:
    std::weak_ptr<IPageController> _controller;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::weak_ptr<IPageModel> _model;
    std::shared_ptr<Image> _img;
};

}  // namespace tarsel
