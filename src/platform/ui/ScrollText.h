// Scrolling text: a scroller over a text view port, which can be replaced (an HTML view port keeps the
// `isHTML` flag meaningful). The control's paddings are the paddings of the text inside the view port;
// the scroller itself keeps no inset.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Scroller.h"
#include "platform/ui/TextViewPort.h"

namespace tarsel {

class ScrollText : public Scroller {
  public:
    static constexpr const char* STYLE_KIND = "ScrollText";
    std::string styleKind() const override { return STYLE_KIND; }

    ScrollText();

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    bool isHTML() const { return _isHTML; }
    void setIsHTML(bool value);
    const std::optional<TextFormat>& textFormat() const { return _format; }
    void setTextFormat(std::optional<TextFormat> f) { assign(_format, f, Invalidation::STYLES); }
    const std::optional<TextFormat>& disabledTextFormat() const { return _disabledFormat; }
    void setDisabledTextFormat(std::optional<TextFormat> f) {
        assign(_disabledFormat, f, Invalidation::STYLES);
    }

    const std::shared_ptr<TextViewPort>& textViewPort() const { return _textViewPort; }
    void setTextViewPort(std::shared_ptr<TextViewPort> viewPort);

    // Validates now, so the measured size and the scroll range are those of the current text.
    void refreshSize() { validate(); }

  protected:
    void initialize() override;
    void beforeViewPortValidation() override;
    double insetTop() const override { return 0; }
    double insetRight() const override { return 0; }
    double insetBottom() const override { return 0; }
    double insetLeft() const override { return 0; }

  private:
    std::string _text;
    bool _isHTML = false;
    std::optional<TextFormat> _format, _disabledFormat;
    std::shared_ptr<TextViewPort> _textViewPort;
};

}  // namespace tarsel
