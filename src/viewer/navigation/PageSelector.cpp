/*
 * Builds a horizontal list over the model's thumbnail collection and puts it on a slide effect
 * that brings it into and out of view. Whether a request to open or close is obeyed depends on
 * three things read together: the current alpha, the effect's completion state and _isActive. A
 * choice runs from the list's change event through onListChange to the controller, after which the
 * strip is asked to close and the selection is cleared. The controller is locked at each use, so
 * position reports and choices are dropped once it is gone.
 */
#include "viewer/navigation/PageSelector.h"

#include "base/skin/UISkinConstants.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Image.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/List.h"
#include "viewer/navigation/PageThumbItemRenderer.h"

namespace tarsel {

PageSelector::PageSelector(std::weak_ptr<IPageSelectorController> controller,
                           std::shared_ptr<PageContainerModel> model)
    : _controller(std::move(controller)), _model(std::move(model)) {}

void PageSelector::onSetup() {
    const double s = StageReference::appScale;
    const double cw = StageReference::containerWidth();
    const double ch = StageReference::containerHeight();
    const double height = STRIP_HEIGHT * s;

    _list = std::make_shared<List>();
    _list->addStyleName(UISkinConstants::CUSTOM_LIST_NO_SKIN);
    _list->setWidth(cw);
    _list->setHeight(height);
    _list->setPadding(0);

    auto background = std::make_shared<Image>(TextureUtil::colorableTexture());
    background->setColor(BACKGROUND_COLOR);
    background->setWidth(cw);
    background->setHeight(height);
    _list->setBackgroundSkin(background);

    // The row number in this collection is later handed on as the article index, so its order must
    // match the articles'.
    if (_model) _list->setDataProvider(_model->getThumbnailCollection());
    _changeSub = _list->addEventListener(
        Event::CHANGE,
        weakLambda(self<PageSelector>(), [](PageSelector& selector, Event& e) { selector.onListChange(e); }));

    _list->setHorizontalScrollPolicy(ScrollPolicy::ON);
    _list->setVerticalScrollPolicy(ScrollPolicy::OFF);
    _list->setScrollBarDisplayMode(ScrollBarDisplayMode::NONE);
    _list->setSnapToPages(false);
    _list->setHasElasticEdges(true);
    _list->setClipContent(true);

    auto layout = std::make_shared<HorizontalLayout>();
    layout->setGap(THUMB_GAP * s);
    layout->setPadding(0);
    layout->setPaddingLeft(THUMB_INSET_LEFT * s);
    layout->setPaddingTop(THUMB_INSET_TOP * s);
    _list->setLayout(layout);
    _list->setItemRendererFactory([] { return std::make_shared<PageThumbItemRenderer>(); });
    addChild(_list);

    // shared_from_this needs an owning shared_ptr, so the effect is made here and not in the
    // constructor.
    _effect = std::make_shared<RenderSlideEffect>(shared_from_this());
    _effect->setDelay(0);
    _effect->setTime(1);
    _effect->setToPosX(0);
    // The open position: with a container height of 1000 and a scale of 1 it is 1000 - 165 - 130 =
    // 705.
    _effect->setToPosY(ch - height - BOTTOM_MARGIN * s);
    _effect->onSetup();
}

// The base call comes first so that x() and y() already hold the new position when they are
// reported.
void PageSelector::setY(double value) {
    SpriteBase::setY(value);
    if (auto controller = _controller.lock()) controller->updateMaskPosition(x(), y());
}

void PageSelector::toggle() {
    // Any alpha above 0 counts as shown, so a tap in the middle of a fade goes to close(), which
    // ignores it while the effect runs.
    if (alpha() > 0) {
        close();
        return;
    }
    if (!_effect || !_effect->isComplete()) return;
    _effect->start();
    _isActive = true;
}

void PageSelector::close(bool force) {
    // _isActive is set by toggle() alone and cleared below, so a second close, even a forced one,
    // can't reverse the effect again.
    if (!_effect || !_isActive) return;
    if (!_effect->isComplete() && !force) return;
    _isActive = false;
    _effect->reverse();
}

void PageSelector::onListChange(Event& event) {
    // Stopped before the index is tested, so the extra event from clearing the selection goes no
    // further either.
    event.stopImmediatePropagation();
    const int index = _list->selectedIndex();
    // The selection is cleared below, which sends "change" once more.
    if (index < 0) return;
    // Showing the article may release the last other owner of this selector; this reference keeps
    // the members valid until the method ends.
    auto keep = weak_from_this().lock();
    if (auto controller = _controller.lock()) controller->showViewFromIdx(index);
    close();
    // Without this the list would keep the entry selected, and choosing the same article again later
    // (after a swipe moved elsewhere) would select nothing new and show nothing.
    if (_list) _list->setSelectedIndex(-1);
}

void PageSelector::dispose() {
    // The subscription goes first, so nothing the list sends during its own disposal reaches
    // onListChange.
    if (_list) {
        _list->removeEventListener(_changeSub);
        _list->dispose();
    }
    SpriteBase::dispose();
}

}  // namespace tarsel
