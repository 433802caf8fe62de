// Stand-ins for what the viewer container drives (the overlay layer, the article screens, the loader),
// recording what they are asked, and a scene that opens a container over them with article models of
// chosen page numbers.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/screens/ScreenBackgroundLayer.h"
#include "assets/screens/ScreenContainerLayer.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/command/CommandManager.h"
#include "base/ui/screens/ScreenBase.h"
#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"
#include "platform/display/Sprite.h"
#include "viewer/ViewerScene.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageController.h"
#include "viewer/model/PageConstants.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/model/PageModel.h"
#include "viewer/service/IPageService.h"

namespace tarsel::test {

using Strings = std::vector<std::string>;

// Logs the calls it gets as text in one list, arguments included, so a test can compare the order
// across different methods: onScroll(1, 3) becomes "onScroll(1,3)". The two queries, layer() and
// isPageSelectorOpen(), are not logged, so a test's expected list holds only what the container
// told the overlays to do.
class FakeOverlays : public IViewerOverlays {
  public:
    std::shared_ptr<DisplayObject> layer() const override { return _layer; }
    void onLoadCompleted() override { calls.push_back("onLoadCompleted"); }
    void showLoading() override { calls.push_back("showLoading"); }
    void onScrollStart(int32_t p, int32_t l) override { calls.push_back("onScrollStart" + args(p, l)); }
    void onScroll(int32_t p, int32_t l) override { calls.push_back("onScroll" + args(p, l)); }
    void onStopScrolling() override { calls.push_back("onStopScrolling"); }
    void onScrollCompleted(int32_t p, int32_t l) override {
        calls.push_back("onScrollCompleted" + args(p, l));
    }
    void changeNumPages(int32_t count) override {
        calls.push_back("changeNumPages(" + std::to_string(count) + ")");
    }
    void onClicked() override { calls.push_back("onClicked"); }
    void onTransitionCompleted() override { calls.push_back("onTransitionCompleted"); }
    void showLightbox() override { calls.push_back("showLightbox"); }
    void hideLightbox() override { calls.push_back("hideLightbox"); }
    void closePageSelector() override { calls.push_back("closePageSelector"); }
    // Answers from a flag the test sets. closePageSelector() leaves that flag alone, so the
    // selector stays open for the container until the test says otherwise.
    bool isPageSelectorOpen() const override { return selectorOpen; }

    // The calls seen since the last take, and forgets them.
    Strings take() { return std::exchange(calls, {}); }

    Strings calls;
    bool selectorOpen = false;

  private:
    static std::string args(int32_t p, int32_t l) {
        return "(" + std::to_string(p) + "," + std::to_string(l) + ")";
    }
    std::shared_ptr<Sprite> _layer = std::make_shared<Sprite>();
};

// Carries no behaviour of its own: a test sets scrolling and last to steer what the article's
// controller reads back, and counts pageDowns to see which article was asked to move.
class FakeArticleScreen : public IArticleScreen {
  public:
    std::shared_ptr<DisplayObject> screen() const override { return _screen; }
    bool isScrolling() const override { return scrolling; }
    int32_t lastPageIdx() const override { return last; }
    void pageDown() override { ++pageDowns; }

    bool scrolling = false;
    int32_t last = -1;
    int pageDowns = 0;

  private:
    // A real screen, because the navigator takes it in and shows it; the same object comes back on
    // each call, which lets a test compare it with the navigator's active screen.
    std::shared_ptr<ScreenBase> _screen = std::make_shared<ScreenBase>();
};

// Holds the callbacks of each load until the test ends it.
class FakeService : public IPageService {
  public:
    // Answers nothing by itself, so the container stays in its loading state until the test calls
    // complete() or fail(). A further load would replace the callbacks held here.
    void load(const std::shared_ptr<PageContainerModel>& model, Callback onCompleted,
              Callback onFailed) override {
        ++loads;
        _model = model;
        _onCompleted = std::move(onCompleted);
        _onFailed = std::move(onFailed);
    }
    // Reads `indexXml` into the model first, as the loader does with the magazine's index.
    void complete(const char* indexXml = nullptr) {
        // Without an index the model keeps the pages the test added by hand. The parsed document
        // lives only to the end of this block, so its nodes are valid just while setDataXML runs.
        if (indexXml && _model) {
            pugi::xml_document doc;
            doc.load_string(indexXml);
            _model->setDataXML(doc.document_element());
        }
        // The member is emptied before the callback runs: a second complete() cannot run the same
        // callback again, and a load started from inside it keeps the callbacks it stores.
        invokeIf(std::exchange(_onCompleted, {}));
    }
    void fail() { invokeIf(std::exchange(_onFailed, {})); }

    // Counts the loads that reached the service, not the loadData calls on the container; the
    // difference shows which requests the container held back.
    int loads = 0;

  private:
    std::shared_ptr<PageContainerModel> _model;
    Callback _onCompleted;
    Callback _onFailed;
};

class ContainerScene : public ViewerScene {
  protected:
    static constexpr int32_t COMMAND_RECORDED = 77;

    ContainerScene() {
        // The handler holds a plain pointer to this scene, while the command manager is a
        // process-wide instance. It keeps only the command's value, which is what tests compare.
        CommandManager::getInstance().registerCommandExecuteFunc(
            COMMAND_RECORDED, [this](const CommandArgs& args) { commands.push_back(args.commandValue); });
    }
    ~ContainerScene() override { ProcessState::resetAll(); }

    // A container over the stand-ins, its screen on the stage, loaded with articles of these page numbers
    // (added in this order, as the loader adds them in index order).
    std::shared_ptr<PageContainerController> open(const std::vector<int32_t>& pageIds,
                                                  bool showFirst = true) {
        // Each number serves as the page's id and, as text, as its key in the model; gaps are
        // allowed, and an empty list opens a container with no article.
        for (int32_t id : pageIds) {
            auto page = std::make_shared<PageModel>(true);
            page->pageId = id;
            model->addPage(std::to_string(id), page);
        }
        auto opened = std::make_shared<PageContainerController>(model);
        opened->setViews(views());
        opened->init(service, showFirst);
        stage().addChild(opened->getView());
        opened->loadData([this] { ++completed; }, [this] { ++failed; });
        // The load is answered at once, then time is advanced, so the caller gets a container at
        // rest. The overlays' log already holds the opening calls; tests that compare later calls
        // take() them first.
        service->complete();
        settle();
        return opened;
    }

    // The factories capture this scene and share its one overlays object, so a container made from
    // them belongs to the scene's lifetime.
    PageContainerViews views() {
        PageContainerViews v;
        v.makeScreen = [](const auto&, const auto&) { return std::make_shared<ScreenBase>(); };
        v.makeOverlays = [this](const auto&, const auto&) { return overlays; };
        v.makeArticleScreen = [this](const std::shared_ptr<PageController>& controller, const auto&) {
            auto screen = std::make_shared<FakeArticleScreen>();
            // The map shares the screen with the container, so a test can steer an article by its
            // navigation id, such as articles["3"].
            articles[controller->navigationId()] = screen;
            return screen;
        };
        return v;
    }

    // Lets the navigator's slide finish.
    void settle(double ms = 1000) { vl.advance(ms); }
    // The id is the page number as text, and empty while no article is shown.
    static std::string shown(const PageContainerController& c) { return c.navigatorView()->activeScreenID(); }

    std::shared_ptr<PageContainerModel> model = std::make_shared<PageContainerModel>();
    std::shared_ptr<FakeOverlays> overlays = std::make_shared<FakeOverlays>();
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::map<std::string, std::shared_ptr<FakeArticleScreen>> articles;
    Strings commands;
    int completed = 0;
    int failed = 0;
    TraceCapture traces;
};

}  // namespace tarsel::test
