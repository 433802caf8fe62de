/*
 * Keeps one line of UTF-8 text with a caret and an anchor as byte offsets, and turns key and text
 * events into edits. A completed edit ends in changed(), which marks the texture stale and sends
 * the change event. Drawing is lazy: renderSelf first calls refreshTexture, then places selection,
 * text and caret by character counts, so the same numbers fit clear text and bullets. A shared
 * weak pointer names the focused editor, and setFocus clears the previous holder before it takes
 * over.
 */
#include "platform/native/NativeTextEditor.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callback.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

namespace {

// UTF-8 continuation bytes have the top bits 10, so a byte that fails this test starts a
// character.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps over one whole character: in "aé" (bytes 61 C3 A9) offset 1 leads to 3, not 2. At or past
// the end it stays at the size.
size_t nextChar(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && isContinuation(s[i]))
        ++i;
    return i;
}

size_t prevChar(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && isContinuation(s[i]))
        --i;
    return i;
}

// Counts the characters that start before byte `end`, which turns a byte offset into a character
// index.
int countChars(const std::string& s, size_t end) {
    int n = 0;
    for (size_t i = 0; i < end && i < s.size(); ++i)
        if (!isContinuation(s[i])) ++n;
    return n;
}

// One editor has the keyboard at a time.
std::weak_ptr<NativeTextEditor>& focusedEditor() {
    static std::weak_ptr<NativeTextEditor> editor;
    return editor;
}

}  // namespace

NativeTextEditor::NativeTextEditor() {
    // Listeners on the editor itself die with it.
    _keySub = addEventListener(NativeStage::KEY_DOWN, [this](Event& e) {
        // Events may still arrive without the focus; they must not change the text then.
        if (!_focused) return;
        if (auto* k = e.dataAs<NativeKeyEvent>()) handleKey(*k);
    });
    _textSub = addEventListener(NativeStage::TEXT_INPUT, [this](Event& e) {
        if (!_focused) return;
        if (auto* t = e.dataAs<std::string>()) insertText(*t);
    });
    _downSub = addEventListener(MOUSE_DOWN, [this](Event&) {
        if (_enabled) setFocus();
    });
}

// Sends no focusOut, unlike clearFocus; it only frees the texture and hides a keyboard this editor
// had shown.
NativeTextEditor::~NativeTextEditor() {
    if (_texture) _texture->dispose();
    if (_focused) invokeIf(_services->showKeyboard, false);
}

// ---- Content

void NativeTextEditor::setText(const std::string& text) {
    _text = text;
    // The cut goes through byteOfChar, so a multi-byte character is never split by the limit.
    if (_maxChars > 0 && charCount() > _maxChars) _text = _text.substr(0, byteOfChar(_maxChars));
    _caret = _anchor = _text.size();
    _textureDirty = true;
}

void NativeTextEditor::setDisplayAsPassword(bool on) {
    if (on == _password) return;
    _password = on;
    _textureDirty = true;
}

std::string NativeTextEditor::displayedText() const {
    if (!_password) return _text;
    std::string out;
    for (int i = 0, n = charCount(); i < n; ++i)
        out += PASSWORD_BULLET;
    return out;
}

void NativeTextEditor::setFormat(const TextFormat& f) {
    _format = f;
    _textureDirty = true;
}

void NativeTextEditor::setEnabled(bool on) {
    _enabled = on;
    if (!on) clearFocus();
    _textureDirty = true;
}

void NativeTextEditor::setViewport(double x, double y, double width, double height) {
    setX(x);
    setY(y);
    _width = std::max(0.0, width);
    _height = std::max(0.0, height);
}

// ---- Caret and selection

int NativeTextEditor::charCount() const {
    return countChars(_text, _text.size());
}

// Inverse of countChars: in "aéb" index 2 gives byte 3. A negative index gives 0, one past the end
// gives the size.
size_t NativeTextEditor::byteOfChar(int index) const {
    size_t b = 0;
    for (int i = 0; i < index && b < _text.size(); ++i)
        b = nextChar(_text, b);
    return b;
}

int NativeTextEditor::caretIndex() const {
    return countChars(_text, _caret);
}

int NativeTextEditor::selectionBegin() const {
    return countChars(_text, std::min(_caret, _anchor));
}

int NativeTextEditor::selectionEnd() const {
    return countChars(_text, std::max(_caret, _anchor));
}

// `begin` becomes the anchor and `end` the caret, so (4, 1) selects the same characters as (1, 4)
// but leaves the caret on the left. Out-of-range values are clamped.
void NativeTextEditor::selectRange(int begin, int end) {
    int n = charCount();
    _anchor = byteOfChar(std::clamp(begin, 0, n));
    _caret = byteOfChar(std::clamp(end, 0, n));
}

// ---- Editing

void NativeTextEditor::changed() {
    _textureDirty = true;
    dispatchEventWith(Event::CHANGE);
}

// Without a selection both offsets are equal, nothing is erased and the caret stays. Sends no
// event; that is left to the caller.
void NativeTextEditor::deleteSelection() {
    size_t b = std::min(_caret, _anchor), e = std::max(_caret, _anchor);
    _text.erase(b, e - b);
    _caret = _anchor = b;
}

void NativeTextEditor::insertText(const std::string& input) {
    if (!_editable || !_enabled) return;
    // One line: line breaks and other control characters are dropped.
    std::string clean;
    // The unsigned cast keeps the bytes of multi-byte characters: as signed chars they would be
    // negative and fail the 0x20 test.
    for (char c : input)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    if (clean.empty()) return;
    deleteSelection();
    if (_maxChars > 0) {
        int room = _maxChars - charCount();
        if (room <= 0) return;
        // Cuts at a character boundary: with room for 2, "éab" is cut after byte 3 and "éa" goes
        // in.
        size_t cut = 0;
        for (int i = 0; i < room && cut < clean.size(); ++i)
            cut = nextChar(clean, cut);
        clean.resize(cut);
    }
    _text.insert(_caret, clean);
    _caret = _anchor = _caret + clean.size();
    changed();
}

void NativeTextEditor::handleKey(const NativeKeyEvent& key) {
    // A listener may drop the last outside reference during a dispatch; this one keeps the editor
    // alive until the method returns.
    auto keep = weak_from_this().lock();
    // With shift the anchor stays behind and the selection grows or shrinks; without it the anchor
    // follows and the selection collapses.
    auto move = [&](size_t to) {
        _caret = to;
        if (!key.shift) _anchor = _caret;
        _textureDirty = true;
    };
    switch (key.key) {
        case NativeKey::ENTER:
            dispatchEventWith(ENTER);
            return;
        case NativeKey::BACKSPACE:
            if (!_editable || !_enabled) return;
            if (hasSelection()) {
                deleteSelection();
            } else if (_caret > 0) {
                size_t p = prevChar(_text, _caret);
                _text.erase(p, _caret - p);
                _caret = _anchor = p;
            } else {
                // Nothing to delete at the start of the text, so no change event is sent.
                return;
            }
            changed();
            return;
        case NativeKey::DELETE_KEY:
            if (!_editable || !_enabled) return;
            if (hasSelection()) {
                deleteSelection();
            } else if (_caret < _text.size()) {
                _text.erase(_caret, nextChar(_text, _caret) - _caret);
            } else {
                return;
            }
            changed();
            return;
        case NativeKey::LEFT:
            // The arrow only collapses the selection to its near edge; it does not step a further
            // character.
            if (!key.shift && hasSelection()) return move(std::min(_caret, _anchor));
            return move(prevChar(_text, _caret));
        case NativeKey::RIGHT:
            if (!key.shift && hasSelection()) return move(std::max(_caret, _anchor));
            return move(nextChar(_text, _caret));
        case NativeKey::HOME:
        case NativeKey::UP:
            return move(0);
        case NativeKey::END:
        case NativeKey::DOWN:
            return move(_text.size());
        default:
            break;
    }
    if (!key.control) return;
    if (key.code == 'a') {
        _anchor = 0;
        _caret = _text.size();
        _textureDirty = true;
    } else if (key.code == 'v' && _services->readClipboard) {
        // Pasting shares the path of typed text, so the control character filter and the character
        // limit apply to it as well.
        insertText(_services->readClipboard());
    } else if ((key.code == 'c' || key.code == 'x') && _services->writeClipboard && hasSelection() &&
               !_password) {
        // A password never leaves the field.
        size_t b = std::min(_caret, _anchor), e = std::max(_caret, _anchor);
        _services->writeClipboard(_text.substr(b, e - b));
        if (key.code == 'x' && _editable) {
            deleteSelection();
            changed();
        }
    }
}

// ---- Focus

void NativeTextEditor::setFocus() {
    if (_focused || !_enabled) return;
    auto me = self<NativeTextEditor>();
    // The previous editor loses the focus first, so its focusOut comes before this one's focusIn
    // and its hiding of the keyboard before the showing below.
    if (auto other = focusedEditor().lock(); other && other != me) other->clearFocus();
    _focused = true;
    focusedEditor() = me;
    auto* st = stage();
    // Off the stage there are no shared services, and the empty set stands in so that `_services`
    // is still usable.
    _services = st ? st->sharedServices() : PlatformServices::none();
    if (st) st->setFocus(me);
    invokeIf(_services->showKeyboard, true);
    _textureDirty = true;
    dispatchEventWith(FOCUS_IN);
}

void NativeTextEditor::clearFocus() {
    if (!_focused) return;
    auto keep = weak_from_this().lock();
    // Cleared before anything is called, so a nested clearFocus from the stage or a listener
    // returns at once and focusOut is sent once.
    _focused = false;
    if (focusedEditor().lock().get() == this) focusedEditor().reset();
    if (auto* st = stage()) {
        if (st->focus() == this) st->setFocus(nullptr);
    }
    invokeIf(_services->showKeyboard, false);
    dispatchEventWith(FOCUS_OUT);
}

void NativeTextEditor::leftStage() {
    clearFocus();
}

// ---- Drawing

bool NativeTextEditor::hitSelf(const Point& local) {
    return _enabled && local.x >= 0 && local.y >= 0 && local.x <= _width && local.y <= _height;
}

void NativeTextEditor::refreshTexture() {
    TextFormat f = _format;
    if (!_enabled) f.color = _disabledColor;
    std::string shown = displayedText();
    // The comparison also runs when the flag is clear, because setDisabledColor does not set it.
    if (!_textureDirty && shown == _drawnText && f == _drawnFormat) return;
    _textureDirty = false;
    // Caret moves set the flag too; with the same text and format the existing texture is kept.
    if (shown == _drawnText && f == _drawnFormat && (_texture || shown.empty())) return;
    if (_texture) _texture->dispose();
    _texture.reset();
    _drawnText = shown;
    _drawnFormat = f;
    if (shown.empty()) return;
    // An infinite width keeps the text on one line; the viewport clips it later.
    auto layout = TextRasterizer::layOut(shown, f, std::numeric_limits<double>::infinity(), false);
    auto bmp = TextRasterizer::render(layout, f, layout.width);
    if (bmp.width > 0 && bmp.height > 0)
        _texture = Texture::fromPixels(bmp.width, bmp.height, std::move(bmp.rgba));
}

void NativeTextEditor::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                                  const ClipRegion& clip) {
    refreshTexture();
    ClipRegion inside = clip.intersected(matrix.transformRect({0, 0, _width, _height}));
    if (inside.isEmpty()) return;
    TextFormat f = _drawnFormat;
    double lineH = TextRasterizer::lineHeight(_format);
    double top = std::round((_height - lineH) / 2);
    std::string shown = _drawnText;
    // Measures the first `chars` characters of the drawn string. Byte offsets into `_text` would
    // not fit here, since a bullet can take a different number of bytes than the character it
    // hides.
    auto widthTo = [&](int chars) {
        size_t b = 0;
        for (int i = 0; i < chars && b < shown.size(); ++i)
            b = nextChar(shown, b);
        return TextRasterizer::measureWidth(shown.substr(0, b), f);
    };
    // Keep the caret in view: scroll left when the text is wider than the viewport.
    double caretX = widthTo(caretIndex());
    // With a width of 100 and the caret at 150 the scroll is 52, which puts the caret at 98, just
    // inside the right edge. At 60 it is 0.
    double scroll = std::max(0.0, caretX - _width + 2);
    // Filled before the text quad, so the glyphs lie on top of the highlight.
    if (hasSelection() && _focused) {
        double x0 = widthTo(selectionBegin()) - scroll, x1 = widthTo(selectionEnd()) - scroll;
        context.fillRect(matrix, {x0, top, x1 - x0, lineH}, 0x3390FF, 0.35 * alpha, inside);
    }
    if (_texture) {
        double w = _texture->width(), h = _texture->height();
        std::array<Vertex, 4> v;
        Point p[4] = {matrix.transform(-scroll, top), matrix.transform(w - scroll, top),
                      matrix.transform(-scroll, top + h), matrix.transform(w - scroll, top + h)};
        float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            v[i].x = float(p[i].x), v[i].y = float(p[i].y);
            v[i].u = uv[i][0], v[i].v = uv[i][1];
            // Clamped first, as a value outside 0 to 255 would wrap in the byte; an alpha of 0.5
            // gives 128.
            v[i].a = uint8_t(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
        }
        context.drawQuad(v, _texture->root(), inside);
    }
    if (_focused && _editable)
        context.fillRect(matrix, {caretX - scroll, top, 1, lineH}, f.color, alpha, inside);
}

}  // namespace tarsel
