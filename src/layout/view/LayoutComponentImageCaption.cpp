/*
 * Looks up the caption for the placeholder's linkedID once, in init, and hands it to the text base
 * for display.
 */
#include "layout/view/LayoutComponentImageCaption.h"

namespace tarsel {

LayoutComponentImageCaption::LayoutComponentImageCaption(const std::shared_ptr<IPageController>& controller,
                                                         std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                         std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {}

void LayoutComponentImageCaption::init() {
    const auto& m = model();
    // Without a model the base is still started, with an empty text, and the placeholder is not
    // read.
    initLinkedImageText(DEFAULT_FONT_SIZE,
                        m ? m->getLinkedImageCaption(placeHolder()->linkedID) : std::string());
}

}  // namespace tarsel
