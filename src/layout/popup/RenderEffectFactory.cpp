/*
 * Sets the frame's x, and for some requests its y, then builds and prepares the effect that the
 * controller starts. A request with an origin point ends with its own y, laid over the effect's
 * target after onSetup.
 */
#include "layout/popup/RenderEffectFactory.h"

#include "base/render/effect/RenderEffectConstants.h"
#include "base/render/effect/RenderSlideEffect.h"
#include "base/render/effect/RenderSlideUpEffect.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/DisplayObject.h"

namespace tarsel {

std::shared_ptr<IRenderEffect> RenderEffectFactory::Create(const std::shared_ptr<DisplayObject>& view,
                                                           const PopUpCommandArgs& args, int32_t offsetX) {
    if (!view) return nullptr;
    const double s = StageReference::appScale;
    const double cw = StageReference::containerWidth();
    const double ch = StageReference::containerHeight();
    const double w = view->width();
    const double h = view->height();
    const bool fromOrigin = args.popUpType() == PopUpCommandArgs::POPUP_TYPE_ORIGIN;

    if (fromOrigin) {
        view->setX(args.originPosX());
        view->setY(args.originPosY() - h - 5 * s);
    } else if (args.align() == "center") {
        // w + offsetX is about the panel's width, so that width is what gets centred: container
        // 1000, frame 500 and offset -20 give x 260.
        view->setX((cw - w - offsetX) / 2);
    } else if (args.align() == "right") {
        view->setX(cw - w - offsetX);
    } else {
        view->setX(0);
    }

    std::shared_ptr<RenderSlideEffect> effect;
    switch (args.effectType()) {
        case RenderEffectConstants::EFFECT_TYPE_SLIDE:
            effect = std::make_shared<RenderSlideEffect>(view);
            break;
        case RenderEffectConstants::EFFECT_TYPE_SLIDE_UP:
            effect = std::make_shared<RenderSlideUpEffect>(view);
            break;
        default:
            // A code no caller makes would leave the pop-up without an effect to run; it fades instead.
            if (!fromOrigin) view->setY((ch - h) / 2);
            effect = std::make_shared<RenderSlideEffect>(view);
            // The target is the present place, so this slide effect does not travel.
            effect->setToPosX(view->x());
            effect->setToPosY(view->y());
            effect->setTimeOut(0.1);
            break;
    }
    effect->setDelay(0);
    effect->setTime(1);
    effect->onSetup();

    if (fromOrigin) {
        // Comes after onSetup so that this y is the one that stands. With origin 400, height 325
        // and scale 1, the earlier y was 70 and this one is 190.
        double y = args.originPosY() - h - 5 * s + 120 * s;
        view->setY(y);
        effect->setToPosY(y);
    }
    return effect;
}

}  // namespace tarsel
