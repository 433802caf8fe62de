/*
 * Fills the set of view makers the viewer uses by default. No view is made here: each lambda
 * captures nothing and builds a new view when it is called, from the controller and model it is
 * given. The overlay layer and the article screen each come inside an adapter that gives them the
 * interface their callers drive, while the viewer screen is returned directly.
 */
#include "viewer/controller/PageContainerViews.h"

#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageController.h"
#include "viewer/controller/PageNavigationLayerOverlays.h"
#include "viewer/controller/PageSectionScreenArticle.h"
#include "viewer/navigation/PageNavigationLayer.h"
#include "viewer/screen/PageContainerScreen.h"

namespace tarsel {

PageContainerViews PageContainerViews::standard() {
    PageContainerViews views;
    views.makeScreen = [](const std::shared_ptr<PageContainerController>& controller,
                          const std::shared_ptr<PageContainerModel>& model) -> std::shared_ptr<ScreenBase> {
        return std::make_shared<PageContainerScreen>(controller, model);
    };
    views.makeOverlays =
        [](const std::shared_ptr<PageContainerController>& controller,
           const std::shared_ptr<PageContainerModel>& model) -> std::shared_ptr<IViewerOverlays> {
        return std::make_shared<PageNavigationLayerOverlays>(
            std::make_shared<PageNavigationLayer>(controller, model));
    };
    // Each call makes two objects: the screen, which gets the controller and model, and the
    // wrapper holding it.
    views.makeArticleScreen = [](const std::shared_ptr<PageController>& controller,
                                 const std::shared_ptr<PageModel>& model) -> std::shared_ptr<IArticleScreen> {
        return std::make_shared<PageSectionScreenArticle>(
            std::make_shared<PageSectionScreenBase>(controller, model));
    };
    return views;
}

}  // namespace tarsel
