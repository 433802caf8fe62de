/*
 * Drives an article screen from XML to pages, then scrolls and touches it. built() shows an
 * article and finishes its build, while makeScreen, showArticle and step walk through the same
 * build tick by tick. Content pages are stacked 1024 pixels apart and closed by a blank trailing
 * page, which the scroll tests rely on. The controller records each report as a string in order of
 * arrival, so tests clear its calls just before the action they want to observe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/utils/TextureUtil.h"
#include "layout/view/LayoutComponentCanvas.h"
#include "layout/view/LayoutComponentImageStatic.h"
#include "layout/view/LayoutComponentInfoBox.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "support/InProgramLog.h"
#include "support/TraceCapture.h"
#include "viewer/screen/ArticleScreenScene.h"

namespace tarsel {
namespace {

using Calls = std::vector<std::string>;

class PageScreenBaseTest : public test::ArticleScreenScene {};

// Deriving from the screen class gives the tests access to groupMarginX(). It is static, so no
// screen has to be built for it.
struct MarginProbe : PageScreenBase {
    static double margin() { return groupMarginX(); }
};

// Recognises a page image by the shared transparent texture and the full container size. Null and
// children that are not images give false.
bool isPageImage(const std::shared_ptr<DisplayObject>& child) {
    auto img = std::dynamic_pointer_cast<Image>(child);
    return img && img->texture() == TextureUtil::transparentTexture() && img->width() == 768 &&
           img->height() == 1024;
}

// ---- Build

TEST_F(PageScreenBaseTest, BuildsOnePagePerTopLevelGroupAndClosesWithABlankPage) {
    // The first section has two top-level groups, the second none and the third one empty group: 2
    // + 0 + 1 = 3 content pages.
    built(R"(<A itemID="A"><ARTICLE>
        <PT itemID="two"><GR><LS x="10"><PH type="18" width="10" height="10"/></LS></GR>
                         <GR><LS x="10"><PH type="18" width="10" height="10"/></LS>
                             <GR><LS x="10"><PH type="18" width="10" height="10"/></LS></GR></GR></PT>
        <PT itemID="none"/>
        <PT itemID="one"><GR/></PT>
      </ARTICLE></A>)");
    ASSERT_TRUE(screen->isSetupCompleted());
    // Three pages of content (the nested group stays inside its page), then the trailing page.
    ASSERT_EQ(numPages(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(page(i)) << i;
        EXPECT_TRUE(isPageImage(page(i)->getChildAt(0))) << "page " << i << " starts with its page image";
        EXPECT_EQ(page(i)->y(), i * 1024) << i;
    }
    // The trailing page is a bare page image placed directly in the content, not a container with
    // an image as its first child.
    EXPECT_TRUE(isPageImage(screen->content()->getChildAt(3)));
    EXPECT_EQ(screen->trailingPage(), screen->content()->getChildAt(3));
    // The second page: page image, its subset, then the nested group's container.
    ASSERT_EQ(page(1)->numChildren(), 3);
    auto nested = std::dynamic_pointer_cast<DisplayObjectContainer>(page(1)->getChildAt(2));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->x(), 10) << "a nested group lies at the margin within its page";
    EXPECT_FALSE(isPageImage(nested->getChildAt(0))) << "a nested group gets no page image";

    // Two sections have groups: two paging pages, though three pages were built.
    EXPECT_EQ(screen->numPagingPages(), 2);
    // The three counters differ on purpose: 2 is the zero-based index of the last of three content
    // pages, while the vertical count of 4 includes the trailing page.
    EXPECT_EQ(screen->lastPageIdx(), 2);
    EXPECT_EQ(screen->verticalPageCount(), 4);
    // The order matters: the transition ends first, then the section count and the setup are
    // reported, and the scroll report closes. Its two numbers are the current page and the last
    // content page.
    EXPECT_EQ(controller->calls, (Calls{"onTransitionCompleted", "changeNumPages 2", "onSetupCompleted",
                                        "onScrollCompleted 0 2"}));
    EXPECT_EQ(controller->setupScreen, screen.get());
}

TEST_F(PageScreenBaseTest, BuildsOnceOnTheFirstShowingAndReReportsOnLaterShowings) {
    test::TraceCapture traces;
    makeScreen(test::articleOfPages(3));
    vl.advance(100);
    EXPECT_EQ(numPages(), 0) << "an article never shown is never built";
    EXPECT_FALSE(traces.contains("PageScreenBase - onUpdateStatusHandler"));

    showArticle();
    EXPECT_TRUE(screen->isBuildTimerRunning());
    EXPECT_EQ(controller->calls, (Calls{"onTransitionCompleted"}));
    step();
    // Setup counts as completed after the first tick, yet the trailing page is missing and the
    // timer still runs until the second.
    EXPECT_TRUE(screen->isSetupCompleted()) << "the first tick builds every page";
    EXPECT_EQ(numPages(), 3);
    EXPECT_FALSE(screen->trailingPage());
    step();
    EXPECT_EQ(numPages(), 4) << "the second tick finishes";
    EXPECT_FALSE(screen->isBuildTimerRunning());
    EXPECT_EQ(screen->lastPageIdx(), 2);

    // Resting on page 1 lets the later reports show that the position was kept; a start from
    // scratch would report page 0.
    screen->scrollToPageIndex(-1, 1, 0);
    navigator->showScreen("blank");
    controller->calls.clear();
    traces.clear();
    navigator->showScreen("1");
    vl.advance(100);
    EXPECT_EQ(numPages(), 4) << "nothing is rebuilt";
    EXPECT_FALSE(traces.contains("PageScreenBase - onUpdateStatusHandler"));
    // On a return the scroll reports come before the end of the transition, and neither the page
    // count nor the setup is reported again.
    EXPECT_EQ(controller->calls, (Calls{"onScroll 1 2", "onScrollCompleted 1 2", "onTransitionCompleted"}));
}

TEST_F(PageScreenBaseTest, TicksOffTheStageWaitForTheScreenToBeShown) {
    makeScreen(test::articleOfPages(2));
    showArticle();
    // Without a stage the ticks still arrive but build nothing, so the five steps below leave no
    // page behind.
    stage().removeChild(navigator.get());
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_EQ(numPages(), 0);
    EXPECT_TRUE(screen->isBuildTimerRunning()) << "the timer keeps running";
    stage().addChild(navigator);
    // This covers both ticks of the build: two content pages and the trailing one make 3.
    vl.advance(20);
    EXPECT_EQ(numPages(), 3);
    EXPECT_FALSE(screen->isBuildTimerRunning());
}

TEST_F(PageScreenBaseTest, AnArticleWithoutSectionsHasOnlyTheTrailingPageAndRestsOnIt) {
    built(R"(<A itemID="A"><ARTICLE/></A>)");
    EXPECT_EQ(numPages(), 1);
    EXPECT_EQ(screen->numPagingPages(), 0);
    // A drag has nowhere to go: the panel comes back to its only page and stays there.
    touch.swipe(300, 800, 300, 300, 100);
    vl.advance(2000);
    // Here the trailing page may be rested on because there is no content page to be sent back to.
    EXPECT_EQ(screen->verticalScrollPosition(), 0);
    EXPECT_FALSE(screen->isScrolling());
}

// ---- Placement

TEST_F(PageScreenBaseTest, PlacesSubsetsAndViewsInDesignPixelsTimesTheScales) {
    struct Case {
        double s, v, m;
    } cases[] = {{1, 1, 1}, {2, 1.5, 3}, {0.8, 0.9, 1.2}};
    // In the second and third rows the three scales differ, so a position that uses the wrong one
    // fails; the first row checks plain design pixels.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " v " << c.v);
        controller->calls.clear();
        // The scales have to be set before built(), as the positions are worked out during the
        // build.
        StageReference::appScale = c.s;
        StageReference::setAppScaleV(c.v);
        StageReference::setAppScaleMobile(c.m);
        built(R"(<A itemID="A"><ARTICLE><PT itemID="T">
            <GR><LS x="60" y="30">
                  <PH type="18" x="100" y="200" width="50" height="50"/>
                  <PH type="18" x="300" y="40" offsetX="5" offsetY="-10" width="50" height="50"/>
                  <PH type="47" x="500" y="500"/>
                  <PH type="2" x="0" y="0"/>
                  <PH type="5" x="1" y="1"/>
                </LS></GR>
            <INFOBOX/></PT></ARTICLE></A>)");
        auto p = page(0);
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->x(), 10 * c.s) << "the group's margin on a tablet";
        auto subset = std::dynamic_pointer_cast<DisplayObjectContainer>(p->getChildAt(1));
        ASSERT_TRUE(subset);
        // The page already stands 10 x s to the right, so the subset's x of 60 is reduced by 10.
        // At s = 2 that is 20 + 100 = 120, which equals 60 x 2. The y below has no such reduction.
        EXPECT_DOUBLE_EQ(subset->x(), 50 * c.s);
        EXPECT_DOUBLE_EQ(subset->y(), 30 * c.s);
        // In placeholder order (sort order, then x): image, canvas, canvas, info box; the credits type
        // has no view.
        ASSERT_EQ(subset->numChildren(), 4);
        auto image = std::dynamic_pointer_cast<LayoutComponentImageStatic>(subset->getChildAt(0));
        ASSERT_TRUE(image);
        // The size is written into the placeholder itself, so whoever reads the placeholder
        // afterwards sees the filled-in values.
        EXPECT_EQ(image->placeHolder()->width, 768) << "an image without a size fills the container";
        EXPECT_EQ(image->placeHolder()->height, 1024);
        auto first = subset->getChildAt(1), second = subset->getChildAt(2);
        EXPECT_TRUE(std::dynamic_pointer_cast<LayoutComponentCanvas>(first));
        EXPECT_DOUBLE_EQ(first->x(), 100 * c.s);
        // Inside a subset x follows the general scale and y the vertical one: with s = 2 and v =
        // 1.5, the point 100, 200 becomes 200, 300.
        EXPECT_DOUBLE_EQ(first->y(), 200 * c.v);
        // Offsets are added before scaling: (300 + 5) x 2 = 610, and (40 - 10) x 1.5 = 45 in the
        // second row.
        EXPECT_DOUBLE_EQ(second->x(), 305 * c.s);
        EXPECT_DOUBLE_EQ(second->y(), 30 * c.v);
        auto info = std::dynamic_pointer_cast<LayoutComponentInfoBox>(subset->getChildAt(3));
        ASSERT_TRUE(info);
        EXPECT_DOUBLE_EQ(info->x(), 124 * c.s);
        // In the second row this is 1024 - 168 = 856; the 500 in the XML has no influence.
        EXPECT_DOUBLE_EQ(info->y(), 1024 - 84 * c.s) << "whatever its own x and y";

        // The section's info button comes last on its first page.
        auto button = std::dynamic_pointer_cast<LayoutComponentInfoBox>(p->getChildAt(p->numChildren() - 1));
        ASSERT_TRUE(button);
        EXPECT_DOUBLE_EQ(button->x(), 124 * c.m);
        // Two scales meet here: in the second row, m = 3 and s = 2 give 1024 - 192 - 40 = 792.
        EXPECT_DOUBLE_EQ(button->y(), 1024 - 64 * c.m - 20 * c.s);
        // The size follows s although the position uses m, and it is cut to a whole number: 128 x
        // 0.8 = 102.4 becomes 102.
        EXPECT_EQ(model->getPageSection(0)->infoBox->width, int32_t(128 * c.s));
        EXPECT_EQ(model->getPageSection(0)->infoBox->height, int32_t(128 * c.s));

        // Frees the id, so the next row can register a newly built screen under it.
        navigator->removeScreen("1");
    }
}

TEST_F(PageScreenBaseTest, StopsASubsetAtItsFirstMissingPlaceholderAndSkipsAnInfoBoxWithoutAPage) {
    built(R"(<A itemID="A"><ARTICLE>
        <PT itemID="boxOnly"><INFOBOX/></PT>
        <PT itemID="T"><GR><LS><PH type="18" width="5" height="5"/></LS></GR></PT>
      </ARTICLE></A>)");
    // The section with only an info box yields no page, which leaves one content page and the
    // trailing one.
    EXPECT_EQ(numPages(), 2);
    EXPECT_EQ(screen->numPagingPages(), 1);
    // The only page belongs to the second section: it has no info button.
    for (int i = 0; i < page(0)->numChildren(); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<LayoutComponentInfoBox>(page(0)->getChildAt(i)));
}

TEST_F(PageScreenBaseTest, GroupMarginOfATabletIsScaledExceptOnAndroid) {
    // The manufacturer is process-wide, so it is kept here and put back at the end. The checks
    // between are EXPECTs, which do not leave the test early and skip the restoring.
    const std::string manufacturer = DeviceInfo::manufacturer();
    StageReference::appScale = 2;
    EXPECT_DOUBLE_EQ(MarginProbe::margin(), 20) << "tablet, not Android: 10 x s";
    DeviceInfo::setManufacturer("Android tablet");
    // The reset follows the change of manufacturer so that the platform is worked out from the new
    // value; the simulator flag is set again after it.
    Platform::reset();
    Platform::isUsingSimulator = true;
    EXPECT_DOUBLE_EQ(MarginProbe::margin(), 10) << "tablet, Android: 10 px";
    DeviceInfo::setManufacturer(manufacturer);
    Platform::reset();
    Platform::isUsingSimulator = true;
}

// ---- Scrolling

TEST_F(PageScreenBaseTest, ADragMovesOneScreenHoweverFastAndReportsTheScroll) {
    built(test::articleOfPages(5));
    controller->calls.clear();
    // A fast flick over most of the screen.
    touch.swipe(300, 950, 300, 50, 60, 6);
    vl.advance(3000);
    EXPECT_EQ(screen->verticalPageIndex(), 1);
    EXPECT_EQ(screen->verticalScrollPosition(), 1024);
    auto calls = controller->folded();
    // Guards the index size() - 2 below. The number of reports in the middle is left open; only
    // the first and the last two are fixed.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "onScrollStart 0 4");
    EXPECT_EQ(calls[calls.size() - 2], "onScroll 1 4");
    EXPECT_EQ(calls.back(), "onScrollCompleted 1 4");

    // A short drag back returns to the page it started on.
    touch.swipe(300, 300, 300, 500, 400, 4);
    vl.advance(3000);
    EXPECT_EQ(screen->verticalScrollPosition(), 1024);
    // A drag past half a page goes one page back.
    touch.swipe(300, 100, 300, 800, 600, 6);
    vl.advance(3000);
    EXPECT_EQ(screen->verticalScrollPosition(), 0);
    // The calls were not cleared between the drags, so this covers all three of them.
    EXPECT_EQ(controller->count("onClicked"), 0u) << "a drag is no tap";
}

TEST_F(PageScreenBaseTest, TheTrailingPageIsNeverRestedOn) {
    built(test::articleOfPages(2));
    // Puts the screen on the last content page, index 1, so that the next page down is the
    // trailing one at index 2.
    screen->scrollToPageIndex(-1, 1, 0);
    controller->calls.clear();
    touch.swipe(300, 950, 300, 50, 60, 6);
    vl.advance(3000);
    EXPECT_EQ(screen->verticalPageIndex(), 1) << "back on the last content page";
    EXPECT_EQ(screen->verticalScrollPosition(), 1024);
    // The one stop report marks the moment the scroll is turned back.
    EXPECT_EQ(controller->count("onStopScrolling"), 1u);
    for (const auto& c : controller->calls)
        EXPECT_NE(c, "onScroll 2 1") << "the trailing page is never reported";
    EXPECT_EQ(controller->calls.back(), "onScrollCompleted 1 1");

    // pageDown on the last content page heads for the trailing page and is sent back.
    controller->calls.clear();
    screen->pageDown();
    vl.advance(3000);
    EXPECT_EQ(screen->verticalScrollPosition(), 1024);
    EXPECT_EQ(controller->count("onStopScrolling"), 1u);
    EXPECT_EQ(controller->calls.back(), "onScrollCompleted 1 1");

    screen->pageUp();
    vl.advance(3000);
    EXPECT_EQ(screen->verticalScrollPosition(), 0);
    screen->pageUp();
    vl.advance(3000);
    EXPECT_EQ(screen->verticalScrollPosition(), 0) << "no page above the first";
}

// ---- Touch

TEST_F(PageScreenBaseTest, AFastHorizontalFlickAsksForTheNeighbouringArticle) {
    struct Case {
        double s;
        // Negative steps move the finger left and ask for "swipe 1", positive ones for "swipe 2".
        // At scale 1 a step of 20 is too short and 21 is enough; at scale 2, 30 is too short and
        // 41 is enough. At 0.8 a step of 19 still fails, though a limit of 20 x 0.8 = 16 would let
        // it through, so the limit does not shrink below scale 1.
        double step;           // per move event
        const char* expected;  // "" for no swipe
    } cases[] = {
        {1, -100, "swipe 1"}, {1, 100, "swipe 2"}, {1, -21, "swipe 1"},  {1, 20, ""},
        {2, 30, ""},          {2, -41, "swipe 1"}, {0.8, 21, "swipe 2"}, {0.8, -19, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " step " << c.step);
        StageReference::appScale = c.s;
        built(test::articleOfPages(2));
        controller->calls.clear();
        // Four moves of one step each, centred on x = 384: a step of -100 runs from 584 to 184.
        touch.drag(384 - 2 * c.step, 500, 384 + 2 * c.step, 500, 4);
        vl.advance(1000);
        size_t swipes = controller->count("swipe 1") + controller->count("swipe 2");
        if (*c.expected) {
            EXPECT_EQ(controller->count(c.expected), 4u) << "every qualifying move sends one";
            // The sum covers both directions, so 4 here also means that no report went the wrong
            // way.
            EXPECT_EQ(swipes, 4u);
        } else {
            EXPECT_EQ(swipes, 0u);
        }
        EXPECT_EQ(controller->count("onClicked"), 0u);
        EXPECT_EQ(screen->verticalScrollPosition(), 0) << "a horizontal flick does not scroll";
        navigator->removeScreen("1");
    }
    EXPECT_GT(test::inProgramLogCount("Touch Left lenX: "), 0u);
    EXPECT_GT(test::inProgramLogCount("Touch Right lenX: "), 0u);
}

TEST_F(PageScreenBaseTest, ATapAsksTheViewerToToggleItsOverlays) {
    built(test::articleOfPages(2));
    controller->calls.clear();
    touch.tap(384, 500);
    EXPECT_EQ(controller->calls, (Calls{"onClicked"}));
    // A tap on a view bubbles up to the screen: it is a tap on the article too.
    touch.tap(60, 50);
    EXPECT_EQ(controller->count("onClicked"), 2u);
    // Any move, however small, cancels it.
    touch.down(384, 500);
    touch.move(385, 500);
    touch.up(385, 500);
    EXPECT_EQ(controller->count("onClicked"), 2u);
}

TEST_F(PageScreenBaseTest, TouchesBeforeTheBuildHasFinishedReachNoController) {
    makeScreen(test::articleOfPages(2));
    showArticle();
    // After a single tick the pages exist but the build has not finished, which is the gap this
    // test aims at.
    step();
    touch.tap(384, 500);
    EXPECT_EQ(controller->count("onClicked"), 0u);
}

TEST_F(PageScreenBaseTest, TheBackKeyDoesNothingOnAnArticle) {
    test::TraceCapture traces;
    built(test::articleOfPages(1));
    // True tells the navigator's caller that the key was dealt with, although the article stays on
    // screen.
    EXPECT_TRUE(navigator->handleBackButton());
    EXPECT_TRUE(traces.contains("the back button has been pressed."));
    EXPECT_EQ(navigator->activeScreen(), screen);
}

TEST_F(PageScreenBaseTest, DisposeStopsTheBuildAndTheReports) {
    makeScreen(test::articleOfPages(2));
    showArticle();
    // showArticle has started the build timer but no tick has run, so disposing here has to stop a
    // build that is still waiting. The 100 ms below would have been enough to finish it.
    screen->dispose();
    vl.advance(100);
    EXPECT_EQ(numPages(), 0);
    EXPECT_FALSE(screen->isBuildTimerRunning());
}

}  // namespace
}  // namespace tarsel
