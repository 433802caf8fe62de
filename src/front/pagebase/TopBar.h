// The front screens' top bar (a namesake of the viewer's, hence its own namespace): a strip of the
// magazine theme's header-bar colour across the stage with a back image at the left and a sign-out image
// at the right. The images are GPU views; their touch areas are invisible sprites on the native stage over
// them, so native text can never cover them. Nothing in the app builds one yet.
//
// Events (bubbling, from the bar): "PE_SCREEN_BACK" for the back area, "PE_SCREEN_LOGOUT" for sign-out.
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/NativeHitArea.h"
#include "base/render/SpriteBase.h"

namespace tarsel {

class Image;

namespace front {

class TopBar : public SpriteBase {
  public:
    static constexpr const char* TEXTURE_BACK = "backbutton_8";
    static constexpr const char* TEXTURE_SIGN_OUT = "SignOutWhite_96x96";

    // The hit areas follow the bar's visibility.
    void setVisible(bool value) override;
    // Takes the hit areas off the native stage with their listeners, then the base clean-up.
    void cleanUp() override;

    double appScale() const { return _appScale; }
    int32_t topBarHeight() const { return _topBarHeight; }
    const std::shared_ptr<Image>& background() const { return _background; }
    // Only in preview mode.
    const std::shared_ptr<Image>& imgBack() const { return _imgBack; }
    const std::shared_ptr<Image>& imgSignOut() const { return _imgSignOut; }
    const std::shared_ptr<NativeSprite>& btnBack() const { return _btnBack.sprite(); }
    const std::shared_ptr<NativeSprite>& btnSignOut() const { return _btnSignOut.sprite(); }

  protected:
    void onSetup() override;

  private:
    enum class Edge { LEFT, RIGHT };
    // A `size` x `size` image, centred vertically and as far from `edge` as from the top.
    std::shared_ptr<Image> addIcon(const char* textureName, double size, Edge edge);
    // Over the icon, where it is on the stage now: the bar does not move.
    void makeHitArea(NativeHitArea& area, Image& icon, const char* eventType);

    double _appScale = 1;
    int32_t _topBarHeight = 0;
    std::shared_ptr<Image> _background;
    std::shared_ptr<Image> _imgBack;
    std::shared_ptr<Image> _imgSignOut;
    NativeHitArea _btnBack;
    NativeHitArea _btnSignOut;
};

}  // namespace front
}  // namespace tarsel
