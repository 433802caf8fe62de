/*
 * Shows wrapped text in a scroller through one child text renderer. The setters store a value and
 * invalidate only when it differs, so nothing reaches the renderer until draw. That pass copies
 * the state into the renderer, validates it and reports its size plus the paddings as the content
 * size. Initialize has to run before draw, which needs the renderer to exist.
 */
#include "platform/ui/TextViewPort.h"

#include "platform/ui/TextRenderer.h"

namespace tarsel {

void TextViewPort::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    invalidate(Invalidation::DATA);
}

void TextViewPort::setIsHTML(bool value) {
    if (value == _isHTML) return;
    _isHTML = value;
    invalidate(Invalidation::DATA);
}

void TextViewPort::setTextFormat(const std::optional<TextFormat>& format) {
    if (format == _format) return;
    _format = format;
    invalidate(Invalidation::STYLES);
}

void TextViewPort::setDisabledTextFormat(const std::optional<TextFormat>& format) {
    if (format == _disabledFormat) return;
    _disabledFormat = format;
    invalidate(Invalidation::STYLES);
}

void TextViewPort::setTextPaddings(double top, double right, double bottom, double left) {
    if (top == _top && right == _right && bottom == _bottom && left == _left) return;
    _top = top, _right = right, _bottom = bottom, _left = left;
    invalidate(Invalidation::STYLES);
}

void TextViewPort::initialize() {
    _renderer = makeTextRenderer();
    _renderer->setWordWrap(true);
    addChild(_renderer);
    _renderer->initializeNow();
}

DisplayObject* TextViewPort::hitTest(const Point& local) {
    // Text takes no touches of its own, so a drag on it reaches the scroller.
    if (!visible() || !touchable()) return nullptr;
    // Tests the whole control, edges included, not just the text. saveContentSize makes it at
    // least the visible size, so a drag on the blank space below short text counts too.
    return local.x >= 0 && local.y >= 0 && local.x <= actualWidth() && local.y <= actualHeight() ? this
                                                                                                 : nullptr;
}

void TextViewPort::draw() {
    _renderer->setText(_text);
    _renderer->setIsEnabled(isEnabled());
    if (_format) _renderer->setTextFormat(*_format);
    _renderer->setDisabledTextFormat(_disabledFormat);
    double padH = _left + _right, padV = _top + _bottom;
    // A visible width of 300 with side paddings of 10 leaves 280 to wrap in. Paddings wider than
    // the view give 0, not a negative limit, and an unset width gives no limit.
    _renderer->setMaxWidth(std::isnan(visibleWidth()) ? std::numeric_limits<double>::infinity()
                                                      : std::max(0.0, visibleWidth() - padH));
    // Has to come before the size is read below, or the content size would be that of the previous
    // layout.
    _renderer->validate();
    _renderer->setX(_left);
    _renderer->setY(_top);
    saveContentSize(_renderer->actualWidth() + padH, _renderer->actualHeight() + padV);
}

}  // namespace tarsel
