/*
 * Checks the page indicator in two ways: by measuring where its marks stand after validate(), and
 * by sending touches to one on a headless stage. Direction, gap, paddings, page count and
 * selection decide the geometry, and the selected page has a mark of its own kind. Selection is
 * read directly after a setter or gesture, without a validate(), and recorded change events tell a
 * real change from a request that had no effect. The expected numbers come from marks of known
 * size, which the tests supply through factories.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/ui/PageIndicator.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Direction = PageIndicator::Direction;

// Normal marks 10 x 6, the selected one 14 x 8, so a mix-up of the two shows in every position.
std::shared_ptr<PageIndicator> indicatorWithMarks() {
    auto p = std::make_shared<PageIndicator>();
    p->setNormalSymbolFactory([] { return std::make_shared<Quad>(10, 6, 0x888888); });
    p->setSelectedSymbolFactory([] { return std::make_shared<Quad>(14, 8, 0x000000); });
    return p;
}

// Copies a mark's geometry into plain numbers, so that a whole row of marks can be written as a
// table.
struct Box {
    double x, y, w, h;
};

std::vector<Box> boxes(const PageIndicator& p) {
    std::vector<Box> out;
    for (const auto& s : p.symbols())
        out.push_back({s->x(), s->y(), s->width(), s->height()});
    return out;
}

// The size check comes first because the loop indexes both vectors. An ASSERT returns from this
// helper only; the calling test carries on.
void expectBoxes(const std::vector<Box>& actual, const std::vector<Box>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y);
        EXPECT_DOUBLE_EQ(actual[i].w, expected[i].w);
        EXPECT_DOUBLE_EQ(actual[i].h, expected[i].h);
    }
}

TEST(PageIndicator, MeasuresAndPlacesMarksAlongItsDirectionInsideGapAndPaddings) {
    struct Case {
        Direction direction;
        double width, height;
        std::vector<Box> marks;
    };
    // Three pages, the middle one selected; gap 4; paddings top 1, right 2, bottom 3, left 5.
    const Case cases[] = {
        {Direction::HORIZONTAL,
         5 + 10 + 4 + 14 + 4 + 10 + 2,
         1 + 8 + 3,
         {{5, 2, 10, 6}, {19, 1, 14, 8}, {37, 2, 10, 6}}},
        {Direction::VERTICAL,
         5 + 14 + 2,
         1 + 6 + 4 + 8 + 4 + 6 + 3,
         {{7, 1, 10, 6}, {5, 11, 14, 8}, {7, 23, 10, 6}}},
    };
    // Horizontal: the marks start at 5, then 5 + 10 + 4 = 19 and 19 + 14 + 4 = 37. The taller
    // selected mark sets the height of the line and stands at the top padding, 1, while the others
    // are centred against it, 1 + (8 - 6) / 2 = 2. Vertical swaps the roles: y runs 1, 11, 23, and
    // the narrow marks move in by (14 - 10) / 2 = 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction == Direction::HORIZONTAL ? "horizontal" : "vertical");
        auto p = indicatorWithMarks();
        p->setDirection(c.direction);
        p->setPageCount(3);
        p->setSelectedIndex(1);
        p->setGap(4);
        p->setPaddingTop(1);
        p->setPaddingRight(2);
        p->setPaddingBottom(3);
        p->setPaddingLeft(5);
        p->validate();
        EXPECT_DOUBLE_EQ(p->actualWidth(), c.width);
        EXPECT_DOUBLE_EQ(p->actualHeight(), c.height);
        expectBoxes(boxes(*p), c.marks);
        // The marks are the indicator's only children.
        EXPECT_EQ(p->numChildren(), 3);
    }
}

TEST(PageIndicator, RunIsCentredInALargerControlAndMarksFollowTheSelectionAndCount) {
    auto p = indicatorWithMarks();
    p->setPageCount(2);
    // Larger than the marks need: (100 - 24) / 2 = 38 is left on each side, and a mark of height 8
    // is placed at (20 - 8) / 2 = 6.
    p->setSize(100, 20);
    p->validate();
    // 10 + 0 + 14... selected first: 14 + 10 = 24 wide, centred in 100.
    expectBoxes(boxes(*p), {{38, 6, 14, 8}, {52, 7, 10, 6}});

    // Held to see where the normal mark goes: when the selection moves from page 0 to page 1, the
    // same object has to turn up at position 0.
    const auto firstNormal = p->symbols()[1];
    p->setSelectedIndex(1);
    p->validate();
    expectBoxes(boxes(*p), {{38, 7, 10, 6}, {48, 6, 14, 8}});
    // Marks are reused, not made again for a new selection.
    EXPECT_EQ(p->symbols()[0], firstNormal);

    p->setPageCount(4);
    p->validate();
    EXPECT_EQ(p->symbols().size(), 4u);
    EXPECT_EQ(p->numChildren(), 4);
    p->setPageCount(1);
    p->validate();
    EXPECT_EQ(p->symbols().size(), 1u);
    EXPECT_EQ(p->numChildren(), 1);
    // Page 1 was selected and is gone, so the selection falls back to page 0 and the one remaining
    // mark is the 14 wide selected one.
    EXPECT_DOUBLE_EQ(p->symbols()[0]->width(), 14);
}

// An index out of range ends at the nearest page, and an event follows only if the selection
// really moved.
TEST(PageIndicator, SelectionIsClampedAndEveryChangeDispatchesChange) {
    auto p = indicatorWithMarks();
    test::EventRecorder events;
    events.listen(p, {Event::CHANGE});
    p->setSelectedIndex(3);  // one page: stays 0
    EXPECT_EQ(p->selectedIndex(), 0);
    EXPECT_EQ(events.count(Event::CHANGE), 0);

    p->setPageCount(5);
    p->setSelectedIndex(9);
    EXPECT_EQ(p->selectedIndex(), 4);
    EXPECT_EQ(events.count(Event::CHANGE), 1);
    // The same index again is no change, so the count stays at 1.
    p->setSelectedIndex(4);
    EXPECT_EQ(events.count(Event::CHANGE), 1);
    // Fewer pages pull the selection in, which is a change too.
    p->setPageCount(2);
    EXPECT_EQ(p->selectedIndex(), 1);
    EXPECT_EQ(events.count(Event::CHANGE), 2);
    p->setPageCount(0);
    // There is always at least one page: a count of zero becomes one, and the selection follows to
    // 0.
    EXPECT_EQ(p->pageCount(), 1);
    EXPECT_EQ(p->selectedIndex(), 0);
}

TEST(PageIndicator, WithoutFactoriesItDrawsPlainMarks) {
    auto p = std::make_shared<PageIndicator>();
    p->setPageCount(3);
    p->validate();
    ASSERT_EQ(p->symbols().size(), 3u);
    // Only that the default marks have a size is checked, so their look can change without
    // touching this test.
    EXPECT_GT(p->actualWidth(), 0);
    EXPECT_GT(p->actualHeight(), 0);
    EXPECT_NE(p->symbols()[0], p->symbols()[1]);
}

// Five pages, the middle one selected, horizontal, at (100, 100) on a 400 x 400 stage; each mark 10 x 10
// with gap 10 and padding 5, so mark i spans x 105 + 20 i .. 115 + 20 i.
struct TouchScene {
    // The loop and the backend come before the members that are built from them, and they are
    // destroyed after those.
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    std::shared_ptr<PageIndicator> indicator = std::make_shared<PageIndicator>();
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;

    explicit TouchScene(PageIndicator::InteractionMode mode) {
        backend.attach(vl.loop());
        indicator->setNormalSymbolFactory([] { return std::make_shared<Quad>(10, 10, 0x888888); });
        indicator->setSelectedSymbolFactory([] { return std::make_shared<Quad>(10, 10, 0x000000); });
        indicator->setPageCount(5);
        indicator->setSelectedIndex(2);
        indicator->setGap(10);
        indicator->setPadding(5);
        // The control itself is 5 + 10 + 5 = 20 high, starting at y 100. The larger touch height
        // lets a tap at y 92, above its edge, still count.
        indicator->setMinTouchHeight(40);
        indicator->setInteractionMode(mode);
        indicator->setX(100);
        indicator->setY(100);
        backend.stage()->addChild(indicator);
        indicator->validate();
        // Attached after setSelectedIndex(2), so that this first selection is not counted.
        events.listen(indicator, {Event::CHANGE});
    }
};

TEST(PageIndicator, TouchMovesTheSelectionOneStepTowardsItOrToTheTouchedMark) {
    using Mode = PageIndicator::InteractionMode;
    struct Case {
        const char* what;
        Mode mode;
        std::function<void(test::TouchDriver&)> gesture;
        int selected;
        int changes;
    };
    // Marks 0, 2 and 4 span x 105 to 115, 145 to 155 and 185 to 195. A tap at 190 is on the last
    // mark, yet PREVIOUS_NEXT goes one step from 2 to 3, while PRECISE goes straight to 4. At 116
    // the touch lies in the gap before mark 1, which begins at 125, so mark 0 is nearer.
    const std::vector<Case> cases = {
        {"before the selected mark", Mode::PREVIOUS_NEXT, [](auto& t) { t.tap(106, 110); }, 1, 1},
        {"past the selected mark", Mode::PREVIOUS_NEXT, [](auto& t) { t.tap(190, 110); }, 3, 1},
        {"on the selected mark", Mode::PREVIOUS_NEXT, [](auto& t) { t.tap(150, 110); }, 2, 0},
        // The touch area is 40 high around a 20 high control.
        {"in the touch area above it", Mode::PREVIOUS_NEXT, [](auto& t) { t.tap(190, 92); }, 3, 1},
        {"outside", Mode::PREVIOUS_NEXT, [](auto& t) { t.tap(190, 200); }, 2, 0},
        {"drag that ends outside", Mode::PREVIOUS_NEXT, [](auto& t) { t.drag(190, 110, 190, 300); }, 2, 0},
        {"precise on the last mark", Mode::PRECISE, [](auto& t) { t.tap(190, 110); }, 4, 1},
        {"precise in the gap nearer the first", Mode::PRECISE, [](auto& t) { t.tap(116, 110); }, 0, 1},
        {"precise on the selected mark", Mode::PRECISE, [](auto& t) { t.tap(150, 110); }, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so every gesture starts from page 2 with no change counted.
        TouchScene s(c.mode);
        c.gesture(s.touch);
        EXPECT_EQ(s.indicator->selectedIndex(), c.selected);
        EXPECT_EQ(s.events.count(Event::CHANGE), c.changes);
    }
}

TEST(PageIndicator, StepsStopAtTheEndsAndADisabledIndicatorIgnoresTouches) {
    TouchScene s(PageIndicator::InteractionMode::PREVIOUS_NEXT);
    // From page 2 the first two taps lead to 1 and 0; the other two find no page before that and
    // dispatch nothing, hence two changes for four taps.
    for (int i = 0; i < 4; ++i)
        s.touch.tap(106, 110);
    EXPECT_EQ(s.indicator->selectedIndex(), 0);
    EXPECT_EQ(s.events.count(Event::CHANGE), 2);

    s.indicator->setIsEnabled(false);
    // On an enabled indicator this tap would step forward to page 1.
    s.touch.tap(190, 110);
    EXPECT_EQ(s.indicator->selectedIndex(), 0);
}

}  // namespace
}  // namespace tarsel
