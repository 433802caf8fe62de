/*
 * Reads the title from the placeholder's record, picks a whole-pixel size from the placeholder's
 * size and the title's length, and sets it as one bold paragraph. The title must be read before
 * the size is chosen, because its length decides whether the type shrinks. Without a title record
 * the title is empty and the view is still laid out.
 */
#include "layout/view/LayoutComponentTitle.h"

#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "base/utils/transformer/Utils.h"
#include "layout/model/PHDataTitle.h"

namespace tarsel {

namespace {

// Length in UTF-16 units, as the title rule counts characters: four-byte sequences count twice.
size_t utf16Length(const std::string& text) {
    size_t n = 0;
    // The bytes must be unsigned: as signed chars, values from 0xF0 up would be negative and the
    // second test would never hold. A two-byte "é" counts 1, a four-byte emoji 2.
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;  // a lead byte or ASCII starts a character
        if (c >= 0xF0) ++n;           // beyond the basic plane: a surrogate pair
    }
    return n;
}

}  // namespace

LayoutComponentTitle::LayoutComponentTitle(const std::shared_ptr<IPageController>& controller,
                                           std::shared_ptr<LayoutPlaceholder> placeHolder,
                                           std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {}

void LayoutComponentTitle::init() {
    const double s = StageReference::appScale;
    const LayoutPlaceholder& ph = *placeHolder();
    auto record = std::dynamic_pointer_cast<PHDataTitle>(ph.data);
    _title = record ? record->text : std::string();

    setIsHTML(true);
    applyClipContent(false);
    addStyleName(STYLE_NAME);

    int32_t size = numberToInt(DEFAULT_FONT_SIZE * s);
    if (ph.fontSize != 0) {
        size = numberToInt(ph.fontSize * s);
        // The limit is compared with the design size, not the scaled one. A 13-unit title at size
        // 80 and scale 0.5 gives 40, then 30; at size 65 it would not shrink. The default size is
        // never reduced.
        if (utf16Length(_title) > LONG_TITLE_LENGTH && ph.fontSize > LONG_TITLE_MIN_SIZE)
            size = numberToInt(size * 0.75);
    }
    _fontSize = size;
    setStyleSheet(paragraphStyleSheet(ph.fontFamily, intToString(size) + "px", colorText(ph.fontColor)));

    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setWidth(ph.width * s);
    // With no height in the placeholder and a scale of 0.5 this gives 2 * 50 = 100.
    setHeight(2 * (ph.height > 0 ? ph.height * s : DEFAULT_HEIGHT * s));
    setEmbedFonts(true);
    if (ph.rotate != 0) setRotation(Utils::toRad(ph.rotate));

    setText("<p><b>" + _title + "</b></p>");
    refreshSize();
}

}  // namespace tarsel
