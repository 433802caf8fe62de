/*
 * Runs a pop-up through its life: parked by init, filled and opened by show, run backwards by
 * close, and parked again once the closing run ends. _isOpen turns false as soon as closing
 * begins, while _isCloseCompleted stays false until completeClose has tidied up, so together the
 * flags tell open, closing and idle apart. Frame moves lead back into updateMasks, which makes the
 * order of state changes matter.
 */
#include "layout/popup/ComponentPopUpController.h"

#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "layout/popup/RenderEffectFactory.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

ComponentPopUpController::~ComponentPopUpController() {
    if (_effect) _effect->dispose();
}

void ComponentPopUpController::init(const std::shared_ptr<DisplayObjectContainer>& parent,
                                    std::function<void()> onClosePopUp) {
    _onClosePopUpCallback = std::move(onClosePopUp);
    _view = std::make_shared<ComponentPopUp>(shared_from_this());
    if (parent) parent->addChild(_view);
    _view->setAlpha(0);
    _view->setY(StageReference::containerHeight());
}

void ComponentPopUpController::show(const std::shared_ptr<Sprite>& panel, const PopUpCommandArgs& args) {
    if (!_view || !panel) return;
    if (!_isCloseCompleted) {
        // The old closing run must not end (and complete a close) once the new panel is in.
        if (_effect) _effect->dispose();
        completeClose(false);
    }
    if (auto* contract = dynamic_cast<IComponentPopUpPanel*>(panel.get()))
        contract->setCloseCallback(weakCallback(weak_from_this(), &ComponentPopUpController::close));
    trace("Show popup");

    _view->addPanel(panel);
    // Must precede Create, whose setY calls can reach setupRects, which reads _offsetY.
    _offsetY = args.offsetY();
    int32_t offsetX = numberToInt(panel->width() - _view->width());
    std::shared_ptr<IRenderEffect> effect = RenderEffectFactory::Create(_view, args, offsetX);
    if (_effect && _effect != effect) _effect->dispose();
    _effect = effect;

    // Set before start, so that moves made by the run pass the check in updateMasks.
    _isOpen = true;
    _effect->start(weakCallback(weak_from_this(), &ComponentPopUpController::onOpened));
}

void ComponentPopUpController::onOpened() {
    // Closing during the opening ends the opening run too; the panel hears nothing of it then.
    if (_isOpen && _view) _view->onOpenCompleted();
}

void ComponentPopUpController::close() {
    if (!_isOpen) return;
    _isOpen = false;
    // Cleared before reverse, because completeClose ignores an end reported while no close is
    // pending.
    _isCloseCompleted = false;
    if (_effect) _effect->reverse(weakCallback(weak_from_this(), &ComponentPopUpController::onClosed));
    if (_view) _view->onClose();
}

void ComponentPopUpController::onClosed() {
    completeClose(true);
}

void ComponentPopUpController::completeClose(bool runCallback) {
    if (_isCloseCompleted) return;
    if (_view) {
        _view->setY(StageReference::containerHeight());
        _view->removePanel();
    }
    // Follows the move, since setY may reach updateMasks and set the rectangles up again.
    removeRects();
    _isCloseCompleted = true;
    // Runs last, so a callback that calls show finds no close pending.
    if (runCallback) invokeIf(_onClosePopUpCallback);
}

void ComponentPopUpController::updateMasks() {
    if (!_effect || !_view) return;
    if (!_isOpen && _effect->isComplete()) return;
    if (!_isRectsSetup) setupRects();
    const double y = _view->y() - 110 * StageReference::appScale;
    for (const auto& mask : StageReference::masks())
        mask->updateMaskPosition(_view->x(), y);
}

// Three strips stay visible around the frame. With a container 1000 wide, a frame 500 by 325 at x
// 250 and an offset of 20, the left strip is 250 wide, the right one starts at 750, both are 345
// high, and the third starts at y 345.
void ComponentPopUpController::setupRects() {
    std::vector<std::shared_ptr<INativeMask>> masks = StageReference::masks();
    // The flag stays false here, so the next update tries again.
    if (masks.empty()) return;
    const double cw = StageReference::containerWidth();
    const double ch = StageReference::containerHeight();
    const double x = _view->x();
    const double w = _view->width();
    const double h = _view->height();
    const Rectangle left{0, 0, x, h + _offsetY};
    const Rectangle right{x + w, 0, double(numberToInt(cw - w - x)), h + _offsetY};
    const Rectangle below{0, h + _offsetY, cw, ch - h};
    for (const auto& mask : masks) {
        mask->addVisibleRectangle(left);
        mask->addVisibleRectangle(right);
        mask->addVisibleRectangle(below);
    }
    _isRectsSetup = true;
}

void ComponentPopUpController::removeRects() {
    if (_isRectsSetup) {
        for (const auto& mask : StageReference::masks())
            mask->removeVisibleRectangles();
    }
    _isRectsSetup = false;
}

}  // namespace tarsel
