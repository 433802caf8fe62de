// The body text of a flowing page: it has no text of its own but takes the article's words one by one
// until it is full. What did not fit, and the opening tags its text leaves open, wait in the HTML
// scanner's process-wide carry for the next flowing box to start; the box closes its own open tags.
// Boxes fill one after another, so the carry passes from box to box in the order they are started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/item/IItemObserver.h"
#include "layout/view/LayoutComponentTextBase.h"

namespace tarsel {

class LayoutComponentTextBox : public LayoutComponentTextBase, public IItemObserver {
  public:
    // A box is full once its text runs this far (pixels) below its visible height.
    static constexpr double OVERFLOW_LIMIT = 35;
    // Kept free below the text while filling (design pixels) and as the bottom text padding (pixels).
    static constexpr double BOTTOM_SPACE = 50;

    LayoutComponentTextBox(const std::shared_ptr<IPageController>& controller,
                           std::shared_ptr<LayoutPlaceholder> placeHolder, std::shared_ptr<IPageModel> model);

    void init() override;

    void update(IItemObservable& observable) override;
    void updateWithType(IItemObservable& observable, int32_t type) override;

    // The end tags appended to close what the text left open, in the order appended.
    const std::vector<std::string>& closingTags() const { return _closingTags; }
    // What init chose, in pixels.
    int32_t fontSize() const { return _fontSize; }
    int32_t leading() const { return _leading; }

  private:
    void setUp();
    void fill();
    void closeOpenTags();

    std::vector<std::string> _closingTags;
    int32_t _fontSize = 0;
    int32_t _leading = 0;
};

}  // namespace tarsel
