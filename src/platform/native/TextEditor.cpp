/*
 * Places a native editor over the area of a display-list control. Joining the stage attaches it to
 * the native stage, and a frame listener then keeps its position, size and visibility in step
 * until the control leaves. Focus and enabling are passed on to it.
 */
#include "platform/native/TextEditor.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/Theme.h"

namespace tarsel {

// An unset factory, or one that returns null, falls back to a plain TextEditor.
std::shared_ptr<TextEditor> makeTextEditor() {
    if (ControlGlobals::defaultTextEditor) {
        if (auto e = ControlGlobals::defaultTextEditor()) return e;
    }
    return std::make_shared<TextEditor>();
}

TextEditor::TextEditor() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { attachNative(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { detachNative(); });
}

TextEditor::~TextEditor() {
    _native->removeFromParent();
}

void TextEditor::initialize() {
    setTouchable(false);
}

void TextEditor::setIsEnabled(bool value) {
    Control::setIsEnabled(value);
    _native->setEnabled(value);
}

void TextEditor::setFocus() {
    // The native editor takes its keyboard and clipboard from the stage it is on, so it must be
    // attached before it gets the focus.
    attachNative();
    _native->setFocus();
}

void TextEditor::clearFocus() {
    _native->clearFocus();
}

double TextEditor::lineHeight() const {
    return TextRasterizer::lineHeight(_format);
}

// Can be called repeatedly: the checks prevent a second parenting or frame listener.
void TextEditor::attachNative() {
    Stage* own = stage();
    auto nstage = own ? own->services().nativeStage.lock() : nullptr;
    if (!nstage) return;
    if (_native->parent() != nstage.get()) nstage->addChild(_native);
    if (!_frameSub) _frameSub = addEventListener(Event::ENTER_FRAME, [this](Event&) { syncViewport(); });
    syncViewport();
}

void TextEditor::detachNative() {
    if (_frameSub) removeEventListener(_frameSub);
    // Done before the removal, while the native editor can still reach its stage to give up the
    // focus there.
    _native->clearFocus();
    _native->removeFromParent();
}

// Both corners are converted, so scaling counts: a 200 by 30 control at scale 2 gives a 400 by 60
// viewport.
void TextEditor::syncViewport() {
    if (!stage()) return;
    Point tl = localToGlobal({0, 0});
    Point br = localToGlobal({actualWidth(), actualHeight()});
    _native->setViewport(tl.x, tl.y, br.x - tl.x, br.y - tl.y);
    // Hidden with any ancestor on the display list.
    bool shown = true;
    for (DisplayObject* o = this; o; o = o->parent())
        shown = shown && o->visible();
    _native->setVisible(shown);
}

void TextEditor::draw() {
    _native->setFormat(_format);
    _native->setDisabledColor(_disabledColor);
    saveMeasurements(0, std::ceil(lineHeight()));
    syncViewport();
}

void TextEditor::dispose() {
    detachNative();
    Control::dispose();
}

}  // namespace tarsel
