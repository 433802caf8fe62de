#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/render/ClickImage.h"
#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "shell/corecom/CoreEvent.h"
#include "support/TraceCapture.h"
#include "viewer/RecordingViewer.h"
#include "viewer/navigation/PageDownButton.h"
#include "viewer/navigation/PageNavigationIndicator.h"
#include "viewer/navigation/PageNavigationLayer.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/TopBar.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// A full-screen picture under the overlays, standing in for the article: counts the touches that end on it.
class ArticleStandIn : public Image {
  public:
    ArticleStandIn() : Image(TextureUtil::colorableTexture()) {
        setWidth(768);
        setHeight(1024);
        // The listener sits on the picture itself and counts one per finished tap, since the
        // earlier phases of a touch are skipped.
        addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            Touch* t = static_cast<TouchEvent&>(e).getTouch(this);
            if (t && t->phase() == TouchPhase::ENDED) ++taps;
        });
    }
    int taps = 0;
};

class PageNavigationLayerTest : public test::ViewerScene {
  protected:
    PageNavigationLayerTest() {
        for (const char* name : {TopBar::TEXTURE_BACK, TopBar::TEXTURE_WEBSITE, TopBar::TEXTURE_FACEBOOK,
                                 TopBar::TEXTURE_NEWSLETTER, "PageDown_128x128"})
            registerTexture(name);
    }

    // The properties go in ahead of two fixed articles, as raw XML, so a case can give several
    // elements in one string.
    static std::shared_ptr<PageContainerModel> index(const std::string& properties = "") {
        auto model = std::make_shared<PageContainerModel>();
        pugi::xml_document doc;
        model->setDataXML(ItemXml::parse(
            doc, "<M itemID=\"Mag\">" + properties + "<ARTICLE itemID=\"a0\"/><ARTICLE itemID=\"a1\"/></M>"));
        return model;
    }
    std::shared_ptr<PageNavigationLayer> makeLayer(
        const std::shared_ptr<PageContainerModel>& model = index()) {
        // The article is added first so that it lies below the layer; a tap then reaches it just
        // where no overlay takes it.
        stage().addChild(article);
        auto layer = std::make_shared<PageNavigationLayer>(viewer, model);
        stage().addChild(layer);
        return layer;
    }
    // Both overlays opened by a tap on the article, and settled.
    std::shared_ptr<PageNavigationLayer> openLayer() {
        auto layer = makeLayer();
        layer->onClicked();
        vl.advance(1100);
        EXPECT_TRUE(layer->selector()->isActive());
        EXPECT_TRUE(layer->topBar()->isActive());
        return layer;
    }
    // Goes out from the stage and not from the layer, so it arrives through the listener that the
    // layer keeps there.
    void sendCloseSelector() {
        CoreEvent e(CoreEvent::CLOSE_PAGESELECTOR, true);
        stage().dispatchEvent(e);
    }

    std::shared_ptr<test::RecordingViewer> viewer = std::make_shared<test::RecordingViewer>();
    std::shared_ptr<ArticleStandIn> article = std::make_shared<ArticleStandIn>();
};

TEST_F(PageNavigationLayerTest, SetUpStacksTheOverlaysInOrderAndPlacesThem) {
    auto layer = makeLayer();
    ASSERT_EQ(layer->numChildren(), 7);
    // A later child is drawn over an earlier one and gets touches first: the lightbox comes last
    // so that it can cover everything, and the selector lies over the page-down button.
    const std::vector<std::shared_ptr<DisplayObject>> order = {
        layer->topBar(),         layer->prevStrip(), layer->nextStrip(), layer->indicator(),
        layer->pageDownButton(), layer->selector(),  layer->lightbox()};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(layer->getChildAt(i), order[size_t(i)]) << i;

    EXPECT_EQ(layer->topBar()->y(), -100);
    // The bar reported its edge from its place above the screen.
    ASSERT_FALSE(viewer->topBarEdges.empty());
    // The bar is 100 high and starts at y -100, so its lower edge is reported as 0.
    EXPECT_EQ(viewer->topBarEdges.back().second, 0);

    struct Box {
        std::shared_ptr<DisplayObject> object;
        double x, y, w, h;
    };
    // At scale 1 the strips are 40 wide and leave 128 free at the top and bottom, so they run from
    // 128 to 896; the right one starts at 768 - 40 = 728. The button's top is 1024 - 64 - 20 =
    // 940.
    const Box boxes[] = {{layer->prevStrip(), 0, 128, 40, 1024 - 256},
                         {layer->nextStrip(), 728, 128, 40, 1024 - 256},
                         {layer->pageDownButton(), 40, 1024 - 64 - 20, 64, 64},
                         {layer->lightbox(), 0, 0, 768, 1024}};
    for (const Box& b : boxes) {
        EXPECT_EQ(b.object->x(), b.x);
        EXPECT_EQ(b.object->y(), b.y);
        EXPECT_EQ(b.object->width(), b.w);
        EXPECT_EQ(b.object->height(), b.h);
    }
    EXPECT_EQ(layer->prevStrip()->texture(), TextureUtil::transparentTexture());
    EXPECT_EQ(layer->lightbox()->color(), 0x000000u);
    EXPECT_FALSE(layer->lightbox()->visible());
    EXPECT_EQ(layer->selector()->y(), 1024);
    EXPECT_EQ(viewer->selectorEdges.back().second, 1024);
}

TEST_F(PageNavigationLayerTest, StripsFollowTheScaleAndLeaveTheBandsToTheArticle) {
    // Two scales are mixed: appScale halves the strips and margins, as in 128 x 0.5 = 64, while
    // the mobile scale sizes the button, 64 x 0.75 = 48. Its y is thus 1024 - 48 - 10 = 966.
    StageReference::appScale = 0.5;
    StageReference::setAppScaleMobile(0.75);
    auto layer = makeLayer();
    EXPECT_EQ(layer->prevStrip()->width(), 20);
    EXPECT_EQ(layer->prevStrip()->y(), 64);
    EXPECT_EQ(layer->prevStrip()->height(), 1024 - 128);
    EXPECT_EQ(layer->nextStrip()->x(), 748);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->x(), 20);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->y(), 1024 - 48 - 10);
}

TEST_F(PageNavigationLayerTest, EdgeStripsAskForThePreviousAndNextArticleAndKeepTheTapFromTheArticle) {
    auto layer = makeLayer();
    // 20 lies inside the left strip's 0 to 40 and 760 inside the right one's 728 to 768, both at
    // heights between 128 and 896.
    touch.tap(20, 500);
    touch.tap(760, 300);
    EXPECT_EQ(viewer->calls, (Strings{"gotoPrevScreen", "gotoNextScreen"}));
    EXPECT_EQ(article->taps, 0);
    EXPECT_FALSE(layer->selector()->isActive());

    // The same x in the top and bottom bands, and the middle of the page, reach the article.
    touch.tap(20, 60);
    touch.tap(20, 1000);
    touch.tap(760, 60);
    touch.tap(384, 500);
    EXPECT_EQ(article->taps, 4);
    EXPECT_EQ(viewer->calls.size(), 2u);
}

TEST_F(PageNavigationLayerTest, FullyTransparentForASecondThenFadesInOverThree) {
    auto layer = makeLayer();
    EXPECT_DOUBLE_EQ(layer->alpha(), 0);
    vl.advance(950);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0);
    vl.advance(1500);
    EXPECT_GT(layer->alpha(), 0);
    EXPECT_LT(layer->alpha(), 1);
    vl.advance(1600);
    EXPECT_DOUBLE_EQ(layer->alpha(), 1);
}

TEST_F(PageNavigationLayerTest, MarketingButtonsFollowTheIndexProperties) {
    struct Case {
        std::string properties;
        Strings textures;
    };
    // The second case lists the newsletter first, yet the web site is expected first: the bar's
    // order is fixed and does not follow the index. The back button is there with no property at
    // all.
    const Case cases[] = {
        {"", {TopBar::TEXTURE_BACK}},
        {"<PROPERTY name=\"marketingnewsletter\" value=\"true\"/>"
         "<PROPERTY name=\"marketingwebsite\" value=\"https://example.test/\"/>"
         "<PROPERTY name=\"marketingfacebook\" value=\"https://social.example.test/mag\"/>",
         {TopBar::TEXTURE_BACK, TopBar::TEXTURE_WEBSITE, TopBar::TEXTURE_FACEBOOK,
          TopBar::TEXTURE_NEWSLETTER}},
        {"<PROPERTY name=\"marketingfacebook\" value=\"https://social.example.test/mag\"/>",
         {TopBar::TEXTURE_BACK, TopBar::TEXTURE_FACEBOOK}},
    };
    for (const Case& c : cases) {
        auto layer = makeLayer(index(c.properties));
        layer->onLoadCompleted();
        Strings textures;
        for (const auto& icon : layer->topBar()->icons())
            for (const char* name : {TopBar::TEXTURE_BACK, TopBar::TEXTURE_WEBSITE, TopBar::TEXTURE_FACEBOOK,
                                     TopBar::TEXTURE_NEWSLETTER})
                if (icon->texture() == TextureManager::getTexture(name)) textures.push_back(name);
        EXPECT_EQ(textures, c.textures) << c.properties;
        // Each layer is torn down before the next is built, so the cases do not share overlays or
        // native buttons.
        layer->dispose();
        layer->removeFromParent();
    }
    // In list order from the right end: web site, social page, newsletter.
    auto layer = makeLayer(index(cases[1].properties));
    layer->onLoadCompleted();
    const auto& icons = layer->topBar()->icons();
    ASSERT_EQ(icons.size(), 4u);
    // Icons 1 and 3 stand 168 apart, two steps of 84, and 684 + 84 = 768 is the right edge of the
    // screen.
    EXPECT_EQ(icons[1]->x(), 516);
    EXPECT_EQ(icons[3]->x(), 684);
    EXPECT_EQ(layer->topBar()->cmdWebsiteArgs().commandValue, "https://example.test/");
    EXPECT_EQ(layer->topBar()->cmdFacebookArgs().commandValue, "https://social.example.test/mag");
}

TEST_F(PageNavigationLayerTest, TapsToggleSelectorAndTopBarEachByItsOwnState) {
    auto layer = openLayer();
    // A tap while both are open closes both.
    layer->onClicked();
    vl.advance(1100);
    EXPECT_FALSE(layer->selector()->isActive());
    EXPECT_FALSE(layer->topBar()->isActive());
    EXPECT_DOUBLE_EQ(layer->selector()->alpha(), 0);

    // A choice in the selector closes only the selector; the next tap opens it and closes the bar.
    layer->onClicked();
    vl.advance(1100);
    // From here the two states differ, selector shut and bar open, and a tap flips each one
    // instead of bringing them into line.
    layer->selector()->close();
    vl.advance(1100);
    ASSERT_TRUE(layer->topBar()->isActive());
    layer->onClicked();
    vl.advance(1100);
    EXPECT_TRUE(layer->selector()->isActive());
    EXPECT_FALSE(layer->topBar()->isActive());
    EXPECT_TRUE(layer->isPageSelectorOpen());
}

TEST_F(PageNavigationLayerTest, CloseSelectorEventHidesTheLightboxAndClosesIdleOverlaysOnly) {
    auto layer = makeLayer();
    layer->onClicked();
    // The slide is still running after 300 ms, so both overlays are busy when the event comes.
    vl.advance(300);
    layer->showLightbox();
    // Still sliding in: the close is ignored, the lightbox goes anyway.
    sendCloseSelector();
    EXPECT_FALSE(layer->lightbox()->visible());
    EXPECT_TRUE(layer->selector()->isActive());
    EXPECT_TRUE(layer->topBar()->isActive());
    // The next scroll step, once they are idle, closes them.
    vl.advance(800);
    sendCloseSelector();
    // Active drops as soon as the close is accepted; the slide out still needs the time advanced
    // below.
    EXPECT_FALSE(layer->selector()->isActive());
    EXPECT_FALSE(layer->topBar()->isActive());
    EXPECT_FALSE(layer->isPageSelectorOpen());
    vl.advance(1100);
    EXPECT_DOUBLE_EQ(layer->selector()->alpha(), 0);
    EXPECT_EQ(layer->topBar()->y(), -100);
}

TEST_F(PageNavigationLayerTest, ClosePageSelectorForcesBothShutInMidSlide) {
    auto layer = makeLayer();
    layer->onClicked();
    vl.advance(300);
    // Unlike the event, this call does not wait for idle overlays, so 300 ms into the slide it
    // still closes both.
    layer->closePageSelector();
    EXPECT_FALSE(layer->selector()->isActive());
    EXPECT_FALSE(layer->topBar()->isActive());
    vl.advance(1100);
    EXPECT_DOUBLE_EQ(layer->topBar()->alpha(), 0);
    EXPECT_DOUBLE_EQ(layer->selector()->alpha(), 0);
}

TEST_F(PageNavigationLayerTest, LightboxDarkensAndATapOnItClosesThePopUp) {
    auto layer = makeLayer();
    layer->showLightbox();
    EXPECT_TRUE(layer->lightbox()->visible());
    EXPECT_DOUBLE_EQ(layer->lightbox()->alpha(), 0.5);
    touch.tap(384, 512);
    EXPECT_FALSE(layer->lightbox()->visible());
    EXPECT_EQ(viewer->calls, (Strings{"closePopUp"}));
    EXPECT_EQ(article->taps, 0);
    // Hidden, it takes nothing.
    touch.tap(384, 512);
    EXPECT_EQ(viewer->calls.size(), 1u);
    EXPECT_EQ(article->taps, 1);
}

TEST_F(PageNavigationLayerTest, ScrollReportsDriveTheIndicatorAndThePageDownButton) {
    test::TraceCapture traces;
    auto layer = makeLayer();
    // Lets the opening fades of layer and indicator, 1 s of waiting and 3 s of fading, run out
    // first; otherwise they would mix with the fades that the reports start.
    vl.advance(4100);
    layer->changeNumPages(3);
    EXPECT_TRUE(traces.contains("PageiNavigator changeNumPages val: 3"));
    const auto& indicator = layer->indicator();
    ASSERT_EQ(indicator->numPages(), 3);
    EXPECT_EQ(indicator->x(), 10);
    EXPECT_DOUBLE_EQ(indicator->y(), (1024 - indicator->height()) / 2);
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 1);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->alpha(), 1);

    // The arguments are the page and the last page, so with three marks the last is 2. Page 1 is
    // not the last, and the button stays.
    layer->onScrollStart(0, 2);
    layer->onScroll(1, 2);
    EXPECT_TRUE(indicator->marks()[1]->selected());
    layer->onStopScrolling();
    layer->onScrollCompleted(1, 2);
    vl.advance(2300);
    EXPECT_DOUBLE_EQ(indicator->alpha(), 0);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->alpha(), 1);

    // The last content page hides the button; a page before it shows it again.
    layer->onScrollStart(1, 2);
    vl.advance(500);
    EXPECT_GT(indicator->alpha(), 0);
    layer->onScroll(2, 2);
    layer->onScrollCompleted(2, 2);
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->alpha(), 0);
    // Transparent, it still pages down.
    touch.tap(72, 972);
    // The point (72, 972) is the button's centre, 40 + 32 and 940 + 32.
    EXPECT_EQ(viewer->calls, (Strings{"pageDown"}));
    layer->onScrollCompleted(1, 2);
    vl.advance(3100);
    EXPECT_DOUBLE_EQ(layer->pageDownButton()->alpha(), 1);
}

TEST_F(PageNavigationLayerTest, OperationsBeforeSetUpDoNothing) {
    // Never added to the stage, so set-up has not run and there is no child to act on; each call
    // has to cope with that.
    auto layer = std::make_shared<PageNavigationLayer>(viewer, index());
    layer->onLoadCompleted();
    layer->onScrollStart(0, 1);
    layer->onScroll(0, 1);
    layer->onScrollCompleted(1, 1);
    layer->changeNumPages(2);
    layer->onClicked();
    layer->showLightbox();
    layer->hideLightbox();
    layer->closePageSelector();
    layer->fadeFromStartToEnd();
    layer->fadeFromEndToStart();
    EXPECT_FALSE(layer->isPageSelectorOpen());
    EXPECT_FALSE(layer->topBar());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(PageNavigationLayerTest, DisposeStopsListeningAndLeavesNoButtonsOnTheNativeStage) {
    auto layer = makeLayer(index("<PROPERTY name=\"marketingwebsite\" value=\"https://example.test/\"/>"));
    layer->onLoadCompleted();
    layer->onClicked();
    vl.advance(1100);
    // Makes the later count of 0 meaningful: the native stage did hold something before dispose.
    ASSERT_GT(native().numChildren(), 0);
    layer->dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(native().numChildren(), 0);
    EXPECT_FALSE(layer->topBar());
    // The selector event reaches nothing of it any more, and taps on the strips' places reach the article.
    sendCloseSelector();
    touch.tap(20, 500);
    EXPECT_TRUE(viewer->calls.empty());
    EXPECT_EQ(article->taps, 1);
    // Gives a fade or timer left behind time to fire on the disposed layer; the case then has to
    // end without a crash.
    vl.advance(5000);
}

}  // namespace
}  // namespace tarsel
