/*
 * Drives a scroll container through touches and programmed scrolls on a virtual clock, then checks
 * when its scroll bars appear, where the thumb stands and when the bars go away. Each test builds
 * its own scene, which validates the scroller once so that the content is laid out before the
 * first scroll. A scroll starts in the test body, the clock is advanced by hand, and the bar is
 * then read back through the scroller that owns it. Clock steps are in milliseconds, while scroll
 * durations are in seconds.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/VerticalLayout.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A 200 x 100 scroller over content 200 x 400 (vertical range 300), optionally with scroll-bar factories.
struct BarScene {
    // Members are built in this order and destroyed in reverse. The touch driver is given the
    // backend's input and this loop, so both must be declared before it.
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>();
    test::TouchDriver touch{backend.input(), &vl.loop()};
    int made = 0;

    // The default content width equals the scroller's 200, which leaves nothing to scroll
    // sideways. A width of 800 gives a horizontal range of 600.
    explicit BarScene(bool factories = true, double contentWidth = 200) {
        backend.attach(vl.loop());
        scroller->setSize(200, 100);
        scroller->setLayout(std::make_shared<VerticalLayout>());
        scroller->addItem(std::make_shared<Quad>(contentWidth, 400, 0x808080));
        if (factories) {
            // One factory serves both axes, so the count covers every bar made through it. It
            // captures this, so a scene must stay where it was built and outlive any use of the
            // factory.
            auto factory = [this] {
                ++made;
                return std::make_shared<SimpleScrollBar>();
            };
            scroller->setHorizontalScrollBarFactory(factory);
            scroller->setVerticalScrollBarFactory(factory);
        }
        backend.stage()->addChild(scroller);
        scroller->validate();
    }
    // Null until the scroller has made a vertical bar. The scroller keeps the ownership, so fetch
    // the pointer again after a factory change instead of storing it.
    SimpleScrollBar* bar() const { return scroller->verticalScrollBar().get(); }
    Button* thumb() const { return bar() ? bar()->thumb().get() : nullptr; }
    // Counts the scroller's direct children that are visible quads at half alpha, the look of the
    // plain bars. The exact comparison works because 0.5 has an exact binary form.
    int plainBarsShown() const {
        int n = 0;
        for (int i = 0; i < scroller->numChildren(); ++i) {
            auto* q = dynamic_cast<Quad*>(scroller->getChildAt(i).get());
            if (q && q->visible() && q->alpha() == 0.5) ++n;
        }
        return n;
    }
};

TEST(SimpleScrollBar, WithoutAFactoryTheScrollerKeepsItsPlainBars) {
    BarScene s(false);
    s.touch.down(100, 90);
    s.touch.move(100, 60);
    s.touch.move(100, 40);
    EXPECT_TRUE(s.scroller->isScrolling());
    EXPECT_FALSE(s.scroller->verticalScrollBar());
    EXPECT_EQ(s.plainBarsShown(), 1);
    s.touch.up(100, 40);
    // Long enough for the movement after the release to end and for the plain bar to disappear as
    // well.
    s.vl.advance(2000);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_EQ(s.plainBarsShown(), 0);
}

TEST(SimpleScrollBar, ShowsWhileScrollingFollowsThePositionAndFadesAtRest) {
    BarScene s;
    // Nothing is made before the first scroll.
    EXPECT_FALSE(s.bar());
    // The horizontal target is NAN because this test moves the vertical axis alone.
    s.scroller->scrollToPosition(NAN, 150, 0.5);
    ASSERT_TRUE(s.bar());
    EXPECT_TRUE(s.bar()->visible());
    EXPECT_EQ(s.bar()->direction(), SimpleScrollBar::Direction::VERTICAL);
    EXPECT_FALSE(s.scroller->horizontalScrollBar());  // that axis cannot scroll
    // The scroll takes 500 ms, so this stops 100 ms after its end, while the bar is still on show.
    s.vl.advance(600);
    EXPECT_FALSE(s.scroller->isScrolling());
    // At rest it fades out over the hide duration rather than vanishing.
    EXPECT_TRUE(s.bar()->visible());
    ASSERT_TRUE(s.thumb());
    // A quarter of the content is seen, so the thumb is a quarter of the track; halfway down the range.
    EXPECT_DOUBLE_EQ(s.bar()->height(), 100);
    EXPECT_DOUBLE_EQ(s.thumb()->height(), 25);
    // The thumb can travel 100 - 25 = 75, and position 150 of 300 is half of that, 37.5.
    EXPECT_DOUBLE_EQ(s.thumb()->y(), 37.5);
    EXPECT_DOUBLE_EQ(s.bar()->x(), 200 - s.bar()->width());
    // Now 200 ms past the end of the scroll, which must fall inside the fade. The next step
    // reaches 500 ms, by which time the bar must be hidden.
    s.vl.advance(100);
    EXPECT_GT(s.bar()->alpha(), 0);
    EXPECT_LT(s.bar()->alpha(), 1);
    s.vl.advance(300);
    EXPECT_FALSE(s.bar()->visible());

    // Scrolling again shows the same bar at full alpha, at the end of the track.
    s.scroller->scrollToPosition(NAN, 300, 0.2);
    EXPECT_TRUE(s.bar()->visible());
    EXPECT_DOUBLE_EQ(s.bar()->alpha(), 1);
    s.vl.advance(300);
    // Position 300 is the end of the range, so the thumb has used its whole travel of 75 and
    // touches the end of the track.
    EXPECT_DOUBLE_EQ(s.thumb()->y(), 75);
    EXPECT_EQ(s.made, 1);
}

TEST(SimpleScrollBar, ADragPastTheEdgeShrinksTheThumbDownToItsStartingLength) {
    BarScene s;
    s.touch.down(100, 10);
    s.touch.move(100, 20);  // starts the drag
    s.touch.move(100, 50);  // 30 px past the top, a third of it (the elasticity) shows
    ASSERT_TRUE(s.thumb());
    // Positions before the start of the content are negative, so the sign is turned to get the
    // distance pulled past the edge.
    double past = -s.scroller->verticalScrollPosition();
    EXPECT_NEAR(past, 9.9, 1e-9);
    // The overshoot comes straight off the normal length, 25 - 9.9 = 15.1, while the thumb stays
    // against the top.
    EXPECT_DOUBLE_EQ(s.thumb()->height(), 25 - past);
    EXPECT_DOUBLE_EQ(s.thumb()->y(), 0);
    // A pull of 280 px at the same rate would show 92.4, far more than the thumb's 25, so the
    // lower limit on its length has to hold.
    s.touch.move(100, 300);
    EXPECT_DOUBLE_EQ(s.thumb()->height(), 12);  // the unstyled thumb's starting length
    s.touch.up(100, 300);
    // Gives the content time to spring back to 0, where the thumb regains its full length.
    s.vl.advance(2000);
    EXPECT_DOUBLE_EQ(s.scroller->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(s.thumb()->height(), 25);
}

TEST(SimpleScrollBar, BarsCanBeTurnedOff) {
    struct Case {
        const char* what;
        std::function<void(Scroller&)> set;
    };
    const Case cases[] = {
        {"display mode none", [](Scroller& sc) { sc.setScrollBarDisplayMode(ScrollBarDisplayMode::NONE); }},
        {"vertical policy off", [](Scroller& sc) { sc.setVerticalScrollPolicy(ScrollPolicy::OFF); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps one setting from carrying over into the next.
        BarScene s;
        c.set(*s.scroller);
        s.scroller->validate();
        s.scroller->scrollToPosition(NAN, 150, 0.2);
        EXPECT_TRUE(s.scroller->isScrolling());
        // Either outcome is accepted: no bar was made, or one exists but is hidden. The scroll
        // itself must still run, as the line before checks.
        EXPECT_TRUE(!s.bar() || !s.bar()->visible());
        s.vl.advance(500);
    }
    // A bar already shown goes when the mode turns it off.
    BarScene s;
    s.scroller->scrollToPosition(NAN, 150, 0.5);
    ASSERT_TRUE(s.bar() && s.bar()->visible());
    // The clock has not moved since the scroll began, so the bar cannot have gone because the
    // scroll ended. The mode change, applied by validate, has to hide it.
    s.scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::NONE);
    s.scroller->validate();
    EXPECT_FALSE(s.bar()->visible());
    EXPECT_EQ(s.plainBarsShown(), 0);
    s.vl.advance(600);
}

TEST(SimpleScrollBar, HorizontalBarLiesAlongTheBottomAndAnUnstyledThumbIsThePlainBar) {
    BarScene s(true, 800);
    s.scroller->scrollToPosition(300, 0, 0.2);
    auto* bar = s.scroller->horizontalScrollBar().get();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->direction(), SimpleScrollBar::Direction::HORIZONTAL);
    EXPECT_DOUBLE_EQ(bar->width(), 200);
    // With the thickness of 4 checked below, the bar's top edge is at 100 - 4 = 96.
    EXPECT_DOUBLE_EQ(bar->y(), 100 - bar->height());
    auto quad = std::dynamic_pointer_cast<Quad>(bar->thumb()->defaultSkin());
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(quad->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(bar->height(), 4);
    EXPECT_TRUE(bar->thumb()->hasStyleName(SimpleScrollBar::DEFAULT_CHILD_STYLE_NAME_THUMB));
    s.vl.advance(300);
    // 200 of 800 seen: a quarter of the track, at 300 of 600.
    EXPECT_DOUBLE_EQ(bar->thumb()->width(), 50);
    // The travel is 200 - 50 = 150, and half of it is 75.
    EXPECT_DOUBLE_EQ(bar->thumb()->x(), 75);
}

TEST(SimpleScrollBar, ReplacingTheFactoryDropsTheOldBar) {
    BarScene s;
    s.scroller->scrollToPosition(NAN, 100, 0);
    s.scroller->scrollToPosition(NAN, 200, 0.2);
    // A weak pointer watches the bar without keeping it alive. A shared pointer here would hold
    // the bar and the expiry check below could not succeed.
    std::weak_ptr<SimpleScrollBar> old = s.scroller->verticalScrollBar();
    ASSERT_FALSE(old.expired());
    // The factory is replaced while the 0.2 s scroll is still running, and the old bar must be
    // released at once, without a validate or a clock step.
    s.scroller->setVerticalScrollBarFactory([] {
        auto bar = std::make_shared<SimpleScrollBar>();
        bar->setCustomThumbStyleName("myThumb");
        return bar;
    });
    EXPECT_TRUE(old.expired());
    s.vl.advance(300);
    s.scroller->scrollToPosition(NAN, 50, 0.2);
    ASSERT_TRUE(s.thumb());
    EXPECT_TRUE(s.thumb()->hasStyleName("myThumb"));
    // The custom name takes the place of the default child name; the thumb does not carry both.
    EXPECT_FALSE(s.thumb()->hasStyleName(SimpleScrollBar::DEFAULT_CHILD_STYLE_NAME_THUMB));
    s.vl.advance(300);
}

}  // namespace
}  // namespace tarsel
