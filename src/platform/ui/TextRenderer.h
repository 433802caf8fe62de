// The kit's text renderer: a control that draws its text into a texture (shown by an image child) and
// measures itself from the laid-out text. Controls that show text (labels, button labels, header titles,
// prompts) make one through ControlGlobals::defaultTextRenderer, or this class when that is unset.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

class Image;

class TextRenderer : public Control {
  public:
    static constexpr const char* STYLE_KIND = "TextRenderer";
    std::string styleKind() const override { return STYLE_KIND; }

    TextRenderer();
    ~TextRenderer() override;

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format) { assign(_format, format, Invalidation::STYLES); }
    // Used while the renderer is disabled; unset: the plain format.
    const std::optional<TextFormat>& disabledTextFormat() const { return _disabledFormat; }
    void setDisabledTextFormat(std::optional<TextFormat> format) {
        assign(_disabledFormat, format, Invalidation::STYLES);
    }
    // Formats for the states of the control that owns the renderer ("down", "hover", ...). A selected
    // state ("upAndSelected", ...) without a format of its own takes the selected format; any other
    // state without one takes the plain format. Disabled, the disabled format wins when set.
    std::optional<TextFormat> textFormatForState(const std::string& state) const;
    void setTextFormatForState(const std::string& state, std::optional<TextFormat> format);
    const std::optional<TextFormat>& selectedTextFormat() const { return _selectedFormat; }
    void setSelectedTextFormat(std::optional<TextFormat> format) {
        assign(_selectedFormat, format, Invalidation::STYLES);
    }
    // The owner's state, which picks the format; "up" until the owner says otherwise.
    const std::string& currentState() const { return _state; }
    void setCurrentState(const std::string& state);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { assign(_wordWrap, wrap, Invalidation::STYLES); }

    // The format in use for the current state.
    const TextFormat& currentFormat() const;
    // The size the text takes, within `maxWidth` when it wraps.
    Point measureText(double maxWidth = std::numeric_limits<double>::infinity());
    // Lines of the last layout (tests, carets).
    const TextLayout& layout() const { return _layout; }
    // What the image shows; nullptr while the text is empty.
    const std::shared_ptr<Image>& image() const { return _image; }

    DisplayObject* hitTest(const Point&) override { return nullptr; }
    void dispose() override;

  protected:
    void draw() override;

  private:
    std::string _text;
    TextFormat _format;
    std::optional<TextFormat> _disabledFormat;
    std::optional<TextFormat> _selectedFormat;
    std::map<std::string, TextFormat> _stateFormats;
    std::string _state = "up";
    bool _wordWrap = false;
    TextLayout _layout;
    std::shared_ptr<Image> _image;
    // What the texture was drawn from, so a resize alone does not redraw it.
    std::string _drawnText;
    TextFormat _drawnFormat;
    double _drawnWidth = -1;
};

// Makes a text renderer through the process-wide factory (or the kit's own).
std::shared_ptr<TextRenderer> makeTextRenderer();
// The same, carrying `styleName` and styled at once.
std::shared_ptr<TextRenderer> makeTextRenderer(const std::string& styleName);

}  // namespace tarsel
