#include "front/pagelist/PageListController.h"

#include "assets/screens/ScreenNavigationLayer.h"
#include "base/ui/screens/ScreenPanelBase.h"
#include "base/userrights/UserRightsManager.h"
#include "front/pagebase/IPageMainController.h"
#include "platform/ui/Label.h"
#include "shell/preview/IPreviewController.h"

namespace tarsel {

namespace {

// FIXME: stand-in for the content list screen.
class PlaceholderListScreen : public ScreenPanelBase {
  protected:
    void initialize() override {
        ScreenPanelBase::initialize();
        _label = std::make_shared<Label>();
        _label->setX(40);
        _label->setY(120);
        addChild(_label);
    }
    void draw() override {
        if (_label)
            _label->setText("Content list of " +
                            UserRightsManager::getInstance().userProperties().companyGuid);
        ScreenPanelBase::draw();
    }

  private:
    std::shared_ptr<Label> _label;
};

}  // namespace

PageListController::PageListController(std::shared_ptr<IPageMainController> parentController,
                                       std::shared_ptr<PageListModel> model)
    : _parentController(parentController), _model(std::move(model)) {}

void PageListController::registerComponent(std::shared_ptr<IPreviewController> comCon) {
    _previewController = std::move(comCon);
}

void PageListController::init(const std::string& completeScreenID) {
    _completeScreenID = completeScreenID;
    _screen = std::make_shared<PlaceholderListScreen>();
    auto hub = _parentController.lock();
    if (_previewController && hub) {
        std::weak_ptr<IPageMainController> weakHub = hub;
        _previewController->init(hub->getNavigaionLayer(), [weakHub] {
            if (auto h = weakHub.lock()) h->showMainScreen();
        });
    }
    if (hub) hub->addPanelScreen(_model ? _model->itemId : "", _screen, _completeScreenID);
}

}  // namespace tarsel
