// The GPU display-list engine as the native shell drives it: it makes the root object on a later loop
// turn (the device's context arrives asynchronously), adds it to the stage and announces it with
// "rootCreated"; it starts and stops the stage's frames and keeps the viewport, the part of the native
// stage the display list draws into. On the desktop the stage is the window's and the viewport is
// bookkeeping: the window always shows the whole stage.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Stage.h"

namespace tarsel {

class GpuDisplayList : public EventDispatcher, public std::enable_shared_from_this<GpuDisplayList> {
  public:
    static constexpr const char* ROOT_CREATED = "rootCreated";
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // Use create(); the root is made on the current loop's next turn.
    static std::shared_ptr<GpuDisplayList> create(RootFactory rootFactory, std::shared_ptr<Stage> stage,
                                                  const Rectangle& viewPort);
    GpuDisplayList(RootFactory rootFactory, std::shared_ptr<Stage> stage, const Rectangle& viewPort);

    const std::shared_ptr<Stage>& stage() const { return _stage; }
    // nullptr until "rootCreated".
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    void start();
    void stop();
    bool isStarted() const { return _stage && _stage->isStarted(); }
    const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& rect) { _viewPort = rect; }
    bool simulateMultitouch() const { return _stage && _stage->simulateMultitouch(); }
    void setSimulateMultitouch(bool on);

  private:
    void makeRoot();

    RootFactory _rootFactory;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    Rectangle _viewPort;
};

}  // namespace tarsel
