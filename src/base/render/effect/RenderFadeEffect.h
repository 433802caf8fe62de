// Fades the target in (`start`, alpha to 1) and out (`reverse`, alpha at once to 1, then to 0), each over
// `time`. Set-up hides the target; the post-setup fades it in by itself.
#pragma once

#include "base/render/effect/RenderTweenEffectBase.h"

namespace tarsel {

class RenderFadeEffect : public RenderTweenEffectBase {
  public:
    using RenderTweenEffectBase::RenderTweenEffectBase;

    void onSetup() override;
    void onSetupPost() override;
    // Cuts a running hide run short (its callback runs), then fades in from the current alpha.
    void start(Callback callback = {}) override;
    // Cuts a running show run short where it is (its callback runs), then fades out from 1.
    void reverse(Callback callback = {}) override;
};

}  // namespace tarsel
