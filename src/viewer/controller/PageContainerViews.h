// Makers of the views of an opened magazine: the viewer screen, the overlay layer and one screen per
// article. The container and its article controllers ask these when they build; the application uses
// the viewer's own screens (`standard`), tests may hand in their own.
#pragma once

#include <functional>
#include <memory>

#include "viewer/controller/IArticleScreen.h"
#include "viewer/controller/IViewerOverlays.h"

namespace tarsel {

class PageContainerController;
class PageContainerModel;
class PageController;
class PageModel;
class ScreenBase;

struct PageContainerViews {
    using ScreenMaker = std::function<std::shared_ptr<ScreenBase>(
        const std::shared_ptr<PageContainerController>&, const std::shared_ptr<PageContainerModel>&)>;
    using OverlaysMaker = std::function<std::shared_ptr<IViewerOverlays>(
        const std::shared_ptr<PageContainerController>&, const std::shared_ptr<PageContainerModel>&)>;
    using ArticleScreenMaker = std::function<std::shared_ptr<IArticleScreen>(
        const std::shared_ptr<PageController>&, const std::shared_ptr<PageModel>&)>;

    ScreenMaker makeScreen;
    OverlaysMaker makeOverlays;
    ArticleScreenMaker makeArticleScreen;

    // PageContainerScreen, PageNavigationLayer and the article screen of the live viewer.
    static PageContainerViews standard();
};

}  // namespace tarsel
