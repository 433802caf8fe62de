// A one-line text editor on the native stage (SDL text input on the desktop): caret, insertion,
// deletion, selection by keyboard (shift with the arrows, Home and End; Ctrl+A), copy and paste (the
// stage's clipboard). It draws
// its text, selection and caret inside its viewport; the control around it draws the background.
//
// With displayAsPassword every character is drawn as a bullet: the clear text is never laid out or
// drawn, not even for one frame. Events: "change" after an edit, "enter" on the Enter key, "focusIn" and
// "focusOut".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/PlatformServices.h"
#include "platform/display/Texture.h"
#include "platform/native/NativeDisplayObject.h"
#include "platform/ui/TextFormat.h"

namespace tarsel {

class NativeTextEditor : public NativeDisplayObject {
  public:
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* PASSWORD_BULLET = "\u2022";

    NativeTextEditor();
    ~NativeTextEditor() override;

    // ---- Content
    const std::string& text() const { return _text; }
    // Replaces the text (no "change"), caret at the end.
    void setText(const std::string& text);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);
    bool isEditable() const { return _editable; }
    void setEditable(bool on) { _editable = on; }
    // 0: no limit. Counts characters, not bytes.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = n; }
    // What is drawn: the text, or one bullet per character.
    std::string displayedText() const;

    // ---- Look
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& f);
    uint32_t disabledColor() const { return _disabledColor; }
    void setDisabledColor(uint32_t c) { _disabledColor = c; }
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool on);

    // ---- Viewport, in the native parent's coordinates
    double viewportWidth() const { return _width; }
    double viewportHeight() const { return _height; }
    void setViewport(double x, double y, double width, double height);

    // ---- Caret and selection, in characters
    int caretIndex() const;
    int selectionBegin() const;
    int selectionEnd() const;
    void selectRange(int begin, int end);
    bool hasSelection() const { return _anchor != _caret; }

    // ---- Editing (the stage's keys and text arrive here while focused)
    void insertText(const std::string& text);
    void handleKey(const struct NativeKeyEvent& key);

    // ---- Focus
    bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();
    void releaseFocus() override { clearFocus(); }

    // Laid-out state for tests: the text the texture was last drawn from.
    const std::string& drawnText() const { return _drawnText; }

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;
    bool hitSelf(const Point& local) override;
    void leftStage() override;

  private:
    void changed();
    void deleteSelection();
    size_t byteOfChar(int index) const;
    int charCount() const;
    void refreshTexture();

    std::string _text;
    bool _password = false;
    bool _editable = true;
    int _maxChars = 0;
    TextFormat _format;
    uint32_t _disabledColor = 0x8A8A8A;
    bool _enabled = true;
    double _width = 0, _height = 0;
    size_t _caret = 0, _anchor = 0;  // byte offsets at character boundaries
    bool _focused = false;
    // The clipboard and the keyboard of the stage that gave the focus; kept so that losing the focus
    // off the stage still hides the keyboard.
    std::shared_ptr<const PlatformServices> _services = PlatformServices::none();
    Subscription _keySub, _textSub, _downSub;

    std::shared_ptr<Texture> _texture;
    std::string _drawnText;
    TextFormat _drawnFormat;
    bool _textureDirty = true;
};

}  // namespace tarsel
