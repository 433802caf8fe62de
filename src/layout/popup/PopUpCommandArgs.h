// A view's request to show its panel in the article pop-up: where the frame goes (by `align`, or above an
// origin point when `popUpType` is 1) and which opening effect it runs. The viewer tells a pop-up request
// from other commands by this class.
#pragma once

#include <cstdint>
#include <string>

#include "base/command/CommandArgs.h"
#include "base/render/effect/RenderEffectConstants.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

class PopUpCommandArgs : public CommandArgs {
  public:
    static constexpr int32_t POPUP_TYPE_ORIGIN = 1;

    explicit PopUpCommandArgs(int32_t type = -1, std::string value = "")
        : CommandArgs(type, std::move(value)) {}

    // The int fields hold whole pixels: the setters cut a fraction toward zero.
    int32_t popUpType() const { return _popUpType; }
    void setPopUpType(double value) { _popUpType = numberToInt(value); }
    // "center", "right", anything else: the left edge. Compared exactly.
    const std::string& align() const { return _align; }
    void setAlign(const std::string& value) { _align = value; }
    int32_t offsetY() const { return _offsetY; }
    void setOffsetY(double value) { _offsetY = numberToInt(value); }
    int32_t originPosX() const { return _originPosX; }
    void setOriginPosX(double value) { _originPosX = numberToInt(value); }
    int32_t originPosY() const { return _originPosY; }
    void setOriginPosY(double value) { _originPosY = numberToInt(value); }
    // One of RenderEffectConstants.
    int32_t effectType() const { return _effectType; }
    void setEffectType(double value) { _effectType = numberToInt(value); }

  private:
    int32_t _popUpType = 0;
    std::string _align = "center";
    int32_t _offsetY = 0;
    int32_t _originPosX = 0;
    int32_t _originPosY = 0;
    int32_t _effectType = RenderEffectConstants::EFFECT_TYPE_FADE;
};

}  // namespace tarsel
