// The root of the display list. Make it with std::make_shared. It owns the shared juggler, turns pointer
// input into touch events on the hit objects, and each frame advances the juggler, sends "enterFrame" to
// the objects that listen for it and flattens the tree into a RenderList for the back end's renderer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/PlatformServices.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/RenderList.h"
#include "platform/display/Touch.h"

namespace tarsel {

class Loop;

enum class MouseAction { DOWN, MOVE, UP };
// Whether the desktop's key for a simulated second touch is held.
enum class SecondTouchKey { UP, HELD };

class Stage : public DisplayObjectContainer {
  public:
    // A tap within this time and distance of the last one counts up the tap count.
    static constexpr double MULTITAP_TIME_MS = 300;
    static constexpr double MULTITAP_DISTANCE = 25;

    Stage(double width, double height, uint32_t color = 0x000000);
    ~Stage() override;

    Stage* asStage() override { return this; }

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    // Dispatches "resize" (data: the new size as a Point) when the size changes.
    void setStageSize(double width, double height);
    uint32_t color() const { return _color; }
    void setColor(uint32_t color) { assignDrawn(_color, color); }
    double frameRate() const { return _frameRate; }
    // Also sets the frame rate of the loop the stage is attached to.
    void setFrameRate(double fps);

    // ---- Frames
    // Stopped, frames do nothing: no juggler, no enter-frame, no drawing.
    void start() { _started = true; }
    void stop() { _started = false; }
    bool isStarted() const { return _started; }
    Juggler& juggler() { return _juggler; }
    // The juggler and "enterFrame" listeners.
    void advanceTime(double seconds);
    // Flattens the tree into renderList().
    const RenderList& flatten();
    const RenderList& renderList() const { return _renderList; }
    // advanceTime, flatten, then the render handler; skipped while stopped.
    void nextFrame(double seconds);
    void setRenderHandler(std::function<void(const RenderList&)> handler) {
        _renderHandler = std::move(handler);
    }
    // Drives nextFrame from the loop's frames at the stage's frame rate; detached by the destructor.
    void attach(Loop& loop);
    void detach();

    // ---- Platform: the back end gives both of its stages the same services
    const PlatformServices& services() const { return *_services; }
    const std::shared_ptr<const PlatformServices>& sharedServices() const { return _services; }
    void setServices(std::shared_ptr<const PlatformServices> services) {
        _services = services ? std::move(services) : PlatformServices::none();
    }

    // ---- Touch input, in stage coordinates
    // A finger: began, moved or ended (a hover phase is a pointer over the stage without contact).
    void handleTouch(int id, TouchPhase phase, double x, double y);
    // The mouse as touch 0: a move with the button up is a hover. With multitouch simulation on and the
    // key held, a second touch (id 1) mirrors the mouse about the stage centre.
    void handleMouse(MouseAction action, double x, double y, SecondTouchKey key = SecondTouchKey::UP);
    bool simulateMultitouch() const { return _simulateMultitouch; }
    void setSimulateMultitouch(bool on) { _simulateMultitouch = on; }
    // Touches that began and have not ended, plus the hover.
    std::vector<std::shared_ptr<Touch>> touches() const;

    // The stage itself can be neither moved nor scaled.
    void setX(double) override {}
    void setY(double) override {}
    void setScaleX(double) override {}
    void setScaleY(double) override {}
    void setScale(double) override {}
    void setRotation(double) override {}
    double width() override { return _width; }
    double height() override { return _height; }
    void setWidth(double) override {}
    void setHeight(double) override {}
    // Anything inside the stage area that no child takes hits the stage.
    DisplayObject* hitTest(const Point& local) override;

  private:
    std::weak_ptr<DisplayObject> targetAt(double x, double y);
    void dispatchTouches(const std::shared_ptr<Touch>& changed, const std::weak_ptr<DisplayObject>& previous);
    double nowMs() const;

    double _width;
    double _height;
    uint32_t _color;
    double _frameRate = 60;
    bool _started = true;
    Juggler _juggler;
    RenderList _renderList;
    // The change count the list was flattened at, or none yet.
    uint64_t _flattenedAt = 0;
    bool _flattened = false;
    std::function<void(const RenderList&)> _renderHandler;
    Loop* _loop = nullptr;
    double _lastFrame = -1;
    std::weak_ptr<void> _loopLife;
    std::shared_ptr<const PlatformServices> _services = PlatformServices::none();

    std::map<int, std::shared_ptr<Touch>> _touches;
    bool _mouseDown = false;
    bool _mirrorActive = false;
    bool _simulateMultitouch = false;
    struct LastTap {
        double x = 0, y = 0, time = -1e9;
        int count = 0;
    } _lastTap;
};

}  // namespace tarsel
