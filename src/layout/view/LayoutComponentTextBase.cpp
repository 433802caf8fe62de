/*
 * Gives the text views their common ground: a mask obtained while the base class is built, a
 * placeholder that can be read without a null test, and helpers for style sheets, clipping and
 * observing. Derived classes call the helpers from their own init, once the view is owned by a
 * shared_ptr. The controller is held weakly, whereas the placeholder and the model are shared.
 */
#include "layout/view/LayoutComponentTextBase.h"

#include "base/item/IItemObserver.h"
#include "base/utils/ColorUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"

namespace tarsel {

namespace {

std::shared_ptr<INativeMask> newMask(const std::shared_ptr<IPageModel>& model) {
    return model ? model->getNewTextMask() : nullptr;
}

}  // namespace

// The base class is built before the members, so newMask still sees the caller's model; only
// afterwards is that parameter moved into _model. A null placeholder is replaced by a default one,
// which is why the init methods dereference placeHolder() without testing it.
LayoutComponentTextBase::LayoutComponentTextBase(const std::shared_ptr<IPageController>& controller,
                                                 std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                 std::shared_ptr<IPageModel> model)
    : ScrollTextExt(newMask(model)),
      _controller(controller),
      _placeHolder(placeHolder ? std::move(placeHolder) : std::make_shared<LayoutPlaceholder>()),
      _model(std::move(model)) {}

StyleSheet LayoutComponentTextBase::paragraphStyleSheet(const std::string& fontFamily,
                                                        const std::string& fontSize,
                                                        const std::string& color) {
    StyleSheet sheet;
    sheet.setStyle(
        "p",
        {{"fontFamily", fontFamily}, {"fontSize", fontSize}, {"fontWeight", "normal"}, {"color", color}});
    sheet.setStyle("a", {{"color", LINK_COLOR}});
    return sheet;
}

std::string LayoutComponentTextBase::colorText(uint32_t color) {
    return "#" + ColorUtil::convertColorToString(color);
}

void LayoutComponentTextBase::applyClipContent(bool clip) {
    setClipContent(clip);
    // A clip needs the measured size, which the next validation sets; dropping one does not.
    if (!clip) setClipRect(std::nullopt);
}

void LayoutComponentTextBase::initLinkedImageText(double defaultFontSize, const std::string& text) {
    const double s = StageReference::appScale;
    const LayoutPlaceholder& ph = *_placeHolder;
    setIsHTML(true);
    applyClipContent(true);
    // Not cut to whole pixels: the sheet takes the size with its fraction.
    double size = (ph.fontSize == 0 ? defaultFontSize : ph.fontSize) * s;
    // A placeholder size of 0 means "not set": with a default of 18 and a scale of 0.75 the size
    // is 13.5, and that fraction goes into the sheet.
    setStyleSheet(paragraphStyleSheet(ph.fontFamily, numberToString(size) + "px", colorText(ph.fontColor)));
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setWidth(ph.width * s);
    setHeight(ph.height * s);
    setText("<p>" + text + "</p>");
}

// The flag makes a second call do nothing, so the view is registered once at most. A view whose
// class does not implement IItemObserver fails the cast and is skipped without an error, as is one
// not yet owned by a shared_ptr; the flag then stays false.
void LayoutComponentTextBase::registerAsObserver() {
    if (_observing || !_model) return;
    auto self = std::dynamic_pointer_cast<IItemObserver>(weak_from_this().lock());
    if (!self) return;
    _model->registerObserver(self);
    _observing = true;
}

}  // namespace tarsel
