#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/item/PropertyItem.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "shell/corecom/CoreEvent.h"
#include "support/EventRecorder.h"
#include "viewer/controller/ControllerFakes.h"

namespace tarsel {
namespace {

using test::Strings;

class PageContainerControllerTest : public test::ContainerScene {};

// Screen ids come from the page numbers and not from the place in the list, so the second
// controller here is "3" and there is no screen "2".
TEST_F(PageContainerControllerTest, LoadedArticlesRegisterInIndexOrderWithGapsAndTheFirstSlidesIn) {
    // Article 2 failed to load: its page number is missing, the others keep theirs.
    auto c = open({1, 3, 4});

    EXPECT_EQ(c->screens(), (Strings{"1", "3", "4"}));
    EXPECT_EQ(c->startScrID(), "1");
    ASSERT_EQ(c->pageControllers().size(), 3u);
    EXPECT_EQ(c->pageControllers()[1]->navigationId(), "3");
    for (const char* id : {"1", "3", "4"})
        EXPECT_TRUE(c->navigatorView()->hasScreen(id)) << id;
    EXPECT_EQ(shown(*c), "1");
    EXPECT_EQ(c->navigatorView()->activeScreen(), articles["1"]->screen());
    EXPECT_EQ(c->curScrIdx(), 1);
    // The top bar gets its buttons before the first article is asked for.
    EXPECT_EQ(overlays->take(), (Strings{"onLoadCompleted", "showLoading"}));
    EXPECT_TRUE(traces.contains("showViewFromID: 1"));
    // The load callback has run once and the loading state has ended by the time the container is
    // at rest.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(c->isLoading());
}

// The articles are registered all the same; only the first showing is left out, so the navigator
// has no active screen.
TEST_F(PageContainerControllerTest, WithoutShowFirstTheLoadShowsNothing) {
    auto c = open({1, 2}, false);
    EXPECT_EQ(c->screens(), (Strings{"1", "2"}));
    EXPECT_EQ(shown(*c), "");
}

TEST_F(PageContainerControllerTest, NavigationFollowsThePositionAndStopsAtBothEnds) {
    struct Step {
        const char* what;
        std::function<void(PageContainerController&)> act;
        const char* shownAfter;
        int32_t positionAfter;
    };
    // Sends the swipe through the controller of the named article, as that article's screen would,
    // and not through whichever is shown. Only the pointer to the id is captured, which is enough
    // for string literals.
    auto swipe = [](const char* id, int32_t dir) {
        return [id, dir](PageContainerController& c) {
            for (auto& pc : c.pageControllers())
                if (pc->navigationId() == id) pc->swipe(dir);
        };
    };
    // All rows run on one container, so each starts where the one before it ended, and moving or
    // removing a row changes what the later ones expect. The rows after a selector jump prove that
    // the jump also moved the position: after index 2 the right strip finds the end, and the left
    // strip leads to "2".
    const std::vector<Step> steps = {
        {"swipe right on the first", swipe("1", PageConstants::SWIPE_RIGHT), "1", 1},
        {"left strip on the first", [](auto& c) { c.gotoPrevScreen(); }, "1", 1},
        {"swipe left on the first", swipe("1", PageConstants::SWIPE_LEFT), "2", 2},
        {"right strip", [](auto& c) { c.gotoNextScreen(); }, "3", 3},
        {"right strip on the last", [](auto& c) { c.gotoNextScreen(); }, "3", 3},
        {"swipe left on the last", swipe("3", PageConstants::SWIPE_LEFT), "3", 3},
        {"left strip", [](auto& c) { c.gotoPrevScreen(); }, "2", 2},
        {"a swipe up is no navigation", swipe("2", PageConstants::SWIPE_UP), "2", 2},
        {"selector, third entry", [](auto& c) { c.showViewFromIdx(2); }, "3", 3},
        {"right strip after the selector", [](auto& c) { c.gotoNextScreen(); }, "3", 3},
        {"selector out of range", [](auto& c) { c.showViewFromIdx(3); }, "3", 3},
        {"selector below range", [](auto& c) { c.showViewFromIdx(-1); }, "3", 3},
        {"left strip after the selector", [](auto& c) { c.gotoPrevScreen(); }, "2", 2},
        {"swipe right on the second", swipe("2", PageConstants::SWIPE_RIGHT), "1", 1},
        {"next page of an unknown id", [](auto& c) { c.showNextPage("9"); }, "1", 1},
    };
    auto c = open({1, 2, 3});
    for (const auto& step : steps) {
        step.act(*c);
        // The slide has to finish before the next step acts and before the active screen is read.
        settle();
        EXPECT_EQ(shown(*c), step.shownAfter) << step.what;
        EXPECT_EQ(c->curScrIdx(), step.positionAfter) << step.what;
    }
    // The target is worked out and traced before it is checked against the ends: from position 3
    // of 3 it is 4, from position 1 it is 0, and in both cases the article stays.
    EXPECT_TRUE(traces.contains("Next screen cur: 3, nextIdx: 4, len: 3"));
    EXPECT_TRUE(traces.contains("Prev screen cur: 1, prevIdx: 0, len: 3"));
}

TEST_F(PageContainerControllerTest, TheSelectorChoosesByPageNumberAcrossAMissingArticle) {
    // The selector lists all four entries of the index; the third article did not load.
    auto c = open({1, 2, 4});
    // Index 3 means page number 4. With pages 1, 2 and 4 loaded that article is third, so the
    // position becomes 3, not 4.
    c->showViewFromIdx(3);
    settle();
    EXPECT_EQ(shown(*c), "4");
    EXPECT_EQ(c->curScrIdx(), 3);
    // The entry without an article shows nothing and keeps the position.
    c->showViewFromIdx(2);
    settle();
    EXPECT_EQ(shown(*c), "4");
    EXPECT_EQ(c->curScrIdx(), 3);
    // The step back counts loaded articles: from position 3 to 2, which is page 2, so the missing
    // page 3 is passed over.
    c->gotoPrevScreen();
    settle();
    EXPECT_EQ(shown(*c), "2");
    EXPECT_EQ(c->curScrIdx(), 2);
}

// An empty magazine still completes its load. The position stays at 1 although there is no article
// at that place, so code that turns the position into a list index has to check the range first.
TEST_F(PageContainerControllerTest, WithNoArticleLoadedNothingIsShownAndNavigationFindsNothing) {
    auto c = open({});
    EXPECT_TRUE(c->screens().empty());
    EXPECT_EQ(c->startScrID(), "");
    c->gotoNextScreen();
    c->gotoPrevScreen();
    c->showViewFromIdx(0);
    c->showFirstPage();
    c->pageDown();
    settle();
    EXPECT_EQ(shown(*c), "");
    EXPECT_EQ(c->curScrIdx(), 1);
    EXPECT_EQ(completed, 1);
}

// The guard sits in the article's controller, which asks its screen whether it is scrolling before
// it passes on a swipe or a command.
TEST_F(PageContainerControllerTest, SwipesAndViewCommandsAreDroppedWhileTheArticleScrolls) {
    auto c = open({1, 2});
    auto& first = *c->pageControllers()[0];
    auto command = std::make_shared<CommandArgs>(COMMAND_RECORDED, "while moving");

    articles["1"]->scrolling = true;
    EXPECT_TRUE(first.isScrolling());
    first.swipe(PageConstants::SWIPE_LEFT);
    first.executeCommand(command, nullptr);
    settle();
    EXPECT_EQ(shown(*c), "1");
    EXPECT_TRUE(commands.empty());

    // Not queued: once the panel rests nothing arrives late, and a new request goes through.
    articles["1"]->scrolling = false;
    settle();
    EXPECT_TRUE(commands.empty());
    // An equal request at rest is delivered at once, which shows that the scrolling flag alone
    // held the first one back.
    first.executeCommand(std::make_shared<CommandArgs>(COMMAND_RECORDED, "at rest"), nullptr);
    EXPECT_EQ(commands, (Strings{"at rest"}));
    // The unguarded neighbours go even while moving.
    articles["1"]->scrolling = true;
    // nextScreen() does not ask about scrolling, so a caller that wants the guard has to go
    // through swipe().
    first.nextScreen();
    settle();
    EXPECT_EQ(shown(*c), "2");
}

// The selector is closed before the lightbox is shown, and the log checks that order. The panel
// travels beside the command, from the article's controller to the container.
TEST_F(PageContainerControllerTest, APopUpRequestClosesTheOverlaysDarkensAndOpensItsPanel) {
    auto c = open({1});
    overlays->take();
    auto panel = std::make_shared<Sprite>();
    auto request = std::make_shared<PopUpCommandArgs>(COMMAND_RECORDED);

    c->pageControllers()[0]->executeCommand(request, panel);
    EXPECT_EQ(overlays->take(), (Strings{"closePageSelector", "showLightbox"}));
    EXPECT_TRUE(c->popUpController()->isOpen());
    // A pop-up request never reaches the command manager.
    EXPECT_TRUE(commands.empty());

    // The tap that opened it bubbles to the article: no toggling while it is open.
    c->pageControllers()[0]->onClicked();
    EXPECT_TRUE(overlays->take().empty());

    c->closePopUp();
    // Closing takes time, so the open state and the overlays' log are read only after the pop-up
    // has had 3 s of virtual time.
    settle(3000);
    EXPECT_FALSE(c->popUpController()->isOpen());
    EXPECT_EQ(overlays->take(), (Strings{"hideLightbox"}));
    c->onClicked();
    EXPECT_EQ(overlays->take(), (Strings{"onClicked"}));
}

// Covers both forms of executeCommand: one gets an empty panel, the other has no panel to pass.
// The lightbox must not appear in either case, as no pop-up would be open beneath the darkened
// screen for the user to close.
TEST_F(PageContainerControllerTest, APopUpRequestWithoutPanelLeavesTheViewerAsItIs) {
    auto c = open({1});
    overlays->take();
    c->executeCommand(std::make_shared<PopUpCommandArgs>(COMMAND_RECORDED), nullptr);
    c->executeCommand(PopUpCommandArgs(COMMAND_RECORDED));
    EXPECT_TRUE(overlays->take().empty());
    EXPECT_FALSE(c->popUpController()->isOpen());
    EXPECT_TRUE(commands.empty());
}

// Both forms of the call end at the same handler, in the order they were made. An empty command
// pointer is accepted and ignored.
TEST_F(PageContainerControllerTest, OtherCommandsGoToTheCommandManager) {
    auto c = open({1});
    c->executeCommand(CommandArgs(COMMAND_RECORDED, "top bar"));
    c->executeCommand(std::make_shared<CommandArgs>(COMMAND_RECORDED, "view"));
    // A type without a handler does nothing.
    c->executeCommand(CommandArgs(4242, "nobody"));
    c->executeCommand(std::shared_ptr<CommandArgs>(), nullptr);
    EXPECT_EQ(commands, (Strings{"top bar", "view"}));
}

// The overlays get each report, repeated ones included, while the page number event is filtered
// against the last index sent.
TEST_F(PageContainerControllerTest, ScrollReportsReachTheOverlaysAndThePageNumberEventOnlyOnAChange) {
    auto c = open({1, 2});
    overlays->take();
    test::EventRecorder events;
    events.listen(StageReference::getGpuStage(),
                  {CoreEvent::PAGE_PAGENUMBER_CHANGED, CoreEvent::CLOSE_PAGESELECTOR});
    std::vector<int32_t> numbers;
    auto sub = stage().addEventListener(CoreEvent::PAGE_PAGENUMBER_CHANGED, [&](Event& e) {
        // The cast throws unless the event carries exactly an int32_t, so the type of the event's
        // data is checked along with its value.
        numbers.push_back(std::any_cast<int32_t>(e.data()));
    });

    auto& first = *c->pageControllers()[0];
    auto& second = *c->pageControllers()[1];
    first.onScrollStart(0, 3);
    first.onScroll(0, 3);
    first.onScroll(0, 3);
    first.onScroll(1, 3);
    first.onStopScrolling();
    first.onScrollCompleted(1, 3);
    first.changeNumPages(2);
    first.onTransitionCompleted();
    // Another article whose page has the index last reported sends nothing: one value for the viewer.
    second.onScroll(1, 0);
    second.onScroll(0, 0);

    EXPECT_EQ(overlays->take(),
              (Strings{"onScrollStart(0,3)", "onScroll(0,3)", "onScroll(0,3)", "onScroll(1,3)",
                       "onStopScrolling", "onScrollCompleted(1,3)", "changeNumPages(2)",
                       "onTransitionCompleted", "onScroll(1,0)", "onScroll(0,0)"}));
    // The first 0 counts as a change, its repeats send nothing, then comes 1. The second article's
    // 1 equals the last value and is dropped, and its 0 differs again. A value kept per article
    // would have sent four numbers or more.
    EXPECT_EQ(numbers, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(c->prevPageIdx(), 0);
    EXPECT_EQ(events.count(CoreEvent::CLOSE_PAGESELECTOR), 0);

    // With the selector open every scroll step asks for it to close.
    overlays->selectorOpen = true;
    first.onScroll(0, 3);
    first.onScroll(0, 3);
    EXPECT_EQ(events.count(CoreEvent::CLOSE_PAGESELECTOR), 2);
    // The listener refers to a local list, so it has to go before the test ends and the list with
    // it.
    stage().removeEventListener(sub);
}

TEST_F(PageContainerControllerTest, OverlayPositionsReachTheTextMasksOfEveryArticle) {
    auto c = open({1, 2});
    std::vector<std::shared_ptr<INativeMask>> masks;
    for (auto& pc : c->pageControllers()) {
        auto mask = pc->model()->getNewTextMask();
        // A mask is set up once it is on the native stage, so each is added there before any
        // position is sent; the check below confirms it for the first one.
        native().addChild(std::dynamic_pointer_cast<NavigationMask>(mask));
        masks.push_back(mask);
    }
    auto maskOf = [&](size_t i) { return std::dynamic_pointer_cast<NavigationMask>(masks[i]); };
    ASSERT_TRUE(maskOf(0)->isSetUp());

    // Article 2 is not on screen; its masks follow all the same.
    c->updateTopBarMaskPosition(0, 60);
    EXPECT_DOUBLE_EQ(maskOf(0)->visibleArea().y, 60);
    // The second article's mask gets the same edge, so its text is already cut correctly when the
    // article slides in.
    EXPECT_DOUBLE_EQ(maskOf(1)->visibleArea().y, 60);

    // The selector's top edge 200 px above the bottom: the masks end 100 px below it.
    c->updateMaskPosition(0, 824);
    EXPECT_DOUBLE_EQ(maskOf(0)->visibleArea().height, 1024 - 200 + 100);
    EXPECT_DOUBLE_EQ(maskOf(1)->visibleArea().height, 1024 - 200 + 100);
}

TEST_F(PageContainerControllerTest, PageDownScrollsOnlyTheShownArticle) {
    auto c = open({1, 2});
    c->gotoNextScreen();
    settle();
    c->pageDown();
    // The call goes by the current position, so after one step forward it reaches article 2 alone.
    EXPECT_EQ(articles["2"]->pageDowns, 1);
    EXPECT_EQ(articles["1"]->pageDowns, 0);
    articles["2"]->last = 4;
    // The article's controller keeps no copy of the last page: it reads the value from its screen,
    // so the 4 set above shows at once.
    EXPECT_EQ(c->pageControllers()[1]->lastPageIdx(), 4);
}

// Builds its own container because open() would answer the load at once, and this test needs the
// time between the request and its answer.
TEST_F(PageContainerControllerTest, TheMagazineLoadsOnceAndAFailureLeavesItStuck) {
    auto c = std::make_shared<PageContainerController>(model);
    c->setViews(views());
    c->init(service, true);
    c->loadData([this] { ++completed; }, [this] { ++failed; });
    c->loadData([this] { ++completed; }, [this] { ++failed; });
    EXPECT_EQ(service->loads, 1);
    EXPECT_TRUE(c->isLoading());

    service->fail();
    // Two requests were made but only one failure is reported: the one made during the load
    // neither reaches the service nor adds its callbacks to those waiting.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(traces.contains("onLoadFailed"));
    c->loadData([this] { ++completed; }, [this] { ++failed; });
    // A failure does not make the container ready for another try: this request starts no load,
    // and no article is registered.
    EXPECT_EQ(service->loads, 1);
    EXPECT_TRUE(c->screens().empty());
    EXPECT_EQ(completed, 0);
}

// The repeated request must not register the articles a second time, or the list of screens would
// hold "1" twice.
TEST_F(PageContainerControllerTest, ALoadedMagazineIsNotLoadedAgain) {
    auto c = open({1});
    c->loadData([this] { ++completed; }, [this] { ++failed; });
    EXPECT_EQ(service->loads, 1);
    EXPECT_EQ(c->screens(), (Strings{"1"}));
}

// Properties put into the model before the load are merged with those of the index by name, and on
// a clash the value from the index counts.
TEST_F(PageContainerControllerTest, PropertiesGivenBeforeTheLoadOutliveTheReadingOfTheIndex) {
    model->addProperty(std::make_shared<PropertyItem>("marketingwebsite", "http://site.example", 0));
    model->addProperty(std::make_shared<PropertyItem>("menutype", "1", 2));
    auto c = std::make_shared<PageContainerController>(model);
    c->setViews(views());
    c->init(service, true);
    c->loadData({}, {});
    // The index names its own menu type: it wins over the one given.
    service->complete(R"(<M itemID="Mag"><PROPERTY name="menutype" value="12"/><ARTICLE itemID="A1"/></M>)");
    EXPECT_EQ(model->NumItems(), 1);
    EXPECT_EQ(model->getPropertyValue("marketingwebsite"), "http://site.example");
    EXPECT_EQ(model->getPropertyValue("menutype"), "12");
    // Two given and one read make two, not three, because menutype replaces the entry of the same
    // name.
    EXPECT_EQ(model->numProperties(), 2);
}

TEST_F(PageContainerControllerTest, TheNewsletterShowsTheLightboxUntilTapped) {
    auto c = open({1});
    overlays->take();
    test::EventRecorder events;
    events.listen(StageReference::getGpuStage(), {CoreEvent::CLOSE_POPUP});

    // The newsletter is announced as an event on the stage, without a call to the container, and
    // uses the same lightbox as the pop-ups.
    stage().dispatchEventWith(CoreEvent::SHOW_NEWSLETTER_POPUP, true);
    EXPECT_TRUE(c->isNewsletterActive());
    EXPECT_EQ(overlays->take(), (Strings{"showLightbox"}));

    c->closePopUp();
    EXPECT_FALSE(c->isNewsletterActive());
    EXPECT_EQ(events.count(CoreEvent::CLOSE_POPUP), 1);
    // Only an active newsletter announces its close.
    c->closePopUp();
    EXPECT_EQ(events.count(CoreEvent::CLOSE_POPUP), 1);

    stage().dispatchEventWith(CoreEvent::CLOSE_NEWSLETTER_POPUP, true);
    // Over both closePopUp() calls and this event the log holds a single hideLightbox, so the
    // darkening is taken away once.
    EXPECT_EQ(overlays->take(), (Strings{"hideLightbox"}));
}

// The stage outlives the viewers shown on it, so a listener left behind would let an old container
// answer beside the new one.
TEST_F(PageContainerControllerTest, AReplacedViewerNoLongerAnswersTheNewsletterEvents) {
    std::weak_ptr<PageContainerController> gone;
    {
        auto c = open({1});
        gone = c;
        // The stage holds the container's view; with that gone and the local pointer leaving this
        // block, nothing else may keep the container alive, and the expired pointer below proves
        // it.
        stage().removeChildren();
    }
    ASSERT_TRUE(gone.expired());
    overlays->take();
    stage().dispatchEventWith(CoreEvent::SHOW_NEWSLETTER_POPUP, true);
    EXPECT_TRUE(overlays->take().empty());
}

// Later children are drawn over earlier ones, so the indices are the stacking order: background,
// articles, navigation, loading. The pop-up shares the navigation layer and comes after the
// overlays, which puts it above their lightbox.
TEST_F(PageContainerControllerTest, TheViewerScreenHoldsTheLayersInOrderWithThePopUpAboveTheOverlays) {
    auto c = open({1});
    auto view = c->getView();
    auto& layers = c->screenLayerManager();
    ASSERT_EQ(view->numChildren(), 4);
    EXPECT_EQ(view->getChildAt(0), layers.getBackgroundLayer());
    EXPECT_EQ(view->getChildAt(1), layers.getScreenContainerLayer());
    EXPECT_EQ(view->getChildAt(2), layers.getNavigationLayer());
    EXPECT_EQ(view->getChildAt(3), layers.getLoadingLayer());
    auto nav = layers.getNavigationLayer();
    ASSERT_EQ(nav->numChildren(), 2);
    EXPECT_EQ(nav->getChildAt(0), overlays->layer());
    // The container hands the pop-up out as an interface, and its view is reached through the
    // concrete type.
    EXPECT_EQ(nav->getChildAt(1),
              std::dynamic_pointer_cast<ComponentPopUpController>(c->popUpController())->view());
}

}  // namespace
}  // namespace tarsel
