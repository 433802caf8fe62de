/*
 * Puts up a button and, on a tap, hands the page controller a panel together with a request that
 * says where to open it. init makes the button and turns the placeholder's record into _infoModel,
 * which onTap and makeRequest both test before doing anything. The panel is made on the first tap
 * that finds a model and then reused, while the request is built anew on each such tap, so it
 * follows the view's current position.
 */
#include "layout/view/LayoutComponentInfoBox.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/InfoBoxAdapter.h"
#include "layout/model/LayoutConstants.h"
#include "layout/view/PlaceholderBox.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

LayoutComponentInfoBox::LayoutComponentInfoBox(std::shared_ptr<IPageController> controller,
                                               std::shared_ptr<LayoutPlaceholder> placeHolder,
                                               std::shared_ptr<IPageModel>)
    : _controller(controller), _placeHolder(std::move(placeHolder)) {}

void LayoutComponentInfoBox::init() {
    const double m = StageReference::appScaleMobile();
    _imgCom = std::make_shared<ClickImage>(ContentAssetsManager::getInstance().getTexture(BUTTON_TEXTURE));
    _imgCom->setWidth(BUTTON_SIZE * m);
    _imgCom->setHeight(BUTTON_SIZE * m);
    addChild(_imgCom);
    _imgComSub = _imgCom->addEventListener(
        Event::TRIGGERED,
        weakLambda(self<LayoutComponentInfoBox>(), [](LayoutComponentInfoBox& box, Event&) { box.onTap(); }));
    // A missing placeholder, missing data and a record of another type all end as null here;
    // _infoModel then stays null and a tap does nothing beyond the trace.
    _infoData = _placeHolder ? std::dynamic_pointer_cast<PHDataInfoBox>(_placeHolder->data) : nullptr;
    if (_infoData) _infoModel = InfoBoxAdapter::Convert(*_infoData);
}

std::shared_ptr<PopUpCommandArgs> LayoutComponentInfoBox::makeRequest() {
    if (!_infoModel) return nullptr;
    auto args = std::make_shared<PopUpCommandArgs>();
    const std::string& align = _infoModel->align();
    args->setAlign(align);
    const double buttonWidth = _imgCom ? _imgCom->width() : 0;
    // With x at 100 and a button 64 wide, right gives 164, left gives 36 and center gives 100. For
    // any other align text the origin X is not set here at all.
    if (align == LayoutConstants::HORIZONTAL_ALIGN_RIGHT)
        args->setOriginPosX(x() + buttonWidth);
    else if (align == LayoutConstants::HORIZONTAL_ALIGN_LEFT)
        args->setOriginPosX(x() - buttonWidth);
    else if (align == LayoutConstants::HORIZONTAL_ALIGN_CENTER)
        args->setOriginPosX(x());
    args->setOriginPosY(y());
    args->setPopUpType(_infoModel->popUpType());
    return args;
}

void LayoutComponentInfoBox::onTap() {
    trace("Info clicked...");
    if (!_infoModel) return;
    if (!_infoPanel) _infoPanel = std::make_shared<InfoBoxPanel>(_infoModel, _placeHolder);
    auto args = makeRequest();
    // The controller is held weakly, so a tap that comes after it is gone runs no command.
    if (auto controller = _controller.lock()) controller->executeCommand(args, _infoPanel);
}

void LayoutComponentInfoBox::cleanUp() {
    PlaceholderBox::release(_imgCom, _imgComSub);
    SpriteBase::cleanUp();
}

}  // namespace tarsel
