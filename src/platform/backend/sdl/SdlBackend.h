// The desktop simulator's window: a portrait tablet at scale 1 (768 x 1024 stage pixels), scaled down as
// a logical size when the screen is smaller, so layout never sees the difference. It owns the display
// list's stage and the native stage drawn over it, turns SDL's events into their input (the mouse as
// touch 0, fingers as further touches, motion without a button as hover, Control held for a simulated
// second touch, Escape as the back key), minimising and restoring into deactivate and activate, a closed
// window into the loop's quit, and a lost render device into textures uploaded again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/DrawnFrame.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tarsel {

class Loop;
class SdlRenderer;

enum class RendererChoice {
    AUTO,      // the accelerated renderer where there is one, software otherwise
    SOFTWARE,  // always software (pixel checks)
};

struct SdlBackendOptions {
    int width = 768;
    int height = 1024;
    std::string title = "Tarsel";
    RendererChoice renderer = RendererChoice::AUTO;
    bool hidden = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize& o) const { return width == o.width && height == o.height; }
};

// The largest window of the stage's proportions that fits the usable screen, never above the stage size.
WindowSize fitWindow(int stageWidth, int stageHeight, int usableWidth, int usableHeight);

class SdlBackend {
  public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when no window or renderer could be made (traced); nothing is drawn then.
    bool ok() const { return _renderer != nullptr; }
    bool accelerated() const { return _accelerated; }
    std::string rendererName() const;
    WindowSize windowSize() const;

    const std::shared_ptr<Stage>& stage() const { return _stage; }
    const std::shared_ptr<NativeStage>& nativeStage() const { return _native; }
    // Shared by both stages: the browser, and with a window also the clipboard and the keyboard.
    const PlatformServices& services() const { return *_services; }

    // The loop's input phase reads SDL's events; its frames drive both stages and draw the window.
    void attach(Loop& loop);
    void detach();

    // Handles every pending SDL event.
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    // Draws both stages (or the native stage over its colour while the display list is stopped) and
    // presents, changed or not. The loop's frames draw only when the picture changed; otherwise the
    // window keeps the last one.
    void renderFrame();
    // Frames actually drawn; framesRun() also counts those the loop ran that showed nothing new.
    int framesDrawn() const { return _frames; }
    int framesRun() const { return _framesRun; }

    // As after a lost device: textures upload again (restore handlers where pixels were let go).
    void deviceReset();
    SdlRenderer* renderer() const { return _renderer.get(); }

  private:
    void onFrame();
    void drawIfChanged();
    int touchIdFor(int64_t finger, bool create);
    SecondTouchKey secondTouchKey() const;

    SdlBackendOptions _options;
    bool _sdlStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _accelerated = false;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<NativeStage> _native;
    std::shared_ptr<PlatformServices> _services = std::make_shared<PlatformServices>();
    RenderList _nativeList;
    RenderList _empty;

    Loop* _loop = nullptr;
    std::weak_ptr<void> _loopLife;
    double _lastFrame = -1;
    DrawnFrame _drawn;
    int _frames = 0;
    int _framesRun = 0;
    // SDL finger ids to touch ids; 0 and 1 are the mouse and its simulated second touch.
    std::map<int64_t, int> _fingers;
};

}  // namespace tarsel
