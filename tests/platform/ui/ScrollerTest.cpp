#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/VerticalLayout.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Types = std::vector<std::string>;

// A 200 x 100 vertical scroller at the stage's origin over `rows` rows of 100 px, snapping to pages.
struct ScrollScene {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    std::shared_ptr<Stage> stage = backend.stage();
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>();
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;

    explicit ScrollScene(std::vector<double> rowHeights = std::vector<double>(10, 100), bool snap = true) {
        backend.attach(vl.loop());
        scroller->setSize(200, 100);
        scroller->setSnapToPages(snap);
        scroller->setLayout(std::make_shared<VerticalLayout>());
        for (double h : rowHeights)
            scroller->addItem(std::make_shared<Quad>(200, h, 0x808080));
        stage->addChild(scroller);
        scroller->validate();
        events.listen(scroller, {Scroller::SCROLL_START, Scroller::SCROLL, Scroller::SCROLL_COMPLETE});
    }
    double v() const { return scroller->verticalScrollPosition(); }
    // Event types with runs of "scroll" folded into one.
    Types folded() const {
        Types out;
        for (auto& t : events.types())
            if (out.empty() || out.back() != t || t != Scroller::SCROLL) out.push_back(t);
        return out;
    }
};

TEST(Scroller, MeasuresTheRangeAndMovesTheContent) {
    ScrollScene s;
    EXPECT_EQ(s.scroller->maxVerticalScrollPosition(), 900);
    EXPECT_EQ(s.scroller->maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(s.scroller->verticalPageCount(), 10);
    s.scroller->setVerticalScrollPosition(250);
    EXPECT_EQ(s.scroller->content()->y(), -250);
    // What the stage draws follows: only the third and fourth rows show, the third's top at -50, and the
    // clip holds the view.
    const RenderList& list = s.stage->flatten();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list.commands[0].vertices[0].y, -50);
    EXPECT_FLOAT_EQ(list.commands[1].vertices[0].y, 50);
    EXPECT_TRUE(list.commands[0].hasClip);
    EXPECT_EQ(list.commands[0].clip, (Rectangle{0, 0, 200, 100}));
}

TEST(Scroller, DragAndReleaseSnapsToTheNearestPage) {
    struct Case {
        double dragBy;
        int page;
    };
    // The first 6 px only start the drag, so a drag of 80 moves the view by 64 and one of 40 by 32.
    for (auto c : {Case{80, 1}, Case{40, 0}, Case{-40, 0}}) {
        ScrollScene s;
        s.touch.drag(100, 95 - std::max(0.0, -c.dragBy), 100, 95 - std::max(0.0, c.dragBy), 5);
        EXPECT_TRUE(s.scroller->isScrolling()) << c.dragBy;
        s.vl.advance(1000);
        EXPECT_EQ(s.v(), c.page * 100) << c.dragBy;
        EXPECT_EQ(s.scroller->verticalPageIndex(), c.page) << c.dragBy;
        EXPECT_FALSE(s.scroller->isScrolling()) << c.dragBy;
        EXPECT_EQ(s.folded(), (Types{"scrollStart", "scroll", "scrollComplete"})) << c.dragBy;
    }
}

TEST(Scroller, AThrowMovesSeveralPagesAndDecelerates) {
    ScrollScene s(std::vector<double>(30, 100));
    std::vector<double> positions;
    s.scroller->addEventListener(Scroller::SCROLL, [&](Event&) { positions.push_back(s.v()); });
    s.touch.swipe(100, 95, 100, 5, 50, 5);
    double released = s.v();
    positions.clear();
    s.vl.advance(5000);
    EXPECT_GE(s.scroller->verticalPageIndex(), 4);
    EXPECT_EQ(std::fmod(s.v(), 100), 0);
    EXPECT_GT(s.v(), released + 300);
    EXPECT_FALSE(s.scroller->isScrolling());
    // Steps shrink: the throw slows down towards its page.
    ASSERT_GT(positions.size(), 10u);
    double firstStep = positions[1] - positions[0];
    double lastStep = positions.back() - positions[positions.size() - 2];
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(lastStep, firstStep / 4);
}

TEST(Scroller, MaxPagesPerThrowKeepsAFastThrowWithinThatManyPages) {
    for (int limit : {1, 2}) {
        ScrollScene s(std::vector<double>(30, 100));
        s.scroller->setMaxPagesPerThrow(limit);
        s.scroller->scrollToPageIndex(-1, 3, 0);
        s.touch.swipe(100, 95, 100, 5, 50, 5);
        s.vl.advance(2000);
        EXPECT_EQ(s.v(), (3 + limit) * 100) << limit;
        EXPECT_FALSE(s.scroller->isScrolling()) << "settles like a page turn: " << limit;
        s.touch.swipe(100, 5, 100, 95, 50, 5);
        s.vl.advance(2000);
        EXPECT_EQ(s.v(), 300) << "and back: " << limit;
    }
}

TEST(Scroller, ScrollToPageIndexAnimatedAndNot) {
    ScrollScene s;
    s.scroller->scrollToPageIndex(-1, 3, 0);
    EXPECT_EQ(s.v(), 300);
    EXPECT_EQ(s.events.types(), (Types{"scroll"}));
    EXPECT_FALSE(s.scroller->isScrolling());

    s.events.clear();
    s.scroller->scrollToPageIndex(-1, 5, 0.5);
    EXPECT_TRUE(s.scroller->isScrolling());
    s.vl.advance(250);
    EXPECT_GT(s.v(), 300);
    EXPECT_LT(s.v(), 500);
    EXPECT_TRUE(s.scroller->isScrolling());
    s.vl.advance(500);
    EXPECT_EQ(s.v(), 500);
    EXPECT_EQ(s.scroller->verticalPageIndex(), 5);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_EQ(s.folded(), (Types{"scrollStart", "scroll", "scrollComplete"}));

    // Beyond the last page: the last page.
    s.scroller->scrollToPageIndex(-1, 40, 0);
    EXPECT_EQ(s.v(), 900);
}

TEST(Scroller, PageIndexAndCountWithAPageHeightThatDoesNotDivideTheContent) {
    // 250 px of content in a 100 px view: pages at 0, 100 and the end (150).
    ScrollScene s({100, 100, 50});
    EXPECT_EQ(s.scroller->maxVerticalScrollPosition(), 150);
    EXPECT_EQ(s.scroller->verticalPageCount(), 3);
    struct Case {
        double position;
        int index;
    };
    for (auto c : {Case{0, 0}, Case{40, 0}, Case{60, 1}, Case{120, 1}, Case{130, 2}, Case{150, 2}}) {
        s.scroller->setVerticalScrollPosition(c.position);
        EXPECT_EQ(s.scroller->verticalPageIndex(), c.index) << c.position;
    }
    s.scroller->scrollToPageIndex(-1, 2, 0);
    EXPECT_EQ(s.v(), 150);
    // A release near the end snaps to the end, not past it.
    s.scroller->setVerticalScrollPosition(0);
    s.touch.drag(100, 95, 100, 0, 5);
    s.vl.advance(1000);
    EXPECT_EQ(s.v(), 100);
}

TEST(Scroller, ElasticEdgesBounceBackAtBothEnds) {
    for (bool atEnd : {false, true}) {
        ScrollScene s({100, 100, 100}, false);
        if (atEnd) s.scroller->scrollToPosition(NAN, 200);
        double edge = atEnd ? 200 : 0;
        double dir = atEnd ? -1 : 1;  // finger direction that pulls past the edge
        s.touch.down(100, 50);
        s.touch.move(100, 50 + dir * 10);
        s.touch.move(100, 50 + dir * 40);
        // Past the edge the content follows a third of the finger.
        EXPECT_NEAR(s.v(), edge - dir * 30 * 0.33, 0.01) << atEnd;
        s.vl.advance(200);
        s.touch.up(100, 50 + dir * 40);
        EXPECT_TRUE(s.scroller->isScrolling());
        s.vl.advance(1000);
        EXPECT_EQ(s.v(), edge) << atEnd;
        EXPECT_FALSE(s.scroller->isScrolling());
    }
    // Without elastic edges the content stops at the edge.
    ScrollScene s({100, 100, 100}, false);
    s.scroller->setHasElasticEdges(false);
    s.touch.drag(100, 20, 100, 90);
    EXPECT_EQ(s.v(), 0);
}

TEST(Scroller, IsScrollingThroughDragThrowAndSnapAndStopScrolling) {
    ScrollScene s;
    std::vector<bool> atStart, atComplete;
    s.scroller->addEventListener(Scroller::SCROLL_START,
                                 [&](Event&) { atStart.push_back(s.scroller->isScrolling()); });
    s.scroller->addEventListener(Scroller::SCROLL_COMPLETE,
                                 [&](Event&) { atComplete.push_back(s.scroller->isScrolling()); });
    s.touch.down(100, 90);
    s.touch.move(100, 88);
    EXPECT_FALSE(s.scroller->isScrolling()) << "below the drag distance it is still a tap";
    s.touch.move(100, 60);
    EXPECT_TRUE(s.scroller->isScrolling());
    EXPECT_TRUE(s.scroller->isDragging());
    s.touch.move(100, 40);
    s.touch.up(100, 40);
    EXPECT_FALSE(s.scroller->isDragging());
    EXPECT_TRUE(s.scroller->isScrolling()) << "snapping";
    s.vl.advance(1000);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_EQ(atStart, (std::vector<bool>{true}));
    EXPECT_EQ(atComplete, (std::vector<bool>{false}));

    // A finger on a moving view catches it.
    s.scroller->scrollToPageIndex(-1, 5, 1);
    s.vl.advance(300);
    s.touch.down(100, 50);
    double caught = s.v();
    s.vl.advance(300);
    EXPECT_EQ(s.v(), caught);
    EXPECT_TRUE(s.scroller->isScrolling());
    s.touch.up(100, 50);
    s.vl.advance(1000);
    EXPECT_EQ(std::fmod(s.v(), 100), 0);

    // Stopped: it stays where it is and is no longer scrolling.
    s.scroller->scrollToPageIndex(-1, 0, 1);
    s.vl.advance(300);
    double stoppedAt = s.v();
    s.scroller->stopScrolling();
    EXPECT_FALSE(s.scroller->isScrolling());
    s.vl.advance(1000);
    EXPECT_EQ(s.v(), stoppedAt);
}

// A listener that sends the view back as soon as a step reaches the last page, as a screen does with a
// trailing page that must not be rested on: the stop and the way back make one scroll.
TEST(Scroller, StoppedFromAScrollStepAndSentBackItStaysOneScroll) {
    ScrollScene s;
    int stops = 0;
    s.scroller->addEventListener(Scroller::SCROLL, [&](Event&) {
        auto& sc = *s.scroller;
        if (sc.verticalPageIndex() + 1 != sc.verticalPageCount()) return;
        ++stops;
        sc.stopScrolling();
        sc.scrollToPageIndex(-1, sc.verticalPageCount() - 2, 0.5);
    });
    const Types oneScroll{"scrollStart", "scroll", "scrollComplete"};

    // Thrown there by code.
    s.scroller->scrollToPageIndex(-1, 9, 1);
    s.vl.advance(3000);
    EXPECT_GT(stops, 0);
    EXPECT_EQ(s.v(), 800);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_EQ(s.folded(), oneScroll);

    // Dragged there: the rest of the drag is dropped, the view goes back on its own.
    s.events.clear();
    stops = 0;
    s.touch.down(100, 90);
    s.touch.move(100, 80);
    s.touch.move(100, 20);
    ASSERT_EQ(stops, 1);
    EXPECT_FALSE(s.scroller->isDragging());
    EXPECT_TRUE(s.scroller->isScrolling()) << "on its way back";
    double stoppedAt = s.v();
    s.touch.move(100, 0);
    EXPECT_EQ(s.v(), stoppedAt) << "the finger no longer drags";
    s.touch.up(100, 0);
    s.vl.advance(2000);
    EXPECT_EQ(s.v(), 800);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_EQ(s.folded(), oneScroll);

    // Stopped from a step and left there: no second start and no complete, as from anywhere else.
    s.events.clear();
    s.scroller->removeEventListeners(Scroller::SCROLL);
    s.events.listen(s.scroller, {Scroller::SCROLL});
    s.scroller->addEventListener(Scroller::SCROLL, [&](Event&) {
        if (s.v() < 500) s.scroller->stopScrolling();
    });
    s.scroller->scrollToPageIndex(-1, 0, 1);
    s.vl.advance(2000);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_GT(s.v(), 0);
    EXPECT_EQ(s.folded(), (Types{"scrollStart", "scroll"}));
}

// A child that follows taps as the app's views do: it forgets a tap when its scroller starts scrolling.
class TapTarget : public Quad {
  public:
    TapTarget() : Quad(200, 100, 0xFF0000) {
        addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            if (te.getTouch(this, TouchPhase::BEGAN)) following = true, ++touches;
            if (following && te.getTouch(this, TouchPhase::ENDED)) following = false, ++taps;
            if (te.getTouch(this, TouchPhase::MOVED)) ++moves;
        });
    }
    bool following = false;
    int touches = 0, moves = 0, taps = 0;
};

TEST(Scroller, ChildrenStillGetTouchesAndADragCancelsTheirTap) {
    ScrollScene s(std::vector<double>{});
    auto child = std::make_shared<TapTarget>();
    auto second = std::make_shared<TapTarget>();
    s.scroller->addItem(child);
    s.scroller->addItem(second);
    s.scroller->addEventListener(Scroller::SCROLL_START, [&](Event&) { child->following = false; });
    s.scroller->validate();

    s.touch.tap(100, 50);
    EXPECT_EQ(child->taps, 1);

    s.touch.drag(100, 90, 100, 30, 6);
    EXPECT_EQ(child->touches, 2);
    EXPECT_GT(child->moves, 3) << "moves keep reaching the child while the scroller drags";
    EXPECT_EQ(child->taps, 1) << "the drag is no tap";
    EXPECT_GT(s.v(), 0);
}

// The kit's own button, with no listener of the test's: the scroller cancels its press itself.
TEST(Scroller, ADragThatStartsOnAPlainButtonNeverTriggersIt) {
    ScrollScene s(std::vector<double>{});
    auto button = std::make_shared<Button>();
    button->setSize(200, 100);
    int triggered = 0;
    button->onTriggered = [&](Button&) { ++triggered; };
    s.scroller->addItem(button);
    s.scroller->addItem(std::make_shared<Quad>(200, 300, 0x808080));
    s.scroller->validate();

    s.touch.tap(100, 50);
    EXPECT_EQ(triggered, 1) << "a tap still reaches it";

    // Down on the button, drag, and come back to end on it: the press went with the scroll start.
    s.touch.down(100, 50);
    EXPECT_EQ(button->currentState(), ControlState::DOWN);
    s.touch.move(100, 30);
    EXPECT_TRUE(s.scroller->isScrolling());
    EXPECT_EQ(button->currentState(), ControlState::UP);
    s.touch.move(100, 50);
    s.touch.up(100, 50);
    EXPECT_EQ(triggered, 1);
    s.vl.advance(2000);
    EXPECT_FALSE(s.scroller->isScrolling());

    // A finger that lands on a moving view stops it and presses nothing.
    s.scroller->scrollToPosition(NAN, 200, 1);
    s.vl.advance(200);
    ASSERT_TRUE(s.scroller->isScrolling());
    s.touch.tap(100, 20);
    EXPECT_EQ(triggered, 1);
    s.vl.advance(2000);

    // A cancelled press leaves the button usable, and a drag by a nested scroller cancels it too.
    s.scroller->scrollToPosition(NAN, 0);
    auto outer = std::make_shared<ScrollContainer>();
    outer->setSize(200, 100);
    outer->setHorizontalScrollPolicy(ScrollPolicy::ON);
    outer->setVerticalScrollPolicy(ScrollPolicy::OFF);
    s.stage->addChild(outer);
    outer->addItem(s.scroller);
    outer->validate();
    s.touch.tap(100, 50);
    EXPECT_EQ(triggered, 2);
    s.touch.down(100, 50);
    s.touch.move(60, 50);
    EXPECT_TRUE(outer->isScrolling());
    EXPECT_FALSE(s.scroller->isScrolling());
    s.touch.move(100, 50);
    s.touch.up(100, 50);
    EXPECT_EQ(triggered, 2) << "the outer scroller's drag is no tap either";
}

}  // namespace
}  // namespace tarsel
