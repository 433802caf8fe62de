/*
 * Lays out the stored body text of a section in one pass of init: it registers the view with the
 * model, works out size and leading for the device, builds the sheet from CSS text, sizes the box
 * and fills in the record's text. The notifications it receives as an observer are only traced.
 * The chosen size and leading are kept for the accessors.
 */
#include "layout/view/LayoutComponentTextBoxStatic.h"

#include "base/utils/StringUtil.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/model/PHDataText.h"
#include "platform/core/Trace.h"

namespace tarsel {

LayoutComponentTextBoxStatic::LayoutComponentTextBoxStatic(const std::shared_ptr<IPageController>& controller,
                                                           std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                           std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {}

// The link colour is written out in this text, so a change to LINK_COLOR does not reach this box.
std::string LayoutComponentTextBoxStatic::styleSheetCSS(int32_t fontSize, int32_t leading) {
    return "p {margin-left:0; color: #444444; font-family: 'Helvetica'; font-size: " + intToString(fontSize) +
           "px; text-align: justify; indent: 0px; blockIndent: 0px; text-indent: 0px; leading: " +
           intToString(leading) + "px; } a { color: #07c }";
}

void LayoutComponentTextBoxStatic::init() {
    registerAsObserver();
    const double s = StageReference::appScale;
    const bool tablet = Platform::isTablet();
    const bool android = Platform::isAndroid();
    const LayoutPlaceholder& ph = *placeHolder();

    setIsHTML(true);
    // Each step is cut to whole pixels before the next one.
    int32_t size = android ? numberToInt((tablet ? 19.5 : 20) * s) : numberToInt((tablet ? 18.5 : 16) * s);
    int32_t leading = numberToInt(5 * s);
    if (!tablet) {
        // Phones read the page at a larger size than its design.
        if (s >= 0.675) {
            // The scale counts twice here, in the first size and again in the factor. At scale 1
            // Android goes from 20 to 52 (52.4 cut) with leading 5 to 20; other phones go from 16
            // to 36 (36.8 cut) with leading 5 to 13 (13.4 cut).
            if (android) {
                size = numberToInt(size * (2.62 * s));
                leading = numberToInt(leading * (4 * s));
            } else {
                size = numberToInt(size * (2.3 * s));
                leading = numberToInt(leading * (2.68 * s));
            }
        } else {
            // Small scales share one factor on both platforms and keep the leading as it is. At
            // scale 0.5 Android goes from 10 to 13 (13.5 cut).
            size = numberToInt(size * (2.7 * s));
        }
    }
    _fontSize = size;
    _leading = leading;
    StyleSheet sheet;
    sheet.parseCSS(styleSheetCSS(size, leading));
    setStyleSheet(sheet);

    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setInteractionMode(ScrollInteractionMode::MOUSE);

    setWidth(ph.width * s);
    double extra = 170;
    // Phones other than Android keep 170, an iPad gets 85, and Android devices and other tablets
    // get 120. The extra is in design pixels: a height of 400 on an iPad at scale 2 gives (400 +
    // 85) * 2 = 970.
    if (android || tablet) extra = Platform::isAppleIPad() ? 85 : 120;
    setHeight((ph.height + extra) * s);

    // Without a text record both the text and the paddings are left untouched. The break follows
    // each closing tag, the last one included: "<p>a</p><p>b</p>" becomes
    // "<p>a</p><br/><p>b</p><br/>".
    if (auto record = std::dynamic_pointer_cast<PHDataText>(ph.data)) {
        setText(StringUtil::ReplaceAll(record->text, "</p>", "</p><br/>"));
        setPaddingTop(0);
        setPaddingRight(0);
        setPaddingBottom(0);
        setPaddingLeft(0);
    }
    applyClipContent(false);
}

void LayoutComponentTextBoxStatic::update(IItemObservable&) {
    trace("update observer");
}

// The article sends no notification; a moved mask (UPDATE_TYPE_MASK_CHANGED) needs nothing of the box.
void LayoutComponentTextBoxStatic::updateWithType(IItemObservable&, int32_t) {
    trace("updateWithType observer");
}

}  // namespace tarsel
