// What the article screen calls on every placeholder view the component factory makes: init, exactly
// once, right after the view is made and before it is added to its subset's container and placed. Every
// view is a display-list sprite as well, constructed with the article's IPageController, its
// LayoutPlaceholder and the article's IPageModel (the page-level info box alone without a model).
#pragma once

namespace tarsel {

class ILayoutComponent {
  public:
    virtual ~ILayoutComponent() = default;

    // Builds the view's content from its placeholder and the article.
    virtual void init() = 0;
};

}  // namespace tarsel
