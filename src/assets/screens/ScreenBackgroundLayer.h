// Layer 0 of a screen host: two full-size tinted images, the lower showing the current background and the
// upper fading the next one in over it. Stacked in every host; nothing in the program drives it yet.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/screens/ScreenLayer.h"

namespace tarsel {

class BackgroundItem;
class ScrollImage;
class Stage;
class Texture;
class Tween;

class ScreenBackgroundLayer : public ScreenLayer {
  public:
    static constexpr double INIT_FADE_SECONDS = 1;
    static constexpr double CHANGE_FADE_SECONDS = 0.8;
    static constexpr double MOBILE_EXTRA_HEIGHT = 150;

    explicit ScreenBackgroundLayer(bool isEditor = false) : ScreenLayer(isEditor) {}
    ~ScreenBackgroundLayer() override;

    bool isInitialized() const { return _isInitialized; }
    void setEditorSize(int32_t width, int32_t height, double scale);
    void clear() override;
    // Once: both images white at the container size, then the upper one fades in over 1 s. The click
    // callback is hooked to the images on a web platform only.
    void init(int32_t conWidth, int32_t conHeight, std::function<void()> onContainerClicked = {});
    // A new file fades in over 0.8 s; the same file again shows at once.
    void changeBackground(const BackgroundItem& backgroundItem, const std::shared_ptr<Texture>& backTex);

    const std::shared_ptr<ScrollImage>& backgroundImage() const { return _backgroundImage; }
    const std::shared_ptr<ScrollImage>& backgroundImage2() const { return _backgroundImage2; }
    const std::shared_ptr<Tween>& fadeTweenIn() const { return _fadeTweenIn; }
    const std::string& oldTexName() const { return _oldTexName; }

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<ScrollImage> makeImage(uint32_t color, int index);
    void fadeUpperIn(double seconds);
    void stopFade();
    void onFadeCompleted();

    std::shared_ptr<ScrollImage> _backgroundImage;
    std::shared_ptr<ScrollImage> _backgroundImage2;
    std::shared_ptr<Tween> _fadeTweenIn;
    std::weak_ptr<Stage> _clockStage;
    bool _isInitialized = false;
    int32_t _editorWidth = 0;
    int32_t _editorHeight = 0;
    double _editorScale = 1;
    std::string _oldTexName;
};

}  // namespace tarsel
