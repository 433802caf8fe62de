// The effect codes by which the article pop-up picks its effect.
#pragma once

#include <cstdint>

namespace tarsel {

class RenderEffectConstants {
  public:
    RenderEffectConstants() = delete;

    static constexpr int32_t EFFECT_TYPE_FADE = 1;
    static constexpr int32_t EFFECT_TYPE_SLIDE = 2;
    static constexpr int32_t EFFECT_TYPE_SLIDE_UP = 3;
};

}  // namespace tarsel
