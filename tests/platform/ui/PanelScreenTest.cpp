#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/VerticalLayout.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Types = std::vector<std::string>;

// A 400 x 600 panel with a 50 px header (a button on its right) over four pages of 550 px, the height of
// the area below the header, stacked by a vertical layout that starts below the header. It snaps to
// pages, as the article screen does.
struct PanelScene {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 600, HeadlessDrawing::NONE};
    std::shared_ptr<Stage> stage = backend.stage();
    std::shared_ptr<PanelScreen> panel = std::make_shared<PanelScreen>();
    std::shared_ptr<Button> headerButton = std::make_shared<Button>();
    std::vector<std::shared_ptr<Quad>> pages;
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;
    int headerTriggers = 0;

    PanelScene() {
        backend.attach(vl.loop());
        headerButton->setSize(60, 40);
        headerButton->onTriggered = [this](Button&) { ++headerTriggers; };
        panel->headerProperties.push_back([this](Header& h) {
            h.setBackgroundSkin(std::make_shared<Quad>(10, 10, 0x1A5FB4));
            h.setRightItems({headerButton});
            h.setHeight(50);
        });
        auto layout = std::make_shared<VerticalLayout>();
        layout->setPaddingTop(50);
        panel->setLayout(layout);
        panel->setSnapToPages(true);
        panel->setSnapScrollPositionsToPixels(true);
        panel->setHorizontalScrollPolicy(ScrollPolicy::OFF);
        panel->setVerticalScrollPolicy(ScrollPolicy::ON);
        for (int i = 0; i < 4; ++i) {
            pages.push_back(std::make_shared<Quad>(400, 550, 0x808080));
            panel->addChild(pages.back());
        }
        panel->setSize(400, 600);
        stage->addChild(panel);
        panel->validate();
        events.listen(panel, {Scroller::SCROLL_START, Scroller::SCROLL, Scroller::SCROLL_COMPLETE});
    }
    double v() const { return panel->verticalScrollPosition(); }
    double globalY(DisplayObject& o) { return o.localToGlobal({0, 0}).y; }
    Types folded() const {
        Types out;
        for (auto& t : events.types())
            if (out.empty() || out.back() != t || t != Scroller::SCROLL) out.push_back(t);
        return out;
    }
};

TEST(PanelScreen, ChildrenScrollBelowAFixedHeaderInThePanelsOwnSpace) {
    PanelScene s;
    ASSERT_TRUE(s.panel->header());
    EXPECT_DOUBLE_EQ(s.panel->headerHeight(), 50);
    EXPECT_DOUBLE_EQ(s.panel->header()->actualWidth(), 400);
    // The children went into the scrolling content, in order.
    ASSERT_EQ(s.panel->content()->numChildren(), 4);
    EXPECT_EQ(s.panel->content()->getChildAt(0), s.pages[0]);
    EXPECT_EQ(s.pages[0]->parent(), s.panel->content().get());
    // The scrolling area is the 550 px below the header; the range ends with the content's bottom at the
    // panel's bottom.
    EXPECT_DOUBLE_EQ(s.panel->visibleHeight(), 550);
    EXPECT_DOUBLE_EQ(s.panel->pageHeight(), 550);
    EXPECT_DOUBLE_EQ(s.panel->maxVerticalScrollPosition(), 1650);
    EXPECT_EQ(s.panel->verticalPageCount(), 4);
    // A child's y is the panel's y at rest, and the header stays put while the content moves.
    EXPECT_DOUBLE_EQ(s.globalY(*s.pages[0]), 50);
    EXPECT_DOUBLE_EQ(s.globalY(*s.pages[1]), 600);
    s.panel->setVerticalScrollPosition(550);
    EXPECT_DOUBLE_EQ(s.globalY(*s.pages[1]), 50);
    EXPECT_DOUBLE_EQ(s.globalY(*s.panel->header()), 0);
    // The header lies above the content.
    EXPECT_GT(s.panel->getChildIndex(s.panel->header().get()),
              s.panel->getChildIndex(s.panel->content().get()));

    // Removing goes through the content; a child added at 0 (a background) goes under the others.
    auto bg = std::make_shared<Quad>(10, 10, 0xFFFFFF);
    s.panel->addChildAt(bg, 0);
    EXPECT_EQ(s.panel->content()->getChildAt(0), bg);
    EXPECT_EQ(s.panel->removeChild(bg), bg);
    EXPECT_EQ(bg->parent(), nullptr);
    EXPECT_EQ(s.panel->removeChild(s.pages[3]), s.pages[3]);
    s.panel->validate();
    EXPECT_DOUBLE_EQ(s.panel->maxVerticalScrollPosition(), 1100);
}

TEST(PanelScreen, DragAndReleaseSnapsToTheNearestPage) {
    struct Case {
        double dragBy;
        int page;
    };
    // The first step only starts the drag: 300 px in 20 steps move the view by 285, past half a page.
    for (auto c : {Case{300, 1}, Case{250, 0}, Case{-100, 0}}) {
        SCOPED_TRACE(c.dragBy);
        PanelScene s;
        double from = c.dragBy > 0 ? 500 : 150;
        s.touch.drag(200, from, 200, from - c.dragBy, 20);
        EXPECT_TRUE(s.panel->isScrolling());
        s.vl.advance(1500);
        EXPECT_EQ(s.v(), c.page * 550);
        EXPECT_EQ(s.panel->verticalPageIndex(), c.page);
        EXPECT_FALSE(s.panel->isScrolling());
        EXPECT_EQ(s.folded(), (Types{"scrollStart", "scroll", "scrollComplete"}));
        EXPECT_DOUBLE_EQ(s.globalY(*s.panel->header()), 0);
    }
}

TEST(PanelScreen, ScrollToPageIndexAnimatedAndNotAndPageCountOfAnUnevenPageHeight) {
    PanelScene s;
    s.panel->scrollToPageIndex(0, 2, 0.5);
    s.vl.advance(250);
    EXPECT_TRUE(s.panel->isScrolling());
    EXPECT_GT(s.v(), 0);
    EXPECT_LT(s.v(), 1100);
    s.vl.advance(500);
    EXPECT_EQ(s.v(), 1100);
    EXPECT_EQ(s.panel->verticalPageIndex(), 2);
    EXPECT_FALSE(s.panel->isScrolling());
    EXPECT_EQ(s.folded(), (Types{"scrollStart", "scroll", "scrollComplete"}));

    s.panel->scrollToPageIndex(0, 9, 0);
    EXPECT_EQ(s.v(), 1650) << "clamped to the last page, at once";
    EXPECT_FALSE(s.panel->isScrolling());

    // 1650 of range in pages of 500: four whole pages and the rest, the last one at the end.
    s.panel->setPageHeight(500);
    s.panel->validate();
    EXPECT_EQ(s.panel->verticalPageCount(), 5);
    EXPECT_EQ(s.panel->verticalPageIndex(), 4);
    s.panel->scrollToPageIndex(0, 3, 0);
    EXPECT_EQ(s.v(), 1500);
    EXPECT_EQ(s.panel->verticalPageIndex(), 3);
}

TEST(PanelScreen, ChildrenAndThePanelGetTouchesWhileItDragsAndTheHeaderTakesItsOwn) {
    PanelScene s;
    int pageTouches = 0, panelMoves = 0, began = 0, ended = 0;
    s.pages[0]->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++pageTouches; });
    // As the article screen listens: on the screen itself, for what bubbles from its views.
    s.panel->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        for (auto& t : static_cast<TouchEvent&>(e).touches()) {
            if (t->phase() == TouchPhase::MOVED) ++panelMoves;
            if (t->phase() == TouchPhase::BEGAN) ++began;
            if (t->phase() == TouchPhase::ENDED) ++ended;
        }
    });
    s.touch.drag(200, 500, 200, 200, 10);
    EXPECT_TRUE(s.panel->isScrolling());
    EXPECT_GT(s.v(), 0);
    EXPECT_GE(pageTouches, 10) << "the page under the finger hears the whole drag";
    EXPECT_GE(panelMoves, 9);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    s.vl.advance(1500);

    // The header's button answers a tap and the content does not move under it.
    double at = s.v();
    auto* b = s.headerButton.get();
    Point p = b->localToGlobal({b->width() / 2, b->height() / 2});
    s.touch.tap(p.x, p.y);
    EXPECT_EQ(s.headerTriggers, 1);
    EXPECT_EQ(s.v(), at);
    EXPECT_FALSE(s.panel->isScrolling());
}

TEST(PanelScreen, ScrollBarsLieInTheAreaBelowTheHeader) {
    PanelScene s;
    s.panel->setVerticalScrollBarFactory([] { return std::make_shared<SimpleScrollBar>(); });
    s.panel->validate();
    s.panel->scrollToPageIndex(0, 1, 0.5);
    s.vl.advance(100);
    auto bar = s.panel->verticalScrollBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->visible());
    EXPECT_DOUBLE_EQ(bar->y(), 50);
    EXPECT_DOUBLE_EQ(bar->height(), 550);
}

TEST(PanelScreen, IsAScreenOfTheNavigatorWithItsBackKey) {
    PanelScene s;
    s.stage->removeChild(s.panel);
    auto nav = std::make_shared<ScreenNavigator>();
    s.stage->addChild(nav);
    int backs = 0;
    s.panel->backButtonHandler = [&] { ++backs; };
    nav->addScreen("article", {s.panel, {}, {}});
    nav->showScreen("article");
    s.vl.advance(100);
    EXPECT_EQ(s.panel->owner(), nav.get());
    EXPECT_EQ(s.panel->screenID(), "article");
    EXPECT_TRUE(nav->handleBackButton());
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace tarsel
