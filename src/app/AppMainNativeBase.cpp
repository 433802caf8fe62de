/*
 * Runs the shell's set-up when it reaches the stage, then keeps two stages and a viewport at one
 * size. Being added leads through onAddedToStage to setupNative, start and setupMainApp, in that
 * order. listenForResizes then ties the stages together, and needs both the recorded native stage
 * and mGpu with its stage. Both stages are held weakly, so the shell does not keep them alive.
 */
#include "app/AppMainNativeBase.h"

#include <string>

#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

namespace {

// Drops the fraction for the trace, so 719.9 prints as "719".
std::string whole(double v) {
    return std::to_string(static_cast<long long>(v));
}

}  // namespace

AppMainNativeBase::AppMainNativeBase() {
    // Own events only: the listener dies with this object.
    _addedSub = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); });
}

// The stages may outlive this object or be gone already, so each listener is removed only if its
// stage can still be locked.
AppMainNativeBase::~AppMainNativeBase() {
    if (auto native = _nativeStage.lock()) native->removeEventListener(_nativeResizeSub);
    if (auto gpu = _gpuStage.lock()) gpu->removeEventListener(_gpuResizeSub);
}

// Null until the shell has been added to a stage, and again once that stage is destroyed.
std::shared_ptr<NativeStage> AppMainNativeBase::nativeStage() const {
    return _nativeStage.lock();
}

void AppMainNativeBase::onAddedToStage() {
    // Removing the listener first makes the set-up a one-time step: adding the shell to a stage
    // again does not repeat it.
    removeEventListener(_addedSub);
    _removedSub = addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { onRemovedFromStage(); });
    NativeStage* raw = stage();
    if (!raw) return;
    // The cast is unchecked, so the shell must be added to a NativeStage that is owned by a
    // shared_ptr.
    auto native = std::static_pointer_cast<NativeStage>(raw->shared_from_this());
    _nativeStage = native;
    // Recorded before the subclass hooks run, so that code called from them can already find the
    // stage.
    StageReference::setStage(native);
    native->setColor(0xEEEEEE);
    native->setFrameRate(60);
    native->setAlign(StageAlign::TOP_LEFT);
    native->setScaleMode(StageScaleMode::NO_SCALE);
    native->setShowDefaultContextMenu(false);
    setupNative();
    start();
}

void AppMainNativeBase::onRemovedFromStage() {
    removeEventListener(_removedSub);
}

void AppMainNativeBase::start() {
    setupMainApp();
}

void AppMainNativeBase::listenForResizes() {
    auto native = _nativeStage.lock();
    if (!native || !mGpu || !mGpu->stage()) return;
    auto me = self<AppMainNativeBase>();
    // The shell registers before anything else listens on the native stage, so the GPU stage has its new
    // size before any other resize listener runs.
    _nativeResizeSub = native->addEventListener(
        Event::RESIZE, weakLambda(me, [](AppMainNativeBase& shell, Event&) { shell.stageResized(); }));
    // Kept apart from mGpu so that the destructor can still reach the stage it subscribed to after
    // mGpu has been reset.
    _gpuStage = mGpu->stage();
    _gpuResizeSub =
        mGpu->stage()->addEventListener(Event::RESIZE, weakLambda(me, [](AppMainNativeBase& shell, Event& e) {
                                            if (!shell.mGpu) return;
                                            const Point* size = e.dataAs<Point>();
                                            auto& gpuStage = shell.mGpu->stage();
                                            // The size carried by the event wins; without one the
                                            // stage's current size is used.
                                            shell.onGpuStageResized(size ? size->x : gpuStage->stageWidth(),
                                                                    size ? size->y : gpuStage->stageHeight());
                                        }));
}

void AppMainNativeBase::stageResized() {
    auto native = _nativeStage.lock();
    if (!native || !mGpu || !mGpu->stage()) return;
    double w = native->stageWidth();
    double h = native->stageHeight();
    mGpu->stage()->setStageSize(w, h);
    trace("stageResized, W: " + whole(w) + ", H: " + whole(h));
    // Starts from the current viewport so that its x and y survive; onGpuStageResized instead puts
    // it back at 0, 0.
    Rectangle vp = mGpu->viewPort();
    vp.width = w;
    vp.height = h;
    mGpu->setViewPort(vp);
}

// When the native stage grows to 1024 x 768, stageResized gives the GPU stage that size and its
// event leads here; the native stage already has it, so the chain ends.
void AppMainNativeBase::onGpuStageResized(double w, double h) {
    if (!mGpu) return;
    mGpu->setViewPort({0, 0, w, h});
    // Each stage sends "resize" only when its size really changes, so the two handlers cannot ping-pong.
    if (auto native = _nativeStage.lock()) native->setStageSize(w, h);
    if (mGpu->stage()) mGpu->stage()->setStageSize(w, h);
    trace("onGpuStageResized, W: " + whole(w) + ", H: " + whole(h));
}

}  // namespace tarsel
