/*
 * Follows XML documents from the server into the manager's registry, including JSON bodies that
 * carry the XML as Base64 in "data". A load ends in one callback: completion with a document,
 * which may be null, or failure after the allowed attempts, unless storage has a copy. Retries
 * wait on a virtual clock, so the tests can compare exact times taken from the traces. List loads
 * take names from the back of a shared vector, and with decode workers a prefetcher gets the next
 * documents ready ahead of their turn.
 */
#include <gtest/gtest.h>

#include <map>

#include "NetAssetsFixture.h"
#include "assets/contentassets/cdn/CDNFileLoader.h"
#include "assets/contentassets/cdn/CDNFilePrefetch.h"
#include "support/DecodeWorkers.h"

namespace tarsel {
namespace {

// The counters and the last document add up over all loads of a test, so a test with several loads
// resets them itself.
class DocumentLoadTest : public test::NetAssetsTest {
  protected:
    // One load from the server root; records what ended it.
    void load(const std::string& fileName, int32_t numRetries = 5, const std::string& root = "") {
        // An empty root stands for the server's own address here, so a test that needs a truly
        // empty root calls the manager directly.
        manager->loadXMLFromURL(
            root.empty() ? server.url("/") : root, fileName, {}, {},
            [this](const XmlDocPtr& doc) {
                ++completed;
                lastDoc = doc;
            },
            [this] {
                ++failed;
                // Virtual milliseconds, comparable with the times recorded in the traces.
                failedAt = loop.now();
            },
            numRetries);
    }
    // Gives "" both for a null document and for one without a root; tests that must tell these
    // apart look at the pointer.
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
        // The registry key expected for the file. It ends at the first dot, so "my.art.json" is
        // kept as "my".
        std::string key;
    };
    // Three endings look alike but differ: missing, empty or non-text "data" completes with a null
    // document, blank or plain text completes with a document that has no root, and a body that
    // cannot be decoded fails. UPPER.JSON must fail although its body is wrapped like the others.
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
        // The server counts over the whole test, so each case compares against its own starting
        // value.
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
        // A null document is registered as well, so the key exists and later lookups do not go to
        // storage for it.
        ASSERT_TRUE(manager->hasXML(c.key));
        // Taken just before the lookup, so a single storage read caused by getXML would show.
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
    // None of the failing cases above may have entered the retry path.
    EXPECT_FALSE(traced("numRetriesLeft"));
}

TEST_F(DocumentLoadTest, DecodeBodyTellsUndecodableFromAbsent) {
    // The result has two layers: an empty optional means the body could not be decoded, and an
    // optional holding null means it was valid but carried no document. "[1,2]" belongs to the
    // second kind, being sound JSON without "data".
    EXPECT_FALSE(CDNFileLoader::decodeBody("not json", true).has_value());
    EXPECT_EQ(CDNFileLoader::decodeBody("[1,2]", true).value(), nullptr);
    EXPECT_EQ(CDNFileLoader::decodeBody("{\"data\":\"\"}", true).value(), nullptr);
    // Unwrapped text that is not markup is a document without a root.
    auto doc = CDNFileLoader::decodeBody(test::wrapped("plain"), true);
    // Both layers are tested: the optional first, then the pointer in it.
    ASSERT_TRUE(doc && *doc);
    EXPECT_FALSE((*doc)->document_element());
}

TEST_F(DocumentLoadTest, AWrappedUtf16DocumentIsConvertedNotMendedAsUtf8) {
    const std::u16string xml = u"\uFEFF<ITEMROOT itemID=\"Grüße 日本\"/>";
    std::string bytes;
    for (char16_t unit : xml) {
        // Writes the low byte first, which makes UTF-16 little-endian: the mark U+FEFF becomes FF
        // FE and "ü" becomes FC 00. The mark at the front tells the decoder which encoding it has.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    auto doc = CDNFileLoader::decodeBody(test::wrapped(bytes), true);
    ASSERT_TRUE(doc && *doc);
    // The expected text is UTF-8, so the value must have been converted and not just passed
    // through.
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
        // A fatal check, since the lines below dereference the result.
        ASSERT_EQ(doc.has_value(), c.decodes);
        if (!c.decodes) continue;
        ASSERT_TRUE(*doc);
        EXPECT_STREQ((*doc)->document_element().attribute("itemID").value(), "x");
    }
}

TEST_F(DocumentLoadTest, ServerDownRetriesFiveTimesThreeSecondsApartThenFailsAtOnce) {
    load("down.xml");
    loop.runUntilIdle();
    // The default of five counts requests in all, not repeats after a first one.
    EXPECT_EQ(server.requestCount(), 5u);
    const auto starts = traceTimes("CDN load url: " + server.url("/down.xml"));
    ASSERT_EQ(starts.size(), 5u);
    // Five starts leave four gaps of 3000 ms, so the last attempt begins 12000 ms after the first.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_DOUBLE_EQ(starts[i] - starts[i - 1], 3000) << i;
    // The number in the message is what remains after that failure: 4 after the first, 0 after the
    // fifth.
    for (int left = 4; left >= 0; --left)
        EXPECT_EQ(traceCount("Error - onLoadXMLFailed! numRetriesLeft: " + std::to_string(left) + ", msg: "),
                  1u)
            << left;
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    // Right after the fifth failure, with no trailing wait.
    EXPECT_DOUBLE_EQ(failedAt, starts.back());
    // The in-program log gets one line for the whole load, while the trace has one per attempt.
    EXPECT_EQ(test::inProgramLogCount("onLoadXMLFailed fileName: down.xml, msg: "), 1u);
}

TEST_F(DocumentLoadTest, AttemptCounts) {
    struct Case {
        int32_t numRetries;
        size_t requests;
    };
    // The number is the total of attempts: 1 means a single request without a repeat, and -1
    // behaves the same way. 0 makes no request at all.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{-1, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.numRetries);
        completed = failed = 0;
        const size_t before = server.requestCount();
        load("gone.xml", c.numRetries);
        if (c.numRetries == 0) {
            // Checked before the loop runs, because this failure is reported synchronously.
            EXPECT_EQ(failed, 1) << "no request and a failure inside the call";
        }
        loop.runUntilIdle();
        EXPECT_EQ(server.requestCount() - before, c.requests);
        EXPECT_EQ(failed, 1);
    }
    EXPECT_TRUE(traced("Error - onLoadXMLFailed! No more retries."));
    // Four loads of the same name, but this wording appears once.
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
        // Storage is asked for the full file name with its extension, while the registry uses the
        // base name. The stored text is plain XML even for a .json name.
        storage->files[c.fileName] = "<STORED v=\"old\"/>";
        completed = failed = 0;
        const size_t before = server.requestCount();
        // Three attempts are allowed, so the single request counted below comes from the stored
        // copy and not from the limit.
        load(c.fileName, 3);
        loop.runUntilIdle();
        EXPECT_EQ(server.requestCount() - before, 1u) << "no retry when a copy is stored";
        EXPECT_EQ(failed, 0);
        ASSERT_EQ(completed, 1);
        EXPECT_EQ(rootName(lastDoc), "STORED");
        EXPECT_EQ(manager->getXML(c.key), lastDoc);
    }
    // A load rescued by a stored copy counts as a success and leaves no failure line in the log.
    EXPECT_EQ(test::inProgramLogCount("onLoadXMLFailed fileName: "), 0u);
}

TEST_F(DocumentLoadTest, ReroutingHappensOnceAndTemplateNamesAreBare) {
    server.reply("/bar.xml", test::TestReply(200, "<BAR/>"));
    // What stands before the first colon is dropped: the server sees "/bar.xml" and the document
    // is registered as "bar".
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
    // The loop has not run since the call, so the refusal is immediate and uses none of the three
    // attempts.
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
    // With no root the address is the bare file name. The attempts still run and are traced, but
    // none reaches the server, as the request count of 0 shows.
    EXPECT_EQ(traceCount("CDN load url: masterpage.xml"), 5u);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DocumentLoadTest, RefusedNamesAndEmptyAddressesFailAtOnce) {
    load("../secret.xml");
    // A name refused by the encoder ends inside the call, unlike the unset root above, which goes
    // through its attempts.
    EXPECT_EQ(failed, 1);
    // Here root and name are both empty, so there is no address to try, and this too fails at
    // once.
    manager->loadXMLFromURL("", "", {}, {}, {}, [this] { ++failed; });
    EXPECT_EQ(failed, 2);
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(traced("numRetriesLeft"));
}

class DocumentListTest : public DocumentLoadTest {
  protected:
    // List loads take their names relative to the user-files root, so it has to be set before a
    // list starts.
    DocumentListTest() { manager->setServerUrlUserFiles(server.url("/mag/")); }
    // The list is shared, not copied: the loader removes names from it while it works, and the
    // tests look at what is left. The token checks that the caller's data comes back with the
    // completion.
    void start(std::shared_ptr<std::vector<std::string>> list) {
        manager->loadXMLListFromUserFiles(
            list, std::string("token"), {},
            [this](const std::any& data) {
                ++completed;
                EXPECT_EQ(std::any_cast<std::string>(data), "token");
            },
            [this] { ++failed; });
    }
    void run(std::shared_ptr<std::vector<std::string>> list) {
        start(std::move(list));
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
    // Names are taken from the back, so a caller who wants "a" first has to put it last.
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/c.json", "/mag/b.json", "/mag/a.json"}));
    EXPECT_EQ(completed, 1);
    // The undecodable b.json is skipped without a failure callback; completing a list does not
    // mean that its documents all loaded.
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(rootName(manager->getXML("a")), "A");
    EXPECT_EQ(rootName(manager->getXML("c")), "C");
}

TEST_F(DocumentListTest, AnEmptyNameEndsTheRunAndLeavesTheRest) {
    server.reply("/mag/c.json", test::TestReply(200, test::wrapped("<C/>")));
    // "c.json" is taken first, then the empty name is removed and ends the run, so "a.json" is
    // neither loaded nor taken off the list. The run still reports completion.
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a.json", "", "c.json"});
    run(list);
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/c.json"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(*list, (std::vector<std::string>{"a.json"}));

    completed = 0;
    run(std::make_shared<std::vector<std::string>>());
    // An empty list completes too, so a caller waiting for the callback is not left hanging.
    EXPECT_EQ(completed, 1);
}

// With the decoders on workers the next documents are fetched and decoded while the list waits for the
// current one, and each still ends in its turn: a body that cannot be decoded is skipped, a missing file is
// tried again 3000 ms later like any other, and nothing is fetched for an empty name or behind it.
TEST_F(DocumentListTest, WithDecodeWorkersTheNextDocumentsArePreparedAndEndInTheirTurn) {
    test::DecodeWorkersOn workers;
    for (const char* n : {"A", "C", "D", "E", "F"}) {
        // Shifts the capital to its small letter, so "C" names the file c.json whose root element
        // is <C/>.
        std::string lower(1, char(*n - 'A' + 'a'));
        server.reply("/mag/" + lower + ".json",
                     test::TestReply(200, test::wrapped(std::string("<") + n + "/>")));
    }
    server.reply("/mag/b.json", test::TestReply(200, "not json"));
    // "m.json" is not scripted: 404.
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{
        "z.json", "", "a.json", "m.json", "b.json", "c.json", "d.json", "e.json", "f.json"});
    start(list);
    // Checked before the loop runs: preparation starts within the call and goes no further than
    // the look-ahead.
    EXPECT_EQ(manager->documentPrefetch().preparedCount(), CDNFilePrefetch::LOOK_AHEAD);
    loop.runUntilIdle();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(*list, (std::vector<std::string>{"z.json"}));
    EXPECT_EQ(manager->documentPrefetch().preparedCount(), 0u);
    std::vector<std::string> loads;
    for (const auto& [t, line] : traces) {
        // The address stands at the end of the traced line, so the text after the last slash is
        // the file name.
        if (line.find("CDN load url: ") != std::string::npos)
            loads.push_back(line.substr(line.rfind('/') + 1));
    }
    // The trace shows the turns, not the downloads. The five tries of m.json all come before
    // a.json, so the list waits for a failing document although the next one may be ready.
    EXPECT_EQ(loads, (std::vector<std::string>{"f.json", "e.json", "d.json", "c.json", "b.json", "m.json",
                                               "m.json", "m.json", "m.json", "m.json", "a.json"}));
    const auto retries = traceTimes("CDN load url: " + server.url("/mag/m.json"));
    ASSERT_EQ(retries.size(), 5u);
    for (size_t i = 1; i < retries.size(); ++i)
        EXPECT_DOUBLE_EQ(retries[i] - retries[i - 1], 3000) << i;
    // Counts per path instead of comparing an order, because prepared downloads overlap. One fetch
    // per good document shows that a prepared one is not fetched again at its turn, and z.json,
    // which lies behind the empty name, does not appear.
    std::map<std::string, int> fetches;
    for (const auto& path : requestPaths())
        ++fetches[path];
    EXPECT_EQ(fetches, (std::map<std::string, int>{{"/mag/a.json", 1},
                                                   {"/mag/b.json", 1},
                                                   {"/mag/c.json", 1},
                                                   {"/mag/d.json", 1},
                                                   {"/mag/e.json", 1},
                                                   {"/mag/f.json", 1},
                                                   {"/mag/m.json", 5}}));
    // One line for each body that arrived, a to f, including the undecodable one; m.json had none
    // to decode.
    EXPECT_EQ(traceCount("IsJson: true"), 6u);
    for (const char* n : {"A", "C", "D", "E", "F"}) {
        std::string lower(1, char(*n - 'A' + 'a'));
        EXPECT_EQ(rootName(manager->getXML(lower)), n);
    }
    EXPECT_EQ(manager->getXML("b"), nullptr);
}

// A prepared address is handed over once, never inside `take`, also when it ended long before; those
// nobody takes are dropped beyond twice the look-ahead, and all of them by `clear`.
TEST_F(DocumentLoadTest, APreparedDocumentIsTakenOnceAndUnclaimedOnesAreBounded) {
    auto prefetch = std::make_shared<CDNFilePrefetch>();
    prefetch->prepare(server.url("/p0.json"));
    // This preparer starts without a look-ahead, so prepare does nothing until one is set below.
    EXPECT_EQ(prefetch->preparedCount(), 0u) << "no look-ahead on the virtual clock";

    prefetch->setLookAhead(2);
    server.reply("/p0.json", test::TestReply(200, test::wrapped("<P0/>")));
    // A look-ahead of 2 bounds the unclaimed entries at 4. Six addresses leave p2 to p5; p0 and p1
    // are dropped.
    for (int i = 0; i < 6; ++i)
        prefetch->prepare(server.url("/p" + std::to_string(i) + ".json"));
    // Preparing an address that is already held must not add a second entry or push out an older
    // one.
    prefetch->prepare(server.url("/p5.json"));
    EXPECT_EQ(prefetch->preparedCount(), 4u);
    EXPECT_FALSE(prefetch->take(server.url("/p0.json"), {})) << "dropped, oldest first";
    // The four entries left have no scripted reply, so they end with 404 while nobody has taken
    // them; the outcome is kept for a later take.
    loop.runUntilIdle();

    std::vector<CDNFilePrefetch::Outcome> outcomes;
    auto keep = [&](const CDNFilePrefetch::Outcome& o) { outcomes.push_back(o); };
    server.reply("/p6.json", test::TestReply(200, test::wrapped("<P6/>")));
    // A fifth entry pushes out p2, the oldest, and leaves p3 to p6.
    prefetch->prepare(server.url("/p6.json"));
    EXPECT_TRUE(prefetch->take(server.url("/p6.json"), keep));
    EXPECT_TRUE(prefetch->take(server.url("/p5.json"), keep));
    // The first take removed p5, so a second caller is told to fetch the document itself.
    EXPECT_FALSE(prefetch->take(server.url("/p5.json"), keep));
    EXPECT_TRUE(outcomes.empty()) << "never inside the call";
    loop.runUntilIdle();
    // The outcomes arrive in the order in which they become ready, not in the order of the takes:
    // p5 comes before p6 although p6 was taken first.
    ASSERT_EQ(outcomes.size(), 2u);
    // p5 had ended (404) before it was taken; p6 ends after.
    EXPECT_FALSE(outcomes[0].arrived);
    EXPECT_NE(outcomes[0].error.find("404"), std::string::npos) << outcomes[0].error;
    EXPECT_TRUE(outcomes[1].arrived);
    // An arrived body still has two layers to check, whether it decoded and whether it held a
    // document.
    ASSERT_TRUE(outcomes[1].doc && *outcomes[1].doc);
    EXPECT_EQ(rootName(*outcomes[1].doc), "P6");

    // Of p3 to p6, p5 and p6 were taken, so p3 and p4 remain.
    EXPECT_EQ(prefetch->preparedCount(), 2u);
    prefetch->clear();
    EXPECT_EQ(prefetch->preparedCount(), 0u);
    // p4 was still held before the clear, so the refusal comes from the clear and not from the
    // bound.
    EXPECT_FALSE(prefetch->take(server.url("/p4.json"), keep));
}

}  // namespace
}  // namespace tarsel
