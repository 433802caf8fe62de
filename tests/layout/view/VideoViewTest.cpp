/*
 * Drives the video views and their player panel with a local image server, taps on the stage and a
 * pop-up. A view starts as a plain coloured box, and settle() lets its thumbnail arrive and
 * replace the box's texture. A tap hands the controller the view's panel together with a play
 * request. The panel itself sends the play command once the pop-up has opened and the stop command
 * when it closes, and both end up in sent. Thumbnails have to be served before settle(), and
 * withPopUp() has to run before the tap that should open the player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "MediaFakes.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/utils/TextureUtil.h"
#include "layout/content/VideoModel.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/ReadModel.h"
#include "layout/view/LayoutComponentVideo.h"
#include "layout/view/LayoutComponentVideoStatic.h"
#include "layout/view/VideoCommandArgs.h"
#include "layout/view/VideoPlayerPanel.h"

namespace tarsel {
namespace {

using test::SentCommand;

using test::readPlaceholder;

// Goes through the real placeholder reader. The strings are put into the markup unescaped, so a
// name or ID with a quote or an ampersand would break it.
std::shared_ptr<LayoutPlaceholder> videoPlaceholder(int w, int h, const std::string& thumb = "thumb.png",
                                                    const std::string& refId = "abc123") {
    return readPlaceholder("<PH type=\"7\" width=\"" + std::to_string(w) + "\" height=\"" +
                           std::to_string(h) + "\"><VIDEO thumbFileName=\"" + thumb + "\" videoRefId=\"" +
                           refId + "\" title=\"Clip\"/></PH>");
}

class VideoViewTest : public test::MediaScene {
  protected:
    // Runs init() before the view goes on the page. At the default position a 300 by 200 box
    // covers x from 50 to 350 and y from 100 to 300, which puts its centre at (200, 200), where
    // most taps below land.
    template <class View = LayoutComponentVideoStatic>
    std::shared_ptr<View> makeView(std::shared_ptr<LayoutPlaceholder> ph, double x = 50, double y = 100) {
        auto view = std::make_shared<View>(controller, std::move(ph), article);
        view->init();
        page->addChild(view);
        view->setX(x);
        view->setY(y);
        return view;
    }
};

TEST_F(VideoViewTest, TheFirstViewRegistersALevelOfDetailAndALaterOneStretchesTheEntrysTexture) {
    servePng("thumb.png", 60, 40);
    auto big = makeView(videoPlaceholder(300, 200));
    auto small = makeView(videoPlaceholder(150, 100), 400, 100);
    // Grey boxes of their size until the thumbnails arrive.
    EXPECT_EQ(big->imgCom()->color(), 0xDDDDDDu);
    EXPECT_EQ(big->imgCom()->width(), 300);
    // The waiting box is a shared plain texture tinted by the colour. When the thumbnail arrives
    // the colour goes to white, which leaves the picture untinted.
    EXPECT_EQ(big->imgCom()->texture(), TextureUtil::colorableTexture());
    EXPECT_FALSE(big->imgPlay());
    settle();

    // Entries are keyed by the file name without its extension.
    auto entry = TextureManager::getTextureObject("thumb");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->HasLOD(300, 200));
    EXPECT_FALSE(entry->HasLOD(150, 100)) << "an existing entry gets no level of the second size";
    EXPECT_EQ(entry->levelCount(), 1u);
    EXPECT_TRUE(entry->fillRect);
    EXPECT_EQ(entry->priority, ContentAssetsManager::PRIORITY_LOW);

    // The one level, made for the first view's 300 by 200, is what both views show; the smaller
    // view just draws it at 150 by 100.
    auto lod = ContentAssetsManager::getInstance().getTextureLOD("thumb", 300, 200);
    for (auto& [view, w, h] : {std::tuple{big, 300.0, 200.0}, std::tuple{small, 150.0, 100.0}}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(view->imgCom()->texture(), lod);
        EXPECT_EQ(view->imgCom()->color(), 0xFFFFFFu);
        EXPECT_EQ(view->imgCom()->width(), w);
        EXPECT_EQ(view->imgCom()->height(), h);
        ASSERT_TRUE(view->imgPlay());
        EXPECT_EQ(view->imgPlay()->width(), 128);
        EXPECT_EQ(view->imgPlay()->x(), (w - 128) / 2);
        // The icon keeps its 128 even on a smaller box. For 300 by 200 it sits at (86, 36), and
        // for 150 by 100 at (11, -14), so there it reaches 14 beyond the top and the bottom.
        EXPECT_EQ(view->imgPlay()->y(), (h - 128) / 2);
    }
    // Counted per view that received its picture, not per download.
    EXPECT_EQ(article->numImagesLoaded(), 2);
    // Both views got the thumbnail; it was fetched once.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(VideoViewTest, AnEntryRegisteredBeforeTheDownloadIsUsedUnchanged) {
    servePng("cover.png", 60, 40);
    auto& assets = ContentAssetsManager::getInstance();
    // Registered before the view exists, so the view finds an entry under "cover" and shows its 8
    // by 8 texture stretched to the box, without adding a level to it.
    auto existing = assets.addBitmapFromFileName(
        "cover.png", std::make_shared<Bitmap>(BitmapData::create(8, 8, true, 0xFF336699)));
    auto view = makeView(videoPlaceholder(300, 200, "cover.png"));
    settle();
    EXPECT_EQ(view->imgCom()->texture(), existing);
    EXPECT_EQ(TextureManager::getTextureObject("cover")->levelCount(), 0u);
    EXPECT_EQ(view->imgCom()->width(), 300);
    EXPECT_EQ(article->numImagesLoaded(), 1);
}

TEST_F(VideoViewTest, WithoutARecordTheViewIsAGreyBoxThatNeverReacts) {
    auto view = makeView(readPlaceholder("<PH type=\"7\" width=\"300\" height=\"200\"/>"));
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(view->imgCom()->color(), 0xDDDDDDu);
    // The panel is made from the video's record, so without one there is nothing to hand over and
    // the tap has no effect.
    EXPECT_FALSE(view->playerPanel());
    touch.tap(200, 200);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(VideoViewTest, AFailedThumbnailLeavesTheGreyBoxThatStillOpensThePlayer) {
    test::TraceCapture traces;
    // This name was not given to servePng(), so the download fails. The play icon comes with the
    // picture and is missing too, yet the box itself still takes the tap.
    auto view = makeView(videoPlaceholder(300, 200, "missing.png"));
    settle();
    EXPECT_TRUE(traces.contains("onLoadFailed!"));
    EXPECT_EQ(view->imgCom()->color(), 0xDDDDDDu);
    EXPECT_FALSE(view->imgPlay());
    EXPECT_EQ(article->numImagesLoaded(), 0);
    touch.tap(200, 200);
    ASSERT_EQ(controller->calls.size(), 1u);
    EXPECT_EQ(controller->calls[0].panel, view->playerPanel());
}

TEST_F(VideoViewTest, EveryTapHandsTheSamePanelWithAFadeInPlaceRequest) {
    servePng("thumb.png");
    auto view = makeView(videoPlaceholder(300, 200));
    settle();
    ASSERT_TRUE(view->playerPanel()) << "made with the view";
    touch.tap(60, 110);   // the thumbnail
    // On the stage the icon covers 136 to 264 both ways, so this tap hits it, while the first and
    // the third land on the picture near two opposite corners. Three calls in total also show that
    // a tap on the icon is not counted twice, once for itself and once for the box.
    touch.tap(200, 200);  // the play icon, centred on the box
    touch.tap(340, 290);
    ASSERT_EQ(controller->calls.size(), 3u);
    for (const auto& call : controller->calls) {
        // The controller records the base type; the effect, the pop-up type and the alignment are
        // read through the cast.
        auto args = std::dynamic_pointer_cast<VideoCommandArgs>(call.args);
        ASSERT_TRUE(args);
        EXPECT_EQ(args->commandType, CommandType::COMMAND_TYPE_PLAY_VIDEO);
        EXPECT_EQ(args->commandValue, "abc123");
        EXPECT_FALSE(args->parameters.has_value());
        EXPECT_EQ(args->effectType(), RenderEffectConstants::EFFECT_TYPE_FADE);
        EXPECT_EQ(args->popUpType(), 0);
        EXPECT_EQ(args->align(), "center");
        EXPECT_EQ(call.panel, view->playerPanel());
    }
    EXPECT_NE(controller->calls[0].args, controller->calls[1].args) << "a fresh request per tap";
    EXPECT_TRUE(sent.empty()) << "the request itself plays nothing";
}

TEST_F(VideoViewTest, ThePlayerPlaysOnceOpenedOverItsRectangleAndStopsWhenClosing) {
    withPopUp();
    // The thumbnail is left to fail, since the player does not need it.
    auto view = makeView(videoPlaceholder(300, 200, "none.png"));
    settle();
    touch.tap(200, 200);
    auto panel = view->playerPanel();
    // The worked size: 668 x 668 / 1.33 on a container 768 wide.
    EXPECT_EQ(test::num(panel->width()), "668");
    EXPECT_EQ(test::num(panel->height()), "502.2556");
    run(500);
    EXPECT_TRUE(sent.empty()) << "nothing while opening";
    // 1200 in total since the tap, by which time the opening is over. The command carries the
    // panel's rectangle on the stage, which tells the native player where to go.
    run(700);
    const SentCommand play{5, "abc123", "55,196.1222,668,502.2556"};
    EXPECT_EQ(sent, (std::vector<SentCommand>{play}));

    controller->popUp->close();
    run(300);
    const SentCommand stop{6, "abc123", ""};
    EXPECT_EQ(sent, (std::vector<SentCommand>{play, stop}));

    // Reopened: the same panel and the rectangle of that moment (here the pop-up's layer has moved).
    sent.clear();
    // Moves the layer while the pop-up is closed. The new rectangle follows: 55 + 10 = 65 and
    // 196.1222 - 20 = 176.1222, at an unchanged size.
    popUpLayer->setX(10);
    popUpLayer->setY(-20);
    touch.tap(200, 200);
    run(1200);
    EXPECT_EQ(controller->calls.back().panel, panel);
    EXPECT_EQ(sent, (std::vector<SentCommand>{{5, "abc123", "65,176.1222,668,502.2556"}}));
    controller->popUp->close();
    run(300);

    // Closed during its opening: only the stop command.
    sent.clear();
    touch.tap(200, 200);
    // The opening is still running at 500, as checked above, so 400 falls inside it. The wait of
    // 1500 after closing goes past the point where the opening would have ended, so a play command
    // sent late would show up.
    run(400);
    controller->popUp->close();
    run(1500);
    EXPECT_EQ(sent, (std::vector<SentCommand>{stop}));
}

TEST_F(VideoViewTest, ThePanelSendsNothingBeforeItIsSetUpAndScalesWithTheStage) {
    auto model = std::make_shared<VideoModel>();
    model->setVideoRefId("xyz");
    auto panel = std::make_shared<VideoPlayerPanel>(model);
    // The panel is not on a stage yet, so neither call may send a command, though the model
    // already has its ID.
    panel->onOpenCompleted();
    panel->onClose();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(panel->borderColor(), 0xFFFFFFu);

    // Set before the panel goes on the stage, because its size is worked out there: 768 - 150 =
    // 618, and 618 / 1.33 = 464.6617.
    StageReference::appScale = 1.5;
    stage().addChild(panel);
    panel->setX(10);
    panel->setY(20);
    // d = int(150): 618 x 618 / 1.33.
    EXPECT_EQ(test::num(panel->width()), "618");
    // Called directly, without a pop-up. The rectangle starts at the panel's own position, and the
    // stop command carries none.
    panel->play();
    panel->stop();
    EXPECT_EQ(sent, (std::vector<SentCommand>{{5, "xyz", "10,20,618,464.6617"}, {6, "xyz", ""}}));
}

TEST_F(VideoViewTest, SizesFollowAppScale) {
    StageReference::appScale = 1.5;
    servePng("thumb.png");
    auto view = makeView(videoPlaceholder(200, 100));
    settle();
    EXPECT_EQ(view->imgCom()->width(), 300);
    EXPECT_EQ(view->imgCom()->height(), 150);
    // The level is registered in scaled units, 200 * 1.5 by 100 * 1.5, so the thumbnail is
    // prepared for the size it is drawn at.
    EXPECT_TRUE(TextureManager::getTextureObject("thumb")->HasLOD(300, 150));
    ASSERT_TRUE(view->imgPlay());
    // The icon scales as well, 128 * 1.5 = 192, which centres it at x = 54 in the box.
    EXPECT_EQ(view->imgPlay()->width(), 192);
    EXPECT_EQ(view->imgPlay()->x(), (300 - 192) / 2.0);
}

TEST_F(VideoViewTest, CleanUpReleasesTheImagesAndIgnoresALateThumbnail) {
    servePng("thumb.png");
    auto view = makeView(videoPlaceholder(300, 200));
    // This reference keeps the box alive after the view has let go of it, so that the test can
    // still trigger it below. A listener left on it would show up as a call to the controller.
    auto box = view->imgCom();
    // Runs before settle(), so the thumbnail arrives when the view has already given up its
    // images. It must not bring them back or report to the article.
    view->cleanUp();
    settle();
    EXPECT_FALSE(view->imgCom());
    EXPECT_FALSE(view->imgPlay());
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(article->numImagesLoaded(), 0) << "a cleaned-up view tells the article nothing";
    EXPECT_TRUE(view->playerPanel()) << "the panel is kept";
    box->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_TRUE(controller->calls.empty());

    // A second view is cleaned up after its picture has arrived, to check the icon, which the
    // first one never had.
    auto shown = makeView(videoPlaceholder(300, 200));
    settle();
    auto icon = shown->imgPlay();
    ASSERT_TRUE(icon);
    shown->cleanUp();
    icon->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(VideoViewTest, TheFlowingViewTakesTheArticlesNextVideoWithoutAPlayIcon) {
    servePng("flow.png");
    auto video = std::make_shared<VideoModel>();
    video->setVideoRefId("flow1");
    video->fileItem()->fileName = "flow.png";
    // Queued before the view is made, because the flowing view takes its video from the article
    // and not from a record in its placeholder.
    article->videos.push_back(video);
    auto ph = readPlaceholder("<PH type=\"45\" width=\"300\" height=\"200\"/>");
    auto view = makeView<LayoutComponentVideo>(ph);
    // The flowing view waits in a colour of its own, not in the grey of the static one.
    EXPECT_EQ(view->imgCom()->color(), 0x00FFFFu);
    EXPECT_EQ(view->videoModel(), video);
    settle();
    EXPECT_EQ(view->imgCom()->color(), 0xFFFFFFu);
    EXPECT_TRUE(TextureManager::getTextureObject("flow")->HasLOD(300, 200));
    EXPECT_EQ(view->numChildren(), 1) << "no play icon";
    EXPECT_EQ(article->numImagesLoaded(), 1);
    touch.tap(200, 200);
    ASSERT_EQ(controller->calls.size(), 1u);
    EXPECT_EQ(controller->calls[0].args->commandValue, "flow1");

    // No video left: a box that does not react.
    auto empty = makeView<LayoutComponentVideo>(
        readPlaceholder("<PH type=\"45\" width=\"100\" height=\"100\"/>"), 500, 600);
    settle();
    EXPECT_FALSE(empty->videoModel());
    touch.tap(550, 650);
    EXPECT_EQ(controller->calls.size(), 1u);
}

}  // namespace
}  // namespace tarsel
