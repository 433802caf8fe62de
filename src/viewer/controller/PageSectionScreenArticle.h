// The viewer's article screen (PageSectionScreenBase) in the shape its controller and the container drive.
#pragma once

#include <memory>

#include "viewer/controller/IArticleScreen.h"
#include "viewer/screen/PageSectionScreenBase.h"

namespace tarsel {

// Adapts a section screen to the article interface by passing each question and the page-down
// request to it. It shares ownership of the screen, which must not be null, and caches nothing, so
// scrolling state and last page are read fresh on each call.
class PageSectionScreenArticle : public IArticleScreen {
  public:
    explicit PageSectionScreenArticle(std::shared_ptr<PageSectionScreenBase> screen)
        : _screen(std::move(screen)) {}

    std::shared_ptr<DisplayObject> screen() const override { return _screen; }
    const std::shared_ptr<PageSectionScreenBase>& sectionScreen() const { return _screen; }
    bool isScrolling() const override { return _screen->isScrolling(); }
    int32_t lastPageIdx() const override { return _screen->lastPageIdx(); }
    void pageDown() override { _screen->pageDown(); }

  private:
    std::shared_ptr<PageSectionScreenBase> _screen;
};

}  // namespace tarsel
