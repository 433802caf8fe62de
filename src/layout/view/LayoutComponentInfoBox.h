// The info button of a page section (or of an info-box placeholder): a tap opens the info box's panel in
// the article pop-up, placed by the box's align and pop-up type from the button's position. Without an
// info-box record the button is shown and opens nothing. The article model may be absent (the page-level
// button is made without one) and is not used.
#pragma once

#include <memory>

#include "base/render/ClickImage.h"
#include "base/render/SpriteBase.h"
#include "layout/content/InfoBoxModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/PHDataInfoBox.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "layout/view/InfoBoxPanel.h"

namespace tarsel {

class LayoutComponentInfoBox : public SpriteBase, public ILayoutComponent {
  public:
    static constexpr const char* BUTTON_TEXTURE = "InfoButton_128x128";
    // Design pixels, times appScaleMobile.
    static constexpr double BUTTON_SIZE = 64;

    LayoutComponentInfoBox(std::shared_ptr<IPageController> controller,
                           std::shared_ptr<LayoutPlaceholder> placeHolder,
                           std::shared_ptr<IPageModel> model = nullptr);

    void init() override;
    // Removes the button's tap handler and disposes it; the panel is kept (the pop-up may hold it).
    void cleanUp() override;

    // The pop-up request for the current position of the view (nullptr without a model).
    std::shared_ptr<PopUpCommandArgs> makeRequest();

    const std::shared_ptr<ClickImage>& imgCom() const { return _imgCom; }
    const std::shared_ptr<PHDataInfoBox>& infoData() const { return _infoData; }
    const std::shared_ptr<InfoBoxModel>& infoModel() const { return _infoModel; }
    // Null until the first tap that opens it.
    const std::shared_ptr<InfoBoxPanel>& infoPanel() const { return _infoPanel; }

  private:
    void onTap();

    std::weak_ptr<IPageController> _controller;
    std::shared_ptr<LayoutPlaceholder> _placeHolder;
    std::shared_ptr<ClickImage> _imgCom;
    Subscription _imgComSub;
    std::shared_ptr<PHDataInfoBox> _infoData;
    std::shared_ptr<InfoBoxModel> _infoModel;
    std::shared_ptr<InfoBoxPanel> _infoPanel;
};

}  // namespace tarsel
