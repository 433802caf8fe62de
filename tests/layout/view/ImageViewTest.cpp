/*
 * Follows a picture view from its coloured placeholder box to the loaded texture, its buttons and
 * the zoom panel, with files fetched from a local test HTTP server. A test serves a file, builds a
 * view whose init asks for it, and calls settle to let the transfer and the texture work finish.
 * Zoom and web buttons exist only after that, so taps before and after settle give different
 * results. Textures are shared through TextureManager: an entry per file name, holding a level for
 * a given size, which views and zoom panels both look up. Taps end up as calls recorded by the
 * fake controller, and some tests pass those on to a real pop-up controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MediaFakes.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/StorageManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/TextureUtil.h"
#include "layout/model/ReadModel.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/view/ImageInfoPanel.h"
#include "layout/view/LayoutComponentImage.h"
#include "layout/view/LayoutComponentImageStatic.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::readPlaceholder;
using test::Strings;

// Adds the image loading managers to the media scene and helpers for building views and reading
// the server's log.
class ImageViewTest : public test::MediaScene {
  protected:
    // The managers are process-wide singletons, so they are put into a known state for each test
    // before any view can ask for a file.
    ImageViewTest() {
        StorageManager::getInstance().init(nullptr);
        ContentAssetsManager::getInstance().setIsMobile(false);
    }
    ~ImageViewTest() override {
        // The process-wide file queue must not be left waiting for a transfer of this test.
        settle();
        // This body runs before the inherited fixture is torn down, so the views leave the stage
        // while the objects they were given still exist.
        backend.stage()->removeChildren();
    }

    // Initialises the view before it is placed and added to the stage, so its file is requested
    // first. Tests write their taps as 100 + dx, 200 + dy, which is the default position plus a
    // point inside the view.
    template <class View = LayoutComponentImageStatic>
    std::shared_ptr<View> view(const std::shared_ptr<LayoutPlaceholder>& ph, double x = 100, double y = 200) {
        auto v = std::make_shared<View>(controller, ph, article);
        v->init();
        v->setX(x);
        v->setY(y);
        stage().addChild(v);
        return v;
    }
    // Paths in the order the server received them; repeated requests stay visible as repeated
    // entries.
    std::vector<std::string> requestPaths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            out.push_back(r.path);
        return out;
    }
};

// A 4:3 placeholder with zoom and no link, so it gets a zoom button and no web button.
const char* const ZOOMABLE =
    R"(<PH type="2" width="400" height="300" zoom="true"><IMAGE fileName="photo.jpg"/></PH>)";

TEST_F(ImageViewTest, AGreyBoxBecomesThePictureAtALevelOfThePlaceholdersSize) {
    // The file is 8:5 while the placeholder is 4:3, so the level cannot be a plain copy of the
    // file; it has to come out at 400 x 300.
    servePng("photo_lod1.jpg", 800, 500);
    auto v = view(readPlaceholder(ZOOMABLE));
    EXPECT_EQ(v->imgCom()->color(), 0xDDDDDDu);
    EXPECT_EQ(v->imgCom()->width(), 400);
    EXPECT_EQ(v->imgCom()->height(), 300);
    // photo.jpg is requested as photo_lod1.jpg, and the texture entry is keyed by that name
    // without its extension.
    EXPECT_EQ(v->texName(), "photo_lod1");
    EXPECT_FALSE(v->imgZoom());
    // The buttons come with the picture: a tap on the box does nothing yet.
    touch.tap(100 + 380, 200 + 280);
    EXPECT_TRUE(controller->calls.empty());

    settle();
    EXPECT_EQ(requestPaths(), Strings{"/mag/image/photo_lod1.jpg"});
    EXPECT_EQ(v->imgCom()->color(), 0xFFFFFFu);
    auto entry = TextureManager::getTextureObject("photo_lod1");
    ASSERT_TRUE(entry);
    // The level is looked up by the size on screen. With a single view there is exactly one level,
    // and the image must show that very texture.
    EXPECT_TRUE(entry->HasLOD(400, 300));
    EXPECT_EQ(entry->levelCount(), 1u);
    EXPECT_EQ(entry->priority, ContentAssetsManager::PRIORITY_MEDIUM);
    EXPECT_EQ(v->imgCom()->texture(), TextureManager::getTextureLOD("photo_lod1", 400, 300));
    EXPECT_EQ(v->imgCom()->texture()->width(), 400);
    EXPECT_EQ(v->imgCom()->width(), 400);
    EXPECT_EQ(article->numImagesLoaded(), 1);
    // The record takes the placeholder's shape; the zoom panel reads it from the model.
    EXPECT_EQ(v->imgData()->width, 400);
    EXPECT_EQ(v->imgModel()->height(), 300);

    ASSERT_TRUE(v->imgZoom());
    // The button sits 10 pixels in from the lower right corner: 400 - 32 - 10 = 358 and 300 - 32 -
    // 10 = 258. Its middle is therefore at (374, 274), where the taps below go.
    EXPECT_EQ(v->imgZoom()->x(), 358);
    EXPECT_EQ(v->imgZoom()->y(), 258);
    EXPECT_EQ(v->imgZoom()->width(), 32);
    EXPECT_FALSE(v->imgWeb());
    touch.tap(100 + 374, 200 + 274);
    ASSERT_EQ(controller->calls.size(), 1u);
    auto request = std::dynamic_pointer_cast<PopUpCommandArgs>(controller->calls[0].args);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->effectType(), 3);
    EXPECT_EQ(request->align(), "center");
    EXPECT_EQ(request->popUpType(), 0);
    auto panel = std::dynamic_pointer_cast<ImageInfoPanel>(controller->calls[0].panel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, v->infoPanel());
    // The picture itself is no link.
    touch.tap(100 + 50, 200 + 50);
    touch.tap(100 + 374, 200 + 274);
    ASSERT_EQ(controller->calls.size(), 2u);
    EXPECT_EQ(controller->calls[1].panel, panel);
}

TEST_F(ImageViewTest, TheLevelOfDetailFollowsTheStageScale) {
    // Set before the view is built, since the size of the level to request depends on it.
    StageReference::appScale = 1.5;
    servePng("s_lod1.png", 300, 300);
    auto v = view(readPlaceholder(
        R"(<PH type="2" width="101" height="51" zoom="TRUE"><IMAGE fileName="s.png"/></PH>)"));
    settle();
    EXPECT_EQ(v->scaleRect().width, 151.5);
    // 101 * 1.5 = 151.5 and 51 * 1.5 = 76.5. Levels are kept in whole pixels, cut to 151 x 76,
    // while the image on screen keeps the fractional width.
    EXPECT_TRUE(TextureManager::getTextureObject("s_lod1")->HasLOD(151, 76));
    EXPECT_EQ(v->imgCom()->width(), 151.5);
    ASSERT_TRUE(v->imgZoom());
    EXPECT_EQ(v->imgZoom()->width(), 48);
    // The button and its margin grow with the scale as well: 32 * 1.5 = 48 and 10 * 1.5 = 15.
    EXPECT_DOUBLE_EQ(v->imgZoom()->x(), 151.5 - 48 - 15);
}

TEST_F(ImageViewTest, OnlyTheWordTrueGivesAZoomButton) {
    struct Case {
        const char* attribute;
        bool zoom;
    };
    const Case cases[] = {{"zoom=\"true\"", true},
                          {"zoom=\"TRUE\"", true},
                          {"zoom=\"yes\"", false},
                          {"zoom=\"1\"", false},
                          {"", false}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // A new file name per row, so that no row finds the picture of an earlier one already
        // loaded.
        std::string name = "z" + std::to_string(i++);
        servePng(name + "_lod1.jpg", 40, 30);
        auto v =
            view(readPlaceholder("<PH type=\"2\" width=\"40\" height=\"30\" " + std::string(c.attribute) +
                                 "><IMAGE fileName=\"" + name + ".jpg\"/></PH>"));
        settle();
        // White proves that the picture arrived. Without this check a missing button could also
        // mean a failed load.
        EXPECT_EQ(v->imgCom()->color(), 0xFFFFFFu);
        EXPECT_EQ(bool(v->imgZoom()), c.zoom);
    }
}

TEST_F(ImageViewTest, ALinkMakesThePictureAndAWebButtonOpenIt) {
    servePng("l_lod1.jpg", 40, 30);
    auto v = view(readPlaceholder(
        R"(<PH type="2" width="400" height="300"><IMAGE fileName="l.jpg" linkUrl="example.com/a"/></PH>)"));
    EXPECT_FALSE(v->imgWeb());
    // The link is in the record already, but in this view it works only once the picture is shown.
    touch.tap(100 + 200, 200 + 100);
    EXPECT_TRUE(controller->calls.empty());
    settle();
    ASSERT_TRUE(v->imgWeb());
    // The web button takes the lower left corner with the same 10 pixel margin, opposite the place
    // of the zoom button.
    EXPECT_EQ(v->imgWeb()->x(), 10);
    EXPECT_EQ(v->imgWeb()->y(), 258);
    EXPECT_FALSE(v->imgZoom());
    touch.tap(100 + 200, 200 + 100);
    // This tap falls on the web button, which lies over the picture that is itself a link. Two
    // taps must give two calls, so the button's tap may not be counted for the picture as well.
    touch.tap(100 + 20, 200 + 270);
    ASSERT_EQ(controller->calls.size(), 2u);
    for (const auto& call : controller->calls) {
        EXPECT_EQ(call.args->commandType, 3);
        EXPECT_EQ(call.args->commandValue, "example.com/a");
        EXPECT_FALSE(call.panel);
        // A link goes out as a plain command, without a panel and without the pop-up arguments
        // that a zoom request carries.
        EXPECT_FALSE(std::dynamic_pointer_cast<PopUpCommandArgs>(call.args));
    }
}

TEST_F(ImageViewTest, FilesOfOneNameShareAnEntryWithOneLevelPerSize) {
    servePng("same_lod1.jpg", 200, 200);
    auto a =
        view(readPlaceholder(R"(<PH type="2" width="100" height="80"><IMAGE fileName="same.jpg"/></PH>)"));
    auto b =
        view(readPlaceholder(R"(<PH type="2" width="100" height="80"><IMAGE fileName="same.jpg"/></PH>)"));
    // Same file, different size: this view adds a second level to the entry instead of a second
    // entry.
    auto c =
        view(readPlaceholder(R"(<PH type="2" width="50" height="50"><IMAGE fileName="same.jpg"/></PH>)"));
    settle();
    auto entry = TextureManager::getTextureObject("same_lod1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->levelCount(), 2u);
    EXPECT_EQ(a->imgCom()->texture(), b->imgCom()->texture());
    EXPECT_NE(a->imgCom()->texture(), c->imgCom()->texture());
    EXPECT_EQ(c->imgCom()->texture()->width(), 50);
    // The article counts views that got their picture, not files or levels: three views, two
    // levels, one entry.
    EXPECT_EQ(article->numImagesLoaded(), 3);
}

TEST_F(ImageViewTest, FilesAreFetchedInTheOrderTheViewsAsked) {
    for (const char* n : {"c", "a", "b"})
        servePng(std::string(n) + "_lod1.png", 8, 8);
    std::vector<std::shared_ptr<LayoutComponentImageStatic>> views;
    // The order c, a, b is not alphabetical, so a queue that sorted its names would fail here.
    for (const char* n : {"c", "a", "b"})
        views.push_back(
            view(readPlaceholder(std::string(R"(<PH type="2" width="10" height="10"><IMAGE fileName=")") + n +
                                 R"(.png"/></PH>)")));
    settle();
    EXPECT_EQ(requestPaths(),
              (Strings{"/mag/image/c_lod1.png", "/mag/image/a_lod1.png", "/mag/image/b_lod1.png"}));
}

TEST_F(ImageViewTest, AFailedDownloadOrNoRecordLeavesTheGreyBox) {
    test::TraceCapture traces;
    // No file of this name is served, so the download fails. The record has both zoom and a link,
    // which shows that neither button appears without a picture.
    auto failed = view(readPlaceholder(
        R"(<PH type="2" width="40" height="30" zoom="true"><IMAGE fileName="gone.jpg" linkUrl="http://x"/></PH>)"));
    // Without an image record nothing is requested; the one path in the server's log belongs to
    // the failed view.
    auto none = view(readPlaceholder(R"(<PH type="2" width="40" height="30" zoom="true"/>)"));
    settle();
    EXPECT_TRUE(traces.contains("LayoutComponentImageStatic - onLoadFailed!"));
    EXPECT_EQ(requestPaths(), Strings{"/mag/image/gone_lod1.jpg"});
    for (const auto& v : {failed, none}) {
        EXPECT_EQ(v->imgCom()->color(), 0xDDDDDDu);
        EXPECT_EQ(v->imgCom()->texture(), TextureUtil::colorableTexture());
        EXPECT_FALSE(v->imgZoom());
        EXPECT_FALSE(v->imgWeb());
    }
    EXPECT_FALSE(none->imgData());
    EXPECT_EQ(article->numImagesLoaded(), 0);
    // Both views stand at the same place, so this one tap would reach whichever of them had become
    // a link.
    touch.tap(100 + 20, 200 + 20);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(ImageViewTest, AViewGoneBeforeItsFileArrivesIsLeftAlone) {
    servePng("late_lod1.jpg", 40, 30);
    auto v = view(readPlaceholder(
        R"(<PH type="2" width="40" height="30" zoom="true"><IMAGE fileName="late.jpg"/></PH>)"));
    // Taken off the stage, disposed and released while the file is still on its way, so the
    // completion may find no view at all.
    stage().removeChild(v);
    v->dispose();
    v.reset();
    settle();
    EXPECT_EQ(article->numImagesLoaded(), 0);
    // The transfer still runs to its end; it is just not counted as a loaded image.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ImageViewTest, AViewCleanedUpBeforeItsFileArrivesShowsNothingMore) {
    servePng("tidy_lod1.jpg", 40, 30);
    auto v = view(readPlaceholder(
        R"(<PH type="2" width="40" height="30" zoom="true"><IMAGE fileName="tidy.jpg" linkUrl="https://example.com/"/></PH>)"));
    // Unlike the test above, the view stays alive and on the stage. The late file must not bring
    // back the image or create buttons in a view that has been emptied.
    v->cleanUp();
    settle();
    EXPECT_EQ(article->numImagesLoaded(), 0);
    EXPECT_FALSE(v->imgCom());
    EXPECT_FALSE(v->imgZoom());
    EXPECT_FALSE(v->imgWeb());
    EXPECT_EQ(v->numChildren(), 0);
}

TEST_F(ImageViewTest, TheZoomPanelSlidesUpInThePopUpAndClosesOnATap) {
    servePng("photo_lod1.jpg", 800, 500);
    auto v = view(readPlaceholder(ZOOMABLE));
    // Above the page, as the viewer's navigation layer is.
    auto layer = std::make_shared<Sprite>();
    // Added after the view, so it lies above it and receives taps first.
    stage().addChild(layer);
    auto popUp = std::make_shared<ComponentPopUpController>();
    popUp->init(layer);
    // The zoom button arrives with the picture, so the tap below needs this wait.
    settle();
    touch.tap(100 + 374, 200 + 274);
    ASSERT_EQ(controller->calls.size(), 1u);
    auto panel = v->infoPanel();
    popUp->show(controller->calls[0].panel,
                *std::dynamic_pointer_cast<PopUpCommandArgs>(controller->calls[0].args));

    // Set up as the frame took it in; its picture first shows the level at hand, then its own.
    EXPECT_EQ(panel->imgWidth(), 668);
    EXPECT_EQ(panel->imgHeight(), 501);
    EXPECT_EQ(panel->width(), 668);
    EXPECT_EQ(popUp->view()->imgBack()->color(), 0xFFFFFFu);
    ASSERT_TRUE(panel->imgInfo());
    settle();
    // The panel's own level comes from the photo already fetched for the view.
    EXPECT_EQ(requestPaths(), (Strings{"/mag/image/photo_lod1.jpg"}));
    auto entry = TextureManager::getTextureObject("photo_lod1");
    EXPECT_TRUE(entry->HasLOD(668, 501));
    EXPECT_EQ(panel->imgInfo()->texture(), TextureManager::getTextureLOD("photo_lod1", 668, 501));
    EXPECT_EQ(panel->imgInfo()->width(), 668);
    EXPECT_EQ(panel->imgInfo()->height(), 501);
    // Lets the sliding-in finish, so that the frame is measured at rest, centred in the height of
    // 1024.
    vl.advance(1100);
    EXPECT_TRUE(popUp->isOpen());
    EXPECT_NEAR(popUp->view()->y(), (1024 - popUp->view()->height()) / 2, 1e-6);

    // The panel sits inside the pop-up's frame, so the picture's bounds are taken in stage
    // coordinates before its centre is tapped.
    Rectangle pic = panel->imgInfo()->getBounds(&stage());
    touch.tap(pic.x + pic.width / 2, pic.y + pic.height / 2);
    // The controller counts as closed at once, but the panel leaves its parent only when the
    // closing animation is over.
    EXPECT_FALSE(popUp->isOpen());
    vl.advance(1100);
    EXPECT_EQ(panel->parent(), nullptr);

    // Shown again: as it was, with nothing fetched.
    touch.tap(100 + 374, 200 + 274);
    popUp->show(panel, PopUpCommandArgs());
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(panel->imgWidth(), 668);
}

TEST_F(ImageViewTest, TheZoomPictureTakesTheShapeOfItsOwnLevelWhenThatArrives) {
    // The magazine's preload left the whole 4:3 picture in the entry first; the panel's own level is cut to
    // the placeholder's 8:5 and must not be drawn squeezed into the box fitted to the whole picture.
    servePng("wide_lod1.jpg", 800, 600);
    Rectangle whole{0, 0, 800, 600};
    // Fills the entry by hand with the full 800 x 600 area, before the view exists.
    ContentAssetsManager::getInstance().addBitmapFromFileNameScaled(
        "wide_lod1.jpg", std::make_shared<Bitmap>(BitmapData::create(800, 600)), whole);
    auto ph = readPlaceholder(
        R"(<PH type="2" width="400" height="250" zoom="true"><IMAGE fileName="wide.jpg"/></PH>)");
    auto v = view(ph);
    settle();
    auto layer = std::make_shared<Sprite>();
    stage().addChild(layer);
    auto popUp = std::make_shared<ComponentPopUpController>();
    popUp->init(layer);
    // Built from the view's model and the placeholder, without a tap, so the sizes below depend on
    // these two alone.
    auto panel = std::make_shared<ImageInfoPanel>(v->imgModel(), ph);
    popUp->show(panel, PopUpCommandArgs());
    ASSERT_EQ(panel->imgWidth(), 668);
    // 668 * 250 / 400 is 417.5, cut to 417.
    ASSERT_EQ(panel->imgHeight(), 417);
    ASSERT_TRUE(panel->imgInfo());
    settle();
    EXPECT_EQ(panel->imgInfo()->texture(), TextureManager::getTextureLOD("wide_lod1", 668, 417));
    // A 4:3 picture fitted into 668 x 417 would be 556 wide and would leave room at the sides. The
    // full width and x at 0 show that the picture was fitted again for its own level.
    EXPECT_EQ(panel->imgInfo()->width(), 668);
    EXPECT_EQ(panel->imgInfo()->height(), 417);
    EXPECT_EQ(panel->imgInfo()->x(), 0);
}

TEST_F(ImageViewTest, ZoomPanelSizesFollowThePlaceholdersShape) {
    // Container and placeholder sizes come first, the expected panel size last. In the upright
    // rows the height leads and the width follows by 3:4: 669 * 0.75 = 501.75 gives 502, and 925 *
    // 0.75 = 693.75 gives 694.
    struct Case {
        int containerW, containerH, phW, phH;
        int w, h;
    };
    const Case cases[] = {
        {768, 1024, 400, 300, 668, 501},
        {768, 1024, 300, 400, 502, 669},
        // Upright on a landscape container: taller than the container.
        {1024, 768, 300, 400, 694, 925},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phW) + "x" + std::to_string(c.phH) + " in " +
                     std::to_string(c.containerW));
        // No orientation: the sizes are taken as they stand, without the portrait swap.
        StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_DEFAULT);
        StageReference::setContainerWidth(c.containerW);
        StageReference::setContainerHeight(c.containerH);
        auto ph = readPlaceholder("<PH type=\"2\" width=\"" + std::to_string(c.phW) + "\" height=\"" +
                                  std::to_string(c.phH) + "\"><IMAGE fileName=\"none.jpg\"/></PH>");
        // The file is not served and settle is not called before the checks: the panel's size
        // comes from the shapes and does not wait for a picture.
        auto v = view(ph);
        auto panel = std::make_shared<ImageInfoPanel>(v->imgModel(), ph);
        stage().addChild(panel);
        EXPECT_EQ(panel->imgWidth(), c.w);
        EXPECT_EQ(panel->imgHeight(), c.h);
        EXPECT_EQ(panel->backImg()->width(), c.w);
        EXPECT_EQ(panel->borderColor(), 0xFFFFFFu);
        // True for the last row alone. A frame taller than the container is still centred, so it
        // runs over both the upper and the lower edge.
        if (c.h > c.containerH) {
            auto popUp = std::make_shared<ComponentPopUpController>();
            popUp->init(backend.stage());
            popUp->show(panel, PopUpCommandArgs());
            EXPECT_LT(popUp->view()->y(), 0);
            EXPECT_GT(popUp->view()->y() + popUp->view()->height(), c.containerH);
        }
    }
}

TEST_F(ImageViewTest, TheFlowingViewTakesTheArticlesNextImageOfItsShape) {
    // Makes an article image by hand, with a file name, its own size and an optional link.
    auto image = [](const std::string& file, int w, int h, const std::string& link = "") {
        auto m = std::make_shared<ImageModel>();
        m->fileItem()->fileName = file;
        m->setWidth(w);
        m->setHeight(h);
        m->setLinkUrl(link);
        return m;
    };
    // One image of each shape, so that taking the wrong list, or more than one image, shows in
    // what is left.
    article->squareImages.push_back(image("sq.png", 10, 10));
    article->landscapeImages.push_back(image("wide.png", 30, 10, "http://example.com/w"));
    article->portraitImages.push_back(image("tall.png", 10, 30));
    servePng("wide.png", 60, 20);

    // Takes the single landscape image. The second view has the same shape and is built
    // afterwards, so it finds none left, and images of other shapes are no substitute.
    auto wide = view<LayoutComponentImage>(
        readPlaceholder(R"(<PH type="2" width="300" height="100" zoom="true" linkedID="7"/>)"));
    auto none =
        view<LayoutComponentImage>(readPlaceholder(R"(<PH type="2" width="300" height="100"/>)"), 100, 600);
    EXPECT_EQ(wide->imgCom()->color(), 0x00FFFFu);
    ASSERT_TRUE(wide->imageModel());
    EXPECT_EQ(wide->imageModel()->fileItem()->fileName, "wide.png");
    // The article's image starts without zoom; the placeholder's attribute is passed on to it. The
    // linkedID likewise registers the image with the article under 7.
    EXPECT_TRUE(wide->imageModel()->canZoom());
    EXPECT_EQ(article->getLinkedImage(7), wide->imageModel());
    EXPECT_FALSE(none->imageModel());
    EXPECT_EQ(article->squareImages.size(), 1u);
    EXPECT_EQ(article->portraitImages.size(), 1u);

    // A link is live at once, before the picture.
    touch.tap(100 + 150, 200 + 50);
    ASSERT_EQ(controller->calls.size(), 1u);
    EXPECT_EQ(controller->calls[0].args->commandValue, "http://example.com/w");

    settle();
    // This view asks for the file under its plain name, without the suffix that the static view
    // adds.
    EXPECT_EQ(requestPaths(), Strings{"/mag/image/wide.png"});
    EXPECT_EQ(wide->imgCom()->color(), 0xFFFFFFu);
    EXPECT_TRUE(TextureManager::getTextureObject("wide")->HasLOD(300, 100));
    ASSERT_TRUE(wide->imgZoom());
    // 26 pixels in from the corner is the middle of the zoom button: a margin of 10 plus half of
    // 32. The picture below is a link, yet the tap must produce the zoom request alone.
    touch.tap(100 + 300 - 26, 200 + 100 - 26);
    ASSERT_EQ(controller->calls.size(), 2u);
    auto request = std::dynamic_pointer_cast<PopUpCommandArgs>(controller->calls[1].args);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->effectType(), 1);
    auto panel = std::dynamic_pointer_cast<ImageInfoPanel>(controller->calls[1].panel);
    ASSERT_TRUE(panel);
    stage().addChild(panel);
    // The image's own shape picks the side; the placeholder's gives the proportions.
    EXPECT_EQ(panel->imgWidth(), 668);
    // 668 * 100 / 300 is 222.67, cut to 222.
    EXPECT_EQ(panel->imgHeight(), 222);
}

}  // namespace
}  // namespace tarsel
