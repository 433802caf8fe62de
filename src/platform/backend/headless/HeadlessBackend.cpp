/*
 * Frames reach drawIfChanged() two ways, from the stage's render handler and from renderFrame().
 * It collects the native stage's commands in _nativeList, asks _drawn whether the picture differs
 * from the last, and hands a changed one to draw(), which paints it into _surface, where pixel()
 * reads it back.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <SDL.h>

#include <filesystem>

#include "platform/backend/SdlRenderer.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"

namespace tarsel {

HeadlessBackend::HeadlessBackend(int width, int height, HeadlessDrawing drawing, uint32_t color)
    : _stage(std::make_shared<Stage>(width, height, color)),
      _native(std::make_shared<NativeStage>(width, height)),
      _input(_stage, _native) {
    _native->setGpuStage(_stage);
    _services->nativeStage = _native;
    _stage->setServices(_services);
    _native->setServices(_services);
    // The handler holds a bare this, while stage() hands out shared ownership; the destructor
    // therefore detaches the stage and clears the handler, since the stage may live on.
    _stage->setRenderHandler([this](const RenderList& list) { drawIfChanged(list); });
    if (drawing == HeadlessDrawing::NONE) return;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (_surface) _sdlRenderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_sdlRenderer) {
        trace(std::string("HeadlessBackend - no software renderer: ") + SDL_GetError());
        return;
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer);
}

HeadlessBackend::~HeadlessBackend() {
    _stage->detach();
    _native->detach();
    _stage->setRenderHandler(nullptr);
    // Users go before what they use: SdlRenderer needs the SDL renderer alive, and that one draws
    // into the surface.
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void HeadlessBackend::attach(Loop& loop) {
    _native->attach(loop);
    _stage->attach(loop);
}

void HeadlessBackend::renderFrame() {
    _drawn.forget();
    drawIfChanged(_stage->flatten());
}

void HeadlessBackend::drawIfChanged(const RenderList& list) {
    ++_framesRun;
    _nativeList.clear();
    // Without drawing, the native stage's text is never laid out into pictures.
    if (_renderer) _native->render(_nativeList);
    if (!_drawn.changed(list, &_nativeList)) return;
    draw(list);
}

void HeadlessBackend::draw(const RenderList& list) {
    // Counted before the renderer check, so with HeadlessDrawing::NONE framesDrawn() still counts
    // the changed frames.
    ++_frames;
    if (!_renderer) return;
    _renderer->draw(list, &_nativeList);
    SDL_RenderPresent(_sdlRenderer);
}

uint32_t HeadlessBackend::pixel(int x, int y) const {
    if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
    // Rows are pitch bytes apart, which may be more than width times four; the mask drops the
    // unused top byte.
    auto* row = static_cast<const uint8_t*>(_surface->pixels) + size_t(y) * size_t(_surface->pitch);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

bool HeadlessBackend::screenshot(const std::string& path) {
    if (!_renderer) return false;
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    return _renderer->screenshot(path);
}

void HeadlessBackend::deviceReset() {
    _drawn.forget();
    if (_renderer) _renderer->releaseTextures();
}

}  // namespace tarsel
