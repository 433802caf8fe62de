#include "layout/text/ScrollTextExt.h"

namespace tarsel {

ScrollTextExt::ScrollTextExt(std::shared_ptr<INativeMask> mask)
    : _viewPortExt(std::make_shared<TextFieldViewPortExt>(std::move(mask))) {
    // The view port is this control's own for its whole life: the listener may hold `this`.
    _triggeredSub = _viewPortExt->addEventListener(TextFieldViewPortExt::TRIGGERED, [this](Event& e) {
        const auto* text = e.dataAs<std::string>();
        dispatchEventWith(TRIGGERED, false, text ? *text : std::string());
    });
    // The scroller takes it as its view port at its first validation, once the control is shared (the
    // scroller's size listener on the view port holds a weak reference to it).
    setTextViewPort(_viewPortExt);
}

ScrollTextExt::~ScrollTextExt() {
    _viewPortExt->removeEventListener(_triggeredSub);
}

void ScrollTextExt::refreshSize() {
    // Before the first addition to the stage the control is drawn without being initialised, so the
    // theme styles it only when it goes on the stage (and the text is laid out again then).
    if (isInitialized()) {
        validate();
    } else {
        draw();
    }
    refreshScrollRange();
}

void ScrollTextExt::beforeViewPortValidation() {
    ScrollText::beforeViewPortValidation();
    if (!isInvalid(Invalidation::STYLES | Invalidation::STATE | Invalidation::LAYOUT)) return;
    _viewPortExt->setFieldStyle(_fieldStyle);
}

}  // namespace tarsel
