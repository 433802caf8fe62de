// The credits of the image registered under the placeholder's linkedID, read once when the view is
// started; "" (an empty paragraph) when no image is registered under it.
#pragma once

#include <memory>

#include "layout/view/LayoutComponentTextBase.h"

namespace tarsel {

class LayoutComponentImageCredits : public LayoutComponentTextBase {
  public:
    static constexpr double DEFAULT_FONT_SIZE = 14;

    LayoutComponentImageCredits(const std::shared_ptr<IPageController>& controller,
                                std::shared_ptr<LayoutPlaceholder> placeHolder,
                                std::shared_ptr<IPageModel> model);

    void init() override;
};

}  // namespace tarsel
