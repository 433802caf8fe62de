/*
 * Shows a string as a single Image child whose texture is rasterised on the CPU. Setters store a
 * value and invalidate; draw() then picks the format for the current state, lays the text out,
 * saves the measured size and rebuilds the image if its inputs changed. measureText() runs the
 * same layout but leaves the drawn state alone. The renderer disposes the texture itself, on
 * replacement and at the end of its life.
 */
#include "platform/ui/TextRenderer.h"

#include <cmath>

#include "platform/display/Image.h"
#include "platform/ui/Theme.h"

namespace tarsel {

std::shared_ptr<TextRenderer> makeTextRenderer() {
    if (ControlGlobals::defaultTextRenderer) {
        if (auto r = ControlGlobals::defaultTextRenderer()) return r;
    }
    return std::make_shared<TextRenderer>();
}

std::shared_ptr<TextRenderer> makeTextRenderer(const std::string& styleName) {
    auto renderer = makeTextRenderer();
    renderer->addStyleName(styleName);
    // Comes after the style name is added, since names are matched when the control initialises.
    renderer->initializeNow();
    return renderer;
}

TextRenderer::TextRenderer() {
    setTouchable(false);
}

TextRenderer::~TextRenderer() {
    if (_image && _image->texture()) _image->texture()->dispose();
}

void TextRenderer::setText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    invalidate(Invalidation::DATA);
}

std::optional<TextFormat> TextRenderer::textFormatForState(const std::string& state) const {
    auto it = _stateFormats.find(state);
    if (it == _stateFormats.end()) return std::nullopt;
    return it->second;
}

void TextRenderer::setTextFormatForState(const std::string& state, std::optional<TextFormat> format) {
    // One claim for all the state formats: styling fills the map unless the user set any of them.
    if (!claim(&_stateFormats)) return;
    if (format) {
        _stateFormats[state] = *format;
    } else {
        // Without an entry the state falls back to the selected, then the base format.
        _stateFormats.erase(state);
    }
    invalidate(Invalidation::STYLES);
}

void TextRenderer::setCurrentState(const std::string& state) {
    if (state == _state) return;
    _state = state;
    invalidate(Invalidation::STATE);
}

// First match wins: disabled, exact state, selected, base. A state "upAndSelected" with no entry
// of its own takes the selected format if one is set.
const TextFormat& TextRenderer::currentFormat() const {
    if (!isEnabled() && _disabledFormat) return *_disabledFormat;
    auto it = _stateFormats.find(_state);
    if (it != _stateFormats.end()) return it->second;
    if (_selectedFormat && _state.find("AndSelected") != std::string::npos) return *_selectedFormat;
    return _format;
}

Point TextRenderer::measureText(double maxWidth) {
    if (!std::isnan(explicitWidth())) maxWidth = explicitWidth();
    maxWidth = std::min(maxWidth, this->maxWidth());
    auto l = TextRasterizer::layOut(_text, currentFormat(), maxWidth, _wordWrap);
    return {std::ceil(l.width), std::ceil(l.height)};
}

void TextRenderer::draw() {
    double maxW = std::isnan(explicitWidth()) ? maxWidth() : explicitWidth();
    const TextFormat& format = currentFormat();
    _layout = TextRasterizer::layOut(_text, format, maxW, _wordWrap);
    saveMeasurements(std::ceil(_layout.width), std::ceil(_layout.height));

    double drawWidth = std::max(actualWidth(), std::ceil(_layout.width));
    // Without an image, non-empty text is rasterised again even when nothing changed, so an
    // earlier empty result is retried.
    if (_text == _drawnText && format == _drawnFormat && drawWidth == _drawnWidth &&
        (_image || _text.empty()))
        return;
    _drawnText = _text;
    _drawnFormat = format;
    _drawnWidth = drawWidth;
    if (_image) {
        if (_image->texture()) _image->texture()->dispose();
        removeChild(_image);
        _image.reset();
    }
    if (_text.empty()) return;
    TextBitmap bmp = TextRasterizer::render(_layout, format, drawWidth);
    if (bmp.width <= 0 || bmp.height <= 0) return;
    auto texture = Texture::fromPixels(bmp.width, bmp.height, std::move(bmp.rgba));
    _image = std::make_shared<Image>(texture);
    _image->setTouchable(false);
    addChild(_image);
}

void TextRenderer::dispose() {
    if (_image && _image->texture()) _image->texture()->dispose();
    // Dropping the image keeps the destructor from disposing the same texture twice.
    _image.reset();
    Control::dispose();
}

}  // namespace tarsel
