// The display back end without a window, for tests and tools: a stage of the given size drawn by the
// software renderer into an XRGB surface (pixel checks, PNG screenshots), or not drawn at all for fast
// tests. Frames come from the loop the backend is attached to, or from renderFrame() by hand; a frame of
// the loop that would look like the last one drawn is not drawn (the surface keeps it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessInput.h"
#include "platform/display/DrawnFrame.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace tarsel {

class Loop;
class SdlRenderer;

enum class HeadlessDrawing { SOFTWARE, NONE };

class HeadlessBackend {
  public:
    explicit HeadlessBackend(int width = 768, int height = 1024,
                             HeadlessDrawing drawing = HeadlessDrawing::SOFTWARE, uint32_t color = 0xFFFFFF);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    const std::shared_ptr<Stage>& stage() const { return _stage; }
    // Drawn over the stage; scripted input reaches its hit areas first.
    const std::shared_ptr<NativeStage>& nativeStage() const { return _native; }
    HeadlessInput& input() { return _input; }
    // Shared by both stages; none but the native stage until a test fills some in (a clipboard, say).
    PlatformServices& services() { return *_services; }
    // Frames of the loop drive the stage (juggler, enter-frame, drawing).
    void attach(Loop& loop);

    // Flattens and draws the stage now, without moving the juggler, changed or not.
    void renderFrame();
    // Frames actually drawn; framesRun() also counts those the loop ran that showed nothing new.
    int framesDrawn() const { return _frames; }
    int framesRun() const { return _framesRun; }
    bool drawing() const { return _renderer != nullptr; }

    // 0xRRGGBB at a pixel of the last frame drawn; 0 outside or when not drawing.
    uint32_t pixel(int x, int y) const;
    // Writes the last frame as PNG (folders are made); false when not drawing or on failure.
    bool screenshot(const std::string& path);

    // As after a lost device: textures upload again on the next frame.
    void deviceReset();
    SdlRenderer* renderer() const { return _renderer.get(); }

  private:
    void draw(const RenderList& list);
    void drawIfChanged(const RenderList& list);

    std::shared_ptr<Stage> _stage;
    std::shared_ptr<NativeStage> _native;
    std::shared_ptr<PlatformServices> _services = std::make_shared<PlatformServices>();
    RenderList _nativeList;
    HeadlessInput _input;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    DrawnFrame _drawn;
    int _frames = 0;
    int _framesRun = 0;
};

}  // namespace tarsel
