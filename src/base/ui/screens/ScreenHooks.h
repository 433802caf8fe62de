// What ScreenBase and ScreenPanelBase share over their kit screen: from the screen's first addition to the
// stage until its first removal, GPU stage resizes run `onLayout` and the navigator's four transition
// events run the transition hooks; a screen shown a second time gets neither (the content list loads on
// its first showing only). `cleanUp` runs once however the screen leaves (changeScreen, then dispose).
#pragma once

#include <memory>
#include <string>

#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScreenNavigator.h"

namespace tarsel {

template <class KitScreen>
class ScreenHooks : public KitScreen {
  public:
    ScreenHooks() {
        // Listeners on the screen itself live and die with it, so they may hold `this`.
        _addedSub = this->addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onFirstAddition(); });
    }
    ~ScreenHooks() override { unhookResize(); }

    // Called by the program's navigator after each completed transition in (of a ScreenBase only).
    virtual void onSetupPost() {}

    // Releases what cleanUp releases, then asks the navigator holding the screen for another one.
    void changeScreen(const std::string& screenId) {
        runCleanUp();
        if (ScreenNavigator* owner = this->owner()) owner->showScreen(screenId);
    }

    // Subclasses release their listeners, timers, effects and controls here and call the base last.
    virtual void cleanUp() {}

    // Stops the transition hooks, runs cleanUp (unless it ran already), then the kit's disposal.
    void dispose() override {
        unhookTransitions();
        runCleanUp();
        KitScreen::dispose();
    }

    bool isCleanedUp() const { return _cleanedUp; }

  protected:
    // Subclasses build their controls here and call the base first.
    void initialize() override { KitScreen::initialize(); }

    virtual void onLayout() {}
    virtual void onTransitionInStart(Event&) {}
    virtual void onTransitionInCompleted(Event&) {}
    virtual void onTransitionOutStart(Event&) {}
    virtual void onTransitionOutCompleted(Event&) {}

  private:
    void runCleanUp() {
        if (_cleanedUp) return;
        _cleanedUp = true;
        cleanUp();
    }

    void onFirstAddition() {
        this->removeEventListener(_addedSub);
        _removedSub = this->addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { onFirstRemoval(); });

        std::shared_ptr<Stage> gpu = StageReference::getGpuStage();
        if (!gpu) {
            if (Stage* own = this->stage()) gpu = own->self<Stage>();
        }
        if (gpu) {
            Stage* raw = gpu.get();
            _resizeSub = gpu->addEventListener(
                Event::RESIZE,
                weakLambda(this->template self<ScreenHooks>(), [raw](ScreenHooks& screen, Event& e) {
                    // A child's own "resize" bubbling up is not the stage's.
                    if (e.target() != raw) return;
                    trace("onStageResize!");
                    screen.onLayout();
                }));
            _resizeStage = gpu;
        }

        _inStartSub = this->addEventListener(ScreenNavigator::TRANSITION_IN_START,
                                             [this](Event& e) { onTransitionInStart(e); });
        _inCompleteSub = this->addEventListener(ScreenNavigator::TRANSITION_IN_COMPLETE,
                                                [this](Event& e) { onTransitionInCompleted(e); });
        _outStartSub = this->addEventListener(ScreenNavigator::TRANSITION_OUT_START,
                                              [this](Event& e) { onTransitionOutStart(e); });
        _outCompleteSub = this->addEventListener(ScreenNavigator::TRANSITION_OUT_COMPLETE,
                                                 [this](Event& e) { onTransitionOutCompleted(e); });
    }

    void onFirstRemoval() {
        unhookTransitions();
        unhookResize();
        this->removeEventListener(_removedSub);
    }

    void unhookTransitions() {
        this->removeEventListener(_inStartSub);
        this->removeEventListener(_inCompleteSub);
        this->removeEventListener(_outStartSub);
        this->removeEventListener(_outCompleteSub);
    }

    void unhookResize() {
        if (auto s = _resizeStage.lock()) s->removeEventListener(_resizeSub);
        _resizeSub = {};
        _resizeStage.reset();
    }

    Subscription _addedSub, _removedSub, _resizeSub;
    Subscription _inStartSub, _inCompleteSub, _outStartSub, _outCompleteSub;
    std::weak_ptr<Stage> _resizeStage;
    bool _cleanedUp = false;
};

}  // namespace tarsel
