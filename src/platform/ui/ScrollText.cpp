/*
 * Keeps the text, its formats and its paddings, and hands them to a text view port just before the
 * base scroller measures it. The text setters store and invalidate; beforeViewPortValidation
 * copies the changed groups across.
 */
#include "platform/ui/ScrollText.h"

namespace tarsel {

ScrollText::ScrollText() : _textViewPort(std::make_shared<TextViewPort>()) {}

void ScrollText::initialize() {
    Scroller::initialize();
    if (!viewPort()) setViewPort(_textViewPort);
}

void ScrollText::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    invalidate(Invalidation::DATA);
}

void ScrollText::setIsHTML(bool value) {
    if (value == _isHTML) return;
    _isHTML = value;
    invalidate(Invalidation::DATA);
}

void ScrollText::setTextViewPort(std::shared_ptr<TextViewPort> viewPort) {
    if (!viewPort || viewPort == _textViewPort) return;
    _textViewPort = std::move(viewPort);
    // Before initialisation storing it is enough, since initialize attaches whatever view port is
    // stored by then.
    if (isInitialized()) setViewPort(_textViewPort);
    // ALL, because the new view port has not yet been given the text, formats, paddings or enabled
    // state.
    invalidate(Invalidation::ALL);
}

void ScrollText::beforeViewPortValidation() {
    if (!viewPort()) setViewPort(_textViewPort);
    if (isInvalid(Invalidation::DATA)) {
        _textViewPort->setText(_text);
        _textViewPort->setIsHTML(_isHTML);
    }
    if (isInvalid(Invalidation::STYLES | Invalidation::STATE | Invalidation::LAYOUT)) {
        _textViewPort->setTextFormat(_format);
        _textViewPort->setDisabledTextFormat(_disabledFormat);
        _textViewPort->setTextPaddings(paddingTop(), paddingRight(), paddingBottom(), paddingLeft());
        _textViewPort->setIsEnabled(isEnabled());
    }
}

}  // namespace tarsel
