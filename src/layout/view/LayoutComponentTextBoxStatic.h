// The body text of a stored page section: the placeholder's own TEXT record on a justified page text
// sheet whose size and leading depend on the kind of device, with a line break after every paragraph.
// The box takes no touch drags, so the article's scroller below gets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/item/IItemObserver.h"
#include "layout/view/LayoutComponentTextBase.h"

namespace tarsel {

class LayoutComponentTextBoxStatic : public LayoutComponentTextBase, public IItemObserver {
  public:
    LayoutComponentTextBoxStatic(const std::shared_ptr<IPageController>& controller,
                                 std::shared_ptr<LayoutPlaceholder> placeHolder,
                                 std::shared_ptr<IPageModel> model);

    void init() override;

    void update(IItemObservable& observable) override;
    void updateWithType(IItemObservable& observable, int32_t type) override;

    // What init chose, in pixels.
    int32_t fontSize() const { return _fontSize; }
    int32_t leading() const { return _leading; }

    // The sheet's CSS text for a size and leading in pixels.
    static std::string styleSheetCSS(int32_t fontSize, int32_t leading);

  private:
    int32_t _fontSize = 0;
    int32_t _leading = 0;
};

}  // namespace tarsel
