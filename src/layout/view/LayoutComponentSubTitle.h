// The article's subtitle, read from the model when the view is made, in a plain 24-pixel design size
// of the placeholder's colour (no style sheet; the placeholder's family and size are not used).
#pragma once

#include <memory>
#include <string>

#include "layout/view/LayoutComponentTextBase.h"

namespace tarsel {

class LayoutComponentSubTitle : public LayoutComponentTextBase {
  public:
    static constexpr const char* FONT = "Helvetica";
    static constexpr double FONT_SIZE = 24;

    LayoutComponentSubTitle(const std::shared_ptr<IPageController>& controller,
                            std::shared_ptr<LayoutPlaceholder> placeHolder,
                            std::shared_ptr<IPageModel> model);

    void init() override;

    const std::string& subTitle() const { return _subTitle; }

  private:
    std::string _subTitle;
};

}  // namespace tarsel
