/*
 * Drives the pop-up controller through showing, moving and closing a panel in a 768 x 1024 scene
 * and checks the outcome on the frame, the panel and the native masks. The scene tests share one
 * set-up: a layer on the stage, a controller whose close callback counts, and a panel that records
 * what it is told. They go show, run, close, run, since the effects advance on virtual time and an
 * opening or closing ends during a run. Expected places follow from the frame's whole extent, with
 * the close area and the transparent layer included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopUpScene.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/TouchEvent.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::Strings;

// The video panel's size, as in the worked placement of a 768 x 1024 container.
constexpr double PANEL_W = 668;
constexpr double PANEL_H = 502.2556;

// Effect 1 fades in place, 2 slides to x 0, 3 slides up from below the container. With popUpType 0
// the align text decides x; with 1 the origin takes its place. The request's offsetY is no
// parameter here and keeps its default of 0, so a test that needs it sets it afterwards.
PopUpCommandArgs request(int effect, int popUpType = 0, const std::string& align = "center", int ox = 0,
                         int oy = 0) {
    PopUpCommandArgs a;
    a.setEffectType(effect);
    a.setPopUpType(popUpType);
    a.setAlign(align);
    a.setOriginPosX(ox);
    a.setOriginPosY(oy);
    return a;
}

class PopUpTest : public test::PopUpScene {
  protected:
    // The layer goes on the stage before init, because init hangs the frame into it and the close
    // area is built on the stage. The panel stays without a parent until show.
    PopUpTest() {
        layer = std::make_shared<Sprite>();
        stage().addChild(layer);
        popUp = std::make_shared<ComponentPopUpController>();
        popUp->init(layer, [this]() { ++closedCallbacks; });
        panel = std::make_shared<test::RecordingPanel>(PANEL_W, PANEL_H);
    }

    std::shared_ptr<ComponentPopUp> frame() { return popUp->view(); }

    std::shared_ptr<Sprite> layer;
    std::shared_ptr<ComponentPopUpController> popUp;
    std::shared_ptr<test::RecordingPanel> panel;
    int closedCallbacks = 0;
};

TEST(PopUpCommandArgsTest, DefaultsAndWholePixels) {
    PopUpCommandArgs a;
    EXPECT_EQ(a.commandType, -1);
    EXPECT_EQ(a.commandValue, "");
    EXPECT_EQ(a.popUpType(), 0);
    EXPECT_EQ(a.align(), "center");
    EXPECT_EQ(a.effectType(), 1);
    EXPECT_EQ(a.offsetY(), 0);
    // Fractions are cut towards zero: 12.9 gives 12 and -7.8 gives -7, where rounding down would
    // give -8.
    a.setOriginPosX(12.9);
    a.setOriginPosY(-7.8);
    a.setOffsetY(3.99);
    EXPECT_EQ(a.originPosX(), 12);
    EXPECT_EQ(a.originPosY(), -7);
    EXPECT_EQ(a.offsetY(), 3);
    std::shared_ptr<CommandArgs> base = std::make_shared<PopUpCommandArgs>(4, "v");
    EXPECT_TRUE(std::dynamic_pointer_cast<PopUpCommandArgs>(base));
    EXPECT_EQ(base->commandValue, "v");
}

TEST_F(PopUpTest, InitParksAnInvisibleFrameBelowTheContainer) {
    ASSERT_TRUE(frame());
    EXPECT_EQ(frame()->parent(), layer.get());
    EXPECT_EQ(frame()->alpha(), 0);
    EXPECT_EQ(frame()->y(), 1024);
    EXPECT_EQ(frame()->topBarHeight(), 35);
    EXPECT_FALSE(popUp->isOpen());
    // Built on the stage: the close area at its starting place, the icon inside it.
    ASSERT_TRUE(frame()->btnCloseSpr());
    EXPECT_EQ(frame()->btnCloseSpr()->y(), 3);
    EXPECT_EQ(frame()->btnClose()->x(), 32);
    EXPECT_EQ(frame()->btnClose()->y(), 21);
    EXPECT_EQ(frame()->btnClose()->width(), 20);
}

TEST_F(PopUpTest, FadeCentresTheFrameAroundThePanelAndCutsTheMasks) {
    auto mask = std::make_shared<test::RecordingMask>();
    StageReference::addMask(mask);
    test::TraceCapture traces;
    popUp->show(panel, request(1));
    EXPECT_TRUE(traces.contains("Show popup"));
    EXPECT_TRUE(popUp->isOpen());

    // The panel sits inside a border of 5 on every side, so the background is 668 + 2 * 5 = 678
    // wide and 502.2556 + 2 * 5 = 512.2556 high.
    EXPECT_EQ(frame()->topBarHeight(), 5);
    EXPECT_EQ(panel->x(), 5);
    EXPECT_EQ(panel->y(), 5);
    EXPECT_EQ(frame()->imgBack()->color(), 0x123456u);
    EXPECT_NEAR(frame()->imgBack()->width(), 678, 1e-9);
    EXPECT_NEAR(frame()->imgBack()->height(), 512.2556, 1e-9);
    EXPECT_EQ(frame()->btnCloseSpr()->x(), 635);
    EXPECT_EQ(frame()->btnCloseSpr()->y(), -29.5);
    // The transparent layer is 100 higher than the background: 512.2556 + 100.
    EXPECT_NEAR(frame()->transLayer()->height(), 612.2556, 1e-9);
    // As the last child the close area is drawn over the panel.
    EXPECT_EQ(frame()->getChildIndex(frame()->btnCloseSpr().get()), frame()->numChildren() - 1);
    ASSERT_TRUE(frame()->filter());
    auto* shadow = frame()->filter()->asDropShadow();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->distance(), 10);
    // The close area stretches the frame beyond its background: to 699 on the right, and to -29.5
    // at the top, which makes the height 612.2556 + 29.5 = 641.7556.
    EXPECT_NEAR(frame()->width(), 699, 1e-9);
    EXPECT_NEAR(frame()->height(), 641.7556, 1e-9);

    // Placed at once; only the alpha moves.
    EXPECT_EQ(frame()->x(), 50);
    // Centring discounts the 699 - 668 = 31 by which the frame is wider than the panel for x, (768
    // - 699 + 31) / 2 = 50, but takes the full height for y, (1024 - 641.7556) / 2 = 191.1222.
    EXPECT_NEAR(frame()->y(), 191.1222, 1e-9);
    EXPECT_EQ(frame()->alpha(), 0);
    run(500);
    EXPECT_GT(frame()->alpha(), 0);
    EXPECT_LT(frame()->alpha(), 1);
    EXPECT_EQ(panel->calls, Strings{});
    run(600);
    EXPECT_EQ(frame()->alpha(), 1);
    EXPECT_EQ(panel->calls, Strings{"open"});
    Rectangle panelOnStage = panel->getBounds(&stage());
    EXPECT_EQ(panelOnStage.x, 55);
    EXPECT_NEAR(panelOnStage.y, 196.1222, 1e-9);

    // Three holes leave out the frame's extent: left of it from 0 to 50, right of it from 50 + 699
    // = 749 to 768, and below it 1024 - 641.7556 = 382.2444 high. They are cut as if the frame
    // stood at y 0; the separate position update carries its vertical place.
    EXPECT_EQ(mask->holeCalls(),
              (Strings{"add 0,0,50,641.7556", "add 749,0,19,641.7556", "add 0,641.7556,768,382.2444"}));
    EXPECT_EQ(mask->lastPosition(), "pos 50,81.1222");
    EXPECT_TRUE(popUp->isRectsSetup());
}

TEST_F(PopUpTest, PlacementByAlignmentOriginAndEffect) {
    // W 699, H 641.7556, offsetX -31 for the panel; positions where the opening ends.
    struct Case {
        const char* name;
        PopUpCommandArgs args;
        double x, y;
        // The frame's place right after show, before the effect moved it.
        double x0, y0;
    };
    const double h = 641.7556;
    const double mid = (1024 - h) / 2;
    // Right alignment gives x = 768 - 699 + 31 = 100. From an origin, y is 900 - 641.7556 - 5 +
    // 120 = 373.2444 and x is the origin's own 40. Effect 3 starts at 1024 and ends at mid,
    // 191.1222, with or without an origin.
    const Case cases[] = {
        {"fade centred", request(1), 50, mid, 50, mid},
        {"fade right", request(1, 0, "right"), 100, mid, 100, mid},
        {"fade left", request(1, 0, "left"), 0, mid, 0, mid},
        {"capital Center is not centre", request(1, 0, "Center"), 0, mid, 0, mid},
        {"slide to the corner", request(2), 0, 0, 50, 1024},
        {"slide up", request(3, 0, "right"), 100, mid, 100, 1024},
        {"fade at an origin", request(1, 1, "center", 40, 900), 40, 900 - h - 5 + 120, 40, 900 - h - 5 + 120},
        {"slide from an origin", request(2, 1, "center", 40, 900), 0, 900 - h - 5 + 120, 40,
         900 - h - 5 + 120},
        {"slide up ignores the origin's y", request(3, 1, "center", 40, 900), 40, mid, 40, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->show(panel, c.args);
        EXPECT_NEAR(frame()->x(), c.x0, 1e-6);
        EXPECT_NEAR(frame()->y(), c.y0, 1e-6);
        run(1100);
        EXPECT_NEAR(frame()->x(), c.x, 1e-6);
        EXPECT_NEAR(frame()->y(), c.y, 1e-6);
        EXPECT_EQ(frame()->alpha(), 1);
        popUp->close();
        run(1100);
        // The next case shows the same panel again. A close still running would spill into it, so
        // the table stops here instead.
        ASSERT_FALSE(frame()->panel());
    }
}

TEST_F(PopUpTest, ClosingRunsTheEffectBackAndGivesTheMasksTheirAreaBack) {
    struct Case {
        int effect;
        // Length of the closing effect. The checks look 50 ms before and 50 ms after its end: at
        // 50 and 150 for effect 1, at 950 and 1050 for the others.
        double closeMs;
    };
    for (const Case c : {Case{1, 100}, Case{2, 1000}, Case{3, 1000}}) {
        SCOPED_TRACE(c.effect);
        auto mask = std::make_shared<test::RecordingMask>();
        StageReference::addMask(mask);
        panel->calls.clear();
        closedCallbacks = 0;
        popUp->show(panel, request(c.effect));
        run(1100);
        double openX = frame()->x();
        mask->calls.clear();

        popUp->close();
        EXPECT_FALSE(popUp->isOpen());
        EXPECT_EQ(panel->calls, (Strings{"open", "closing"}));
        run(c.closeMs - 50);
        EXPECT_GT(frame()->alpha(), 0);
        EXPECT_TRUE(frame()->panel());
        EXPECT_EQ(closedCallbacks, 0);
        // The masks follow the frame while it closes.
        EXPECT_FALSE(mask->calls.empty());
        run(100);
        EXPECT_EQ(frame()->alpha(), 0);
        EXPECT_EQ(frame()->y(), 1024);
        // Effect 2 opened to x 0 and slides back to the centred 50 it started from; the other
        // effects close at the x they opened with.
        EXPECT_EQ(frame()->x(), c.effect == 2 ? 50 : openX);
        EXPECT_FALSE(frame()->panel());
        EXPECT_EQ(panel->parent(), nullptr);
        EXPECT_EQ(panel->calls, (Strings{"open", "closing", "closed"}));
        EXPECT_EQ(closedCallbacks, 1);
        EXPECT_EQ(mask->holeCalls(), Strings{"remove all"});
        EXPECT_FALSE(popUp->isRectsSetup());
        // Parked and closed: the frame's moves no longer reach the masks.
        size_t before = mask->calls.size();
        frame()->setY(10);
        EXPECT_EQ(mask->calls.size(), before);
        frame()->setY(1024);
        // Dropping the mask takes it out of the registry for the next case.
    }
}

TEST_F(PopUpTest, ClosingDuringTheOpeningNeverReportsTheOpening) {
    popUp->show(panel, request(3));
    // 300 ms falls inside the opening, so the panel has not been told "open" yet, and turning the
    // slide round must not tell it later.
    run(300);
    popUp->close();
    run(1100);
    EXPECT_EQ(panel->calls, (Strings{"closing", "closed"}));
    EXPECT_EQ(closedCallbacks, 1);
    EXPECT_EQ(frame()->y(), 1024);
}

TEST_F(PopUpTest, RepeatedClosesAndClosesWhileClosedChangeNothing) {
    popUp->close();
    EXPECT_EQ(closedCallbacks, 0);
    popUp->show(panel, request(1));
    run(1100);
    popUp->close();
    popUp->close();
    run(50);
    popUp->close();
    run(200);
    popUp->close();
    run(200);
    EXPECT_EQ(panel->calls, (Strings{"open", "closing", "closed"}));
    EXPECT_EQ(closedCallbacks, 1);
}

TEST_F(PopUpTest, ShowingWhileAnotherClosesCompletesThatCloseWithoutItsCallback) {
    auto mask = std::make_shared<test::RecordingMask>();
    StageReference::addMask(mask);
    popUp->show(panel, request(3));
    run(1100);
    popUp->close();
    run(300);
    mask->calls.clear();

    auto second = std::make_shared<test::RecordingPanel>(400, 300, 0xFFFFFF);
    // The first close has run 300 of its 1000 ms. Showing finishes it on the spot: the old panel
    // is told "closed" and detached before the new one moves in. The pop-up stays in use, so the
    // close callback is left out.
    popUp->show(second, request(1));
    EXPECT_EQ(panel->calls, (Strings{"open", "closing", "closed"}));
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(second->parent(), frame().get());
    EXPECT_EQ(closedCallbacks, 0);
    EXPECT_TRUE(popUp->isOpen());
    // The old holes went before the new ones came with the first frame of the opening.
    run(20);
    // One removal and three additions make the four entries. The removal has to come first, since
    // it clears every hole, the new panel's included.
    Strings holes = mask->holeCalls();
    ASSERT_GE(holes.size(), 4u);
    EXPECT_EQ(holes[0], "remove all");
    EXPECT_EQ(holes[1].rfind("add ", 0), 0u);

    // The old closing run ending later completes nothing of the new panel.
    run(1080);
    EXPECT_EQ(second->calls, Strings{"open"});
    EXPECT_TRUE(frame()->panel());
    EXPECT_EQ(frame()->imgBack()->color(), 0xFFFFFFu);
    popUp->close();
    run(200);
    EXPECT_EQ(second->calls, (Strings{"open", "closing", "closed"}));
    EXPECT_EQ(closedCallbacks, 1);
}

TEST_F(PopUpTest, MasksRegisteredLateAreCutAtTheNextMoveAndNoMaskMeansNoCalls) {
    popUp->show(panel, request(3));
    run(200);
    EXPECT_FALSE(popUp->isRectsSetup());
    auto mask = std::make_shared<test::RecordingMask>();
    StageReference::addMask(mask);
    run(100);
    EXPECT_TRUE(popUp->isRectsSetup());
    // The holes keep the size the frame had when they were cut: its x and extent do not move.
    EXPECT_EQ(mask->holeCalls().size(), 3u);
    // The rest of the slide changes y alone, which reaches the mask as position updates, and
    // holeCalls filters those out.
    run(1000);
    EXPECT_EQ(mask->holeCalls().size(), 3u);
}

TEST_F(PopUpTest, TheCloseAreaClosesOnTouchDownAndTheTouchGoesNoFurther) {
    int lightboxTouches = 0;
    auto lightbox = std::make_shared<Quad>(768, 1024);
    stage().addChildAt(lightbox, 0);
    lightbox->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++lightboxTouches; });
    int layerTouches = 0;
    // The layer is the frame's parent, so a count of 0 shows that the touch did not travel up to
    // it.
    layer->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++layerTouches; });

    popUp->show(panel, request(1));
    run(1100);
    Rectangle area = frame()->btnCloseSpr()->getBounds(&stage());
    touch.down(area.x + area.width / 2, area.y + area.height / 2);
    EXPECT_FALSE(popUp->isOpen());
    EXPECT_EQ(layerTouches, 0);
    touch.up(area.x + area.width / 2, area.y + area.height / 2);
    run(200);
    EXPECT_EQ(panel->calls, (Strings{"open", "closing", "closed"}));
    EXPECT_EQ(closedCallbacks, 1);

    // A touch on the transparent layer just below the frame stays with the frame.
    popUp->show(panel, request(1));
    run(1100);
    Rectangle back = frame()->imgBack()->getBounds(&stage());
    // The transparent layer reaches 100 below the background, so 50 lands half-way into it.
    touch.tap(back.x + 10, back.y + back.height + 50);
    EXPECT_EQ(lightboxTouches, 0);
    EXPECT_TRUE(popUp->isOpen());
}

TEST_F(PopUpTest, APanelMayCloseThroughItsCallbackAndAPlainSpriteCanBeShown) {
    popUp->show(panel, request(1));
    run(1100);
    ASSERT_TRUE(panel->closeCallback);
    panel->closeCallback();
    EXPECT_FALSE(popUp->isOpen());
    run(200);
    EXPECT_EQ(closedCallbacks, 1);

    // No contract: nothing to tell, and the frame keeps its last colour.
    auto plain = std::make_shared<Sprite>();
    plain->addChild(std::make_shared<Quad>(200, 100));
    popUp->show(plain, request(1));
    EXPECT_EQ(frame()->imgBack()->color(), 0x123456u);
    EXPECT_EQ(frame()->imgBack()->width(), 210);
    run(1100);
    popUp->close();
    run(200);
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(closedCallbacks, 2);
}

TEST_F(PopUpTest, ACloseCallbackOutlivingThePopUpDoesNothing) {
    popUp->show(panel, request(1));
    std::function<void()> cb = panel->closeCallback;
    std::shared_ptr<ComponentPopUp> view = popUp->view();
    // Releases the controller in the middle of the fade, while the test keeps the view and a copy
    // of the panel's callback. The end of the fade must then report nothing.
    popUp.reset();
    EXPECT_FALSE(view->controller());
    run(1100);
    cb();
    view->setY(5);
    EXPECT_EQ(panel->calls, Strings{});
    EXPECT_EQ(panel->parent(), view.get());
}

TEST_F(PopUpTest, TheRequestsOffsetYLengthensTheSideHoles) {
    auto mask = std::make_shared<test::RecordingMask>();
    StageReference::addMask(mask);
    PopUpCommandArgs args = request(1, 0, "left");
    args.setOffsetY(20);
    popUp->show(panel, args);
    run(50);
    EXPECT_EQ(popUp->offsetY(), 20);
    // The side holes grow to 641.7556 + 20 = 661.7556 and the bottom hole starts there, keeping
    // its height of 382.2444. With the frame at x 0 the left hole has no width but is added all
    // the same; the right one takes 768 - 699 = 69.
    EXPECT_EQ(mask->holeCalls(),
              (Strings{"add 0,0,0,661.7556", "add 699,0,69,661.7556", "add 0,661.7556,768,382.2444"}));
}

TEST_F(PopUpTest, AnUnknownEffectCodeFadesInPlace) {
    // Code 7 has no effect of its own: the frame takes the centred place at once, and the opening
    // still ends with "open".
    popUp->show(panel, request(7));
    EXPECT_EQ(frame()->x(), 50);
    EXPECT_NEAR(frame()->y(), (1024 - 641.7556) / 2, 1e-6);
    run(1100);
    EXPECT_EQ(frame()->alpha(), 1);
    EXPECT_EQ(panel->calls, Strings{"open"});
}

}  // namespace
}  // namespace tarsel
