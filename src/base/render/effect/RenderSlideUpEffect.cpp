/*
 * Works out both ends of the slide from the container height, then leaves the run to
 * RenderSlideEffect::start.
 */
#include "base/render/effect/RenderSlideUpEffect.h"

#include "base/utils/platform/StageReference.h"
#include "platform/display/DisplayObject.h"

namespace tarsel {

void RenderSlideUpEffect::start(Callback callback) {
    if (auto t = target()) {
        double containerHeight = StageReference::containerHeight();
        // Must come before the base start, which records this y for the way back. With a container
        // of 800 and a target of 200, it moves from 800 to 300.
        t->setY(containerHeight);
        setToPosX(t->x());
        setToPosY((containerHeight - t->height()) / 2);
    }
    RenderSlideEffect::start(std::move(callback));
}

}  // namespace tarsel
