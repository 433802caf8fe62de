/*
 * Checks the two service clients against a local HTTP server, and the facts they send. The layout
 * client posts page facts and reads a template from the reply, a JSON wrapper whose Base64 text
 * holds another JSON object with the page XML and a style id. The image client posts its facts and
 * calls nobody back. Sending returns at once; replies, retries and callbacks happen while the
 * virtual loop runs, so the tests run it until idle before they check. The last tests build the
 * page facts directly, without and with an article.
 */
#include "layout/service/LayoutService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/userrights/UserRightsManager.h"
#include "layout/service/ImageService.h"
#include "layout/service/PageData.h"
#include "layout/service/PageFacts.h"
#include "layout/service/ServiceFakes.h"
#include "support/ProcessStateGuard.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::TestReply;

// The ids, the type and the two groups are what the tests look for in the parsed template.
const std::string PT_XML = R"(<PT itemID="T7" type="1"><GR itemID="G1"/><GR itemID="G2"/></PT>)";

using test::layoutReplyOf;
using test::pageJson;
using test::sentObject;

class LayoutServiceTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    ~LayoutServiceTest() override {
        ProcessState::resetAll();
        UserRightsManager::getInstance().userProperties() = {};
    }

    // Counts instead of flags, so that a callback that runs twice, or both callbacks running, is
    // noticed.
    struct Outcome {
        int completed = 0;
        int failed = 0;
        std::shared_ptr<PageTemplate> result;
    };

    Outcome load(LayoutService& service, const PageFacts& facts = {}) {
        Outcome outcome;
        // The callbacks hold references to the local outcome. That works because the loop is run
        // until idle before the function returns; a request still open after that would write to a
        // dead object.
        service.load(
            facts,
            [&](std::shared_ptr<PageTemplate> pt) {
                ++outcome.completed;
                outcome.result = std::move(pt);
            },
            [&] { ++outcome.failed; });
        loop.runUntilIdle();
        return outcome;
    }

    test::VirtualLoop loop;
    test::TestHttpServer server;
    test::TraceCapture traces;
};

TEST_F(LayoutServiceTest, PostsTheFactsInTheWrapperAndReadsTheTemplate) {
    server.reply("/layout", TestReply(200, layoutReplyOf(pageJson(PT_XML, 12))));
    LayoutService service(server.url("/layout"));
    PageFacts facts;
    facts.NumImagesSquare = 2;
    facts.CompanyGuid = "C1";
    auto outcome = load(service, facts);

    ASSERT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->itemId, "T7");
    EXPECT_EQ(outcome.result->pageType(), 1);
    EXPECT_EQ(outcome.result->numGroups(), 2);
    EXPECT_EQ(outcome.result->styleId(), 12);

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json; charset=utf-8");
    auto sent = sentObject(requests[0]);
    EXPECT_EQ(sent["NumImagesSquare"], 2);
    EXPECT_EQ(sent["CompanyGuid"], "C1");
    EXPECT_TRUE(sent["ContentGuid"].is_null());
}

// Replies that carry no template still complete; unreadable ones take the failure path.
TEST_F(LayoutServiceTest, RepliesWithoutATemplateAndUnreadableReplies) {
    // Template0 is a template whose style id fell back to 0, None a completed load with a null
    // template, and Failed a call of the failure callback together with a trace.
    enum Expect { Template0, None, Failed };
    struct Case {
        const char* what;
        std::string body;
        Expect expect;
    };
    // The layer at fault decides the result. A readable wrapper without a data text completes with
    // no template, while anything broken inside the data fails. A missing or null StyleID counts
    // as 0, but one of the wrong kind fails. 4294967296 is 2 to the power 32: cut to 32 bits it
    // would turn into 0 and pass for a missing id.
    const Case cases[] = {
        {"no StyleID", layoutReplyOf(pageJson(PT_XML, std::nullopt)), Template0},
        {"null StyleID", layoutReplyOf(pageJson(PT_XML, Json::Value())), Template0},
        {"empty data", R"({"data":""})", None},
        {"no data", R"({"other":"x"})", None},
        {"data not a text", R"({"data":{"DataXML":"<PT/>"}})", None},
        {"not JSON", "<html>busy</html>", Failed},
        {"data not Base64", R"({"data":"!!not base64!!"})", Failed},
        {"decoded not JSON", layoutReplyOf("{broken"), Failed},
        {"decoded null", layoutReplyOf("null"), Failed},
        {"decoded array", layoutReplyOf("[1,2]"), Failed},
        {"no DataXML", layoutReplyOf(R"({"StyleID":3})"), Failed},
        {"DataXML not a text", layoutReplyOf(R"({"DataXML":5})"), Failed},
        {"DataXML empty", layoutReplyOf(pageJson("", 1)), Failed},
        {"DataXML not XML", layoutReplyOf(pageJson("<PT><GR></PT>", 1)), Failed},
        {"DataXML not a PT", layoutReplyOf(pageJson("<GR itemID=\"G\"/>", 1)), Failed},
        {"StyleID a text", layoutReplyOf(pageJson(PT_XML, "4")), Failed},
        {"StyleID a fraction", layoutReplyOf(pageJson(PT_XML, 1.5)), Failed},
        {"StyleID too large", layoutReplyOf(pageJson(PT_XML, 4294967296LL)), Failed},
    };
    LayoutService service(server.url("/layout"));
    for (const auto& c : cases) {
        server.reply("/layout", TestReply(200, c.body));
        // A trace left by the case before would otherwise satisfy the check for the unreadable
        // reply.
        traces.clear();
        auto outcome = load(service);
        // Exactly one of the two callbacks must run, and it must run once.
        EXPECT_EQ(outcome.completed + outcome.failed, 1) << c.what;
        switch (c.expect) {
            case Template0:
                ASSERT_TRUE(outcome.result) << c.what;
                EXPECT_EQ(outcome.result->styleId(), 0) << c.what;
                EXPECT_EQ(outcome.result->itemId, "T7") << c.what;
                break;
            case None:
                EXPECT_EQ(outcome.completed, 1) << c.what;
                EXPECT_FALSE(outcome.result) << c.what;
                break;
            case Failed:
                EXPECT_EQ(outcome.failed, 1) << c.what;
                EXPECT_TRUE(traces.contains("LayoutService - unreadable reply.")) << c.what;
                break;
        }
    }
    // One request per case: a reply that arrived is never sent again.
    EXPECT_EQ(server.requestCount(), std::size(cases));
}

TEST_F(LayoutServiceTest, GivesUpAfterFiveAttemptsOnVirtualTime) {
    server.reply("/layout", TestReply(503, "down"));
    LayoutService service(server.url("/layout"));
    const double start = loop.now();
    auto outcome = load(service);
    EXPECT_EQ(outcome.completed, 0);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(server.requestCount(), 5u);
    // Each of the five attempts accounts for at least 3000 ms, 15000 in all. It passes on the
    // loop's virtual clock, so the test itself does not wait that long.
    EXPECT_GE(loop.now() - start, 5 * 3000.0);
    EXPECT_TRUE(traces.contains("LayoutService - onLoadFailed."));

    // Without callbacks a failure only leaves its trace.
    traces.clear();
    // Both callbacks are optional. The old traces were cleared first, so the one found below
    // belongs to this load.
    service.load(PageFacts{});
    loop.runUntilIdle();
    EXPECT_TRUE(traces.contains("LayoutService - onLoadFailed."));
}

TEST_F(LayoutServiceTest, GetPageTemplateSendsAndGivesNoneAtOnce) {
    server.reply("/layout", TestReply(200, layoutReplyOf(pageJson(PT_XML, 1))));
    LayoutService service(server.url("/layout"));
    // The return value is null even though the server has a template ready, because the reply
    // arrives when the loop runs, after the call has returned.
    EXPECT_FALSE(service.getPageTemplate(PageFacts{}));
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 1u);
}

// Each of two outstanding requests reaches its own callbacks, also when its client is gone.
TEST_F(LayoutServiceTest, OutstandingRequestsKeepTheirOwnCallbacks) {
    // The delay of 30 keeps this reply outstanding while the second request is sent and answered.
    server.reply("/a", TestReply(200, layoutReplyOf(pageJson(R"(<PT itemID="A"/>)", 1))).withDelay(30));
    server.reply("/b", TestReply(200, layoutReplyOf(pageJson(R"(<PT itemID="B"/>)", 2))));
    std::vector<std::string> seen;
    auto record = [&](const char* tag) {
        // The tag is captured by value, since the parameter ends with the call to record; the
        // shared list is captured by reference and outlives both requests.
        return [&seen, tag](std::shared_ptr<PageTemplate> pt) {
            seen.push_back(std::string(tag) + ":" + (pt ? pt->itemId : "none"));
        };
    };
    {
        // The client is destroyed at the end of this block, before the loop has run, so its reply
        // finds nothing but the callbacks of the request.
        auto a = std::make_unique<LayoutService>(server.url("/a"));
        a->load(PageFacts{}, record("a"));
    }
    LayoutService b(server.url("/b"));
    b.load(PageFacts{}, record("b"));
    loop.runUntilIdle();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"a:A", "b:B"}));
}

TEST(PageDataTest, ReadsTheDecodedMembers) {
    // A member that is not known is passed over, and a negative style id is a valid one.
    auto data = PageData::fromJson(Json::Value{{"DataXML", "<PT/>"}, {"StyleID", -3}, {"Extra", true}});
    ASSERT_TRUE(data);
    EXPECT_EQ(data->DataXML, "<PT/>");
    EXPECT_EQ(data->StyleID, -3);
}

// Takes over the layout fixture for its server, loop, traces and clean-up.
class ImageServiceTest : public LayoutServiceTest {};

TEST_F(ImageServiceTest, PostsTheFactsAndNeverCallsBack) {
    server.reply("/image", TestReply(200, "anything"));
    ImageService service(server.url("/image"));
    ImageFacts facts;
    facts.width = 640;
    facts.height = 480;
    facts.orientation = 1;
    facts.fileName = "photo_lod1.jpg";
    facts.styleId = 9;
    facts.placeHolderWidth = 768;
    facts.placeHolderHeight = 1024;
    facts.companyGuid = "C1";
    int calls = 0;
    service.send(
        facts, [&] { ++calls; }, [&] { ++calls; });
    loop.runUntilIdle();

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The whole object is compared, so a member too many fails as well as one missing. The content
    // guid was not set and goes out as null.
    EXPECT_EQ(sentObject(requests[0]), (Json::Value{{"width", 640},
                                                    {"height", 480},
                                                    {"orientation", 1},
                                                    {"fileName", "photo_lod1.jpg"},
                                                    {"styleId", 9},
                                                    {"placeHolderWidth", 768},
                                                    {"placeHolderHeight", 1024},
                                                    {"companyGuid", "C1"},
                                                    {"contentGuid", nullptr}}));

    server.reply("/image", TestReply(500, "down"));
    service.send(
        facts, [&] { ++calls; }, [&] { ++calls; });
    loop.runUntilIdle();
    // One request from the successful send and five attempts from the failing one. Both sends were
    // given callbacks, and the count below stays 0 for success and failure alike.
    EXPECT_EQ(server.requestCount(), 1u + 5u);
    EXPECT_TRUE(traces.contains("ImageService - onSendFailed."));
    EXPECT_EQ(calls, 0);
}

// ---- The layout request's facts

TEST(PageFactsTest, WithoutAModelEveryDefault) {
    Json::Value json = PageFacts{};
    Json::Value expected = Json::Value::object();
    for (const char* name : {"NumImagesLandscape", "NumImagesPortrait", "NumImagesSquare", "NumCharacters",
                             "NumVideos", "NumTitles", "NumSubTitles", "NumCredits", "NumPullQuotes",
                             "NumVideosLandscape", "NumVideosSquare", "NumImageTitles", "NumImageCaptions",
                             "NumImageCredits", "StyleID", "GenreID", "PageType", "ProcessingPageIdx"})
        expected[name] = 0;
    // These two are the numbers that do not start at 0.
    expected["BaselineGridType"] = 1;
    expected["DesignerID"] = 1;
    expected["CompanyGuid"] = nullptr;
    expected["ContentGuid"] = nullptr;
    expected["Images"] = Json::Value::array();
    EXPECT_EQ(json, expected);
    // A null model is allowed and gives the same facts as no model.
    EXPECT_EQ(Json::Value(PageFacts(nullptr)), expected);
}

TEST(PageFactsTest, FilledFromTheArticleAndTheCurrentUser) {
    // This test has no fixture, and the user belongs to the whole process. The properties are
    // therefore put back by hand in the last line, or later tests would send these guids.
    auto& user = UserRightsManager::getInstance().userProperties();
    user.companyGuid = "COMPANY";
    user.contentGuid = "MAGAZINE";
    test::TraceCapture traces;
    test::CountingArticle article;
    // The values all differ, so that two fields mixed up in the copying would show.
    article.landscapeLeft = 1;
    article.portraitLeft = 2;
    article.squareLeft = 3;
    article.charactersLeft = 400;
    article.titlesLeft = 5;
    article.videosLeft = 6;
    article.captions = 7;
    article.credits = 8;
    article.type = 2;
    article.pageIdx = 9;

    PageFacts facts(&article);
    EXPECT_EQ(facts.NumImagesLandscape, 1);
    EXPECT_EQ(facts.NumImagesPortrait, 2);
    EXPECT_EQ(facts.NumImagesSquare, 3);
    EXPECT_EQ(facts.NumCharacters, 400);
    EXPECT_EQ(facts.NumTitles, 5);
    // The article's videos are all counted as landscape ones; the total and the square count are
    // not filled and stay 0.
    EXPECT_EQ(facts.NumVideosLandscape, 6);
    EXPECT_EQ(facts.NumVideos, 0);
    EXPECT_EQ(facts.NumVideosSquare, 0);
    EXPECT_EQ(facts.NumImageCaptions, 7);
    EXPECT_EQ(facts.NumImageCredits, 8);
    EXPECT_EQ(facts.NumImageTitles, 0);
    EXPECT_EQ(facts.PageType, 2);
    EXPECT_EQ(facts.ProcessingPageIdx, 9);
    EXPECT_EQ(facts.BaselineGridType, 1);
    EXPECT_EQ(facts.CompanyGuid, "COMPANY");
    EXPECT_EQ(facts.ContentGuid, "MAGAZINE");
    // Building the facts asks the article once whether words are left.
    EXPECT_EQ(article.wordChecks, 1);
    EXPECT_TRUE(
        traces.contains("landscape: 1, portrait: 2, square: 3, characters: 400, titles: 5, videos: 6"));

    // Words used up: no characters to place, whatever is still counted.
    article.moreWords = false;
    // The article still reports 400 characters, but with no words left the facts send 0.
    EXPECT_EQ(PageFacts(&article).NumCharacters, 0);
    user = {};
}

}  // namespace
}  // namespace tarsel
