/*
 * Copies the subtitle from the model once, in the constructor, and lays it out in init as
 * unscrolled, clipped HTML text scaled by the stage scale. A subtitle that changes in the model
 * after construction is not picked up, since init reads only the copy.
 */
#include "layout/view/LayoutComponentSubTitle.h"

#include "base/utils/platform/StageReference.h"

namespace tarsel {

LayoutComponentSubTitle::LayoutComponentSubTitle(const std::shared_ptr<IPageController>& controller,
                                                 std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                 std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {
    // The parameter hides the accessor of the same name and has already been moved from, hence
    // this->model(). Without a model the subtitle stays empty.
    if (this->model()) _subTitle = this->model()->subTitle();
}

void LayoutComponentSubTitle::init() {
    const double s = StageReference::appScale;
    const LayoutPlaceholder& ph = *placeHolder();
    setIsHTML(true);
    applyClipContent(true);

    TextFormat format;
    format.font = FONT;
    format.size = FONT_SIZE * s;  // not cut to whole pixels
    // Keeps the low 24 bits, so 0xFF112233 becomes 0x112233.
    format.color = ph.fontColor & 0xFFFFFF;
    format.bold = false;
    setTextFormat(format);

    setHorizontalScrollPolicy(ScrollPolicy::OFF);
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setWidth(ph.width * s);
    setHeight(ph.height * s);
    setText(_subTitle);
}

}  // namespace tarsel
