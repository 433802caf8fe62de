// A turning loading picture (no fading), made with the pop-up manager and never shown. It shows anything
// only once it has been handed a content-assets manager.
#pragma once

#include <memory>
#include <string>

#include "assets/screens/INeedContentAssetsManager.h"
#include "base/render/SpriteBase.h"

namespace tarsel {

class Bitmap;
class Image;
class Sprite;
class Timer;

class LoadingPopUp : public SpriteBase, public INeedContentAssetsManager {
  public:
    static constexpr const char* LOADINGIMAGE_NAME = "LOADINGIMAGECLASS";
    static constexpr const char* TEXTURE_NAME = "TaviskLoading";
    static constexpr double BOX_SIDE = 113;

    // A new bitmap of the built-in picture of that name (a ring drawn here); nullptr for another name.
    static std::shared_ptr<Bitmap> getBitmap(const std::string& name);

    LoadingPopUp();
    ~LoadingPopUp() override;

    void setAssetsManager(ContentAssetsManager* manager) override { _contentAssetsManager = manager; }
    ContentAssetsManager* contentAssetsManager() const { return _contentAssetsManager; }

    void onOpen();
    void onClose();
    void cleanUp() override;

    const std::shared_ptr<Sprite>& preloader() const { return _preloader; }
    Timer* updateTimer() const { return _updateTimer.get(); }

  protected:
    void onSetup() override;

  private:
    std::shared_ptr<Sprite> _preloader;
    std::shared_ptr<Image> _bgImg;
    std::unique_ptr<Timer> _updateTimer;
    ContentAssetsManager* _contentAssetsManager = nullptr;
};

}  // namespace tarsel
