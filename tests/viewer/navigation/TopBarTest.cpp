/*
 * Drives the viewer's top bar on a headless stage and checks its layout, its slide, its hit areas
 * and what its buttons send. The icons are children of the bar, but taps land on separate sprites
 * on the native stage, so many checks compare the two positions. A test builds a bar with makeBar,
 * toggles it, moves virtual time forward and taps at stage coordinates. The container records
 * reported edges and commands, while an EventRecorder collects events. The slide lasts one second,
 * so an advance of 1100 passes its end and a shorter one can stop inside it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/command/CommandType.h"
#include "base/ui/screens/PageEvent.h"
#include "platform/display/Image.h"
#include "shell/corecom/CoreEvent.h"
#include "support/EventRecorder.h"
#include "viewer/ViewerScene.h"
#include "viewer/navigation/TopBar.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// The texture name and the 999 sizes are decoys: the layout tests expect the bar's own textures
// and 64-pixel icons, so a bar that took these values from the arguments would fail.
CommandButtonArgs button(const std::string& name, int32_t type = -1, const std::string& value = "") {
    CommandButtonArgs b(type, value);
    b.name = name;
    b.textureName = "ignored";
    b.width = 999;
    b.height = 999;
    return b;
}

// One group of three entries, in the order the bar must show them. The newsletter entry keeps type
// -1 and an empty value, since its button sends an event and not a command.
ButtonsCreateArgs allThree() {
    return {{button("marketingwebsite", 3, "https://example.test/site"),
             button("marketingfacebook", 3, "https://social.example.test/page"),
             button("marketingnewsletter")}};
}

class TopBarTest : public test::ViewerScene {
  protected:
    // Registers the icons the bar looks up, so that a layout test compares real textures and not
    // the fallback.
    TopBarTest() {
        for (const char* name : {TopBar::TEXTURE_BACK, TopBar::TEXTURE_WEBSITE, TopBar::TEXTURE_FACEBOOK,
                                 TopBar::TEXTURE_NEWSLETTER, TopBar::TEXTURE_MAIN_MENU})
            registerTexture(name);
    }

    // As the overlay layer places it: added, then moved above the screen.
    std::shared_ptr<TopBar> makeBar(const ButtonsCreateArgs& args = allThree(), bool app = false) {
        // isApp is set before setupButtons, so the form of the bar is known when its buttons are
        // made. The bar is returned closed: above the screen and transparent.
        auto bar = std::make_shared<TopBar>(container);
        bar->isApp = app;
        stage().addChild(bar);
        bar->setY(-bar->topBarHeight());
        bar->setupButtons(args);
        return bar;
    }
    void open(TopBar& bar) {
        bar.toggle();
        vl.advance(1100);
    }
    // Needs at least one recorded edge, because back() on an empty vector is undefined. A bar from
    // makeBar has already reported one.
    double lastEdge() const { return container->topBarEdges.back().second; }
};

TEST_F(TopBarTest, TabletLayoutPutsTheMarketingButtonsAtTheRightEndInListOrder) {
    auto bar = makeBar();
    EXPECT_EQ(bar->topBarHeight(), 100);
    EXPECT_EQ(bar->background()->width(), 768);
    EXPECT_EQ(bar->background()->height(), 100);
    EXPECT_EQ(bar->background()->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(bar->background()->alpha(), 0.4);
    EXPECT_EQ(bar->getChildAt(0), bar->background());

    struct Expect {
        const char* texture;
        double x;
        std::shared_ptr<NativeSprite> area;
    };
    // The right-hand icons are 64 wide with 20 after each: 768 - 3 x 64 - 3 x 20 = 516, then 84
    // further per slot gives 600 and 684. The back icon's 18 is the margin that centres 64 in a
    // height of 100.
    const Expect expected[] = {{TopBar::TEXTURE_BACK, 18, bar->btnBack()},
                               {TopBar::TEXTURE_WEBSITE, 516, bar->btnWebsite()},
                               {TopBar::TEXTURE_FACEBOOK, 600, bar->btnFacebook()},
                               {TopBar::TEXTURE_NEWSLETTER, 684, bar->btnNewsletter()}};
    // An assertion and not an expectation, because the loop indexes four icons.
    ASSERT_EQ(bar->icons().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const auto& icon = bar->icons()[i];
        const auto& e = expected[i];
        EXPECT_EQ(icon->texture(), TextureManager::getTexture(e.texture)) << e.texture;
        EXPECT_EQ(icon->x(), e.x) << e.texture;
        EXPECT_EQ(icon->y(), 18) << e.texture;
        EXPECT_EQ(icon->width(), 64) << e.texture;
        // Child 0 is the background, so icon i is child i + 1 and is drawn above it.
        EXPECT_EQ(bar->getChildAt(int(i) + 1), icon);
        // The hit area: a hidden, transparent sprite of the icon's size on the native stage, with the bar.
        ASSERT_TRUE(e.area) << e.texture;
        EXPECT_EQ(e.area->parent(), &native());
        EXPECT_FALSE(e.area->visible());
        EXPECT_EQ(e.area->x(), e.x);
        // The area is no child of the bar, so its y must include the bar's own: -100 + 18 = -82
        // while closed.
        EXPECT_EQ(e.area->y(), -100 + 18);
        EXPECT_EQ(e.area->graphics().bounds().width, 64);
        EXPECT_EQ(e.area->graphics().fills().at(0).alpha, 0);
    }
    EXPECT_EQ(bar->cmdWebsiteArgs().commandType, CommandType::COMMAND_TYPE_OPEN_WEBPAGE);
    EXPECT_EQ(bar->cmdWebsiteArgs().commandValue, "https://example.test/site");
    EXPECT_EQ(bar->cmdFacebookArgs().commandValue, "https://social.example.test/page");
    EXPECT_FALSE(bar->btnMainMenu());
}

TEST_F(TopBarTest, PhoneSizesFollowTheMobileScale) {
    // The two scales differ on purpose of the check: 100 x 0.75 = 75 and 64 x 0.75 = 48 show that
    // the mobile scale decides, where 0.5 would give 50 and 32.
    StageReference::appScale = 0.5;
    StageReference::setAppScaleMobile(0.75);
    // Set as they stand: no orientation swap.
    StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_DEFAULT);
    StageReference::setContainerWidth(384);
    StageReference::setContainerHeight(683);
    auto bar = makeBar();
    EXPECT_EQ(bar->topBarHeight(), 75);
    EXPECT_EQ(bar->background()->width(), 384);
    ASSERT_EQ(bar->icons().size(), 4u);
    EXPECT_EQ(bar->icons()[0]->width(), 48);
    // Half of what the icon leaves of the height: (75 - 48) / 2. The offset is not rounded, unlike
    // the gap between the icons.
    EXPECT_DOUBLE_EQ(bar->backOffsetY(), 13.5);
    EXPECT_EQ(bar->icons()[0]->x(), 13.5);
    // 48 wide and int(15) apart: 384 - 3 x 48 - 3 x 15, then one slot further each.
    EXPECT_EQ(bar->icons()[1]->x(), 195);
    EXPECT_EQ(bar->icons()[2]->x(), 258);
    EXPECT_EQ(bar->icons()[3]->x(), 321);
}

TEST_F(TopBarTest, EntriesWithOtherNamesKeepTheirSlotAndMakeNoButton) {
    auto bar = makeBar(
        {{button("marketingfacebook", 3, "f"), button("somethingelse"), button("marketingnewsletter")}});
    ASSERT_EQ(bar->icons().size(), 3u);
    // The unknown entry still takes the slot at 600, so the first button stays at 516 and the
    // third at 684. Without the kept slot the newsletter would move up to 600.
    EXPECT_EQ(bar->icons()[1]->x(), 516);
    EXPECT_EQ(bar->icons()[2]->x(), 684);
    EXPECT_FALSE(bar->btnWebsite());

    // With no entries at all, the back button is still made.
    auto plain = makeBar({});
    EXPECT_EQ(plain->icons().size(), 1u);
    EXPECT_TRUE(plain->btnBack());
    EXPECT_FALSE(plain->btnWebsite() || plain->btnFacebook() || plain->btnNewsletter());
}

TEST_F(TopBarTest, MissingIconTextureIsDrawnWithTheFallbackAtTheSameSize) {
    // Drops the textures the constructor registered, so the bar's lookups find none of them. This
    // has to come before makeBar, which creates the icons.
    TextureManager::purge();
    test::TraceCapture traces;
    auto bar = makeBar();
    EXPECT_EQ(bar->icons()[1]->texture(), ContentAssetsManager::fallbackTexture());
    EXPECT_EQ(bar->icons()[1]->width(), 64);
    EXPECT_EQ(bar->icons()[1]->height(), 64);
}

TEST_F(TopBarTest, SlidesInOverOneSecondReportingItsLowerEdgeAtEveryStep) {
    auto bar = makeBar();
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    ASSERT_FALSE(container->topBarEdges.empty());
    EXPECT_EQ(lastEdge(), 0);  // closed: the masks cover the whole container

    bar->toggle();
    EXPECT_TRUE(bar->isActive());
    EXPECT_TRUE(bar->btnBack()->visible());
    EXPECT_TRUE(bar->btnNewsletter()->visible());
    // Marks where the reports of this slide begin, as building the bar has already added some.
    const size_t before = container->topBarEdges.size();
    vl.advance(500);
    EXPECT_GT(bar->y(), -100);
    EXPECT_LT(bar->y(), 0);
    EXPECT_GT(bar->alpha(), 0);
    EXPECT_LT(bar->alpha(), 1);
    EXPECT_GT(container->topBarEdges.size(), before + 5);
    // Whole pixels of the moving edge, never going back up, and the hit areas along with the bar.
    for (size_t i = before + 1; i < container->topBarEdges.size(); ++i) {
        // Converting to int and back leaves only a whole number unchanged. The loop starts one
        // past the first new report, so both sides of the next comparison belong to this slide.
        EXPECT_EQ(container->topBarEdges[i].second, double(int(container->topBarEdges[i].second)));
        EXPECT_GE(container->topBarEdges[i].second, container->topBarEdges[i - 1].second);
    }
    // Checked in mid-slide, since an area that moved only at the end would leave taps missing the
    // visible icon.
    EXPECT_DOUBLE_EQ(bar->btnWebsite()->y(), bar->y() + 18);

    // 500 + 600 = 1100, just past the end of the slide.
    vl.advance(600);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_DOUBLE_EQ(bar->alpha(), 1);
    EXPECT_EQ(lastEdge(), 100);
    EXPECT_EQ(bar->btnWebsite()->y(), 18);
    EXPECT_TRUE(bar->isActive());

    // The next toggle slides it back up and fades it out; the hit areas go with it, still visible.
    bar->toggle();
    // The flag drops as soon as the closing starts, while the bar is still on screen.
    EXPECT_FALSE(bar->isActive());
    vl.advance(1100);
    EXPECT_EQ(bar->y(), -100);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);
    EXPECT_EQ(lastEdge(), 0);
    EXPECT_TRUE(bar->btnWebsite()->visible());
    EXPECT_EQ(bar->btnWebsite()->y(), -82);
}

TEST_F(TopBarTest, ATapWhileSlidingInIsIgnoredAndAForcedCloseCutsItShort) {
    auto bar = makeBar();
    bar->toggle();
    vl.advance(300);
    bar->toggle();  // an unforced close during the opening
    bar->close();
    // Neither the toggle nor the unforced close took effect, so the opening goes on and is
    // complete after 300 + 900.
    EXPECT_TRUE(bar->isActive());
    vl.advance(900);
    EXPECT_EQ(bar->y(), 0);

    // Again, this time forced in mid-animation: back to where the opening started.
    bar->close();
    vl.advance(1100);
    bar->toggle();
    vl.advance(300);
    // Makes sure the slide is still running; on a fully open bar the forced close would prove
    // nothing.
    ASSERT_LT(bar->y(), 0);
    bar->close(true);
    EXPECT_FALSE(bar->isActive());
    vl.advance(1100);
    EXPECT_EQ(bar->y(), -100);
    EXPECT_DOUBLE_EQ(bar->alpha(), 0);

    // A toggle while sliding out does nothing either: it is no longer active and not yet transparent.
    bar->toggle();
    vl.advance(1100);
    bar->toggle();
    vl.advance(200);
    // The bar must still be fading here, as a toggle at alpha 0 would open it again.
    ASSERT_GT(bar->alpha(), 0);
    bar->toggle();
    EXPECT_FALSE(bar->isActive());
    // Had the ignored toggle started an opening, the bar would now rest at 0 and not at -100.
    vl.advance(1100);
    EXPECT_EQ(bar->y(), -100);
}

TEST_F(TopBarTest, BackButtonHidesEveryHitAreaThenSendsCompleteAndBack) {
    auto bar = makeBar();
    open(*bar);
    test::EventRecorder events;
    // The newsletter event is listened for as well, so a tap that reached the wrong button would
    // show up in the list.
    events.listen(backend.stage(),
                  {Event::COMPLETE, PageEvent::SCREEN_BACK, CoreEvent::SHOW_NEWSLETTER_POPUP});
    touch.tap(50, 50);
    EXPECT_EQ(events.types(), (Strings{"complete", "PE_SCREEN_BACK"}));
    for (const auto& area : {bar->btnBack(), bar->btnWebsite(), bar->btnFacebook(), bar->btnNewsletter()})
        EXPECT_FALSE(area->visible());
    EXPECT_TRUE(container->commands.empty());
}

TEST_F(TopBarTest, MarketingButtonsRunTheirCommandOrAskForTheNewsletter) {
    auto bar = makeBar();
    open(*bar);
    test::EventRecorder events;
    events.listen(backend.stage(),
                  {Event::COMPLETE, PageEvent::SCREEN_BACK, CoreEvent::SHOW_NEWSLETTER_POPUP});

    touch.tap(516 + 32, 50);
    // Just inside the lower left corner: the area spans 600 to 664 across and 18 to 82 down, and
    // the tap is at 601, 81.
    touch.tap(600 + 1, 18 + 63);
    ASSERT_EQ(container->commands.size(), 2u);
    EXPECT_EQ(container->commands[0].commandType, CommandType::COMMAND_TYPE_OPEN_WEBPAGE);
    EXPECT_EQ(container->commands[0].commandValue, "https://example.test/site");
    EXPECT_EQ(container->commands[1].commandValue, "https://social.example.test/page");

    touch.tap(684 + 32, 50);
    // The single entry also shows that the two web page taps before it sent none of these events.
    EXPECT_EQ(events.types(), (Strings{"COREEVENT_SHOW_NEWSLETTER_POPUP"}));
    // Between two buttons nothing is hit.
    touch.tap(590, 50);
    // The gap runs from 580, where the website area ends, to 600, where the next begins.
    EXPECT_EQ(container->commands.size(), 2u);
    EXPECT_EQ(events.types().size(), 1u);
}

TEST_F(TopBarTest, WithTheBarClosedATapWhereAButtonWasReachesNothing) {
    auto bar = makeBar();
    open(*bar);
    bar->toggle();
    vl.advance(1100);
    test::EventRecorder events;
    events.listen(backend.stage(),
                  {Event::COMPLETE, PageEvent::SCREEN_BACK, CoreEvent::SHOW_NEWSLETTER_POPUP});
    // The areas are still visible after closing but lie at -82 to -18, so taps at y 50 pass below
    // them.
    touch.tap(516 + 32, 50);
    touch.tap(50, 50);
    touch.tap(684 + 32, 50);
    EXPECT_TRUE(container->commands.empty());
    EXPECT_TRUE(events.types().empty());
}

TEST_F(TopBarTest, HitAreasStayAboveTheNativeTextAndFollowTheBarsVisibility) {
    auto bar = makeBar();
    // A text field's hit area laid over the whole top later, as an article's text would be.
    auto text = std::make_shared<NativeSprite>();
    // The fill has alpha 0 and is still found by hitTarget, as the bar's own transparent areas
    // are.
    text->graphics().fillRect(0, 0, 768, 400, 0xFFFFFF, 0);
    native().addChild(text);
    // The text was added after the areas and would lie on top by child order, so the order has to
    // be restored by the time the bar is open.
    open(*bar);
    EXPECT_EQ(native().hitTarget({550, 50}), bar->btnWebsite().get());

    bar->setVisible(false);
    EXPECT_FALSE(bar->btnBack()->visible());
    EXPECT_EQ(native().hitTarget({550, 50}), text.get());
    bar->setVisible(true);
    EXPECT_TRUE(bar->btnNewsletter()->visible());
}

TEST_F(TopBarTest, EdgeReportedOnAPhoneAtOneAndAHalf) {
    StageReference::setAppScaleMobile(1.5);
    auto bar = makeBar({});
    EXPECT_EQ(bar->topBarHeight(), 150);
    EXPECT_EQ(lastEdge(), 0);
    open(*bar);
    EXPECT_EQ(lastEdge(), 150);
    // The icon is 64 x 1.5 = 96 wide, which leaves (150 - 96) / 2 = 27.
    EXPECT_EQ(bar->icons()[0]->x(), 27);
}

TEST_F(TopBarTest, AppFormShowsTheMainMenuIconInsteadOfMarketingButtons) {
    auto bar = makeBar(allThree(), true);
    // Only the back and main menu icons, although three marketing entries were passed.
    ASSERT_EQ(bar->icons().size(), 2u);
    EXPECT_FALSE(bar->btnWebsite());
    const auto& main = bar->icons()[1];
    EXPECT_EQ(main->texture(), TextureManager::getTexture(TopBar::TEXTURE_MAIN_MENU));
    EXPECT_EQ(main->width(), 32);
    // Centred like the others but half their size: (100 - 32) / 2 = 34, used as the right margin
    // too, which puts x at 702.
    EXPECT_EQ(bar->mainOffsetY(), 34);
    EXPECT_EQ(main->x(), 768 - 32 - 34);
    EXPECT_EQ(main->y(), 34);

    open(*bar);
    ASSERT_TRUE(bar->btnMainMenu());
    EXPECT_TRUE(bar->btnMainMenu()->visible());
    EXPECT_EQ(bar->btnMainMenu()->y(), 34);
    test::EventRecorder events;
    events.listen(backend.stage(), {PageEvent::SCREEN_MAINMENU, PageEvent::SCREEN_BACK});
    // The middle of the icon: 718 lies between 702 and 734.
    touch.tap(768 - 34 - 16, 50);
    EXPECT_EQ(events.types(), (Strings{"PE_SCREEN_MAINMENU"}));
    EXPECT_FALSE(bar->btnMainMenu()->visible());
    EXPECT_FALSE(bar->btnBack()->visible());
}

TEST_F(TopBarTest, CleanUpAndDestructionTakeTheHitAreasOffTheNativeStage) {
    auto bar = makeBar();
    // One area each for the back button and the three marketing buttons.
    EXPECT_EQ(native().numChildren(), 4);
    bar->cleanUp();
    EXPECT_EQ(native().numChildren(), 0);
    EXPECT_FALSE(bar->btnBack());
    EXPECT_EQ(bar->numChildren(), 0);

    auto other = makeBar();
    EXPECT_EQ(native().numChildren(), 4);
    // The stage's hold and the local pointer must both go before the destructor can run, and this
    // time no cleanUp call precedes it.
    other->removeFromParent();
    other.reset();
    EXPECT_EQ(native().numChildren(), 0);
}

}  // namespace
}  // namespace tarsel
