/*
 * Drives a page-down button on a test stage with a virtual clock and checks its alpha, its size
 * and the calls that a tap leaves in a recording viewer. The icon's texture is registered in the
 * fixture's constructor, before a case can build a button. Time passes where a case advances vl,
 * so a fade can be halted at a chosen moment, its alpha read, and the opposite fade started from
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/render/ClickImage.h"
#include "viewer/RecordingViewer.h"
#include "viewer/navigation/PageDownButton.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

class PageDownButtonTest : public test::ViewerScene {
  protected:
    PageDownButtonTest() { registerTexture("PageDown_128x128"); }

    // At scale 1 the icon is 64 pixels square, so it covers 0 to 64 across and 900 to 964 down;
    // the taps at (32, 932) hit its centre.
    std::shared_ptr<PageDownButton> makeButton() {
        auto button = std::make_shared<PageDownButton>(viewer);
        stage().addChild(button);
        button->setY(900);
        return button;
    }
    // Fully shown after a 3 s fade.
    std::shared_ptr<PageDownButton> shownButton() {
        auto button = makeButton();
        button->show();
        vl.advance(3100);
        EXPECT_DOUBLE_EQ(button->alpha(), 1);
        return button;
    }

    std::shared_ptr<test::RecordingViewer> viewer = std::make_shared<test::RecordingViewer>();
};

TEST_F(PageDownButtonTest, SetUpGivesATransparentIconOfTheMobileScaleThatStaysTransparent) {
    // Has to come before makeButton, as the icon is sized at set-up: 64 x 1.5 = 96.
    StageReference::setAppScaleMobile(1.5);
    auto button = makeButton();
    ASSERT_TRUE(button->button());
    EXPECT_EQ(button->button()->texture(), TextureManager::getTexture("PageDown_128x128"));
    EXPECT_EQ(button->button()->width(), 96);
    EXPECT_EQ(button->button()->height(), 96);
    EXPECT_EQ(button->height(), 96);
    // No fade-in of its own.
    vl.advance(5000);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
}

TEST_F(PageDownButtonTest, ShowAndHideFadeOverThreeSeconds) {
    auto button = makeButton();
    button->show();
    vl.advance(1500);
    EXPECT_GT(button->alpha(), 0);
    EXPECT_LT(button->alpha(), 1);
    vl.advance(1600);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);

    button->hide();
    vl.advance(1500);
    EXPECT_GT(button->alpha(), 0);
    EXPECT_LT(button->alpha(), 1);
    vl.advance(1600);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
}

TEST_F(PageDownButtonTest, ShowDuringAFadeOutGoesOnFromTheAlphaReachedAndEndsFullyShown) {
    auto button = shownButton();
    button->hide();
    vl.advance(1000);
    const double reached = button->alpha();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    button->show();
    // About one frame: a fade that began again at zero would show here as an alpha below the one
    // reached.
    vl.advance(17);
    EXPECT_GE(button->alpha(), reached);
    EXPECT_LT(button->alpha(), 1);
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
}

TEST_F(PageDownButtonTest, HidingAHiddenButtonDoesNotFlashItUp) {
    auto button = shownButton();
    button->hide();
    vl.advance(3100);
    ASSERT_DOUBLE_EQ(button->alpha(), 0);
    // Every scroll that ends on the last page hides it again.
    button->hide();
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
    // Ten looks 350 ms apart span 3.5 s, longer than the 3 s fade, so a fade-out started anew from
    // full alpha would be caught.
    for (int i = 0; i < 10; ++i) {
        vl.advance(350);
        EXPECT_DOUBLE_EQ(button->alpha(), 0);
    }
}

TEST_F(PageDownButtonTest, HideDuringAFadeInGoesDownFromTheAlphaReached) {
    auto button = makeButton();
    button->show();
    vl.advance(1000);
    const double reached = button->alpha();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    button->hide();
    // Read before the clock moves: the call itself must not make alpha jump.
    EXPECT_DOUBLE_EQ(button->alpha(), reached);
    vl.advance(17);
    EXPECT_LE(button->alpha(), reached);
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
}

TEST_F(PageDownButtonTest, HideFastTakesOneSecond) {
    auto button = shownButton();
    button->hideFast();
    vl.advance(1100);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
}

TEST_F(PageDownButtonTest, ATapPagesDownEvenWhileTheButtonIsTransparent) {
    auto button = makeButton();
    ASSERT_DOUBLE_EQ(button->alpha(), 0);
    touch.tap(32, 932);
    EXPECT_EQ(viewer->calls, (Strings{"pageDown"}));
    button->show();
    vl.advance(3100);
    touch.tap(32, 932);
    EXPECT_EQ(viewer->calls, (Strings{"pageDown", "pageDown"}));
}

TEST_F(PageDownButtonTest, DisposeDropsTheHandlerAndStopsTheFade) {
    auto button = makeButton();
    button->show();
    vl.advance(500);
    const double reached = button->alpha();
    button->dispose();
    // Long enough for the rest of the fade, so an unchanged alpha shows that it was stopped.
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(button->alpha(), reached);
    EXPECT_EQ(button->numChildren(), 0);
    // A gone container is no fault either.
    viewer.reset();
    // The button now gets a null viewer; the case passes if the tap returns without a crash.
    auto orphan = makeButton();
    touch.tap(32, 932);
}

}  // namespace
}  // namespace tarsel
