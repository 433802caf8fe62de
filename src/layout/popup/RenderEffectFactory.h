// Places the pop-up frame for a request and builds its opening effect (fade in place, slide to the top
// left corner, slide up from below). The frame must hold its panel already: its extent decides the place.
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/effect/IRenderEffect.h"
#include "layout/popup/PopUpCommandArgs.h"

namespace tarsel {

class DisplayObject;

class RenderEffectFactory {
  public:
    RenderEffectFactory() = delete;

    // `offsetX` is int(panel width - frame width). Never null: an unknown effect code fades in place.
    static std::shared_ptr<IRenderEffect> Create(const std::shared_ptr<DisplayObject>& view,
                                                 const PopUpCommandArgs& args, int32_t offsetX);
};

}  // namespace tarsel
