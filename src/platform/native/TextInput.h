// A one-line text field: a background skin per state ("up", "focused", "disabled"; an ImageSkin follows
// the state), a text editor over the content area and a prompt shown while the text is empty. Events:
// "change" when the user edits, "enter", "focusIn" and "focusOut".
#pragma once

#include <memory>
#include <string>

#include "platform/native/TextEditor.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

class TextInput : public Control {
  public:
    static constexpr const char* STYLE_KIND = "TextInput";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR = "tarsel-text-input-text-editor";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_PROMPT = "tarsel-text-input-prompt";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    std::string styleKind() const override { return STYLE_KIND; }

    const std::string& text() const;
    // Replaces the text; dispatches "change" when it differs.
    void setText(const std::string& text);
    const std::string& prompt() const { return _prompt; }
    void setPrompt(const std::string& p);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);
    bool isEditable() const { return _editable; }
    void setIsEditable(bool on);
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n);
    void setIsEnabled(bool value) override;

    using Ptr = std::shared_ptr<DisplayObject>;
    void setBackgroundSkin(Ptr s) { assign(_bgSkin, s, Invalidation::SKIN); }
    void setBackgroundFocusedSkin(Ptr s) { assign(_bgFocused, s, Invalidation::SKIN); }
    void setBackgroundDisabledSkin(Ptr s) { assign(_bgDisabled, s, Invalidation::SKIN); }
    DisplayObject* currentBackground() const { return _currentBg.get(); }
    double gap() const { return _gap; }
    void setGap(double v) { assign(_gap, v, Invalidation::LAYOUT); }

    void setFocus();
    void clearFocus();
    bool hasFocus() const { return _editor && _editor->hasFocus(); }
    // "up", "focused" or "disabled".
    const std::string& currentState() const { return _state; }

    // nullptr before initialisation.
    const std::shared_ptr<TextEditor>& textEditor() const { return _editor; }
    const std::shared_ptr<TextRenderer>& promptRenderer() const { return _promptRenderer; }

    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;

  protected:
    void initialize() override;
    void draw() override;

  private:
    void refreshState();

    std::string _pendingText;
    std::string _prompt;
    bool _password = false;
    bool _editable = true;
    int _maxChars = 0;
    Ptr _bgSkin, _bgFocused, _bgDisabled, _currentBg;
    Point _bgStart{-1, -1};
    double _gap = 0;
    std::string _state = ControlState::UP;
    std::shared_ptr<TextEditor> _editor;
    std::shared_ptr<TextRenderer> _promptRenderer;
};

}  // namespace tarsel
