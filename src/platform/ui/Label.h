// A line or block of text: a control around a text renderer that carries the child style name below (or
// the label's custom one), so the theme styles label text apart from other text. A format or word wrap set
// on the label wins over the renderer's own style.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

class Label : public Control {
  public:
    static constexpr const char* STYLE_KIND = "Label";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TEXT_RENDERER = "tarsel-label-text-renderer";
    std::string styleKind() const override { return STYLE_KIND; }

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    const std::optional<TextFormat>& textFormat() const { return _format; }
    void setTextFormat(std::optional<TextFormat> format) { assign(_format, format, Invalidation::STYLES); }
    const std::optional<TextFormat>& disabledTextFormat() const { return _disabledFormat; }
    void setDisabledTextFormat(std::optional<TextFormat> f) {
        assign(_disabledFormat, f, Invalidation::STYLES);
    }
    const std::optional<bool>& wordWrap() const { return _wordWrap; }
    void setWordWrap(std::optional<bool> wrap) { assign(_wordWrap, wrap, Invalidation::STYLES); }

    // The style name of the text renderer ("" gives the child name above); a change makes a new renderer
    // at the next validation.
    const std::string& customTextRendererStyleName() const { return _customRendererStyleName; }
    void setCustomTextRendererStyleName(const std::string& name) {
        assign(_customRendererStyleName, name, Invalidation::STYLES);
    }

    // Made in initialize; nullptr before.
    const std::shared_ptr<TextRenderer>& textRenderer() const { return _renderer; }

    DisplayObject* hitTest(const Point& local) override;

  protected:
    void initialize() override;
    void draw() override;

  private:
    void refreshRenderer();

    std::string _text;
    std::string _customRendererStyleName;
    std::string _rendererStyleName;
    std::optional<TextFormat> _format;
    std::optional<TextFormat> _disabledFormat;
    std::optional<bool> _wordWrap;
    std::shared_ptr<TextRenderer> _renderer;
};

}  // namespace tarsel
