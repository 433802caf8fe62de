// Slides the target to (`toPosX`, `toPosY`) on `start` and back to where that start found it
// (`fromPosX`, `fromPosY`) on `reverse`, fading along when `useFading`. Both runs live in `tween`; the
// hide run lasts `timeOut` when it is not negative, else `time`.
#pragma once

#include "base/render/effect/RenderTweenEffectBase.h"

namespace tarsel {

class RenderSlideEffect : public RenderTweenEffectBase {
  public:
    using RenderTweenEffectBase::RenderTweenEffectBase;

    void onSetup() override;
    void onSetupPost() override {}
    void start(Callback callback = {}) override;
    void reverse(Callback callback = {}) override;

    bool useFading() const { return _useFading; }
    void setUseFading(bool value) { _useFading = value; }
    double toPosX() const { return _toPosX; }
    void setToPosX(double value) { _toPosX = value; }
    double toPosY() const { return _toPosY; }
    void setToPosY(double value) { _toPosY = value; }
    double fromPosX() const { return _fromPosX; }
    void setFromPosX(double value) { _fromPosX = value; }
    double fromPosY() const { return _fromPosY; }
    void setFromPosY(double value) { _fromPosY = value; }

  private:
    bool _useFading = true;
    double _toPosX = 0, _toPosY = 0;
    double _fromPosX = 0, _fromPosY = 0;
};

}  // namespace tarsel
