/*
 * Passes the label's text and formats to a child text renderer and takes its size from that
 * renderer plus the paddings. Values that are not set on the label are not passed on, which leaves
 * the renderer's own style in force.
 */
#include "platform/ui/Label.h"

#include <cmath>

namespace tarsel {

void Label::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    invalidate(Invalidation::DATA);
}

void Label::initialize() {
    refreshRenderer();
}

// Does nothing while the style name is unchanged, so draw() can call it on each pass. On a change
// the old renderer is removed and disposed before its successor is added.
void Label::refreshRenderer() {
    std::string wanted =
        _customRendererStyleName.empty() ? DEFAULT_CHILD_STYLE_NAME_TEXT_RENDERER : _customRendererStyleName;
    if (_renderer && wanted == _rendererStyleName) return;
    if (_renderer) {
        removeChild(_renderer);
        _renderer->dispose();
    }
    _renderer = makeTextRenderer(wanted);
    _rendererStyleName = std::move(wanted);
    addChild(_renderer);
}

DisplayObject* Label::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    return touchArea().contains(local.x, local.y) ? this : nullptr;
}

void Label::draw() {
    refreshRenderer();
    _renderer->setText(_text);
    _renderer->setIsEnabled(isEnabled());
    if (_format) _renderer->setTextFormat(*_format);
    if (_disabledFormat) _renderer->setDisabledTextFormat(_disabledFormat);
    if (_wordWrap) _renderer->setWordWrap(*_wordWrap);
    double padH = paddingLeft() + paddingRight();
    double padV = paddingTop() + paddingBottom();
    // Paddings come off the limit: an explicit width of 200 with 10 on each side leaves 180 for
    // text.
    _renderer->setMaxWidth(std::isnan(explicitWidth()) ? maxWidth() - padH : explicitWidth() - padH);
    _renderer->validate();
    saveMeasurements(_renderer->actualWidth() + padH, _renderer->actualHeight() + padV);
    _renderer->setX(paddingLeft());
    _renderer->setY(paddingTop());
}

}  // namespace tarsel
