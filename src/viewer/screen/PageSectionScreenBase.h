// The screen the viewer builds for every article: its pages come from the article's stored page
// sections, one page per top-level group, with the static views; a section's own info box becomes an info
// button on the section's first page.
#pragma once

#include <memory>

#include "viewer/screen/PageScreenBase.h"

namespace tarsel {

class PageSectionScreenBase : public PageScreenBase {
  public:
    using PageScreenBase::PageScreenBase;

    // Design pixels of a section's info button, times s.
    static constexpr double INFO_BUTTON_SIZE = 128;

  protected:
    // Builds every section within one tick, then marks the build complete.
    void updateLayout() override;
    std::shared_ptr<ILayoutComponent> createLayoutComponent(const std::shared_ptr<LayoutPlaceholder>& ph,
                                                            Sprite& lsSpr) override;
};

}  // namespace tarsel
