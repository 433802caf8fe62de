// One article's screen as its controller and the viewer container drive it: the panel that the viewer's
// navigator shows, whether it is moving, its last content page and the page-down scroll. The article
// screen of the viewer (PageSectionScreenBase) answers these through a thin adapter made by the views'
// factory, so the controllers can also be run over a stand-in screen.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.h"

namespace tarsel {

class IArticleScreen {
  public:
    virtual ~IArticleScreen() = default;

    // The screen itself, as registered in the viewer's navigator.
    virtual std::shared_ptr<DisplayObject> screen() const = 0;
    // Dragged, thrown or snapping.
    virtual bool isScrolling() const = 0;
    // -1 until the pages are built.
    virtual int32_t lastPageIdx() const = 0;
    virtual void pageDown() = 0;
};

}  // namespace tarsel
