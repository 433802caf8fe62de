// The content list and the Archive sub-list as the simulator shows them, drawn by the software renderer
// after signing in with the sample account; the pictures go to the build's screenshots folder for people to
// look at. The checks read a few pixels where the layout puts things, so a list drawn in the wrong place, a
// cover left grey or a header of the wrong colour fails here.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppTestKit.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ProgramListItemRenderer.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/display/Image.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollContainer.h"

namespace tarsel {
namespace {

using test::ServiceFixture;
using test::TestApp;

int red(uint32_t c) {
    return int(c >> 16 & 0xFF);
}
int green(uint32_t c) {
    return int(c >> 8 & 0xFF);
}
int blue(uint32_t c) {
    return int(c & 0xFF);
}

// Close to a colour, allowing for JPEG and filtering.
bool near(uint32_t c, uint32_t want, int tolerance = 24) {
    return std::abs(red(c) - red(want)) <= tolerance && std::abs(green(c) - green(want)) <= tolerance &&
           std::abs(blue(c) - blue(want)) <= tolerance;
}

// How many pixels of a rectangle, sampled on a grid, satisfy `test`.
template <typename Test>
int countIn(TestApp& app, const Rectangle& r, Test test, int step = 8) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); y += step)
        for (int x = int(r.x); x < int(r.x + r.width); x += step)
            if (test(app.backend().pixel(x, y))) ++n;
    return n;
}

int samplesIn(const Rectangle& r, int step = 8) {
    return int(std::ceil(r.width / step)) * int(std::ceil(r.height / step));
}

Rectangle onStage(DisplayObject& object) {
    return object.getBounds(StageReference::getGpuStage().get());
}

void signIn(TestApp& app) {
    auto screen = app.root()->loginController()->loginScreen();
    screen->onEmailFocusIn();
    screen->emailInput()->setText(ServiceFixture::SAMPLE_EMAIL);
    screen->onPasswordFocusIn();
    screen->passwordInput()->setText(ServiceFixture::SAMPLE_PASSWORD);
    screen->mainButton()->dispatchEventWith(Event::TRIGGERED);
    app.settle();
}

// Every tile has left its grey placeholder for a picture (its cover or the fallback).
bool coversShown(List& tiles) {
    tiles.validate();
    if (tiles.numItemRenderers() == 0) return false;
    for (int i = 0; i < tiles.numItemRenderers(); ++i) {
        auto* tile = dynamic_cast<ThumbnailListItemRenderer*>(tiles.itemRendererControlAt(i));
        if (!tile || !tile->imgThumb() || tile->imgThumb()->color() != 0xFFFFFF) return false;
    }
    return true;
}

TEST(ListScreenshotTest, TheContentListAndTheArchiveSubListLookRight) {
    TestApp app;
    app.launch(HeadlessDrawing::SOFTWARE);
    ASSERT_NE(app.root(), nullptr);
    auto& hub = *app.root()->controller;
    signIn(app);
    ASSERT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");

    auto rootScreen = std::static_pointer_cast<PageListScreen>(app.root()->listController()->getView());
    ASSERT_TRUE(rootScreen->isListBuilt());
    auto& tiles = *rootScreen->list();
    for (int i = 0; i < 10 && !coversShown(tiles); ++i)
        app.settle(500);
    ASSERT_TRUE(coversShown(tiles));

    const double s = StageReference::appScale;
    const int cw = StageReference::containerWidth();
    const int ch = StageReference::containerHeight();
    const int topHeight = int(538 * s);

    // The processing notice comes up over the list once; a picture with it, then without.
    if (auto notice = AlertDialog::current()) {
        EXPECT_TRUE(app.screenshot("content-list-processing.png"));
        notice->answer(0);
        app.settle();
    }
    EXPECT_TRUE(app.screenshot("content-list.png"));

    // The start-up top image fills the stage's width from the top; the company's blue cover picture, not
    // the white stage.
    const Rectangle top{0, 0, double(cw), double(topHeight)};
    EXPECT_GT(countIn(app, top, [](uint32_t c) { return c != 0xFFFFFF; }), samplesIn(top) * 9 / 10);
    EXPECT_GT(countIn(app, top, [](uint32_t c) { return blue(c) > red(c) + 40; }), samplesIn(top) / 2);

    // The first tile: the Spring Issue's blue cover inside a grey frame, on the white list right below
    // the top image, at the layout's paddings.
    auto* first = dynamic_cast<ThumbnailListItemRenderer*>(tiles.itemRendererControlAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->textureName(), "cover_mag1");
    const Rectangle cover = onStage(*first->imgThumb());
    EXPECT_NEAR(cover.x, 80 * s, 1);
    EXPECT_NEAR(cover.y, topHeight + 70 * s, 1);
    EXPECT_EQ(cover.width, 340);
    EXPECT_EQ(cover.height, 456);
    const Rectangle inner{cover.x + 20, cover.y + 20, cover.width - 40, std::min(200.0, cover.height - 40)};
    EXPECT_GT(countIn(app, inner, [](uint32_t c) { return near(c, 0x3366CC, 60); }), samplesIn(inner) / 2);
    EXPECT_TRUE(near(app.backend().pixel(int(cover.x) - 1, int(cover.y) + 100), 0x888888, 8));
    EXPECT_EQ(app.backend().pixel(int(cover.x) - 20, int(cover.y) + 100), 0xFFFFFFu);
    EXPECT_EQ(app.backend().pixel(cw - 20, topHeight + 20), 0xFFFFFFu);
    // The list ends at the bottom of the stage, the tile is cut there.
    EXPECT_GT(cover.y + cover.height, ch);

    // Tiles are one below the other on a portrait tablet: two do not fit across with the layout's gap.
    ASSERT_EQ(tiles.numItemRenderers(), 4);
    auto* second = dynamic_cast<ThumbnailListItemRenderer*>(tiles.itemRendererControlAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->textureName(), "cover_sub1");
    EXPECT_NEAR(onStage(*second->imgThumb()).x, cover.x, 1);
    EXPECT_GE(onStage(*second->imgThumb()).y, cover.y + cover.height);
    // Entries without a thumbnail show the fallback picture.
    auto* page = dynamic_cast<ThumbnailListItemRenderer*>(tiles.itemRendererControlAt(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textureName(), ThumbnailListItemRenderer::MISSING_THUMBNAIL);

    // Into the Archive: its master page colours the header, its top image and rows follow.
    auto* archive = dynamic_cast<ListItemRendererBase*>(tiles.itemRendererControlAt(1));
    archive->setIsSelected(true);
    app.settle();
    ASSERT_EQ(hub.navigator()->activeScreenID(), "Sub1");
    auto sub = std::dynamic_pointer_cast<PageListScreen>(hub.navigator()->activeScreen());
    ASSERT_TRUE(sub && sub->isListBuilt());
    for (int i = 0; i < 6 && !(sub->topImage() && sub->backgroundImage()); ++i)
        app.settle(500);
    ASSERT_TRUE(sub->topImage());
    const bool processing = AlertDialog::current() != nullptr;
    if (processing) {
        EXPECT_TRUE(app.screenshot("sub-list-processing.png"));
        AlertDialog::current()->answer(0);
        app.settle();
    }
    EXPECT_TRUE(app.screenshot("sub-list.png"));

    // The header: 100 high across the stage in the Archive's red, back button left, log-off right.
    ASSERT_TRUE(sub->header());
    const Rectangle header = onStage(*sub->header());
    EXPECT_EQ(header.y, 0);
    EXPECT_EQ(header.width, cw);
    EXPECT_EQ(header.height, 100);
    EXPECT_TRUE(near(app.backend().pixel(cw / 2, 50), 0xAA3322, 4));
    EXPECT_TRUE(near(app.backend().pixel(cw / 2, 5), 0xAA3322, 4));
    ASSERT_TRUE(sub->backButton() && sub->logOffButton());
    const Rectangle back = onStage(*sub->backButton());
    const Rectangle logOff = onStage(*sub->logOffButton());
    EXPECT_LT(back.x + back.width, cw / 2);
    EXPECT_GT(logOff.x, cw / 2);
    EXPECT_GE(back.y, 0);
    EXPECT_LE(back.y + back.height, 100);
    EXPECT_EQ(back.width, 64);
    EXPECT_EQ(logOff.width, 56);
    // The buttons are drawn: not only the header's red where they stand.
    EXPECT_LT(countIn(
                  app, back, [](uint32_t c) { return near(c, 0xAA3322, 4); }, 4),
              samplesIn(back, 4));

    // The sub-list's top image (the red "Archive" picture) at whole(100 s), below the header.
    const int subTop = int(100 * s);
    EXPECT_EQ(sub->topImage()->y(), subTop);
    const Rectangle topPicture{0, 110, double(cw), 150};
    EXPECT_GT(countIn(app, topPicture, [](uint32_t c) { return red(c) > blue(c) + 40; }),
              samplesIn(topPicture) / 2);
    // The sample's picture is as high as the room the list leaves it: no white band above the rows.
    const Rectangle topBottom{0, double(subTop + topHeight) - 30, double(cw), 25};
    EXPECT_EQ(countIn(app, topBottom, [](uint32_t c) { return c == 0xFFFFFF; }), 0);

    // Rows from whole(100 s) + whole(538 s): white, as high as the master page's row record says, with
    // the title at its indent in dark text and the grey separator near the row's bottom.
    const int listTop = subTop + topHeight;
    EXPECT_EQ(sub->listTop(), listTop);
    auto& rows = *sub->list();
    rows.validate();
    ASSERT_EQ(rows.numItemRenderers(), 2);
    auto* row = dynamic_cast<ProgramListItemRenderer*>(rows.itemRendererControlAt(0));
    ASSERT_NE(row, nullptr);
    const int rowHeight = row->ITEMRENDERER_HEIGHT;
    EXPECT_EQ(rowHeight, int(140 * std::min(s, StageReference::appScaleV())));
    const Rectangle rowBox = onStage(*row);
    EXPECT_NEAR(rowBox.y, listTop, 1);
    const Rectangle title{48, double(listTop) + 5, 300, 30};
    EXPECT_GT(countIn(
                  app, title, [](uint32_t c) { return red(c) < 128 && green(c) < 128; }, 2),
              5);
    EXPECT_TRUE(near(app.backend().pixel(cw / 2, listTop + rowHeight - int(4 * s) + 1), 0x888888, 8));
    EXPECT_EQ(app.backend().pixel(cw / 2, listTop + rowHeight / 2), 0xFFFFFFu);
    // The start of the program row's time range, at its offset across the row (left of the arrow).
    const Rectangle time{48 + 0.835 * cw, listTop + 10 + 0.4 * rowHeight, 36, 20};
    EXPECT_GT(countIn(
                  app, time, [](uint32_t c) { return red(c) < 128; }, 1),
              5);
    // The Archive's background picture becomes the scroll area's skin; the list's own white background
    // lies over it.
    ASSERT_TRUE(sub->backgroundImage());
    EXPECT_EQ(sub->container()->backgroundSkin(), sub->backgroundImage());
}

}  // namespace
}  // namespace tarsel
