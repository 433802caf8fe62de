/*
 * Builds the overlay's children when the layer is set up, and turns the container's calls into
 * calls on them. onSetup creates, places and stacks them and hooks a close event on the GPU stage;
 * onLoadCompleted fills the top bar from the model's properties. Scroll reports go to the
 * indicator and the page-down button, article taps to the selector and the top bar. Touches on the
 * strips and the lightbox travel the other way, through weakly held controllers. Before onSetup
 * and after dispose the child pointers are null, and the operations check for that.
 */
#include "viewer/navigation/PageNavigationLayer.h"

#include <cmath>
#include <string>

#include "base/command/CommandButtonArgs.h"
#include "base/command/CommandType.h"
#include "base/render/ClickImage.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/corecom/CoreEvent.h"
#include "viewer/navigation/ButtonsCreateArgs.h"
#include "viewer/navigation/PageDownButton.h"
#include "viewer/navigation/PageNavigationIndicator.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/TopBar.h"

namespace tarsel {

namespace {

// The strip sizes are multiplied by appScale in onSetup; the marketing button size goes to the top
// bar unscaled.
constexpr double STRIP_WIDTH = 40;
constexpr double STRIP_BAND = 128;
constexpr double MARKETING_BUTTON_SIZE = 64;

}  // namespace

PageNavigationLayer::PageNavigationLayer(Controllers controllers, std::shared_ptr<PageContainerModel> model)
    : _controllers(std::move(controllers)), _model(std::move(model)) {}

PageNavigationLayer::~PageNavigationLayer() {
    unhookStage();
    if (_effect) _effect->dispose();
}

// ---- Set-up

std::shared_ptr<ClickImage> PageNavigationLayer::makeTappable(const std::shared_ptr<Texture>& texture,
                                                              void (PageNavigationLayer::*onTap)(),
                                                              Subscription& sub) {
    auto image = std::make_shared<ClickImage>(texture);
    // The handler is bound through weakLambda to the layer, and the subscription goes back through
    // `sub`, because releaseTappable needs it to take the handler off again.
    sub = image->addEventListener(
        Event::TRIGGERED, weakLambda(self<PageNavigationLayer>(),
                                     [onTap](PageNavigationLayer& layer, Event&) { (layer.*onTap)(); }));
    return image;
}

void PageNavigationLayer::onSetup() {
    const double s = StageReference::appScale;
    const double cw = StageReference::containerWidth();
    const double ch = StageReference::containerHeight();

    _effect = std::make_shared<RenderFadeEffect>(shared_from_this());
    _effect->setDelay(1);
    _effect->setTime(3);
    _effect->onSetup();

    // The order of the addChild calls is the stacking order: a child added later lies above the
    // earlier ones and gets the touch where they overlap.
    _topBar = std::make_shared<TopBar>(_controllers.topBar);
    addChild(_topBar);
    // Set after the bar's own set-up, so that it reports its mask edge from here.
    _topBar->setY(-_topBar->height());

    // Invisible, yet they take every touch on their area, so that the edges between the two bands never
    // reach the article.
    const double band = std::trunc(STRIP_BAND * s);
    const double stripWidth = std::trunc(STRIP_WIDTH * s);
    // The strip leaves one band free at the top and one at the bottom: with a scale of 2 and a
    // height of 1536, the band is 256 and the strip 1024 high.
    const double stripHeight = ch - 2 * band;
    _prevStrip = makeTappable(TextureUtil::transparentTexture(), &PageNavigationLayer::onPrevStrip, _prevSub);
    _nextStrip = makeTappable(TextureUtil::transparentTexture(), &PageNavigationLayer::onNextStrip, _nextSub);
    // The braces copy the pointers, not the images, so the settings reach the two strips held by
    // the members.
    for (const auto& strip : {_prevStrip, _nextStrip}) {
        strip->setWidth(stripWidth);
        strip->setHeight(stripHeight);
        strip->setY(band);
        addChild(strip);
    }
    _prevStrip->setX(0);
    _nextStrip->setX(cw - stripWidth);

    _indicator = std::make_shared<PageNavigationIndicator>();
    addChild(_indicator);

    _pageDownButton = std::make_shared<PageDownButton>(_controllers.pageDown);
    addChild(_pageDownButton);
    // Its height is known once it is set up.
    _pageDownButton->setX(40 * s);
    _pageDownButton->setY(ch - _pageDownButton->height() - 20 * s);

    _selector = std::make_shared<PageSelector>(_controllers.selector, _model);
    addChild(_selector);
    // Placed with its top on the lower screen edge, so it starts below the visible area.
    _selector->setY(ch);

    // Added last so that, while visible, it covers the other children and takes their taps; it
    // stays hidden until showLightbox.
    _lightbox = makeTappable(TextureUtil::colorableTexture(), &PageNavigationLayer::onLightbox, _lightboxSub);
    _lightbox->setColor(0x000000);
    _lightbox->setWidth(cw);
    _lightbox->setHeight(ch);
    _lightbox->setVisible(false);
    addChild(_lightbox);

    if (auto gpu = StageReference::getGpuStage()) {
        _closeSelectorSub = gpu->addEventListener(
            CoreEvent::CLOSE_PAGESELECTOR,
            weakLambda(self<PageNavigationLayer>(),
                       [](PageNavigationLayer& layer, Event&) { layer.onClosePageSelector(); }));
        // Remembered weakly so that unhookStage removes the listener from the very stage it was
        // added to, without keeping that stage alive.
        _gpuStage = gpu;
    }
}

void PageNavigationLayer::onSetupPost() {
    // Transparent for a second, fully shown three seconds later.
    if (_effect) _effect->onSetupPost();
}

// ---- Operations of the container

void PageNavigationLayer::onLoadCompleted() {
    if (!_topBar || !_model) return;
    struct Marketing {
        const char* property;
        int32_t commandType;
        bool carriesValue;
        const char* texture;
    };
    // The order of the rows is the order of the buttons. Website and Facebook share one command
    // type and differ in the address taken from the property; the newsletter row passes -1 and an
    // empty value.
    const Marketing marketing[] = {
        {PageContainerModel::PROPERTY_MARKERING_WEBSITE, CommandType::COMMAND_TYPE_OPEN_WEBPAGE, true,
         MARKETING_WEBSITE_TEXTURE},
        {PageContainerModel::PROPERTY_MARKERING_FACEBOOK, CommandType::COMMAND_TYPE_OPEN_WEBPAGE, true,
         MARKETING_FACEBOOK_TEXTURE},
        {PageContainerModel::PROPERTY_MARKERING_NEWSLETTER, -1, false, MARKETING_NEWSLETTER_TEXTURE},
    };
    ButtonsCreateArgs args;
    for (const Marketing& m : marketing) {
        // A property the model does not have gives no button: with only website and newsletter
        // present, the list holds those two, in that order.
        if (!_model->existProperty(m.property)) continue;
        CommandButtonArgs button(m.commandType, m.carriesValue ? _model->getPropertyValue(m.property) : "");
        button.name = m.property;
        button.textureName = m.texture;
        button.width = int32_t(MARKETING_BUTTON_SIZE);
        button.height = int32_t(MARKETING_BUTTON_SIZE);
        args.buttons.push_back(button);
    }
    // Called even when the list is empty, since the bar gets its back button here as well.
    _topBar->setupButtons(args);
}

void PageNavigationLayer::onScrollStart(int32_t, int32_t) {
    if (_indicator) _indicator->fadeFromStartToEnd();
}

void PageNavigationLayer::onScroll(int32_t pageIdx, int32_t) {
    if (_indicator) _indicator->changePage(pageIdx);
}

void PageNavigationLayer::onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx) {
    if (_indicator) _indicator->fadeFromEndToStart();
    if (!_pageDownButton) return;
    // Both indices count alike, so with a last index of 4, ending on page 4 hides the button and
    // ending on page 3 shows it.
    if (pageIdx == lastPageIdx)
        _pageDownButton->hide();
    else
        _pageDownButton->show();
}

void PageNavigationLayer::changeNumPages(int32_t count) {
    if (_indicator) {
        const double s = StageReference::appScale;
        _indicator->setNumPages(count);
        _indicator->setX(10 * s);
        // Centres the column, so it has to follow setNumPages: the height comes from the new
        // marks. A column 236 high on a screen of 1536 starts at 650.
        _indicator->setY((StageReference::containerHeight() - _indicator->height()) / 2);
        _indicator->fadeFromStartToEnd();
    }
    trace("PageiNavigator changeNumPages val: " + std::to_string(count));
    if (_pageDownButton) _pageDownButton->show();
}

void PageNavigationLayer::onClicked() {
    if (!_selector) return;
    _selector->toggle();
    if (_topBar) _topBar->toggle();
}

void PageNavigationLayer::showLightbox() {
    if (!_lightbox) return;
    _lightbox->setVisible(true);
    _lightbox->setAlpha(LIGHTBOX_ALPHA);
}

void PageNavigationLayer::hideLightbox() {
    if (_lightbox) _lightbox->setVisible(false);
}

void PageNavigationLayer::closePageSelector() {
    // The argument true forces the close even while an overlay is sliding, unlike the plain
    // close() calls in onClosePageSelector.
    if (_selector) _selector->close(true);
    if (_topBar) _topBar->close(true);
}

bool PageNavigationLayer::isPageSelectorOpen() const {
    return _selector && _selector->isActive();
}

void PageNavigationLayer::fadeFromStartToEnd(std::function<void()> onCompleted) {
    // Without an effect, as before set-up, nothing runs and onCompleted is not called.
    if (_effect) _effect->start(std::move(onCompleted));
}

void PageNavigationLayer::fadeFromEndToStart(std::function<void()> onCompleted) {
    if (_effect) _effect->reverse(std::move(onCompleted));
}

// ---- Touches and events

void PageNavigationLayer::onPrevStrip() {
    if (auto controller = _controllers.layer.lock()) controller->gotoPrevScreen();
}

void PageNavigationLayer::onNextStrip() {
    if (auto controller = _controllers.layer.lock()) controller->gotoNextScreen();
}

void PageNavigationLayer::onLightbox() {
    // Hidden here first, so the lightbox goes away even when the container no longer exists to
    // close the pop-up.
    hideLightbox();
    if (auto controller = _controllers.layer.lock()) controller->closePopUp();
}

void PageNavigationLayer::onClosePageSelector() {
    hideLightbox();
    // Unforced: an overlay still sliding ignores it, and the next scroll step asks again.
    if (_selector) _selector->close();
    if (_topBar) _topBar->close();
}

// ---- Disposal

void PageNavigationLayer::unhookStage() {
    // Runs from both dispose and the destructor. The reset below makes the second call do nothing,
    // and a stage that is already gone needs no removal.
    if (auto gpu = _gpuStage.lock()) gpu->removeEventListener(_closeSelectorSub);
    _gpuStage.reset();
    _closeSelectorSub = {};
}

void PageNavigationLayer::releaseTappable(std::shared_ptr<ClickImage>& image, Subscription& sub) {
    if (!image) return;
    // The handler comes off before the image is disposed. The pointer itself is kept here;
    // dispose() resets it at the end.
    image->removeEventListener(sub);
    image->dispose();
    sub = {};
}

void PageNavigationLayer::dispose() {
    unhookStage();
    releaseTappable(_prevStrip, _prevSub);
    releaseTappable(_nextStrip, _nextSub);
    releaseTappable(_lightbox, _lightboxSub);
    if (_pageDownButton) _pageDownButton->dispose();
    if (_effect) _effect->dispose();
    SpriteBase::dispose();
    // Let go of the children: the top bar's hit areas on the native stage leave with the bar, so a disposed
    // layer leaves no invisible buttons over the next screen.
    _topBar.reset();
    // With these pointers null, late calls such as onScroll, showLightbox or closePageSelector
    // find no child and do nothing.
    _prevStrip.reset();
    _nextStrip.reset();
    _indicator.reset();
    _pageDownButton.reset();
    _selector.reset();
    _lightbox.reset();
}

}  // namespace tarsel
