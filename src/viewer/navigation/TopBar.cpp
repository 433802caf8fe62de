/*
 * Draws the bar and its icons on the GPU stage and keeps a matching set of native hit areas in
 * step with them. setupButtons may run before or after onSetup, so whichever comes first takes the
 * scale and bar height. Hit areas are not children of the bar: setY, setVisible, cleanUp and the
 * destructor each have to carry its state over to them. They start hidden, and toggle() shows them
 * when the bar opens. A click goes through a member handler, which either runs a stored command
 * through the controller or dispatches an event.
 */
#include "viewer/navigation/TopBar.h"

#include <cmath>
#include <string>

#include "assets/contentassets/ContentAssetsManager.h"
#include "base/command/CommandType.h"
#include "base/ui/screens/PageEvent.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeSprite.h"
#include "shell/corecom/CoreEvent.h"
#include "viewer/model/PageContainerModel.h"

namespace tarsel {

namespace {

// Design pixels, multiplied by _appScale where they are used.
constexpr double ICON_SIZE = 64;
constexpr double ICON_GAP = 20;
constexpr double MAIN_MENU_SIZE = 32;

}  // namespace

TopBar::TopBar(std::weak_ptr<ITopBarController> controller) : _controller(std::move(controller)) {}

TopBar::~TopBar() {
    // The hit areas live on the native stage, outside this view: without the bar they must not stay there
    // as invisible buttons.
    releaseHitAreas();
}

void TopBar::takeMetrics() {
    _appScale = StageReference::appScaleMobile();
    // The fraction is cut off: a scale of 0.755 gives 75, not 75.5. Icon centring, the background
    // and the reported lower edge use this whole number.
    _topBarHeight = static_cast<int32_t>(100 * _appScale);
}

void TopBar::onSetup() {
    takeMetrics();
    _background = std::make_shared<Image>(TextureUtil::colorableTexture());
    _background->setColor(0x000000);
    _background->setAlpha(0.4);
    _background->setWidth(StageReference::containerWidth());
    _background->setHeight(_topBarHeight);
    // setupButtons may already have added icons; index 0 puts the band behind them.
    addChildAt(_background, 0);

    // Needs an owning shared_ptr, so it can't move to the constructor. Until it exists, toggle()
    // can't open the bar and close() does nothing.
    _effect = std::make_shared<RenderSlideEffect>(shared_from_this());
    _effect->setDelay(0);
    _effect->setTime(1);
    _effect->setToPosX(0);
    _effect->setToPosY(0);
    _effect->setUseFading(true);
    _effect->onSetup();
}

// ---- Buttons

std::shared_ptr<Image> TopBar::addIcon(const char* textureName, double size, double x, double y) {
    // A texture the manager does not hold comes back as its 1 x 1 fallback, drawn at the same size.
    auto icon = std::make_shared<Image>(ContentAssetsManager::getInstance().getTexture(textureName));
    icon->setWidth(size);
    icon->setHeight(size);
    icon->setX(x);
    icon->setY(y);
    addChild(icon);
    _icons.push_back(icon);
    return icon;
}

void TopBar::setupButtons(const ButtonsCreateArgs& args) {
    // Before set-up the scale is still 1 and the height 0, which would misplace the icons; onSetup
    // takes the same metrics again later.
    if (!isSetUp()) takeMetrics();
    const double m = _appScale;
    const double size = ICON_SIZE * m;

    auto back = addIcon(TEXTURE_BACK, size, 0, 0);
    // Centres the icon vertically: at scale 1, (100 - 64) / 2 = 18. The same value serves as the
    // left margin, and the marketing icons reuse it as their y.
    _backOffsetY = (_topBarHeight - back->height()) / 2;
    back->setX(_backOffsetY);
    back->setY(_backOffsetY);
    makeHitArea(_btnBack, *back, _backOffsetY, &TopBar::onBack);

    if (isApp) {
        const double mainSize = MAIN_MENU_SIZE * m;
        auto main = addIcon(TEXTURE_MAIN_MENU, mainSize, 0, 0);
        _mainOffsetY = (_topBarHeight - main->height()) / 2;
        // Right-aligned with a margin equal to the vertical one: at scale 1 and a width of 1000
        // the offset is (100 - 32) / 2 = 34 and x is 1000 - 32 - 34 = 934.
        main->setX(StageReference::containerWidth() - main->width() - _mainOffsetY);
        main->setY(_mainOffsetY);
        makeHitArea(_btnMainMenu, *main, _mainOffsetY, &TopBar::onMainMenu);
        return;
    }

    const double gap = std::trunc(ICON_GAP * m);
    const double cw = StageReference::containerWidth();
    // Counts the slots left, so the row is filled from left to right and ends one gap before the
    // right edge. Three entries at scale 1 and a width of 1000 land at 748, 832 and 916.
    auto k = static_cast<double>(args.buttons.size());
    for (const CommandButtonArgs& entry : args.buttons) {
        // Every entry takes its slot, also one that makes no button.
        const double x = cw - k * size - k * gap;
        k -= 1;
        if (entry.name == PageContainerModel::PROPERTY_MARKERING_WEBSITE) {
            makeHitArea(_btnWebsite, *addIcon(TEXTURE_WEBSITE, size, x, _backOffsetY), _backOffsetY,
                        &TopBar::onWebsite);
            // Kept until the click, since the handler takes no arguments and reads the command
            // from the member.
            _cmdWebsiteArgs = CommandArgs(CommandType::COMMAND_TYPE_OPEN_WEBPAGE, entry.commandValue);
        } else if (entry.name == PageContainerModel::PROPERTY_MARKERING_FACEBOOK) {
            makeHitArea(_btnFacebook, *addIcon(TEXTURE_FACEBOOK, size, x, _backOffsetY), _backOffsetY,
                        &TopBar::onFacebook);
            _cmdFacebookArgs = CommandArgs(CommandType::COMMAND_TYPE_OPEN_WEBPAGE, entry.commandValue);
        } else if (entry.name == PageContainerModel::PROPERTY_MARKERING_NEWSLETTER) {
            // No command is stored here: the newsletter click dispatches an event and ignores the
            // entry's command value.
            makeHitArea(_btnNewsletter, *addIcon(TEXTURE_NEWSLETTER, size, x, _backOffsetY), _backOffsetY,
                        &TopBar::onNewsletter);
        }
    }
}

// ---- Hit areas

void TopBar::makeHitArea(HitArea& area, Image& icon, double offsetY, ClickHandler onClick) {
    // Held for the handler: a listener of its events may drop the viewer.
    area.hit.make(icon.x(), y() + offsetY, icon.width(), icon.height(),
                  weakLambda(self<TopBar>(), [onClick](TopBar& bar) { (bar.*onClick)(); }));
    // The bar may still be closed when its buttons are made; toggle() turns the area visible.
    area.hit.sprite()->setVisible(false);
    // The distance from the bar's top, which setY adds to the new y on each move.
    area.offsetY = offsetY;
}

// Includes the areas of buttons that were never made, whose sprite is null, so callers test the
// sprite before using it. A new button has to be listed here to be moved, hidden and released with
// the others.
std::vector<TopBar::HitArea*> TopBar::hitAreas() {
    return {&_btnBack, &_btnWebsite, &_btnFacebook, &_btnNewsletter, &_btnMainMenu};
}

void TopBar::releaseHitAreas() {
    for (HitArea* area : hitAreas())
        area->hit.release();
}

void TopBar::showHitArea(HitArea& area, bool toFront) {
    // A button that was not made, such as a marketing button with no entry, is passed over.
    if (!area.hit.sprite()) return;
    area.hit.sprite()->setVisible(true);
    if (!toFront) return;
    if (NativeSprite* parent = area.hit.sprite()->parent()) parent->bringToFront(area.hit.sprite());
}

// ---- Moving and showing

void TopBar::setY(double value) {
    SpriteBase::setY(value);
    // The lower edge, cut to a whole number: with a height of 100 and y at -40 it is 60. Unlike
    // the hit areas, it is reported even when no button exists.
    if (auto controller = _controller.lock())
        controller->updateTopBarMaskPosition(x(), static_cast<int32_t>(_topBarHeight + y()));
    for (HitArea* area : hitAreas()) {
        if (!area->hit.sprite()) continue;
        // The sprite lies outside the bar's own coordinates, so it needs the sum of both and not
        // just the offset.
        area->hit.sprite()->setY(y() + area->offsetY);
        if (NativeSprite* parent = area->hit.sprite()->parent()) parent->bringToFront(area->hit.sprite());
    }
}

void TopBar::setVisible(bool value) {
    SpriteBase::setVisible(value);
    for (HitArea* area : hitAreas())
        if (area->hit.sprite()) area->hit.sprite()->setVisible(value);
}

void TopBar::toggle() {
    // Alpha, not _isActive, decides: a bar still fading out goes to close(), which ignores it
    // because _isActive is already false.
    if (alpha() > 0) {
        close();
        return;
    }
    // A null effect means set-up has not run; an unfinished one must end before it can start
    // again.
    if (!_effect || !_effect->isComplete()) return;
    _effect->start();
    _isActive = true;
    if (isApp) {
        showHitArea(_btnBack, true);
        showHitArea(_btnMainMenu, false);
        return;
    }
    for (HitArea* area : {&_btnBack, &_btnWebsite, &_btnFacebook, &_btnNewsletter})
        showHitArea(*area, true);
}

void TopBar::close(bool force) {
    if (!_effect || !_isActive) return;
    // An unforced close during the opening slide is dropped, not queued, so the bar stays open
    // until asked again.
    if (!_effect->isComplete() && !force) return;
    _isActive = false;
    // The hit areas keep their visibility and leave the screen with the bar.
    _effect->reverse();
}

void TopBar::cleanUp() {
    // Done before the base clean-up, while the bar is still intact.
    releaseHitAreas();
    SpriteBase::cleanUp();
}

// ---- Clicks

void TopBar::onBack() {
    // Hidden before anything is dispatched, so no further tap can land on a button while listeners
    // leave the viewer.
    for (HitArea* area : hitAreas())
        if (area->hit.sprite()) area->hit.sprite()->setVisible(false);
    // The order matters to listeners of both events: completion is announced before the request to
    // go back.
    dispatchEventWith(Event::COMPLETE, true);
    PageEvent back(PageEvent::SCREEN_BACK, true);
    dispatchEvent(back);
}

void TopBar::onWebsite() {
    // With the container gone the click has no effect.
    if (auto controller = _controller.lock()) controller->executeCommand(_cmdWebsiteArgs);
}

void TopBar::onFacebook() {
    if (auto controller = _controller.lock()) controller->executeCommand(_cmdFacebookArgs);
}

void TopBar::onNewsletter() {
    std::shared_ptr<Stage> gpu = StageReference::getGpuStage();
    // Falls back to the stage the bar is on. The shared_ptr holds that stage during the dispatch;
    // with neither stage the click does nothing.
    if (!gpu) {
        if (Stage* own = stage()) gpu = own->self<Stage>();
    }
    if (gpu) gpu->dispatchEventWith(CoreEvent::SHOW_NEWSLETTER_POPUP, true);
}

void TopBar::onMainMenu() {
    // The app form makes just these two hit areas, so hiding them leaves no button active before
    // the event goes out.
    if (_btnBack.hit.sprite()) _btnBack.hit.sprite()->setVisible(false);
    if (_btnMainMenu.hit.sprite()) _btnMainMenu.hit.sprite()->setVisible(false);
    PageEvent mainMenu(PageEvent::SCREEN_MAINMENU, true);
    dispatchEvent(mainMenu);
}

}  // namespace tarsel
