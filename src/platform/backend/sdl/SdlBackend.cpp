/*
 * Opens the window and joins it to a loop: the input phase runs pumpEvents(), which turns SDL
 * events into input for the native stage, and the frame phase runs onFrame(), which advances the
 * display list and draws through drawIfChanged(). Drawing is skipped while _drawn sees the same
 * picture, so whatever spoils the window's content or the textures has to call _drawn.forget().
 * When SDL gives no window or renderer the object still exists with both stages, but draws
 * nothing.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/SdlRenderer.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/device/ExternalBrowser.h"

namespace tarsel {

// The scale is the smallest of 1 and the two side ratios. A 768 x 1024 stage on a usable 1280 x
// 720 gives min(1, 1.67, 0.703) = 0.703, hence 540 x 720; on a larger screen the 1 wins and the
// window keeps the stage size.
WindowSize fitWindow(int stageWidth, int stageHeight, int usableWidth, int usableHeight) {
    if (stageWidth <= 0 || stageHeight <= 0) return {0, 0};
    // A screen of unknown size, given as zero, counts as large enough.
    if (usableWidth <= 0 || usableHeight <= 0) return {stageWidth, stageHeight};
    double f = std::min({1.0, double(usableWidth) / stageWidth, double(usableHeight) / stageHeight});
    // Rounded down to stay inside the usable area, and held at 1 or more because a very thin stage
    // could otherwise shrink to nothing.
    return {std::max(1, int(std::floor(stageWidth * f))), std::max(1, int(std::floor(stageHeight * f)))};
}

namespace {

// The key code and modifiers are filled in for every key, so one that maps to OTHER can still be
// told apart by its code.
NativeKeyEvent keyOf(const SDL_KeyboardEvent& k) {
    NativeKeyEvent out;
    out.code = int(k.keysym.sym);
    out.shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    out.control = (k.keysym.mod & KMOD_CTRL) != 0;
    switch (k.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out.key = NativeKey::BACK;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out.key = NativeKey::ENTER;
            break;
        case SDLK_TAB:
            out.key = NativeKey::TAB;
            break;
        case SDLK_BACKSPACE:
            out.key = NativeKey::BACKSPACE;
            break;
        case SDLK_DELETE:
            out.key = NativeKey::DELETE_KEY;
            break;
        case SDLK_LEFT:
            out.key = NativeKey::LEFT;
            break;
        case SDLK_RIGHT:
            out.key = NativeKey::RIGHT;
            break;
        case SDLK_UP:
            out.key = NativeKey::UP;
            break;
        case SDLK_DOWN:
            out.key = NativeKey::DOWN;
            break;
        case SDLK_HOME:
            out.key = NativeKey::HOME;
            break;
        case SDLK_END:
            out.key = NativeKey::END;
            break;
        default:
            out.key = NativeKey::OTHER;
            break;
    }
    return out;
}

}  // namespace

// Each early return leaves _renderer null, which makes ok() false, while the stages and the
// services set so far stay in place. The keyboard and clipboard services come last and stay unset
// without a renderer.
SdlBackend::SdlBackend(SdlBackendOptions options)
    : _options(std::move(options)),
      _stage(std::make_shared<Stage>(_options.width, _options.height)),
      _native(std::make_shared<NativeStage>(_options.width, _options.height)) {
    _native->setGpuStage(_stage);
    _services->nativeStage = _native;
    _services->openPage = [](const std::string& url) { return ExternalBrowser::open(url); };
    _stage->setServices(_services);
    _native->setServices(_services);
    _native->setKeepAwakeHandler([](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        trace(std::string("SdlBackend - no video: ") + SDL_GetError());
        return;
    }
    // From here on pumpEvents() may poll SDL, even when making the window or renderer fails below.
    _sdlStarted = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events; mouse events made from them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a mouse click must not come back as a finger as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    SDL_Rect usable{0, 0, 0, 0};
    // On failure the zeros make fitWindow() fall back to the full stage size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    WindowSize size = fitWindow(_options.width, _options.height, usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (_options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (!_window) {
        trace(std::string("SdlBackend - no window: ") + SDL_GetError());
        return;
    }
    if (_options.renderer == RendererChoice::AUTO) {
        _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        _accelerated = _sdlRenderer != nullptr;
    }
    // Reached both when software was asked for and when no accelerated renderer could be made.
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer) {
        trace(std::string("SdlBackend - no renderer: ") + SDL_GetError());
        return;
    }
    // The stage stays at its size; a smaller window shows it scaled down.
    SDL_RenderSetLogicalSize(_sdlRenderer, _options.width, _options.height);
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer);
    _stage->setSimulateMultitouch(true);
    _native->setFullScreenSize(_options.width, _options.height);
    // The keyboard and the clipboard only a window can serve.
    SDL_StopTextInput();
    _services->showKeyboard = [](bool show) { show ? SDL_StartTextInput() : SDL_StopTextInput(); };
    _services->readClipboard = [] {
        std::string text;
        // SDL allocates the text and the caller has to release it with SDL_free; a null result
        // reads as an empty string.
        if (char* c = SDL_GetClipboardText()) {
            text = c;
            SDL_free(c);
        }
        return text;
    };
    _services->writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    trace("SdlBackend - window " + std::to_string(size.width) + " x " + std::to_string(size.height) + ", " +
          rendererName());
}

SdlBackend::~SdlBackend() {
    // The loop's handlers hold a bare this, so they go first. Then SdlRenderer, the SDL renderer
    // and the window are let go in that order, each before the thing it depends on. The native
    // stage is shared and may live on, so its keep-awake handler is cleared too.
    detach();
    _renderer.reset();
    if (_sdlRenderer) SDL_DestroyRenderer(_sdlRenderer);
    if (_window) SDL_DestroyWindow(_window);
    _native->setKeepAwakeHandler(nullptr);
    // Video stays initialised for the process: shutting it down unloads the X libraries, whose caches
    // leak-checkers then can no longer name or suppress.
    if (_sdlStarted) SDL_EnableScreenSaver();
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (!_sdlRenderer || SDL_GetRendererInfo(_sdlRenderer, &info) != 0) return "none";
    return info.name ? info.name : "unknown";
}

WindowSize SdlBackend::windowSize() const {
    WindowSize s;
    if (_window) SDL_GetWindowSize(_window, &s.width, &s.height);
    return s;
}

// ---- Loop

void SdlBackend::attach(Loop& loop) {
    // Leaves any earlier loop first, so that its handlers no longer call into this object.
    detach();
    _loop = &loop;
    _loopLife = loop.lifeToken();
    // Negative means no frame yet: the first one after attaching advances by 0, not by the time
    // since the last loop.
    _lastFrame = -1;
    _native->attach(loop);
    // Attached for its frame rate; the frames themselves are driven here, so the window is drawn also
    // while the display list is stopped.
    _stage->attach(loop);
    loop.setInputHandler([this] { pumpEvents(); });
    loop.setFrameHandler([this] { onFrame(); });
}

void SdlBackend::detach() {
    // The loop is a bare pointer and may have been destroyed first; its life token tells, and a
    // dead loop is not touched. A second call finds _loop null and skips this part.
    if (_loop && !_loopLife.expired()) {
        _loop->setInputHandler(nullptr);
        _loop->setFrameHandler(nullptr);
    }
    _stage->detach();
    _native->detach();
    _loop = nullptr;
}

void SdlBackend::onFrame() {
    if (!_loop) return;
    double now = _loop->now();
    // Frames at 1000 and 1016 on the loop's clock give a step of 0.016.
    double dt = _lastFrame < 0 ? 0 : (now - _lastFrame) / 1000.0;
    // Moved on even while the display list is stopped, so that a restart does not advance it by
    // the whole pause at once.
    _lastFrame = now;
    if (_stage->isStarted()) _stage->advanceTime(dt);
    drawIfChanged();
}

void SdlBackend::renderFrame() {
    _drawn.forget();
    drawIfChanged();
}

void SdlBackend::drawIfChanged() {
    ++_framesRun;
    if (!_renderer) return;
    _nativeList.clear();
    _native->render(_nativeList);
    // Points at a member or at the stage's own list, so no commands are copied for the comparison
    // and the drawing.
    const RenderList* list = &_empty;
    if (_stage->isStarted()) {
        list = &_stage->flatten();
    } else {
        // The native stage's colour is the window's background wherever the display list does not draw.
        _empty.clear();
        _empty.clearColor = _native->color();
    }
    if (!_drawn.changed(*list, &_nativeList)) return;
    ++_frames;
    _renderer->draw(*list, &_nativeList);
    SDL_RenderPresent(_sdlRenderer);
}

void SdlBackend::deviceReset() {
    // Without this an unchanged picture would be skipped and the released textures would not be
    // drawn again.
    _drawn.forget();
    if (_renderer) _renderer->releaseTextures();
}

// ---- Events

void SdlBackend::pumpEvents() {
    if (!_sdlStarted) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handleEvent(e);
}

SecondTouchKey SdlBackend::secondTouchKey() const {
    return (SDL_GetModState() & KMOD_CTRL) ? SecondTouchKey::HELD : SecondTouchKey::UP;
}

// Returns the touch id of a finger, or -1 for an unknown one when create is false. New fingers
// take the lowest free id from 2 up: with 2 and 3 down, lifting the first frees 2, and the next
// finger gets 2 again while the other keeps 3.
int SdlBackend::touchIdFor(int64_t finger, bool create) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    int id = 2;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    _fingers[finger] = id;
    return id;
}

void SdlBackend::handleEvent(const SDL_Event& e) {
    const double w = _options.width, h = _options.height;
    switch (e.type) {
        case SDL_QUIT:
            // handleEvent() can also be called directly, after the loop has gone, hence the check
            // of its life token.
            if (_loop && !_loopLife.expired()) _loop->quit();
            break;
        case SDL_WINDOWEVENT:
            // Focus changes are not deactivation: only minimising and restoring are.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) _native->setActive(false);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) _native->setActive(true);
            // Closing the last window normally makes SDL send SDL_QUIT too, so quit() can be
            // called twice for one close.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && _loop && !_loopLife.expired()) _loop->quit();
            // What the window kept may be gone: the next frame draws whatever it shows.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _drawn.forget();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _native->setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _native->setActive(true);
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            trace("SdlBackend - render device reset");
            deviceReset();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are not filtered out: each arrives as another DOWN.
            _native->handleKey(e.type == SDL_KEYDOWN ? KeyAction::DOWN : KeyAction::UP, keyOf(e.key));
            break;
        case SDL_TEXTINPUT:
            _native->handleTextInput(e.text.text);
            break;
        // Mouse coordinates come in the logical size already.
        case SDL_MOUSEBUTTONDOWN:
            // Drops mouse events SDL made from touches, which already arrive as fingers, and every
            // button but the left.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _native->handleMouse(MouseAction::DOWN, e.button.x, e.button.y, secondTouchKey());
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _native->handleMouse(MouseAction::UP, e.button.x, e.button.y, secondTouchKey());
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            _native->handleMouse(MouseAction::MOVE, e.motion.x, e.motion.y, secondTouchKey());
            break;
        // Finger positions are 0..1 of the window.
        case SDL_FINGERDOWN: {
            int id = touchIdFor(e.tfinger.fingerId, true);
            // Scaled to stage pixels: on a 768 x 1024 stage a finger at 0.5, 0.25 lands at 384,
            // 256.
            _native->handleTouch(id, TouchPhase::BEGAN, e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        case SDL_FINGERMOTION: {
            int id = touchIdFor(e.tfinger.fingerId, false);
            // A finger whose start was not seen has no id, and its motion is ignored.
            if (id >= 0) _native->handleTouch(id, TouchPhase::MOVED, e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        case SDL_FINGERUP: {
            int id = touchIdFor(e.tfinger.fingerId, false);
            if (id < 0) break;
            // Forgotten before the end is passed on, so the id is already free for the next
            // finger; the local copy still names the one that ended.
            _fingers.erase(e.tfinger.fingerId);
            _native->handleTouch(id, TouchPhase::ENDED, e.tfinger.x * w, e.tfinger.y * h);
            break;
        }
        default:
            break;
    }
}

}  // namespace tarsel
