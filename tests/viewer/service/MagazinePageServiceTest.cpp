/*
 * Runs MagazinePageService against a local HTTP server and checks both the page model it fills and
 * the exact requests it sends. A load first gets the magazine's index, then the articles the index
 * lists, then the pictures named in those articles, and ends in one callback for success or
 * failure. The fixture serves the replies, starts the load, lets the loop settle and reads back
 * page keys and request paths. Index, articles and textures are held in process-wide stores, so
 * tests clear what they leave there. The last test stands apart from the fixture and loads a
 * sample magazine with its own loop and service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/TextureManager.h"
#include "base/item/FileItem.h"
#include "base/render/Bitmap.h"
#include "front/pagelist/ListNetScene.h"
#include "support/ServiceFixture.h"
#include "viewer/model/PageModel.h"
#include "viewer/service/MagazinePageService.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// A magazine folder on the local server, and one load of the service into a fresh index model.
class MagazinePageServiceTest : public test::ListNetScene {
  protected:
    static constexpr const char* FOLDER = "/Files/CompA/Mag/assets/1/";

    MagazinePageServiceTest() {
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url(FOLDER));
    }
    // The manager is a singleton and outlives the fixture, so XML left under a name could answer a
    // later test without a request. A test that loads an article under a new name must add it
    // here, in the form used for the request: lower case for the index, cut at the dot for
    // articles ("x" for "x.y").
    ~MagazinePageServiceTest() override {
        for (const char* name : {"mag", "a1", "A1", "A2", "A3", "Ab1", "x"})
            ContentAssetsManager::getInstance().removeXML(name);
    }

    void serveArticle(const std::string& name, const std::string& xml) {
        serveJson(std::string(FOLDER) + name + ".json", xml);
    }
    void serveImage(const std::string& name, int w = 8, int h = 6) {
        servePng(std::string(FOLDER) + "image/" + name, w, h);
    }
    // The paths asked for, without the folder.
    Strings requested() const {
        Strings out;
        // Cuts by length without comparing the prefix. A path shorter than FOLDER would make
        // substr throw std::out_of_range.
        for (const auto& path : requestPaths())
            out.push_back(path.substr(std::string(FOLDER).size()));
        return out;
    }
    // Keys come in the iterator's order, so a comparison checks order and gaps together.
    Strings pageKeys() const {
        Strings out;
        auto it = model->getPageIterator();
        while (it.hasNext())
            out.push_back(std::to_string(it.next()->pageId));
        return out;
    }
    // The callbacks count instead of setting a flag, so a second completion would show as 2. The
    // long settling time has to cover requests that are tried five times before the service gives
    // up.
    void load() {
        service->load(
            model, [this] { ++completed; }, [this] { ++failed; });
        settle(40000);
    }

    // The file name decides which index is asked for: "Mag.xml" becomes mag.json. The item id
    // appears in the failure trace.
    std::shared_ptr<PageContainerModel> model = [] {
        auto m = std::make_shared<PageContainerModel>();
        m->itemId = "Mag";
        m->fileItem->fileName = "Mag.xml";
        return m;
    }();
    std::shared_ptr<MagazinePageService> service = std::make_shared<MagazinePageService>();
    // Keeps the download lines off the test output.
    test::TraceCapture quiet;
    int completed = 0;
    int failed = 0;
};

TEST_F(MagazinePageServiceTest, ArticlesAreAskedLastFirstSkippedOnFailureAndKeptInIndexOrder) {
    test::TraceCapture traces;
    serveJson(
        std::string(FOLDER) + "mag.json",
        R"(<M itemID="Mag"><ARTICLE itemID="A1"/><PAGE itemID="A2" pageType="5"/><ARTICLE itemID="A3"/></M>)");
    serveArticle("A1", R"(<A itemID="A1"><REGION>
            <IMAGE fileName="port.jpg" width="6" height="8"/><IMAGE fileName="sq.jpg"/></REGION>
          <PAGE><PT itemID="T1"/></PAGE></A>)");
    serveArticle("A3",
                 R"(<A itemID="A3"><REGION><IMAGE fileName="land.png" width="8" height="6"/></REGION></A>)");
    // The service asks for a variant of the name in the article, with the suffix before the
    // extension: port.jpg becomes port_lod1.jpg.
    for (const char* name : {"port_lod1.jpg", "sq_lod1.jpg", "land_lod1.png"})
        serveImage(name);

    load();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    // A2 fails on every attempt; its retries come between A3 and A1.
    Strings once;
    // Drops only adjacent repeats, so five tries of A2.json shrink to one entry while a return to
    // an earlier path would still show.
    for (const auto& path : requested())
        if (once.empty() || once.back() != path) once.push_back(path);
    // Pictures wait until the last article is dealt with. Their order is not that of arrival:
    // land.png comes last although A3 was answered first, and sq.jpg, which has no size, precedes
    // port.jpg, listed ahead of it.
    EXPECT_EQ(once, (Strings{"mag.json", "A3.json", "A2.json", "A1.json", "image/sq_lod1.jpg",
                             "image/port_lod1.jpg", "image/land_lod1.png"}));
    EXPECT_EQ(requestsOf(std::string(FOLDER) + "A2.json"), 5u);

    // A page's key is its one-based place in the index. A2 held place 2, so its failure leaves a
    // gap and A3 stays 3.
    EXPECT_EQ(pageKeys(), (Strings{"1", "3"}));
    EXPECT_FALSE(model->existPage("2"));
    auto first = model->getPage("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->itemId, "A1");
    EXPECT_TRUE(first->usePageSections());
    EXPECT_EQ(first->numPageSections(), 1);
    EXPECT_EQ(model->getPage("3")->itemId, "A3");
    for (const char* texture : {"sq_lod1", "port_lod1", "land_lod1"})
        EXPECT_NE(TextureManager::getTextureObject(texture), nullptr) << texture;
}

TEST_F(MagazinePageServiceTest, TheIndexIsAskedInLowerCaseAndArticlesKeepTheCaseOfTheirIds) {
    model->fileItem->fileName = "Dir/MAG.v2.xml";
    serveJson(std::string(FOLDER) + "mag.json", R"(<M><ARTICLE itemID="Ab1"/><ARTICLE itemID="x.y"/></M>)");
    serveArticle("Ab1", R"(<A itemID="Ab1"><REGION itemID="R"/></A>)");
    serveArticle("x", R"(<A itemID="x.y"/>)");
    load();
    EXPECT_EQ(completed, 1);
    // An id with a dot is cut at it, like every base name.
    EXPECT_EQ(requested(), (Strings{"mag.json", "x.json", "Ab1.json"}));
    EXPECT_EQ(pageKeys(), (Strings{"1", "2"}));
    // Only the request name is cut; the page keeps the full id.
    EXPECT_EQ(model->getPage("2")->itemId, "x.y");
}

TEST_F(MagazinePageServiceTest, ALoadedIndexIsNotAskedForAgain) {
    // A pugixml element is a handle into its document, so doc must stay alive while the load reads
    // it. No mag.json is served here, so a request for it would show in the list below.
    pugi::xml_document doc;
    doc.load_string(R"(<M><ARTICLE itemID="A1"/></M>)");
    model->setDataXML(doc.document_element());
    serveArticle("A1", R"(<A itemID="A1"/>)");
    load();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(requested(), Strings{"A1.json"});
    EXPECT_EQ(pageKeys(), Strings{"1"});
}

TEST_F(MagazinePageServiceTest, AnIndexThatCannotBeHadFailsWithoutAskingForArticles) {
    test::TraceCapture traces;
    load();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(traces.contains("MagazinePageService - onModelLoadFailed, itemId: Mag"));
    // Round brackets pick the count constructor: five copies of one path, the first try and four
    // retries.
    EXPECT_EQ(requested(), Strings(5, "mag.json"));
}

TEST_F(MagazinePageServiceTest, AnEmptyIndexCompletesAtOnceWithNoArticle) {
    struct Case {
        const char* body;
    };
    // An empty wrapper gives no document; an index without entries gives no article.
    for (const Case& c : {Case{R"({"data":""})"}, Case{nullptr}}) {
        if (c.body)
            server.reply(std::string(FOLDER) + "mag.json", test::TestReply(200, c.body, "application/json"));
        else
            serveJson(std::string(FOLDER) + "mag.json", R"(<M itemID="Mag"/>)");
        auto fresh = std::make_shared<PageContainerModel>();
        fresh->fileItem->fileName = "Mag.xml";
        int done = 0;
        service->load(
            fresh, [&] { ++done; }, [this] { ++failed; });
        // The callback holds a reference to the local counter, so the load has to finish within
        // this round.
        settle();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(fresh->NumItems(), 0);
        EXPECT_EQ(fresh->numPages(), 0);
        // Lets the second round ask for the index again, which the two requests expected below
        // depend on.
        ContentAssetsManager::getInstance().removeXML("mag");
    }
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(requested(), (Strings{"mag.json", "mag.json"}));
}

TEST_F(MagazinePageServiceTest, MalformedArticlesAndMissingImagesAreSkippedWithOneCompletion) {
    test::TraceCapture traces;
    serveJson(std::string(FOLDER) + "mag.json",
              R"(<M><ARTICLE itemID="A1"/><ARTICLE itemID="A2"/><ARTICLE itemID="A3"/></M>)");
    serveArticle(
        "A1", R"(<A itemID="A1"><REGION><IMAGE fileName="gone.jpg"/><IMAGE fileName="b.jpg"/></REGION></A>)");
    // REGION is never closed, so the body arrives whole but does not parse, and place 2 stays
    // empty.
    serveArticle("A2", R"(<A itemID="A2"><REGION></A>)");
    serveArticle("A3", R"(<A itemID="A3"><REGION title1="no images"/></A>)");
    serveImage("b_lod1.jpg");
    load();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(pageKeys(), (Strings{"1", "3"}));
    EXPECT_TRUE(traces.contains("MagazinePageService onFailedInternal."));
    EXPECT_NE(TextureManager::getTextureObject("b_lod1"), nullptr);
    // A missing picture costs only its texture: page 1 exists, and b.jpg, listed after it, is
    // still fetched.
    EXPECT_EQ(TextureManager::getTextureObject("gone_lod1"), nullptr);
    // Each article once (a malformed body is no I/O error), the images after them.
    for (const char* name : {"A1.json", "A2.json", "A3.json", "image/b_lod1.jpg"})
        EXPECT_EQ(requestsOf(std::string(FOLDER) + name), 1u) << name;
    EXPECT_EQ(requested().back(), "image/b_lod1.jpg");
}

// The article's photo, preloaded with the magazine, is not fetched again when its view asks for it.
TEST_F(MagazinePageServiceTest, APreloadedPictureIsNotFetchedAgainForItsView) {
    serveJson(std::string(FOLDER) + "mag.json", R"(<M><ARTICLE itemID="A1"/></M>)");
    serveArticle("A1", R"(<A itemID="A1"><REGION><IMAGE fileName="b.jpg"/></REGION></A>)");
    // The size differs from the default 8 x 6, so the width of 12 checked below identifies this
    // picture.
    serveImage("b_lod1.jpg", 12, 9);
    load();
    ASSERT_EQ(completed, 1);
    FileItem photo;
    photo.fileName = "b_lod1.jpg";
    std::shared_ptr<Bitmap> shown;
    ContentAssetsManager::getInstance().loadFileItemFromTexName(
        "b_lod1", photo, [&](const std::string&, const std::shared_ptr<Bitmap>& b) { shown = b; }, {});
    settle();
    ASSERT_TRUE(shown && shown->bitmapData());
    EXPECT_EQ(shown->bitmapData()->width(), 12);
    // The single request is the preload's own; the view's call added none.
    EXPECT_EQ(requestsOf(std::string(FOLDER) + "image/b_lod1.jpg"), 1u);
}

// The sample company's spring issue on the stand-in service, whose second article is made to fail for good.
TEST(MagazinePageServiceSampleTest, TheSampleMagazineLoadsWithTheGapOfAFailingArticle) {
    test::VirtualLoop vl;
    test::ServiceFixture service;
    // The path must match the folder address set below, or the fault would never apply.
    service.service().faults().set(
        std::string("/Files/") + test::ServiceFixture::COMPANY_ID + "/Mag1/assets/1/A2.json", {"404*"});
    // Textures left by earlier tests would otherwise satisfy or spoil the checks on photo1 and
    // photo2.
    TextureManager::purge();
    auto& assets = ContentAssetsManager::getInstance();
    assets.setIsMobile(false);
    assets.setServerUrlUserFiles(service.companyUrl() + "Mag1/assets/1/");
    auto model = std::make_shared<PageContainerModel>();
    model->itemId = "Mag1";
    model->fileItem->fileName = "Mag1.xml";
    auto loader = std::make_shared<MagazinePageService>();
    int completed = 0;
    {
        test::TraceCapture traces;
        loader->load(model, [&] { ++completed; }, {});
        vl.advance(40000);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(model->getItemIDs(), (Strings{"A1", "A2", "A4"}));
    Strings keys;
    for (auto it = model->getPageIterator(); it.hasNext();)
        keys.push_back(std::to_string(it.next()->pageId));
    // The third entry is A4 and its key is 3, so keys follow the place in the index and not the
    // digits of the id.
    EXPECT_EQ(keys, (Strings{"1", "3"}));
    auto cover = model->getPage("1");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->numPageSections(), 2);
    EXPECT_EQ(cover->subTitle(), "Spring in the city");
    EXPECT_EQ(model->getPage("2"), nullptr);
    EXPECT_EQ(model->getPage("3")->itemId, "A4");
    // The failed article's pictures are not asked for.
    EXPECT_NE(TextureManager::getTextureObject("photo1_lod1"), nullptr);
    EXPECT_EQ(TextureManager::getTextureObject("photo2_lod1"), nullptr);

    // No fixture tidies up here, so the shared client, textures, XML and server address are reset
    // by hand, while the loop and the service still exist.
    HttpClient::resetShared();
    TextureManager::purge();
    for (const char* name : {"mag1", "A1", "A2", "A4"})
        assets.removeXML(name);
    assets.setServerUrlUserFiles("");
}

}  // namespace
}  // namespace tarsel
