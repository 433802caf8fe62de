// What the page-down button asks of the viewer container: to page the article on screen one page down.
#pragma once

namespace tarsel {

class IPageDownButtonController {
  public:
    virtual ~IPageDownButtonController() = default;

    // Nothing when the screen shown is no article.
    virtual void pageDown() = 0;
};

}  // namespace tarsel
