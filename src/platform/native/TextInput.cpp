/*
 * Wires a native-backed text editor and a prompt renderer into one control. Values set before
 * initialisation wait in plain members and are handed over when initialize() builds the children;
 * later setters write to both. Events from the native editor are re-dispatched as the input's own,
 * and focus changes pass through refreshState(), which picks the state that draw() turns into a
 * background. draw() validates the children first, measures from them, then lays them out.
 */
#include "platform/native/TextInput.h"

#include <algorithm>
#include <cmath>

namespace tarsel {

void TextInput::initialize() {
    // The style name and stored values are set before initializeNow(), so the editor starts its
    // own initialisation with them in place.
    _editor = makeTextEditor();
    _editor->addStyleName(DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR);
    _editor->setText(_pendingText);
    _editor->setDisplayAsPassword(_password);
    _editor->setEditable(_editable);
    _editor->setMaxChars(_maxChars);
    addChild(_editor);
    _editor->initializeNow();

    _promptRenderer = makeTextRenderer();
    _promptRenderer->addStyleName(DEFAULT_CHILD_STYLE_NAME_PROMPT);
    addChild(_promptRenderer);
    _promptRenderer->initializeNow();

    // The native editor's events become the input's; the listeners die with the editor, which this
    // control owns, so `this` is safe in them.
    auto& native = _editor->nativeEditor();
    native->addEventListener(Event::CHANGE, [this](Event&) {
        invalidate(Invalidation::DATA);
        dispatchEventWith(Event::CHANGE);
    });
    native->addEventListener(NativeTextEditor::ENTER, [this](Event&) { dispatchEventWith(ENTER); });
    native->addEventListener(NativeTextEditor::FOCUS_IN, [this](Event&) {
        refreshState();
        dispatchEventWith(FOCUS_IN);
    });
    native->addEventListener(NativeTextEditor::FOCUS_OUT, [this](Event&) {
        refreshState();
        dispatchEventWith(FOCUS_OUT);
    });
}

const std::string& TextInput::text() const {
    // Once the editor exists it holds the live text, user edits included; _pendingText is then
    // just the last value given to setText().
    return _editor ? _editor->text() : _pendingText;
}

void TextInput::setText(const std::string& text) {
    if (text == this->text()) return;
    _pendingText = text;
    if (_editor) _editor->setText(text);
    invalidate(Invalidation::DATA);
    dispatchEventWith(Event::CHANGE);
}

void TextInput::setPrompt(const std::string& p) {
    if (p == _prompt) return;
    _prompt = p;
    invalidate(Invalidation::DATA);
}

void TextInput::setDisplayAsPassword(bool on) {
    _password = on;
    // At once, so no frame can show the clear text.
    if (_editor) _editor->setDisplayAsPassword(on);
    invalidate(Invalidation::DATA);
}

void TextInput::setIsEditable(bool on) {
    _editable = on;
    if (_editor) _editor->setEditable(on);
    invalidate(Invalidation::STATE);
}

void TextInput::setMaxChars(int n) {
    _maxChars = n;
    if (_editor) _editor->setMaxChars(n);
}

void TextInput::setIsEnabled(bool value) {
    Control::setIsEnabled(value);
    if (_editor) _editor->setIsEnabled(value);
    refreshState();
}

void TextInput::setFocus() {
    initializeNow();
    // initializeNow() comes first because _editor is null until initialize() has run. A disabled
    // input ignores the request.
    if (isEnabled()) _editor->setFocus();
}

void TextInput::clearFocus() {
    if (_editor) _editor->clearFocus();
}

void TextInput::refreshState() {
    // Disabled wins over focused, so an editor that still has focus while disabled shows the
    // disabled state.
    std::string s = !isEnabled() ? ControlState::DISABLED
                    : hasFocus() ? ControlState::FOCUSED
                                 : ControlState::UP;
    // draw() calls this too; without the early return every draw would invalidate the control
    // again.
    if (s == _state) return;
    _state = s;
    invalidate(Invalidation::STATE);
}

DisplayObject* TextInput::hitTest(const Point& local) {
    if (!visible() || !touchable()) return nullptr;
    // Answers with the input itself, so a touch over the editor or prompt is reported as a touch
    // on the whole field.
    return touchArea().contains(local.x, local.y) ? this : nullptr;
}

void TextInput::draw() {
    refreshState();
    // The plain skin is the fallback when the current state has no skin of its own.
    Ptr wanted = _bgSkin;
    if (_state == ControlState::FOCUSED && _bgFocused) wanted = _bgFocused;
    if (_state == ControlState::DISABLED && _bgDisabled) wanted = _bgDisabled;
    if (wanted != _currentBg) {
        if (_currentBg) removeChild(_currentBg);
        _currentBg = wanted;
        if (_currentBg) {
            _currentBg->setTouchable(false);
            addChildAt(_currentBg, 0);
            // Records the size of the first skin once, before the layout below stretches it; -1
            // marks it as not taken yet. Reading it later would feed the stretched size back into
            // the measurement.
            if (_bgStart.x < 0) _bgStart = {_currentBg->width(), _currentBg->height()};
        }
    }
    if (auto* ss = dynamic_cast<StateSkin*>(_currentBg.get())) ss->setState(_state);

    // Both children are validated before measuring, because their actual sizes are read just
    // below.
    _editor->validate();
    _promptRenderer->setText(_prompt);
    _promptRenderer->setVisible(!_prompt.empty() && text().empty());
    _promptRenderer->validate();

    double lineH = std::max(_editor->actualHeight(), _promptRenderer->actualHeight());
    // The content can widen the skin's original size but not shrink it: a skin 200 wide with
    // paddings of 10 and a prompt 150 wide gives max(200, 170) = 200.
    double w = std::max(_bgStart.x, paddingLeft() + paddingRight() + _promptRenderer->actualWidth());
    double h = std::max(_bgStart.y, paddingTop() + paddingBottom() + lineH);
    saveMeasurements(w, h);

    if (_currentBg) {
        _currentBg->setX(0);
        _currentBg->setY(0);
        _currentBg->setWidth(actualWidth());
        _currentBg->setHeight(actualHeight());
    }
    double innerW = std::max(0.0, actualWidth() - paddingLeft() - paddingRight());
    double innerH = std::max(0.0, actualHeight() - paddingTop() - paddingBottom());
    // Content centred vertically.
    double editorH = std::min(innerH, _editor->actualHeight());
    _editor->setX(paddingLeft());
    // Rounded to a whole unit: top padding 10, inner height 40 and editor height 21 give 10 + 9.5,
    // so y is 20.
    _editor->setY(std::round(paddingTop() + (innerH - editorH) / 2));
    _editor->setSize(innerW, editorH);
    _editor->validate();
    // The native editor lies over this control on the native stage, so it is moved once the new
    // position and size are set.
    _editor->syncViewport();
    _promptRenderer->setX(paddingLeft());
    _promptRenderer->setY(std::round(paddingTop() + (innerH - _promptRenderer->actualHeight()) / 2));
}

void TextInput::dispose() {
    if (_editor) _editor->dispose();
    Control::dispose();
}

}  // namespace tarsel
