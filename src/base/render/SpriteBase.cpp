/*
 * Ties a view's one-time set-up to its first arrival on a stage and its layout to that stage's
 * resize event. The constructor listens for the arrival, onAddedToStage hooks the resize and calls
 * the set-up hooks, and unhookResize undoes the hook from both cleanUp and the destructor.
 */
#include "base/render/SpriteBase.h"

#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/display/Stage.h"

namespace tarsel {

SpriteBase::SpriteBase() {
    // Listeners on the view itself live and die with it, so they may hold `this`.
    _addedSub = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); });
}

SpriteBase::~SpriteBase() {
    unhookResize();
}

void SpriteBase::onAddedToStage() {
    // The flag is never cleared, so a view that is removed and added again, even after cleanUp, is
    // neither set up nor hooked to resizes a second time.
    if (_setUp) return;
    _setUp = true;
    removeEventListener(_addedSub);
    _removedSub =
        addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { removeEventListener(_removedSub); });

    std::shared_ptr<Stage> gpu = StageReference::getGpuStage();
    if (!gpu) {
        if (Stage* own = stage()) gpu = own->self<Stage>();
    }
    if (gpu) {
        // Used only to compare with the event's target, never dereferenced.
        Stage* raw = gpu.get();
        _resizeSub = gpu->addEventListener(
            Event::RESIZE, weakLambda(self<SpriteBase>(), [raw](SpriteBase& sprite, Event& e) {
                // A child's own "resize" bubbling up is not the stage's.
                if (e.target() == raw) sprite.onLayout();
            }));
        _resizeStage = gpu;
    }
    // onLayout is not called here, so a view that needs a first layout must do it in its set-up.
    onSetup();
    onSetupPost();
}

void SpriteBase::unhookResize() {
    // The stage may already be gone; clearing both fields afterwards makes a second call do
    // nothing.
    if (auto s = _resizeStage.lock()) s->removeEventListener(_resizeSub);
    _resizeSub = {};
    _resizeStage.reset();
}

void SpriteBase::cleanUp() {
    unhookResize();
    removeChildren();
}

void SpriteBase::dispose() {
    // Virtual, so a subclass releases its own things before the display object is disposed.
    cleanUp();
    Sprite::dispose();
}

}  // namespace tarsel
