// The viewer's top bar: a translucent black band that slides down and fades in on a tap on an article and
// slides back up on the next, with the back button and up to three marketing buttons (web site, social
// page, newsletter). Its icons are GPU views; the buttons' touch areas are transparent sprites on the
// native stage laid over them, so native text can never cover a button. Every move of the bar reports its
// lower edge to the container, which hands it to the native text masks.
//
// Events (bubbling): "complete" then "PE_SCREEN_BACK" from the bar for the back button,
// "COREEVENT_SHOW_NEWSLETTER_POPUP" on the GPU stage for the newsletter button, "PE_SCREEN_MAINMENU"
// from the bar for the main-menu icon of the app form.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/command/CommandArgs.h"
#include "base/render/NativeHitArea.h"
#include "base/render/SpriteBase.h"
#include "base/render/effect/RenderSlideEffect.h"
#include "viewer/navigation/ButtonsCreateArgs.h"
#include "viewer/navigation/ITopBarController.h"

namespace tarsel {

class Image;
class NativeSprite;

class TopBar : public SpriteBase {
  public:
    static constexpr const char* TEXTURE_BACK = "backbutton_8";
    static constexpr const char* TEXTURE_WEBSITE = "website";
    static constexpr const char* TEXTURE_FACEBOOK = "facebook";
    static constexpr const char* TEXTURE_NEWSLETTER = "newsletter";
    static constexpr const char* TEXTURE_MAIN_MENU = "IconOverview";

    // The container is held weakly: it owns the layer that owns the bar.
    explicit TopBar(std::weak_ptr<ITopBarController> controller);
    ~TopBar() override;

    // Makes the back button and the marketing buttons; once, when the magazine has loaded.
    void setupButtons(const ButtonsCreateArgs& args);
    // Opens a hidden, idle bar; asks a shown one to close.
    void toggle();
    // Closes an open bar; ignored while it animates unless forced.
    void close(bool force = false);
    bool isActive() const { return _isActive; }

    // Moves the bar, reports its lower edge and takes the hit areas along.
    void setY(double value) override;
    // The hit areas follow the bar's visibility.
    void setVisible(bool value) override;
    // Takes the hit areas off the native stage, then the base clean-up.
    void cleanUp() override;

    // Selects the app form (back and main-menu icons, no marketing buttons); nothing sets it.
    bool isApp = false;

    double appScale() const { return _appScale; }
    int32_t topBarHeight() const { return _topBarHeight; }
    double backOffsetY() const { return _backOffsetY; }
    double mainOffsetY() const { return _mainOffsetY; }
    const std::shared_ptr<RenderSlideEffect>& effect() const { return _effect; }
    const std::shared_ptr<Image>& background() const { return _background; }
    // The icons in the order added: back first, then the main-menu or the marketing icons.
    const std::vector<std::shared_ptr<Image>>& icons() const { return _icons; }
    const std::shared_ptr<NativeSprite>& btnBack() const { return _btnBack.hit.sprite(); }
    const std::shared_ptr<NativeSprite>& btnWebsite() const { return _btnWebsite.hit.sprite(); }
    const std::shared_ptr<NativeSprite>& btnFacebook() const { return _btnFacebook.hit.sprite(); }
    const std::shared_ptr<NativeSprite>& btnNewsletter() const { return _btnNewsletter.hit.sprite(); }
    const std::shared_ptr<NativeSprite>& btnMainMenu() const { return _btnMainMenu.hit.sprite(); }
    const CommandArgs& cmdWebsiteArgs() const { return _cmdWebsiteArgs; }
    const CommandArgs& cmdFacebookArgs() const { return _cmdFacebookArgs; }

  protected:
    void onSetup() override;

  private:
    struct HitArea {
        NativeHitArea hit;
        double offsetY = 0;
    };
    using ClickHandler = void (TopBar::*)();

    void takeMetrics();
    std::shared_ptr<Image> addIcon(const char* textureName, double size, double x, double y);
    // Replaces `area` by a hidden transparent sprite over the icon, on the native stage.
    void makeHitArea(HitArea& area, Image& icon, double offsetY, ClickHandler onClick);
    void releaseHitAreas();
    std::vector<HitArea*> hitAreas();
    void showHitArea(HitArea& area, bool toFront);

    void onBack();
    void onWebsite();
    void onFacebook();
    void onNewsletter();
    void onMainMenu();

    std::weak_ptr<ITopBarController> _controller;
    std::shared_ptr<RenderSlideEffect> _effect;
    std::shared_ptr<Image> _background;
    std::vector<std::shared_ptr<Image>> _icons;
    double _appScale = 1;
    int32_t _topBarHeight = 0;
    double _backOffsetY = 0;
    double _mainOffsetY = 0;
    HitArea _btnBack, _btnWebsite, _btnFacebook, _btnNewsletter, _btnMainMenu;
    CommandArgs _cmdWebsiteArgs, _cmdFacebookArgs;
    bool _isActive = false;
};

}  // namespace tarsel
