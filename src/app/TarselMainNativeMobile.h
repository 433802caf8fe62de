// The native shell of the app: keeps the device awake, creates the GPU display list with the root object
// in a viewport fitted from 480 x 320, starts the root once it exists, stops rendering while the app is in
// the background, and plays videos for the root in a native web view showing the embedded player page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppMainNativeBase.h"
#include "platform/native/WebView.h"

namespace tarsel {

class IAppRoot;

class TarselMainNativeMobile : public AppMainNativeBase {
  public:
    using SetupCallback = std::function<void(GpuDisplayList&)>;
    static constexpr const char* EMBED_QUERY = "?version=3&autohide=1&showinfo=0&autoplay=1&decacher=";

    // `rootFactory` makes the display list's root (the app's root object unless a test hands in its own);
    // the object it makes should implement IAppRoot.
    explicit TarselMainNativeMobile(SetupCallback setupCallback = {},
                                    GpuDisplayList::RootFactory rootFactory = {});
    ~TarselMainNativeMobile() override;

    void showVideo(const std::string& extVideoId, const Rectangle& viewport,
                   LoadCallback onLoadCompleted = {}) override;
    void closeVideo() override;
    void changeVideoViewport(const Rectangle& viewport) override;

    // The page address for a video: the embed base (a setting), the id, the fixed query and a fresh random
    // number so that no cached page is reused.
    static std::string embedAddress(const std::string& extVideoId);
    // 480 x 320 scaled to fit, at 0, 0, as high as the screen.
    static Rectangle fitViewport(double fullWidth, double fullHeight, int32_t gameWidth = 480,
                                 int32_t gameHeight = 320);

    const std::shared_ptr<WebView>& stageWebView() const { return _stageWebView; }
    const std::optional<Rectangle>& viewportWebView() const { return _viewportWebView; }
    IAppRoot* root() const;

    int32_t gameStageWidth = 480;
    int32_t gameStageHeight = 320;
    const Rectangle viewportWebViewTemp{0, 0, 1, 1};

  protected:
    void setupNative() override;
    void setupMainApp() override;
    void onCreatedHandler(Event& event) override;

  private:
    void onStageDeactivate();
    void onStageActivate();
    void onComplete();
    // The player moves within its own page; nothing to follow.
    void onLocationChange() {}

    std::shared_ptr<WebView> _stageWebView;
    std::optional<Rectangle> _viewportWebView;
    LoadCallback _onWebViewLoadCompletedCallback;
    SetupCallback _setupRoot;
    GpuDisplayList::RootFactory _rootFactory;
    Subscription _webViewCompleteSub;
    Subscription _webViewLocationSub;
    Subscription _createdSub;
    Subscription _deactivateSub;
    Subscription _activateSub;
};

}  // namespace tarsel
