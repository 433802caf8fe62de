/*
 * Hands the credits found under the placeholder's linkedID to the text base, which does the
 * showing.
 */
#include "layout/view/LayoutComponentImageCredits.h"

namespace tarsel {

LayoutComponentImageCredits::LayoutComponentImageCredits(const std::shared_ptr<IPageController>& controller,
                                                         std::shared_ptr<LayoutPlaceholder> placeHolder,
                                                         std::shared_ptr<IPageModel> model)
    : LayoutComponentTextBase(controller, std::move(placeHolder), std::move(model)) {}

void LayoutComponentImageCredits::init() {
    const auto& m = model();
    // A missing model gives an empty text instead of skipping the call, and the placeholder is
    // then not read.
    initLinkedImageText(DEFAULT_FONT_SIZE,
                        m ? m->getLinkedImageCredits(placeHolder()->linkedID) : std::string());
}

}  // namespace tarsel
