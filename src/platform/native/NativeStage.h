// The root of the native stage, drawn after the display list in the same window and given the pointer
// first: a touch that begins on a native hit area belongs to the native stage until it ends (and clicks
// when it ends there too); any other goes to the display list's stage. A touch that begins outside the
// focused object first takes the focus from it (a text editor ends its editing: "focusOut") and then goes
// on to what it landed on, so that one tap both leaves a field and presses a button. Holds the stage
// settings, sends "resize", "activate" and "deactivate" (the window minimised and restored; focus changes are
// not deactivation), keeps the device awake on request and routes keys and text to the focused object.
//
// Only the colour (the window's background wherever the display list does not draw) and the frame rate
// act on the desktop; alignment, scale mode, quality and orientation are stored for the callers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/PlatformServices.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeSprite.h"

namespace tarsel {

class Loop;

enum class StageAlign { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };
enum class StageScaleMode { NO_SCALE, SHOW_ALL, EXACT_FIT, NO_BORDER };
enum class StageQuality { LOW, MEDIUM, HIGH, BEST };
enum class StageOrientation { DEFAULT, ROTATED_LEFT, ROTATED_RIGHT, UPSIDE_DOWN, UNKNOWN };
enum class IdleMode { NORMAL, KEEP_AWAKE };

enum class NativeKey { BACK, ENTER, TAB, BACKSPACE, DELETE_KEY, LEFT, RIGHT, UP, DOWN, HOME, END, OTHER };
enum class KeyAction { DOWN, UP };

// Data of "keyDown" and "keyUp".
struct NativeKeyEvent {
    NativeKey key = NativeKey::OTHER;
    int code = 0;  // the back end's own key code, for keys without a name here
    bool shift = false;
    bool control = false;
};

class NativeStage : public NativeSprite {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    // Data: the text as UTF-8 std::string; sent to the focused object.
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    NativeStage(double width, double height);
    ~NativeStage() override;

    NativeStage* asNativeStage() override { return this; }

    // ---- Size
    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    // Dispatches "resize" (data: the new size as a Point) when the size changes.
    void setStageSize(double width, double height);
    // The screen the stage can fill; the window's size on the desktop.
    double fullScreenWidth() const { return _fullScreenWidth; }
    double fullScreenHeight() const { return _fullScreenHeight; }
    void setFullScreenSize(double width, double height);
    double contentsScaleFactor() const { return 1; }

    // ---- Settings
    uint32_t color() const { return _color; }
    void setColor(uint32_t color) { _color = color & 0xFFFFFF; }
    double frameRate() const { return _frameRate; }
    // Also the frame rate of the loop the stage is attached to; values that are not positive are ignored.
    void setFrameRate(double fps);
    StageAlign align() const { return _align; }
    void setAlign(StageAlign align) { _align = align; }
    StageScaleMode scaleMode() const { return _scaleMode; }
    void setScaleMode(StageScaleMode mode) { _scaleMode = mode; }
    StageQuality quality() const { return _quality; }
    void setQuality(StageQuality quality) { _quality = quality; }
    bool showDefaultContextMenu() const { return _contextMenu; }
    void setShowDefaultContextMenu(bool on) { _contextMenu = on; }
    StageOrientation orientation() const { return _orientation; }
    // Dispatches "orientationChange" when it changes.
    void setOrientation(StageOrientation orientation);

    // ---- Device
    IdleMode idleMode() const { return _idleMode; }
    // KEEP_AWAKE keeps the screen from dimming or locking (the back end's keep-awake handler).
    void setIdleMode(IdleMode mode);
    void setKeepAwakeHandler(std::function<void(bool)> handler);
    bool isActive() const { return _active; }
    // Dispatches "deactivate" or "activate" when the state changes.
    void setActive(bool active);

    // ---- Loop and display list
    // The loop whose frame rate follows this stage's; detached by the destructor.
    void attach(Loop& loop);
    void detach();
    std::shared_ptr<Stage> gpuStage() const { return _gpu.lock(); }
    // Where the pointer goes that no native object takes.
    void setGpuStage(std::weak_ptr<Stage> stage) { _gpu = std::move(stage); }

    // ---- Platform: the back end gives both of its stages the same services
    const PlatformServices& services() const { return *_services; }
    const std::shared_ptr<const PlatformServices>& sharedServices() const { return _services; }
    void setServices(std::shared_ptr<const PlatformServices> services) {
        _services = services ? std::move(services) : PlatformServices::none();
    }

    // ---- Pointer input, in stage coordinates (the back ends call these, never the display list's)
    void handleTouch(int id, TouchPhase phase, double x, double y);
    // The mouse is touch 0; a move without the button is a hover. `key` is the desktop's key for a
    // simulated second touch (see Stage::handleMouse).
    void handleMouse(MouseAction action, double x, double y, SecondTouchKey key = SecondTouchKey::UP);
    // The native object that takes the pointer at a stage point, or nullptr (the display list's turn).
    NativeDisplayObject* hitTarget(const Point& stagePoint) override;
    // Whether a touch is held by a native object.
    bool ownsTouch(int id) const { return _owners.count(id) != 0; }

    // ---- Keys and text
    void handleKey(KeyAction action, const NativeKeyEvent& key);
    void handleTextInput(const std::string& text);
    // Keys and text go to the focused object (bubbling up to the stage) or, without one, to the stage.
    NativeDisplayObject* focus() const;
    void setFocus(const std::shared_ptr<NativeDisplayObject>& object);

    // ---- Drawing
    // Appends the visible tree to `out` in stage coordinates, after what is already there.
    void render(RenderList& out);

    // The stage itself is neither moved, scaled nor masked.
    void setX(double) override {}
    void setY(double) override {}
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    void setRotation(double) override {}

  private:
    void pointerBegan(int id, double x, double y);
    void releaseFocusOutside(const Point& stagePoint);
    void pointerEnded(int id, double x, double y);

    double _width, _height;
    double _fullScreenWidth, _fullScreenHeight;
    uint32_t _color = 0xFFFFFF;
    double _frameRate = 60;
    StageAlign _align = StageAlign::TOP_LEFT;
    StageScaleMode _scaleMode = StageScaleMode::NO_SCALE;
    StageQuality _quality = StageQuality::HIGH;
    StageOrientation _orientation = StageOrientation::DEFAULT;
    bool _contextMenu = true;
    IdleMode _idleMode = IdleMode::NORMAL;
    std::function<void(bool)> _keepAwake;
    bool _active = true;

    Loop* _loop = nullptr;
    std::weak_ptr<void> _loopLife;
    std::weak_ptr<Stage> _gpu;
    std::shared_ptr<const PlatformServices> _services = PlatformServices::none();

    // Touches that began on a native object, by id.
    std::map<int, std::weak_ptr<NativeDisplayObject>> _owners;
    // The mouse went down on the display list, which then hears it until it is released.
    bool _mouseOnGpu = false;
    std::weak_ptr<NativeDisplayObject> _focus;
};

}  // namespace tarsel
