// A slide that comes in from the bottom of the container to its vertical centre, keeping x; the hide run
// slides it back down.
#pragma once

#include "base/render/effect/RenderSlideEffect.h"

namespace tarsel {

class RenderSlideUpEffect : public RenderSlideEffect {
  public:
    using RenderSlideEffect::RenderSlideEffect;

    void start(Callback callback = {}) override;
};

}  // namespace tarsel
