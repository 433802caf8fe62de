/*
 * Links one article screen to the viewer container. Init has the container's maker build the
 * screen and then registers it under the page number. From then on the screen's reports go up
 * through a weak pointer that is locked for each call, so once the container is gone they do
 * nothing. Mask positions go the other way, down into the article's model, and need no screen.
 */
#include "viewer/controller/PageController.h"

#include <utility>

#include "viewer/controller/PageContainerController.h"
#include "viewer/model/PageConstants.h"
#include "viewer/model/PageModel.h"
#include "viewer/screen/PageScreenBase.h"

namespace tarsel {

PageController::PageController(const std::shared_ptr<PageContainerController>& parentController,
                               std::shared_ptr<PageModel> model)
    : _model(std::move(model)), _parentController(parentController) {}

// Needs the controller to be owned by a shared_ptr already, because shared_from_this is used; the
// constructor could not do this work.
void PageController::init() {
    auto parent = _parentController.lock();
    if (!parent || !_model) return;
    // FIXME: an article without stored sections would need the screen of the flowing build, which the
    // live viewer never makes; it gets no screen and so no page in the navigator.
    if (!_model->usePageSections()) return;
    const auto& makeScreen = parent->views().makeArticleScreen;
    if (!makeScreen) return;
    // While the maker runs, _view is still null, so a call back from it sees no scrolling and a
    // last page of -1.
    _view = makeScreen(shared_from_this(), _model);
    if (!_view) return;
    parent->addPanelScreen(navigationId(), _view->screen(), "");
}

void PageController::updateTopBarMaskPosition(double posX, double posY) {
    if (_model) _model->updateTopBarMaskPosition(posX, posY);
}

void PageController::updateMaskPosition(double posX, double posY) {
    if (_model) _model->updateMaskPosition(posX, posY);
}

bool PageController::isScrolling() const {
    return _view && _view->isScrolling();
}

void PageController::executeCommand(const std::shared_ptr<CommandArgs>& args,
                                    const std::shared_ptr<Sprite>& panel) {
    // A tap that ends a drag is no request: dropped, not queued.
    if (isScrolling()) return;
    if (auto parent = _parentController.lock()) parent->executeCommand(args, panel);
}

int32_t PageController::lastPageIdx() const {
    return _view ? _view->lastPageIdx() : -1;
}

// Any direction other than the two constants is ignored.
void PageController::swipe(int32_t direction) {
    if (isScrolling()) return;
    if (direction == PageConstants::SWIPE_LEFT)
        nextScreen();
    else if (direction == PageConstants::SWIPE_RIGHT)
        previousScreen();
}

// The container is given this article's id rather than a target, so it picks the neighbour: an
// article with pageId 7 sends "7".
void PageController::nextScreen() {
    if (auto parent = _parentController.lock()) parent->showNextPage(navigationId());
}

void PageController::previousScreen() {
    if (auto parent = _parentController.lock()) parent->showPrevPage(navigationId());
}

void PageController::onSetupCompleted(const std::shared_ptr<PageScreenBase>& curScr) {
    // The cast to the base type selects the other overload. Passing curScr as it is would match
    // this same method again and recurse without end.
    onSetupCompleted(std::static_pointer_cast<DisplayObject>(curScr));
}

void PageController::onSetupCompleted(const std::shared_ptr<DisplayObject>& curScr) {
    if (auto parent = _parentController.lock()) parent->onSetupCompleted(curScr, _model);
}

void PageController::onScrollStart(int32_t pageIdx, int32_t lastPageIdx) {
    if (auto parent = _parentController.lock()) parent->onScrollStart(pageIdx, lastPageIdx);
}

void PageController::onScroll(int32_t pageIdx, int32_t lastPageIdx) {
    if (auto parent = _parentController.lock()) parent->onScroll(pageIdx, lastPageIdx);
}

void PageController::onStopScrolling() {
    if (auto parent = _parentController.lock()) parent->onStopScrolling();
}

void PageController::onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx) {
    if (auto parent = _parentController.lock()) parent->onScrollCompleted(pageIdx, lastPageIdx);
}

void PageController::changeNumPages(int32_t count) {
    if (auto parent = _parentController.lock()) parent->changeNumPages(count);
}

void PageController::onClicked() {
    if (auto parent = _parentController.lock()) parent->onClicked();
}

void PageController::onTransitionCompleted() {
    if (auto parent = _parentController.lock()) parent->onTransitionCompleted();
}

// Must give the same text at registration and when moving on, as both use it as the key. Without a
// model it is "0", which init never registers because it returns first.
std::string PageController::navigationId() const {
    return _model ? std::to_string(_model->pageId) : "0";
}

}  // namespace tarsel
