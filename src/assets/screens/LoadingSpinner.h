// The spinner that screens place over their content while they load: a picture turning 0.07 rad every
// 25 ms, shown and hidden by a 5 s fade. `onOpen` fades it in and keeps it turning; `onClose` sets it
// fully visible and fades it out, and the turning stops only when such a fade-out runs to its end. It never
// takes the pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/render/SpriteBase.h"

namespace tarsel {

class Image;
class RenderFadeEffect;
class Sprite;
class Texture;
class Timer;

class LoadingSpinner : public SpriteBase {
  public:
    static constexpr const char* TEXTURE_NAME = "LoadingSpinner";
    static constexpr double BOX_SIDE = 113;
    static constexpr double TICK_MS = 25;
    static constexpr double TURN_PER_TICK = 0.07;
    static constexpr double FADE_SECONDS = 5;

    // Where the spinner's picture comes from; unset, it is the content-assets manager's texture of that
    // name. A missing picture gives the manager's 1 x 1 placeholder.
    static std::function<std::shared_ptr<Texture>(const std::string&)> textureSource;
    static std::shared_ptr<Texture> lookUpTexture(const std::string& name);

    LoadingSpinner();
    ~LoadingSpinner() override;

    void onOpen();
    void onClose();
    void cleanUp() override;

    const std::shared_ptr<Sprite>& preloader() const { return _preloader; }
    const std::shared_ptr<Image>& bgImg() const { return _bgImg; }
    Timer* updateTimer() const { return _updateTimer.get(); }
    RenderFadeEffect* effect() const { return _effect.get(); }

  protected:
    void onSetup() override;

  private:
    void onFadedOut();

    std::shared_ptr<Sprite> _preloader;
    std::shared_ptr<Image> _bgImg;
    std::unique_ptr<Timer> _updateTimer;
    std::unique_ptr<RenderFadeEffect> _effect;
};

}  // namespace tarsel
