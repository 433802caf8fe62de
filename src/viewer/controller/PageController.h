// The controller of one article of an opened magazine. It makes the article's screen, registers it in the
// viewer's navigator under the article's page number, and stands between the screen and the viewer
// container: every report of the screen goes on unchanged, except that swipes and the commands of the
// placeholder views are dropped while the article scrolls.
//
// Ownership: the container holds its article controllers, each controller its screen; the controller
// sees the container weakly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "viewer/controller/IArticleScreen.h"
#include "viewer/screen/IPageScreenController.h"

namespace tarsel {

class DisplayObject;
class PageContainerController;
class PageModel;

class PageController : public IPageScreenController, public std::enable_shared_from_this<PageController> {
  public:
    PageController(const std::shared_ptr<PageContainerController>& parentController,
                   std::shared_ptr<PageModel> model);

    // ---- IPageController
    // An article shown from its stored sections gets its screen; the others get none.
    void init() override;
    void updateTopBarMaskPosition(double posX, double posY) override;
    void updateMaskPosition(double posX, double posY) override;
    bool isScrolling() const override;
    void executeCommand(const std::shared_ptr<CommandArgs>& args,
                        const std::shared_ptr<Sprite>& panel) override;

    // -1 without a screen.
    int32_t lastPageIdx() const;
    // SWIPE_LEFT: the next article, SWIPE_RIGHT: the previous one; nothing while scrolling.
    void swipe(int32_t direction) override;
    // As swipe, without the scrolling test.
    void nextScreen();
    void previousScreen();
    void onSetupCompleted(const std::shared_ptr<PageScreenBase>& curScr) override;
    // The same for any screen (the creator mode only keeps it for its picture).
    void onSetupCompleted(const std::shared_ptr<DisplayObject>& curScr);

    // ---- Reports of the article screen, passed on unchanged
    void onScrollStart(int32_t pageIdx, int32_t lastPageIdx) override;
    void onScroll(int32_t pageIdx, int32_t lastPageIdx) override;
    void onStopScrolling() override;
    void onScrollCompleted(int32_t pageIdx, int32_t lastPageIdx) override;
    void changeNumPages(int32_t count) override;
    void onClicked() override;
    void onTransitionCompleted() override;

    // The article's page number as text: the id of its screen in the viewer's navigator.
    std::string navigationId() const;
    const std::shared_ptr<PageModel>& model() const { return _model; }
    // nullptr until init, and for an article without stored sections.
    const std::shared_ptr<IArticleScreen>& view() const { return _view; }

  private:
    std::shared_ptr<PageModel> _model;
    std::shared_ptr<IArticleScreen> _view;
    std::weak_ptr<PageContainerController> _parentController;
};

}  // namespace tarsel
