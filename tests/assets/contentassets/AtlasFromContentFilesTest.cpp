/*
 * Loads a texture atlas from the content-files root in two steps, the XML first and then its
 * image, against a scripted server on a loop the test drives itself. A load only queues work; the
 * loop runs it, and the callbacks append one string per ending to a shared list that the tests
 * compare. The documents stay in the manager's batch loader, while the textures live in a static
 * registry, so a test that wants a fresh load has to clear both. The last test drives a batch
 * loader on its own to pin its order and its cancelling.
 */
#include <gtest/gtest.h>

#include "NetAssetsFixture.h"
#include "assets/contentassets/BatchLoader.h"
#include "base/item/FileItem.h"
#include "platform/display/Texture.h"

namespace tarsel {
namespace {

// Two 4x4 regions side by side fill the 8x4 image the fixture serves: star covers columns 0 to 3
// and moon columns 4 to 7.
const char* const ATLAS_XML =
    "<TextureAtlas imagePath=\"atlas.png\">"
    "<SubTexture name=\"star\" x=\"0\" y=\"0\" width=\"4\" height=\"4\"/>"
    "<SubTexture name=\"moon\" x=\"4\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>";

class AtlasFromContentFilesTest : public test::NetAssetsTest {
  protected:
    AtlasFromContentFilesTest() {
        manager->setServerUrlContentFiles(server.url("/content/"));
        server.reply("/content/atlas.png", test::TestReply(200, test::pngBytes(8, 4), "image/png"));
        server.reply("/content/other.png", test::TestReply(200, test::pngBytes(8, 4), "image/png"));
    }
    // The context string travels through the load as a std::any, so an entry such as "ok:ctx"
    // shows both which callback ran and that it received the caller's own data. A value of another
    // type would make the any_cast throw.
    void load(const std::string& xml, const std::string& png) {
        manager->loadTextureAtlasFromContentFiles(
            xml, png, std::string("ctx"), {},
            [this](const std::any& d) { ends.push_back("ok:" + std::any_cast<std::string>(d)); },
            [this](const std::any& d) { ends.push_back("fail:" + std::any_cast<std::string>(d)); });
    }
    // Adds one for each exact match of the path. The count runs from the start of the test, so
    // expectations after a second load are totals, not differences.
    size_t requestsTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : requestPaths())
            n += p == path;
        return n;
    }
    std::vector<std::string> ends;
};

TEST_F(AtlasFromContentFilesTest, DocumentThenImageThenSubTextures) {
    server.reply("/content/atlas.xml", test::TestReply(200, ATLAS_XML, "text/xml"));
    load("atlas.xml", "atlas.png");
    EXPECT_TRUE(ends.empty()) << "nothing ends inside the call";
    loop.runUntilIdle();

    EXPECT_EQ(ends, (std::vector<std::string>{"ok:ctx"}));
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/content/atlas.xml", "/content/atlas.png"}));
    auto entry = TextureManager::getTextureObject("atlas");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isAtlas);
    auto star = manager->getTextureFromAtlas("star");
    ASSERT_TRUE(star);
    EXPECT_DOUBLE_EQ(star->width(), 4);
    EXPECT_TRUE(manager->getTextureFromAtlas("moon"));
    ASSERT_TRUE(manager->batchLoader());
    EXPECT_TRUE(manager->batchLoader()->getXML("atlas"));

    // A held document is not fetched again; dropping it from the batch loader fetches it anew.
    load("atlas.xml", "other.png");
    // The image name differs from the first load, so its request shows that the image step still
    // runs when the document comes from memory.
    loop.runUntilIdle();
    EXPECT_EQ(requestsTo("/content/atlas.xml"), 1u);
    EXPECT_EQ(requestsTo("/content/other.png"), 1u);
    FileItem item;
    item.fileName = "atlas.xml";
    manager->clearBitmapFromMemory(item);
    EXPECT_FALSE(manager->batchLoader()->getXML("atlas"));
    // The texture registry is separate from the held documents, so clearing the XML leaves its
    // entries in place until this call.
    TextureManager::purge();
    load("atlas.xml", "atlas.png");
    loop.runUntilIdle();
    EXPECT_EQ(requestsTo("/content/atlas.xml"), 2u);
    EXPECT_EQ(ends, (std::vector<std::string>{"ok:ctx", "ok:ctx", "ok:ctx"}));
}

TEST_F(AtlasFromContentFilesTest, DocumentFailuresEndOnceWithoutTheImage) {
    // An empty reply leaves the path unscripted. The attempts are the requests expected for the
    // document itself.
    struct Case {
        std::string fileName;
        std::optional<test::TestReply> reply;
        size_t attempts;
    };
    const Case cases[] = {
        {"missing.xml", std::nullopt, 3},  // 404: an I/O error, three attempts
        {"broken.xml", test::TestReply(200, "<TextureAtlas><SubTexture", "text/xml"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        ends.clear();
        if (c.reply) server.reply("/content/" + c.fileName, *c.reply);
        load(c.fileName, "atlas.png");
        loop.runUntilIdle();
        EXPECT_EQ(ends, (std::vector<std::string>{"fail:ctx"}));
        // An arrived body that does not parse is not asked for again, so broken.xml stays at one
        // request where missing.xml takes three.
        EXPECT_EQ(requestsTo("/content/" + c.fileName), c.attempts);
        EXPECT_EQ(manager->batchLoader()->pendingCount(), 0u);
    }
    // The fixture does script atlas.png, so a request for it would have succeeded. Zero shows that
    // neither failure got as far as the image step.
    EXPECT_EQ(requestsTo("/content/atlas.png"), 0u);
    EXPECT_TRUE(traced("onBatchLoaderLoadFailed key: missing"));
}

TEST_F(AtlasFromContentFilesTest, BatchLoaderIsSerialAndRemoveCancels) {
    server.reply("/content/a.xml", test::TestReply(200, "<A/>", "text/xml"));
    server.reply("/content/b.xml", test::TestReply(200, "<B/>", "text/xml"));
    server.reply("/content/c.xml", test::TestReply(200, "<C/>", "text/xml"));
    auto batch = std::make_shared<BatchLoader>();
    std::vector<std::string> done;
    std::vector<size_t> seen;
    auto ok = [&](const std::string& key, const XmlDocPtr& doc) {
        // Notes how many requests the server has had when each document ends. Parallel downloads
        // would let the first ending already see 2.
        done.push_back(key + ":" + doc->document_element().name());
        seen.push_back(server.requestCount());
    };
    auto fail = [&](const std::string& key, const std::string&) { done.push_back("fail:" + key); };
    batch->add(server.url("/content/a.xml"), "a", 3, ok, fail);
    batch->add(server.url("/content/b.xml"), "b", 3, ok, fail);
    batch->add(server.url("/content/c.xml"), "c", 3, ok, fail);
    // The loop has not run yet, so "b" is still waiting. Removing it suppresses its request and
    // both of its callbacks: the results hold neither "b:B" nor "fail:b".
    batch->remove("b");
    loop.runUntilIdle();

    EXPECT_EQ(done, (std::vector<std::string>{"a:A", "c:C"}));
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2})) << "one download at a time";
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/content/a.xml", "/content/c.xml"}));
    EXPECT_TRUE(batch->getXML("a"));
    EXPECT_FALSE(batch->getXML("b"));
}

}  // namespace
}  // namespace tarsel
