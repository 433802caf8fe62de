// What an article screen reports to its article controller, beside what the article's placeholder views
// ask of it (IPageController): scrolls with the current page index and the last content page, taps,
// horizontal flicks, the end of the build and completed transitions. The viewer's PageController
// implements it and passes the reports on to the viewer container.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/page/IPageController.h"

namespace tarsel {

class PageScreenBase;

class IPageScreenController : public IPageController {
  public:
    // PageConstants::SWIPE_LEFT asks for the next article, SWIPE_RIGHT for the previous one.
    virtual void swipe(int32_t direction) = 0;
    virtual void onClicked() = 0;
    virtual void onScrollStart(int32_t pageIdx, int32_t lastPageIdx) = 0;
    virtual void onScroll(int32_t pageIdx, int32_t lastPageIdx) = 0;
    // The panel reached the trailing blank page and is being sent back to the last content page.
    virtual void onStopScrolling() = 0;
    virtual void onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx) = 0;
    // The number of built sections that have a page.
    virtual void changeNumPages(int32_t numPages) = 0;
    virtual void onSetupCompleted(const std::shared_ptr<PageScreenBase>& screen) = 0;
    virtual void onTransitionCompleted() = 0;
};

}  // namespace tarsel
