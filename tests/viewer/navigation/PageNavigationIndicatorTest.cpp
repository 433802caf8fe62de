/*
 * Checks the column of page marks: where they stand, which one is selected, and how the whole
 * indicator fades. Cases add an indicator to the test stage, which also starts its own delayed
 * fade-in, and then set marks, change pages or advance the virtual clock. The case about the
 * scroll fades first waits until that opening fade is over, so that alpha starts from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "viewer/ViewerScene.h"
#include "viewer/navigation/PageNavigationIndicator.h"

namespace tarsel {
namespace {

class PageNavigationIndicatorTest : public test::ViewerScene {
  protected:
    std::shared_ptr<PageNavigationIndicator> makeIndicator() {
        auto indicator = std::make_shared<PageNavigationIndicator>();
        stage().addChild(indicator);
        return indicator;
    }
    // Flattens the marks to one flag each, so comparing with a whole vector also proves that no
    // second mark is selected.
    static std::vector<bool> selection(const PageNavigationIndicator& indicator) {
        std::vector<bool> out;
        for (const auto& mark : indicator.marks())
            out.push_back(mark->selected());
        return out;
    }
};

TEST_F(PageNavigationIndicatorTest, MarksStandOneStepApartDownwardsWithTheFirstSelected) {
    struct Case {
        double scale;
        int32_t count;
        double step;
    };
    // The step is 20 times the scale, as in 20 x 1.3 = 26; a count of 0 must leave no child at
    // all.
    const Case cases[] = {{1, 4, 20}, {1.3, 3, 26}, {0.5, 2, 10}, {1, 0, 20}};
    for (const Case& c : cases) {
        StageReference::appScale = c.scale;
        auto indicator = makeIndicator();
        indicator->setNumPages(c.count);
        ASSERT_EQ(indicator->numPages(), c.count) << c.scale;
        ASSERT_EQ(indicator->numChildren(), c.count);
        for (int32_t k = 0; k < c.count; ++k) {
            const auto& mark = indicator->marks()[size_t(k)];
            EXPECT_EQ(indicator->getChildAt(k), mark);
            EXPECT_EQ(mark->x(), 0);
            EXPECT_EQ(mark->y(), k * c.step) << c.scale << " mark " << k;
            EXPECT_EQ(mark->selected(), k == 0);
            ASSERT_TRUE(mark->dot());
            EXPECT_DOUBLE_EQ(mark->dot()->width(), 8 * c.scale);
        }
        indicator->removeFromParent();
    }
}

TEST_F(PageNavigationIndicatorTest, ChangePageMovesTheSelectionAndIgnoresPagesWithoutAMark) {
    auto indicator = makeIndicator();
    // Fewer marks than pages: the first section had two top-level groups.
    indicator->setNumPages(3);
    indicator->changePage(2);
    EXPECT_EQ(selection(*indicator), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(indicator->selectedIndex(), 2);
    // With three marks the valid pages are 0 to 2: 3 is just past the end and -1 before the start,
    // and both must leave the selection on 2.
    for (int32_t page : {3, 4, -1}) {
        indicator->changePage(page);
        EXPECT_EQ(selection(*indicator), (std::vector<bool>{false, false, true})) << page;
        EXPECT_EQ(indicator->selectedIndex(), 2);
    }
    indicator->changePage(1);
    EXPECT_EQ(selection(*indicator), (std::vector<bool>{false, true, false}));
    // The selected mark is drawn brighter than the others.
    EXPECT_GT(indicator->marks()[1]->dot()->alpha(), indicator->marks()[0]->dot()->alpha());

    // New marks replace the old ones; without marks nothing is selected.
    indicator->setNumPages(2);
    // The selection starts over at the first mark, though mark 1 was selected before.
    EXPECT_EQ(selection(*indicator), (std::vector<bool>{true, false}));
    indicator->setNumPages(0);
    indicator->changePage(0);
    EXPECT_EQ(indicator->numChildren(), 0);
}

TEST_F(PageNavigationIndicatorTest, FadesInByItselfFromOneSecondAfterSetUpForThreeSeconds) {
    auto indicator = makeIndicator();
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
    vl.advance(950);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
    // Now 2450 ms since set-up, 1 s of waiting and 1450 ms of the fade; the next step ends at
    // 4050, just past the full 4 s.
    vl.advance(1500);
    EXPECT_GT(indicator->alpha(), 0);
    EXPECT_LT(indicator->alpha(), 1);
    vl.advance(1600);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 1);
}

TEST_F(PageNavigationIndicatorTest, ScrollFadesRunWithoutDelayAndAStartDuringAFadeOutEndsFullyShown) {
    auto indicator = makeIndicator();
    vl.advance(4100);
    int done = 0;
    indicator->fadeFromEndToStart([&] { ++done; });
    EXPECT_DOUBLE_EQ(indicator->alpha(), 1);
    vl.advance(1000);
    const double reached = indicator->alpha();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    // The fade-in cuts the fade-out short (its callback runs) and goes on from where it stood.
    indicator->fadeFromStartToEnd([&] { done += 10; });
    // No time has passed since the call, so the first callback ran inside it. The second adds 10,
    // so 11 at the end means that each ran exactly once.
    EXPECT_EQ(done, 1);
    vl.advance(1100);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 1);
    EXPECT_EQ(done, 11);

    indicator->fadeFromEndToStart();
    vl.advance(2300);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
}

TEST_F(PageNavigationIndicatorTest, DisposeStopsTheFade) {
    auto indicator = makeIndicator();
    indicator->setNumPages(2);
    // Disposed within the first second, before the fade-in begins; 5 s would cover both the wait
    // and the fade.
    indicator->dispose();
    vl.advance(5000);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
    EXPECT_EQ(indicator->numChildren(), 0);
}

}  // namespace
}  // namespace tarsel
