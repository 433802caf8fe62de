// The kit's text editor: a control that keeps a native text editor over its own area on the native stage
// (its stage's services name it) while it is on the display list's stage. Text inputs make one through
// ControlGlobals::defaultTextEditor, or this class when that is unset; the theme styles it by the child
// style name the text input gives it.
#pragma once

#include <memory>
#include <string>

#include "platform/native/NativeTextEditor.h"
#include "platform/ui/Control.h"

namespace tarsel {

class TextEditor : public Control {
  public:
    static constexpr const char* STYLE_KIND = "TextEditor";
    std::string styleKind() const override { return STYLE_KIND; }

    TextEditor();
    ~TextEditor() override;

    // ---- Look (the theme's)
    void setFontFamily(const std::string& f) { assign(_format.font, f, Invalidation::STYLES); }
    void setFontSize(double s) { assign(_format.size, s, Invalidation::STYLES); }
    void setColor(uint32_t c) { assign(_format.color, c, Invalidation::STYLES); }
    void setDisabledColor(uint32_t c) { assign(_disabledColor, c, Invalidation::STYLES); }
    void setBold(bool b) { assign(_format.bold, b, Invalidation::STYLES); }
    const TextFormat& format() const { return _format; }
    uint32_t disabledColor() const { return _disabledColor; }

    // ---- Content, passed to the native editor
    const std::string& text() const { return _native->text(); }
    void setText(const std::string& text) { _native->setText(text); }
    void setDisplayAsPassword(bool on) { _native->setDisplayAsPassword(on); }
    void setEditable(bool on) { _native->setEditable(on); }
    void setMaxChars(int n) { _native->setMaxChars(n); }
    void setIsEnabled(bool value) override;

    void setFocus();
    void clearFocus();
    bool hasFocus() const { return _native->hasFocus(); }

    const std::shared_ptr<NativeTextEditor>& nativeEditor() const { return _native; }
    // The height of one line in the editor's format.
    double lineHeight() const;
    // Places the native editor over this control now (also done every frame while on stage).
    void syncViewport();

    void dispose() override;

  protected:
    void initialize() override;
    void draw() override;

  private:
    void attachNative();
    void detachNative();

    std::shared_ptr<NativeTextEditor> _native = std::make_shared<NativeTextEditor>();
    TextFormat _format;
    uint32_t _disabledColor = 0x8A8A8A;
    Subscription _frameSub;
};

std::shared_ptr<TextEditor> makeTextEditor();

}  // namespace tarsel
