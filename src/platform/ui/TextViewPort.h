// The view port of scrolling text: plain text wrapped to the visible width within its paddings. Its
// setters are virtual so a view port that lays out HTML can take its place; this one keeps `isHTML` but
// draws the text as it stands.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TextFormat.h"
#include "platform/ui/ViewPort.h"

namespace tarsel {

class TextRenderer;

class TextViewPort : public ViewPort {
  public:
    static constexpr const char* STYLE_KIND = "TextViewPort";
    std::string styleKind() const override { return STYLE_KIND; }

    const std::string& text() const { return _text; }
    virtual void setText(const std::string& text);
    bool isHTML() const { return _isHTML; }
    virtual void setIsHTML(bool value);
    const std::optional<TextFormat>& textFormat() const { return _format; }
    virtual void setTextFormat(const std::optional<TextFormat>& format);
    const std::optional<TextFormat>& disabledTextFormat() const { return _disabledFormat; }
    virtual void setDisabledTextFormat(const std::optional<TextFormat>& format);
    virtual void setTextPaddings(double top, double right, double bottom, double left);

    // nullptr before the first validation.
    const std::shared_ptr<TextRenderer>& textRenderer() const { return _renderer; }
    DisplayObject* hitTest(const Point& local) override;

  protected:
    void initialize() override;
    void draw() override;

  private:
    std::string _text;
    bool _isHTML = false;
    std::optional<TextFormat> _format, _disabledFormat;
    double _top = 0, _right = 0, _bottom = 0, _left = 0;
    std::shared_ptr<TextRenderer> _renderer;
};

}  // namespace tarsel
