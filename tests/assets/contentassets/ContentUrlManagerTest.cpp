/*
 * Checks how a file item or a plain name becomes a server address. The roots are held by a
 * singleton and set through the manager or directly; an item's path type picks the root, and for
 * one type the file name decides whether the image folder is added. The loads show when the root
 * is read, by changing it between calls. The last test covers the encoder that turns names into
 * URL segments or refuses them.
 */
#include "assets/contentassets/utils/ContentUrlManager.h"

#include <gtest/gtest.h>

#include "NetAssetsFixture.h"
#include "assets/contentassets/mobile/FileItemQueueLoader.h"
#include "assets/contentassets/utils/UrlPath.h"
#include "base/item/FileItem.h"
#include "base/item/ItemPathManager.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::NetAssetsTest;

// No root at all, which differs from the empty root "" that path type 21 yields.
const std::optional<std::string> ABSENT;

std::shared_ptr<FileItem> item(int32_t pathType, const std::string& fileName) {
    auto f = std::make_shared<FileItem>();
    f->pathType = pathType;
    f->fileName = fileName;
    return f;
}

TEST_F(NetAssetsTest, RootByPathType) {
    auto& urls = ContentUrlManager::getInstance();
    urls.setServerContentFilesURL(std::string("http://h/Files/"));
    urls.setServerUserFilesURL(std::string("http://h/Files/co/mag/assets/1/"));
    struct Case {
        int32_t pathType;
        std::string fileName;
        std::optional<std::string> root;
    };
    // For path type 12 the image folder is added when the name contains "jpg" anywhere, even in a
    // folder as in "jpgs/readme.txt". Type 20 takes the content root as it is, and type 22 adds
    // "Themes/" to it.
    const Case cases[] = {
        {12, "photo_lod1.jpg", "http://h/Files/co/mag/assets/1/image/"},
        // The test is a case-sensitive substring: capitals miss the image folder.
        {12, "photo.JPG", "http://h/Files/co/mag/assets/1/"},
        {12, "jpgs/readme.txt", "http://h/Files/co/mag/assets/1/image/"},
        {12, "index.json", "http://h/Files/co/mag/assets/1/"},
        {13, "bg.jpg", ABSENT},
        {20, "banner.png", "http://h/Files/"},
        {21, "t.png", ""},
        {22, "theme.png", "http://h/Files/Themes/"},
        {10, "logo.png", ABSENT},
        {50, "logo.png", ABSENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pathType) + " " + c.fileName);
        EXPECT_EQ(urls.getServerUrlFromFileItem(*item(c.pathType, c.fileName)), c.root);
    }
    // Type 10 has no root in the table above; it gains one only through this registration.
    ItemPathManager::getInstance().registerPathUseType(10, "http://h/Company/");
    EXPECT_EQ(urls.getServerUrlFromFileItem(*item(10, "x.png")),
              std::optional<std::string>("http://h/Company/"));
    // The registration lives in a singleton and would otherwise still answer for type 10 in later
    // tests.
    ItemPathManager::getInstance().dispose();
}

TEST_F(NetAssetsTest, AbsentRootsAppendNothingAndUnknownKeysAreAbsent) {
    auto& urls = ContentUrlManager::getInstance();
    // This name would add "image/" to a root. Without one the result is absent, not a bare
    // "image/" that could pass for a relative address.
    EXPECT_EQ(urls.getServerUrlFromFileItem(*item(12, "photo.jpg")), ABSENT);
    EXPECT_EQ(urls.getServerUrlFromFileItem(*item(22, "theme.png")), ABSENT);
    EXPECT_EQ(urls.serverThemeFilesURL(), ABSENT);
    EXPECT_EQ(urls.localImageURL(), "app:/assets/data/image/");
    EXPECT_EQ(manager->getContentServerUrl("never"), ABSENT);
    manager->setContentServerUrl("k", "http://k/");
    EXPECT_EQ(manager->getContentServerUrl("k"), std::optional<std::string>("http://k/"));

    manager->setServerUrlContentFiles("http://h/Files/");
    // Setting the root writes one line to the in-program log, which the test counts rather than
    // merely finds.
    EXPECT_EQ(test::inProgramLogCount("setServerUrlContentFiles url: http://h/Files/"), 1u);
    EXPECT_EQ(manager->getServerUrlContentFiles(), std::optional<std::string>("http://h/Files/"));
}

TEST_F(NetAssetsTest, EachOpenedMagazineReadsItsOwnFolder) {
    server.reply("/A/masterpage.xml", test::TestReply(200, "<MASTER id=\"A\"/>"));
    server.reply("/B/masterpage.xml", test::TestReply(200, "<MASTER id=\"B\"/>"));
    server.reply("/B/image/p.png", test::TestReply(200, test::pngBytes(2, 2), "image/png"));
    std::vector<std::string> seen;
    // Points the user-files root at one folder and loads the same file name from there. The loop
    // is drained inside, so one magazine has ended before the next one changes the root.
    auto open = [&](const std::string& folder) {
        manager->setServerUrlUserFiles(server.url(folder));
        manager->loadXMLFromUserFiles(
            "masterpage.xml", {}, {},
            [&](const XmlDocPtr& doc) { seen.push_back(doc->document_element().attribute("id").value()); },
            {});
        loop.runUntilIdle();
    };
    open("/A/");
    open("/B/");
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    // The second request matters: "masterpage" is already registered from /A/, and answering from
    // that entry would show the wrong magazine.
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/A/masterpage.xml", "/B/masterpage.xml"}));
    // Both documents share one key, so the later load replaces the earlier one.
    EXPECT_EQ(manager->getXML("masterpage")->document_element().attribute("id").as_string(),
              std::string("B"));

    // An image of a file item takes the folder that holds when it is requested.
    int ok = 0;
    manager->fileItemQueueLoader().loadFile("p", *item(12, "p.png"), {}, {}, [&](auto&) { ++ok; }, {});
    // The root changes after the call but before the loop runs. Only /B/image/p.png is scripted,
    // so reading the root late would end in a failure and leave the counter at 0.
    manager->setServerUrlUserFiles(server.url("/A/"));
    loop.runUntilIdle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(requestPaths().back(), "/B/image/p.png");
}

TEST(UrlPathTest, NamesBecomeSegmentsOrAreRefused) {
    test::TraceCapture quiet;
    struct Case {
        std::string name;
        std::optional<std::string> encoded;
    };
    // ".." is refused as a whole segment, with a backslash counting as a separator, but "a..b.png"
    // is an ordinary name. A leading slash, a scheme and control characters are refused too.
    // Spaces and non-ASCII bytes are escaped byte by byte, so the two UTF-8 bytes of "é" become
    // "%C3%A9". An empty name is accepted and stays empty. The name with a NUL needs its explicit
    // length of 3, or the string would end after "a".
    const Case cases[] = {
        {"photo.jpg", "photo.jpg"},
        {"img/photo 1.jpg", "img/photo%201.jpg"},
        {"caf\xC3\xA9.png", "caf%C3%A9.png"},
        {"a..b.png", "a..b.png"},
        {"x.json?v=1", "x.json?v=1"},
        {"../other/x.png", ABSENT},
        {"img/../../x.png", ABSENT},
        {"img\\..\\x.png", ABSENT},
        {"..", ABSENT},
        {"/etc/passwd", ABSENT},
        {"\\\\host\\x.png", ABSENT},
        {"http://evil.example/x.png", ABSENT},
        {"javascript:alert(1)", ABSENT},
        {"a\nb.png", ABSENT},
        {std::string("a\0b", 3), ABSENT},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UrlPath::encodeName(c.name), c.encoded);
    }
    // The encoding applies to the name alone; the root keeps its colon and slashes.
    EXPECT_EQ(UrlPath::join("http://h/Files/", "a b.xml"),
              std::optional<std::string>("http://h/Files/a%20b.xml"));
}

}  // namespace
}  // namespace tarsel
