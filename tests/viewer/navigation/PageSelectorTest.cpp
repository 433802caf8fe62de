/*
 * Runs the thumbnail strip against a test server and a recording container: how it is laid out,
 * which pictures it asks for, how it slides, and what a tap or a drag chooses. An XML index
 * becomes the model, the model fills the strip's list, and the list's renderers request the
 * pictures, so replies have to be set up before the strip is made. The call settle() lets loads
 * finish, while advancing vl moves the slide between y 1024, off the screen, and 729. Choices and
 * edge positions are read back from the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/skin/UISkinConstants.h"
#include "base/utils/FileUtil.h"
#include "base/utils/TextureUtil.h"
#include "platform/display/Image.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/List.h"
#include "viewer/ViewerScene.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/PageThumbItemRenderer.h"

namespace tarsel {
namespace {

constexpr const char* FOLDER = "/Files/CompA/Mag/assets/1/";

std::string image(const std::string& name) {
    return std::string(FOLDER) + "image/" + name;
}

class PageSelectorTest : public test::ViewerScene {
  protected:
    // Thumbnail addresses are built on this base, so it has to be set before a strip exists; after
    // that the requests go to the test server.
    PageSelectorTest() { ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url(FOLDER)); }

    // An index of `n` articles a0.. whose thumbnails are t<i>.jpg, unless `xml` is given.
    std::shared_ptr<PageContainerModel> index(int n, const std::string& xml = "") {
        // A given xml wins and n is then ignored; otherwise n = 2 yields a0 with t0.jpg and a1
        // with t1.jpg.
        std::string text = xml;
        if (text.empty()) {
            text = "<M itemID=\"Mag\">";
            for (int i = 0; i < n; ++i)
                text += "<ARTICLE itemID=\"a" + std::to_string(i) + "\" thumbnail=\"t" + std::to_string(i) +
                        ".jpg\"/>";
            text += "</M>";
        }
        auto model = std::make_shared<PageContainerModel>();
        pugi::xml_document doc;
        model->setDataXML(ItemXml::parse(doc, text));
        return model;
    }
    // As the navigation layer places it: added, then put just below the screen.
    std::shared_ptr<PageSelector> makeSelector(const std::shared_ptr<PageContainerModel>& model) {
        auto selector = std::make_shared<PageSelector>(container, model);
        stage().addChild(selector);
        selector->setY(StageReference::containerHeight());
        // Builds the item renderers at once, so a case can look at them without waiting for a
        // frame.
        selector->list()->validate();
        return selector;
    }
    PageThumbItemRenderer& renderer(PageSelector& selector, int i) {
        auto* r = dynamic_cast<PageThumbItemRenderer*>(selector.list()->itemRendererControlAt(i));
        EXPECT_TRUE(r);
        return *r;
    }
    // The middle of a thumbnail on the stage.
    Point middle(PageSelector& selector, int i) {
        selector.list()->validate();
        // Half of the 85 x 114 thumbnail, rounded down. The list is validated first so that the
        // renderer's position is current.
        return renderer(selector, i).localToGlobal({42, 57});
    }
    void open(PageSelector& selector) {
        selector.toggle();
        vl.advance(1100);
    }
};

TEST_F(PageSelectorTest, StripIsSetUpBelowTheScreenAndTransparent) {
    auto selector = makeSelector(index(3));
    auto& list = *selector->list();
    EXPECT_TRUE(list.hasStyleName(UISkinConstants::CUSTOM_LIST_NO_SKIN));
    EXPECT_EQ(list.width(), 768);
    EXPECT_EQ(list.height(), 165);
    auto* background = dynamic_cast<Image*>(list.backgroundSkin().get());
    ASSERT_TRUE(background);
    EXPECT_EQ(background->color(), PageSelector::BACKGROUND_COLOR);
    EXPECT_EQ(list.dataProvider(), selector->model()->getThumbnailCollection());
    EXPECT_EQ(list.verticalScrollPolicy(), ScrollPolicy::OFF);
    EXPECT_NE(list.horizontalScrollPolicy(), ScrollPolicy::OFF);
    EXPECT_EQ(list.scrollBarDisplayMode(), ScrollBarDisplayMode::NONE);
    EXPECT_FALSE(list.snapToPages());
    EXPECT_TRUE(list.hasElasticEdges());
    EXPECT_TRUE(list.clipContent());
    auto layout = std::dynamic_pointer_cast<HorizontalLayout>(list.layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->gap(), 25);
    EXPECT_EQ(layout->paddingLeft(), 50);
    EXPECT_EQ(layout->paddingTop(), 25);
    EXPECT_EQ(layout->paddingRight(), 0);
    // The strip stops 130 above the bottom edge: 1024 - 165 - 130 = 729, the value that the slide
    // cases expect.
    EXPECT_EQ(selector->effect()->toPosY(), 1024 - 165 - 130);
    EXPECT_DOUBLE_EQ(selector->alpha(), 0);
    EXPECT_EQ(selector->y(), 1024);
    EXPECT_FALSE(selector->isActive());
}

TEST_F(PageSelectorTest, TwelveEntriesGiveTwelveThumbnailsInIndexOrderTintedByPosition) {
    auto selector = makeSelector(index(12));
    ASSERT_EQ(selector->list()->numItemRenderers(), 12);
    double lastX = -1;
    for (int i = 0; i < 12; ++i) {
        auto& r = renderer(*selector, i);
        EXPECT_EQ(r.entry()->itemId, "a" + std::to_string(i));
        // Each place adds 0x11 to the green byte: item 1 is 0xFF11F0 and item 11 is 0xFFBBF0, so
        // none of the twelve overflows into red.
        EXPECT_EQ(r.thumbnail()->color(), 0xFF00F0u + 0x1100u * uint32_t(i)) << i;
        EXPECT_EQ(r.thumbnail()->width(), 85);
        EXPECT_EQ(r.thumbnail()->height(), 114);
        // The white frame: 2 pixels round the thumbnail, behind it.
        EXPECT_EQ(r.frame()->color(), 0xFFFFFFu);
        EXPECT_EQ(r.frame()->x(), -2);
        EXPECT_EQ(r.frame()->y(), -2);
        EXPECT_EQ(r.frame()->width(), 89);
        EXPECT_EQ(r.frame()->height(), 118);
        // A lower child index is drawn earlier, so the thumbnail covers all of the frame but its
        // 2-pixel border; 85 + 4 = 89 and 114 + 4 = 118.
        EXPECT_LT(r.getChildIndex(r.frame().get()), r.getChildIndex(r.thumbnail().get()));
        EXPECT_GT(r.x(), lastX);
        lastX = r.x();
    }
    EXPECT_EQ(renderer(*selector, 0).x(), 50);
    EXPECT_EQ(renderer(*selector, 0).y(), 25);
}

TEST_F(PageSelectorTest, ThumbnailsLoadTheirPagePictureOnceAndShowIt) {
    struct Case {
        const char* thumbnail;
        const char* requested;  // "" when nothing is asked for
    };
    const Case cases[] = {
        {"cover.jpg", "cover_page.jpg"},  // no "page" in it: the "_page." picture instead
        {"p5_page.jpg", "p5_page.jpg"},   // a name derived by the index reader stays
        {"Page.png", "Page_page.png"},    // the test matches case
        {"", ""},                         // no thumbnail: nothing to ask for
    };
    std::string xml = "<M itemID=\"Mag\">";
    for (const auto& c : cases)
        xml += std::string("<ARTICLE itemID=\"x\" thumbnail=\"") + c.thumbnail + "\"/>";
    xml += "</M>";
    for (const auto& c : cases)
        if (*c.requested) servePng(image(c.requested), 20, 30);

    auto model = index(0, xml);
    auto selector = makeSelector(model);
    settle();
    std::vector<std::string> expected;
    for (const auto& c : cases)
        if (*c.requested) expected.push_back(image(c.requested));
    // Comparing the whole list checks the order of the entries, that each picture is asked for
    // once, and that the empty thumbnail caused no request.
    EXPECT_EQ(requestPaths(), expected);

    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        auto& r = renderer(*selector, i);
        EXPECT_EQ(model->entryAt(i)->fileItem->fileName, c.requested) << i;
        if (!*c.requested) {
            EXPECT_EQ(r.thumbnail()->color(), 0xFF00F0u + 0x1100u * uint32_t(i));
            continue;
        }
        const std::string name = FileUtil::getNameFromFileName(c.requested);
        ASSERT_TRUE(TextureManager::getTextureObject(name)) << name;
        // White is the neutral tint, so the picture shows in its own colours. It was served as 20
        // x 30 but still fills 85 x 114.
        EXPECT_EQ(r.thumbnail()->color(), 0xFFFFFFu) << i;
        EXPECT_EQ(r.thumbnail()->texture(), ContentAssetsManager::getInstance().getTexture(name));
        EXPECT_EQ(r.thumbnail()->width(), 85);
        EXPECT_EQ(r.thumbnail()->height(), 114);
    }

    // A later validation of the same entries asks for nothing again.
    selector->list()->dataProvider()->setItemAt(std::any(model->entryAt(0)), 0);
    selector->list()->validate();
    settle();
    EXPECT_EQ(server.requestCount(), expected.size());
}

TEST_F(PageSelectorTest, SlidesUpReportingEveryPositionAndBackDown) {
    auto selector = makeSelector(index(2));
    ASSERT_FALSE(container->selectorEdges.empty());
    EXPECT_EQ(container->selectorEdges.back().second, 1024);

    selector->toggle();
    EXPECT_TRUE(selector->isActive());
    // Taken after the toggle, so what is added from here comes from the slide. More than five
    // reports in 400 ms mean steady reporting and not just one at the end.
    const size_t before = container->selectorEdges.size();
    vl.advance(400);
    EXPECT_GT(container->selectorEdges.size(), before + 5);
    EXPECT_LT(selector->y(), 1024);
    EXPECT_GT(selector->y(), 729);
    EXPECT_EQ(container->selectorEdges.back().second, selector->y());
    // A tap while it slides in does nothing.
    selector->toggle();
    EXPECT_TRUE(selector->isActive());
    vl.advance(700);
    EXPECT_EQ(selector->y(), 729);
    EXPECT_DOUBLE_EQ(selector->alpha(), 1);
    EXPECT_EQ(container->selectorEdges.back().second, 729);

    selector->toggle();
    EXPECT_FALSE(selector->isActive());
    vl.advance(400);
    // Sliding out, a toggle does nothing either.
    selector->toggle();
    EXPECT_FALSE(selector->isActive());
    vl.advance(700);
    EXPECT_EQ(selector->y(), 1024);
    EXPECT_DOUBLE_EQ(selector->alpha(), 0);
    EXPECT_EQ(container->selectorEdges.back().second, 1024);

    // A forced close works in mid-slide.
    selector->toggle();
    vl.advance(300);
    // The argument lets the close through during the slide, where a toggle is ignored.
    selector->close(true);
    EXPECT_FALSE(selector->isActive());
    vl.advance(1100);
    EXPECT_EQ(selector->y(), 1024);
}

TEST_F(PageSelectorTest, ATapOnAThumbnailShowsItsArticleAndClosesTheStrip) {
    auto selector = makeSelector(index(5));
    auto other = std::make_shared<int>(0);
    // Registered after the strip's own listener, so it would be called later; the shared counter
    // staying at 0 shows that the strip stopped the event.
    selector->list()->addEventListener(Event::CHANGE, [other](Event&) { ++*other; });
    open(*selector);
    const Point p = middle(*selector, 3);
    EXPECT_GT(p.y, 729);
    touch.tap(p.x, p.y);
    EXPECT_EQ(container->shown, (std::vector<int32_t>{3}));
    EXPECT_FALSE(selector->isActive());
    // The choice is stopped: no other listener of the list hears it.
    EXPECT_EQ(*other, 0);
    // The list reports changes, so a selection left standing would make a second tap on the same
    // article no change at all.
    EXPECT_FALSE(renderer(*selector, 3).isSelected());

    // The same article can be chosen again the next time.
    vl.advance(1100);
    open(*selector);
    touch.tap(p.x, p.y);
    EXPECT_EQ(container->shown, (std::vector<int32_t>{3, 3}));
}

TEST_F(PageSelectorTest, AChoiceWhileSlidingInShowsTheArticleAndLeavesTheStripOpen) {
    auto selector = makeSelector(index(3));
    selector->toggle();
    // After 900 ms the strip is still moving: the choice counts, but the close that follows it is
    // ignored as for a busy overlay.
    vl.advance(900);
    const Point p = middle(*selector, 1);
    touch.tap(p.x, p.y);
    EXPECT_EQ(container->shown, (std::vector<int32_t>{1}));
    EXPECT_TRUE(selector->isActive());
    vl.advance(200);
    EXPECT_EQ(selector->y(), 729);
}

TEST_F(PageSelectorTest, ADragThatScrollsTheStripChoosesNothing) {
    auto selector = makeSelector(index(12));
    open(*selector);
    const Point from = middle(*selector, 5);
    const Point to = middle(*selector, 3);
    // Moves the finger left by two thumbnails in eight steps, far enough for the list to take it
    // as a scroll and not a tap.
    touch.drag(from.x, from.y, to.x, to.y, 8);
    vl.advance(2000);
    EXPECT_TRUE(container->shown.empty());
    EXPECT_TRUE(selector->isActive());
    EXPECT_GT(selector->list()->horizontalScrollPosition(), 0);
    // Here -1 means that the renderer has let go of the touch, so lifting the finger did not count
    // as a tap.
    EXPECT_EQ(renderer(*selector, 5).touchPointID(), -1);

    // A plain tap afterwards still chooses.
    const Point p = middle(*selector, 6);
    touch.tap(p.x, p.y);
    EXPECT_EQ(container->shown, (std::vector<int32_t>{6}));
}

TEST_F(PageSelectorTest, AThumbnailThatFailsKeepsItsTintAndCanStillBeChosen) {
    test::TraceCapture traces;
    // No reply is registered for these pictures, so both loads fail.
    auto selector = makeSelector(index(2));
    settle();
    EXPECT_TRUE(traces.contains("PageThumbItemRenderer - onLoadFailed!"));
    EXPECT_EQ(renderer(*selector, 1).thumbnail()->color(), 0xFF11F0u);
    EXPECT_EQ(renderer(*selector, 1).thumbnail()->texture(), TextureUtil::colorableTexture());
    open(*selector);
    const Point p = middle(*selector, 1);
    touch.tap(p.x, p.y);
    EXPECT_EQ(container->shown, (std::vector<int32_t>{1}));
}

TEST_F(PageSelectorTest, AReplyThatIsNoPictureKeepsThePlaceholder) {
    test::TraceCapture traces;
    // The download itself succeeds with status 200; it is turning the body into a picture that
    // fails.
    server.reply(image("t0_page.jpg"), test::TestReply(200, "not a picture", "image/jpeg"));
    auto selector = makeSelector(index(1));
    settle();
    EXPECT_EQ(renderer(*selector, 0).thumbnail()->color(), 0xFF00F0u);
    EXPECT_NE(renderer(*selector, 0).thumbnail()->texture(), ContentAssetsManager::fallbackTexture());
}

TEST_F(PageSelectorTest, ALateDownloadForADisposedStripDoesNothing) {
    // The 50 ms delay holds the reply back until the strip has been disposed and let go below.
    server.reply(image("t0_page.jpg"), test::TestReply(200, png(10, 10), "image/png").withDelay(50));
    auto selector = makeSelector(index(1));
    selector->removeFromParent();
    selector->dispose();
    selector.reset();
    settle();
    EXPECT_TRUE(TextureManager::getTextureObject("t0_page") == nullptr);
}

}  // namespace
}  // namespace tarsel
