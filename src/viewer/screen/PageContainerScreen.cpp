#include "viewer/screen/PageContainerScreen.h"

#include "assets/screens/LoadingSpinner.h"
#include "base/ui/DialogManager.h"
#include "base/ui/screens/PageEvent.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"

namespace tarsel {

PageContainerScreen::PageContainerScreen(std::weak_ptr<IPageContainerScreenController> controller,
                                         std::shared_ptr<PageContainerModel> model)
    : _controller(std::move(controller)), _model(std::move(model)) {}

PageContainerScreen::~PageContainerScreen() = default;

void PageContainerScreen::initialize() {
    ScreenBase::initialize();
    _background = std::make_shared<Image>(TextureUtil::colorableTexture());
    _background->setColor(BACKGROUND_COLOR);
    setBackgroundSkin(_background);

    // The container has added its layers already, so the spinner lies above them. Its size is known once
    // it is on the stage, and the navigator may initialise the screen just before adding it.
    _spinner = std::make_shared<LoadingSpinner>();
    addChild(_spinner);
    if (_spinner->isSetUp()) {
        centreSpinner();
        return;
    }
    _spinnerAddedSub = _spinner->addEventListener(
        Event::ADDED_TO_STAGE,
        weakLambda(self<PageContainerScreen>(),
                   [](PageContainerScreen& screen, Event&) { screen.centreSpinner(); }));
}

void PageContainerScreen::centreSpinner() {
    if (!_spinner) return;
    _spinner->removeEventListener(_spinnerAddedSub);
    _spinnerAddedSub = {};
    _spinner->setX((StageReference::containerWidth() - _spinner->width()) / 2);
    _spinner->setY((StageReference::containerHeight() - _spinner->height()) / 2);
}

void PageContainerScreen::onTransitionInCompleted(Event&) {
    // The screen base reports transitions during the first stay only: one load per viewer.
    if (_model && _model->NumItems() > 0) {
        onLoadCompleted();
        return;
    }
    if (_spinner) _spinner->onOpen();
    auto self = std::static_pointer_cast<PageContainerScreen>(shared_from_this());
    if (auto controller = _controller.lock())
        controller->loadData(weakCallback(self, &PageContainerScreen::onMagazineLoaded),
                             weakCallback(self, &PageContainerScreen::onLoadFailed));
}

void PageContainerScreen::onMagazineLoaded() {
    // Without an article the viewer would stay white with no top bar, so no way back.
    if (_model && _model->numPages() == 0) {
        trace("PageContainerScreen - no article of the magazine loaded.");
        onLoadFailed();
        return;
    }
    onLoadCompleted();
}

void PageContainerScreen::onLoadCompleted() {
    if (_spinner) _spinner->onClose();
}

void PageContainerScreen::onLoadFailed() {
    trace("PageContainerScreen - onLoadFailed.");
    if (_spinner) _spinner->onClose();
    auto self = std::static_pointer_cast<PageContainerScreen>(shared_from_this());
    DialogManager::getInstance().showInfo(LOAD_FAILED_TITLE, LOAD_FAILED_MESSAGE,
                                          weakCallback(self, &PageContainerScreen::goBack));
}

void PageContainerScreen::goBack() {
    if (!stage()) return;
    // The hub's navigator leaves for the "complete" target; the hub then shows the recorded parent.
    dispatchEventWith(Event::COMPLETE, true);
    PageEvent back(PageEvent::SCREEN_BACK, true);
    dispatchEvent(back);
}

void PageContainerScreen::cleanUp() {
    if (_spinner) {
        _spinner->removeEventListener(_spinnerAddedSub);
        _spinner->cleanUp();
    }
    ScreenBase::cleanUp();
}

}  // namespace tarsel
