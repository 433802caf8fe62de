// What the article selector asks of the viewer container: to show the chosen article, and to pass the
// selector's position on to the native text masks of every article.
#pragma once

#include <cstdint>

namespace tarsel {

class IPageSelectorController {
  public:
    virtual ~IPageSelectorController() = default;

    // The article at that 0-based position of the viewer; nothing out of range.
    virtual void showViewFromIdx(int32_t index) = 0;
    // Stage point of the selector's top edge; reaches every mask of every article.
    virtual void updateMaskPosition(double x, double y) = 0;
};

}  // namespace tarsel
