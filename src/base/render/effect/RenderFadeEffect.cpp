#include "base/render/effect/RenderFadeEffect.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"

namespace tarsel {

void RenderFadeEffect::onSetup() {
    if (auto t = target()) t->setAlpha(0);
}

void RenderFadeEffect::onSetupPost() {
    if (auto t = target()) t->setAlpha(0);
    start();
}

void RenderFadeEffect::start(Callback callback) {
    onCompletedOut();
    storeCallback(std::move(callback));
    // Started again while still fading in (the page indicator does so on every scroll): the new run
    // replaces the old one, which leaves the clock.
    run(Slot::SHOW, time(), [](Tween& t) { t.fadeTo(1); });
}

void RenderFadeEffect::reverse(Callback callback) {
    onCompleted();
    storeCallback(std::move(callback));
    if (auto t = target()) t->setAlpha(1);
    run(Slot::HIDE, time(), [](Tween& t) { t.fadeTo(0); });
}

}  // namespace tarsel
