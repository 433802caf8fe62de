/*
 * Makes the root object from a factory in a callback posted to the loop, puts it on the stage and
 * then announces it. The delay lets the caller of create() add its listener to the returned engine
 * before the event goes out. Frame control is handed to the stage, and without a stage these calls
 * do nothing.
 */
#include "platform/display/GpuDisplayList.h"

#include "platform/core/Callback.h"
#include "platform/core/Loop.h"

namespace tarsel {

std::shared_ptr<GpuDisplayList> GpuDisplayList::create(RootFactory rootFactory, std::shared_ptr<Stage> stage,
                                                       const Rectangle& viewPort) {
    auto engine = std::make_shared<GpuDisplayList>(std::move(rootFactory), std::move(stage), viewPort);
    Loop::current().post(weakCallback(engine, &GpuDisplayList::makeRoot));
    return engine;
}

GpuDisplayList::GpuDisplayList(RootFactory rootFactory, std::shared_ptr<Stage> stage,
                               const Rectangle& viewPort)
    : _rootFactory(std::move(rootFactory)), _stage(std::move(stage)), _viewPort(viewPort) {
    // Nothing is drawn before the shell starts the display list.
    if (_stage) _stage->stop();
}

void GpuDisplayList::makeRoot() {
    // A root that exists is never replaced, so a repeated call neither adds nor announces a second
    // one.
    if (_root || !_stage || !_rootFactory) return;
    _root = _rootFactory();
    if (!_root) return;
    // Comes before the event, so that listeners find the root already on the stage.
    _stage->addChild(_root);
    dispatchEventWith(ROOT_CREATED);
}

void GpuDisplayList::start() {
    if (_stage) _stage->start();
}

void GpuDisplayList::stop() {
    if (_stage) _stage->stop();
}

void GpuDisplayList::setSimulateMultitouch(bool on) {
    if (_stage) _stage->setSimulateMultitouch(on);
}

}  // namespace tarsel
