#include <gtest/gtest.h>

#include "NetAssetsFixture.h"
#include "assets/contentassets/cdn/CDNFileLoader.h"

namespace tarsel {
namespace {

class DocumentLoadTest : public test::NetAssetsTest {
  protected:
    // One load from the server root; records what ended it.
    void load(const std::string& fileName, int32_t numRetries = 5, const std::string& root = "") {
        manager->loadXMLFromURL(
            root.empty() ? server.url("/") : root, fileName, {}, {},
            [this](const XmlDocPtr& doc) {
                ++completed;
                lastDoc = doc;
            },
            [this] {
                ++failed;
                failedAt = loop.now();
            },
            numRetries);
    }
    std::string rootName(const XmlDocPtr& doc) const {
        return doc && doc->document_element() ? doc->document_element().name() : "";
    }

    int completed = 0;
    int failed = 0;
    double failedAt = -1;
    XmlDocPtr lastDoc;
};

TEST_F(DocumentLoadTest, BodiesAndTheJsonWrapper) {
    struct Case {
        std::string fileName;
        std::string body;
        // "fail", "absent", "noroot" or the root element's name.
        std::string outcome;
        std::string key;
    };
    const Case cases[] = {
        {"id.json", "{\"data\":\"PElURU1ST09UIGl0ZW1JRD0ieCIvPg==\"}", "ITEMROOT", "id"},
        {"Ab1.json", test::wrapped("<PAGE a=\"1\"><B/></PAGE>"), "PAGE", "Ab1"},
        {"my.art.json", test::wrapped("<ART/>"), "ART", "my"},
        {"empty.json", "{\"data\":\"\"}", "absent", "empty"},
        {"nodata.json", "{\"other\":\"x\"}", "absent", "nodata"},
        {"number.json", "{\"data\":42}", "absent", "number"},
        {"UPPER.JSON", test::wrapped("<X/>"), "fail", "UPPER"},
        {"notjson.json", "<ITEMROOT/>", "fail", "notjson"},
        {"badxml.json", test::wrapped("<A><B></A>"), "fail", "badxml"},
        {"badb64.json", "{\"data\":\"***\"}", "fail", "badb64"},
        {"masterpage.xml", "<MASTER/>", "MASTER", "masterpage"},
        {"blank.xml", "", "noroot", "blank"},
        {"text.xml", "just words", "noroot", "text"},
        {"broken.xml", "<A><B></A>", "fail", "broken"},
    };
    for (const auto& c : cases)
        server.reply("/" + c.fileName, test::TestReply(200, c.body));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        completed = failed = 0;
        lastDoc = nullptr;
        const size_t before = server.requestCount();
        load(c.fileName);
        loop.runUntilIdle();
        // A body that cannot be decoded fails at once: one request, no retry.
        EXPECT_EQ(server.requestCount() - before, 1u);
        EXPECT_EQ(completed + failed, 1);
        if (c.outcome == "fail") {
            EXPECT_EQ(failed, 1);
            EXPECT_FALSE(manager->hasXML(c.key));
            continue;
        }
        ASSERT_EQ(completed, 1);
        ASSERT_TRUE(manager->hasXML(c.key));
        const size_t reads = storage->reads.size();
        EXPECT_EQ(manager->getXML(c.key), lastDoc);
        EXPECT_EQ(storage->reads.size(), reads) << "registered documents need no storage read";
        if (c.outcome == "absent") {
            EXPECT_FALSE(lastDoc);
        } else if (c.outcome == "noroot") {
            ASSERT_TRUE(lastDoc);
            EXPECT_FALSE(lastDoc->document_element());
        } else {
            EXPECT_EQ(rootName(lastDoc), c.outcome);
        }
    }
    EXPECT_EQ(rootName(manager->getXML("id")), "ITEMROOT");
    EXPECT_STREQ(manager->getXML("id")->document_element().attribute("itemID").value(), "x");
    EXPECT_TRUE(traced("CDN load url: " + server.url("/id.json")));
    EXPECT_TRUE(traced("IsJson: true"));
    EXPECT_FALSE(traced("numRetriesLeft"));
}

TEST_F(DocumentLoadTest, DecodeBodyTellsUndecodableFromAbsent) {
    EXPECT_FALSE(CDNFileLoader::decodeBody("not json", true).has_value());
    EXPECT_EQ(CDNFileLoader::decodeBody("[1,2]", true).value(), nullptr);
    EXPECT_EQ(CDNFileLoader::decodeBody("{\"data\":\"\"}", true).value(), nullptr);
    // Unwrapped text that is not markup is a document without a root.
    auto doc = CDNFileLoader::decodeBody(test::wrapped("plain"), true);
    ASSERT_TRUE(doc && *doc);
    EXPECT_FALSE((*doc)->document_element());
}

TEST_F(DocumentLoadTest, AWrappedUtf16DocumentIsConvertedNotMendedAsUtf8) {
    const std::u16string xml = u"\uFEFF<ITEMROOT itemID=\"Grüße 日本\"/>";
    std::string bytes;
    for (char16_t unit : xml) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    auto doc = CDNFileLoader::decodeBody(test::wrapped(bytes), true);
    ASSERT_TRUE(doc && *doc);
    EXPECT_STREQ((*doc)->document_element().attribute("itemID").value(), "Grüße 日本");
}

TEST_F(DocumentLoadTest, WrapperShortcutAgreesWithTheJsonParser) {
    const std::string b64 = "PElURU1ST09UIGl0ZW1JRD0ieCIvPg==";  // <ITEMROOT itemID="x"/>
    struct Case {
        std::string body;
        bool decodes;
    };
    const Case cases[] = {
        {"{\"data\":\"" + b64 + "\"}", true},
        {" {\n\t\"data\" : \"" + b64 + "\" }\r\n", true},
        {"{\"data\":\"\\u0050" + b64.substr(1) + "\"}", true},  // an escape: only the parser reads it
        {"{\"data\":\"" + b64 + "\"} trailing", false},
        {"{\"data\":\"" + b64 + "\",}", false},
        {"{\"data\":\"" + b64, false},
        {"{\"data\":\"" + b64.substr(0, 7) + "\"}", false},  // not whole Base64 groups
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto doc = CDNFileLoader::decodeBody(c.body, true);
        ASSERT_EQ(doc.has_value(), c.decodes);
        if (!c.decodes) continue;
        ASSERT_TRUE(*doc);
        EXPECT_STREQ((*doc)->document_element().attribute("itemID").value(), "x");
    }
}

TEST_F(DocumentLoadTest, ServerDownRetriesFiveTimesThreeSecondsApartThenFailsAtOnce) {
    load("down.xml");
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 5u);
    const auto starts = traceTimes("CDN load url: " + server.url("/down.xml"));
    ASSERT_EQ(starts.size(), 5u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_DOUBLE_EQ(starts[i] - starts[i - 1], 3000) << i;
    for (int left = 4; left >= 0; --left)
        EXPECT_EQ(traceCount("Error - onLoadXMLFailed! numRetriesLeft: " + std::to_string(left) + ", msg: "),
                  1u)
            << left;
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    // Right after the fifth failure, with no trailing wait.
    EXPECT_DOUBLE_EQ(failedAt, starts.back());
    EXPECT_EQ(test::inProgramLogCount("onLoadXMLFailed fileName: down.xml, msg: "), 1u);
}

TEST_F(DocumentLoadTest, AttemptCounts) {
    struct Case {
        int32_t numRetries;
        size_t requests;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{-1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.numRetries);
        completed = failed = 0;
        const size_t before = server.requestCount();
        load("gone.xml", c.numRetries);
        if (c.numRetries == 0) {
            EXPECT_EQ(failed, 1) << "no request and a failure inside the call";
        }
        loop.runUntilIdle();
        EXPECT_EQ(server.requestCount() - before, c.requests);
        EXPECT_EQ(failed, 1);
    }
    EXPECT_TRUE(traced("Error - onLoadXMLFailed! No more retries."));
    EXPECT_EQ(test::inProgramLogCount("onLoadXMLFailed fileName: gone.xml, No more retries."), 1u);
}

TEST_F(DocumentLoadTest, AStoredCopyAnswersTheFirstFailureAndIsRegisteredUnderTheBaseName) {
    struct Case {
        const char* fileName;
        test::TestReply reply;
        const char* key;
    };
    // An I/O error, a server error, and a body that cannot be decoded.
    const Case cases[] = {
        {"gone.json", test::TestReply(404, ""), "gone"},
        {"busy.json", test::TestReply(503, "busy"), "busy"},
        {"broken.xml", test::TestReply(200, "<A><B></A>"), "broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        server.reply(std::string("/") + c.fileName, c.reply);
        storage->files[c.fileName] = "<STORED v=\"old\"/>";
        completed = failed = 0;
        const size_t before = server.requestCount();
        load(c.fileName, 3);
        loop.runUntilIdle();
        EXPECT_EQ(server.requestCount() - before, 1u) << "no retry when a copy is stored";
        EXPECT_EQ(failed, 0);
        ASSERT_EQ(completed, 1);
        EXPECT_EQ(rootName(lastDoc), "STORED");
        EXPECT_EQ(manager->getXML(c.key), lastDoc);
    }
    EXPECT_EQ(test::inProgramLogCount("onLoadXMLFailed fileName: "), 0u);
}

TEST_F(DocumentLoadTest, ReroutingHappensOnceAndTemplateNamesAreBare) {
    server.reply("/bar.xml", test::TestReply(200, "<BAR/>"));
    load("foo:bar.xml");
    loop.runUntilIdle();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(manager->hasXML("bar"));

    // Two colons: every attempt asks for the same address.
    load("a:dir/b:c.xml", 3);
    loop.runUntilIdle();
    EXPECT_EQ(traceCount("CDN load url: " + server.url("/dir/b:c.xml")), 3u);
    // What is left after the first ":" must still be a plain name.
    failed = 0;
    load("a:b:c.xml", 3);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(traced("refused file name (scheme): b:c.xml"));

    // The template root is "": a bare name is no address the HTTP layer takes, so it is retried.
    failed = 0;
    load("template:x.xml", 2);
    loop.runUntilIdle();
    EXPECT_EQ(traceCount("CDN load url: x.xml"), 2u);
    EXPECT_EQ(failed, 1);
}

TEST_F(DocumentLoadTest, UnsetUserFilesRootFailsAfterEveryAttempt) {
    manager->loadXMLFromUserFiles("masterpage.xml", {}, {}, {}, [this] { ++failed; });
    loop.runUntilIdle();
    EXPECT_EQ(traceCount("CDN load url: masterpage.xml"), 5u);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DocumentLoadTest, RefusedNamesAndEmptyAddressesFailAtOnce) {
    load("../secret.xml");
    EXPECT_EQ(failed, 1);
    manager->loadXMLFromURL("", "", {}, {}, {}, [this] { ++failed; });
    EXPECT_EQ(failed, 2);
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(traced("numRetriesLeft"));
}

class DocumentListTest : public DocumentLoadTest {
  protected:
    DocumentListTest() { manager->setServerUrlUserFiles(server.url("/mag/")); }
    void run(std::shared_ptr<std::vector<std::string>> list) {
        manager->loadXMLListFromUserFiles(
            list, std::string("token"), {},
            [this](const std::any& data) {
                ++completed;
                EXPECT_EQ(std::any_cast<std::string>(data), "token");
            },
            [this] { ++failed; });
        loop.runUntilIdle();
    }
};

TEST_F(DocumentListTest, LastNameFirstAndAFailureDoesNotStopTheList) {
    server.reply("/mag/a.json", test::TestReply(200, test::wrapped("<A/>")));
    server.reply("/mag/c.json", test::TestReply(200, test::wrapped("<C/>")));
    server.reply("/mag/b.json", test::TestReply(200, "not json"));
    auto list =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a.json", "b.json", "c.json"});
    run(list);
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/c.json", "/mag/b.json", "/mag/a.json"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(rootName(manager->getXML("a")), "A");
    EXPECT_EQ(rootName(manager->getXML("c")), "C");
}

TEST_F(DocumentListTest, AnEmptyNameEndsTheRunAndLeavesTheRest) {
    server.reply("/mag/c.json", test::TestReply(200, test::wrapped("<C/>")));
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a.json", "", "c.json"});
    run(list);
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/c.json"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(*list, (std::vector<std::string>{"a.json"}));

    completed = 0;
    run(std::make_shared<std::vector<std::string>>());
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace tarsel
