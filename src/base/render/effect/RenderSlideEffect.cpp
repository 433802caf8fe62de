#include "base/render/effect/RenderSlideEffect.h"

#include "base/utils/ValueConvert.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"

namespace tarsel {

void RenderSlideEffect::onSetup() {
    if (auto t = target()) t->setAlpha(0);
}

void RenderSlideEffect::start(Callback callback) {
    // A run still going (a hide run in the same slot) is cut short first, as the fade does, so its
    // callback is not lost and two runs never pull the target two ways.
    onCompleted();
    storeCallback(std::move(callback));
    if (auto t = target()) {
        _fromPosX = t->x();
        _fromPosY = t->y();
    }
    trace("toPosX: " + numberToString(_toPosX) + ", Y: " + numberToString(_toPosY));
    double x = _toPosX, y = _toPosY;
    bool fading = _useFading;
    run(Slot::SHOW, time(), [x, y, fading](Tween& t) {
        t.moveTo(x, y);
        if (fading) t.fadeTo(1);
    });
}

void RenderSlideEffect::reverse(Callback callback) {
    onCompleted();
    storeCallback(std::move(callback));
    trace("fromPosX: " + numberToString(_fromPosX) + ", Y: " + numberToString(_fromPosY));
    double x = _fromPosX, y = _fromPosY;
    bool fading = _useFading;
    run(Slot::SHOW, timeOut() >= 0 ? timeOut() : time(), [x, y, fading](Tween& t) {
        t.moveTo(x, y);
        if (fading) t.fadeTo(0);
    });
}

}  // namespace tarsel
