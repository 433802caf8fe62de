/*
 * Covers the client half of the API protocol: APICaller, which wraps and sends requests, retries
 * them and reports the outcome through callbacks, and JsonParser, which unwraps replies of shape
 * A. Requests reach a real local test server, but retry waits run on a virtual loop, so fifteen
 * seconds of retries pass without real waiting. A path without a set reply answers 404, which the
 * tests use as the failing case. Captured traces show both the retry count and what is kept out of
 * the log.
 */
#include "shell/api/APICaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/crypto/Base64.h"
#include "shell/api/JsonParser.h"
#include "support/ProcessStateGuard.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::TestHttpServer;
using test::TestReply;

// Formats at most count bytes as upper-case pairs, so {0x06, 0x05} gives "06 05". A shorter vector
// gives a shorter text, which then fails the comparison instead of being read past its end.
std::string hex(const std::vector<uint8_t>& bytes, size_t count) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < count && i < bytes.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

class APICallerTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    // A destructor body runs before the members are destroyed, so the process state is reset while
    // loop, server and traces still exist.
    ~APICallerTest() override { ProcessState::resetAll(); }

    test::VirtualLoop loop;
    TestHttpServer server;
    test::TraceCapture traces;
};

TEST_F(APICallerTest, SendsTheRequestWrapper) {
    struct Case {
        Json::Value data;
        const char* base64;  // nullptr: checked by its leading bytes only
        const char* leadingBytes;
    };
    // The length field holds twice the number of UTF-8 bytes plus one: {} has 2 bytes and gives
    // 05, null has 4 and gives 09. The object with 56 x's has 64 bytes and gives 129, which no
    // longer fits one byte of the field.
    const Case cases[] = {
        {Json::Value::object(), "BgV7fQ==", "06 05 7B 7D"},
        {Json::Value(), "BgludWxs", "06 09 6E 75 6C 6C"},
        {{{"email", "a@b.cd"}, {"password", "pw"}},
         "BkV7ImVtYWlsIjoiYUBiLmNkIiwicGFzc3dvcmQiOiJwdyJ9",
         "06 45"},
        {{{"isActive", false}, {"itemIDs", Json::Value::array()}},
         "Bj97ImlzQWN0aXZlIjpmYWxzZSwiaXRlbUlEcyI6W119",
         "06 3F"},
        // {"t":"é"} is 10 bytes in UTF-8 (9 characters): U = 21.
        {{{"t", "\xC3\xA9"}}, nullptr, "06 15 7B 22 74"},
        // 64 bytes of JSON text take the two-byte length field.
        {{{"k", std::string(56, 'x')}}, nullptr, "06 81 01 7B"},
    };
    server.reply("/api/x", TestReply(200, "ok"));
    for (const auto& c : cases) {
        int completed = 0;
        APICaller::create()->Post(server.url("/api/x"), c.data, [&](const std::string&) { ++completed; });
        // Finishing each request before the next one starts keeps the server's list in the order
        // of the cases, which the index below depends on.
        loop.runUntilIdle();
        EXPECT_EQ(completed, 1);
    }
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& r = requests[i];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.header("Content-Type"), "application/json; charset=utf-8");
        auto body = Json::parse(r.body);
        ASSERT_TRUE(body && body->is_object() && body->size() == 1) << r.body;
        std::string data = Json::getString(*body, "data");
        if (cases[i].base64) {
            EXPECT_EQ(data, cases[i].base64);
        }
        auto bytes = Base64::tryDecodeToByteArray(data);
        ASSERT_TRUE(bytes);
        std::string lead = cases[i].leadingBytes;
        // Each byte takes two digits and a space, except that the last has no space. For "06 05 7B
        // 7D" that is (11 + 1) / 3 = 4 bytes.
        EXPECT_EQ(hex(*bytes, (lead.size() + 1) / 3), lead) << i;
    }
}

TEST_F(APICallerTest, FiveAttemptsThreeSecondsApartThenFailedOnce) {
    int completed = 0;
    std::vector<double> failedAt;
    APICaller::create()->Post(
        server.url("/api/missing"), Json::Value::object(), [&](const std::string&) { ++completed; },
        [&] { failedAt.push_back(loop.now()); });
    const double start = loop.now();
    for (size_t attempt = 1; attempt <= 5; ++attempt) {
        // The first round ends at 3 ms, so 2998 more lands on 3001, just past the retry due at
        // 3000. Later rounds keep that offset: 6001, 9001, 12001.
        loop.advance(attempt == 1 ? 1 : 2998);
        EXPECT_EQ(server.requestCount(), attempt - 1 + 1) << "attempt " << attempt;
        if (attempt < 5) {
            loop.advance(1);
            EXPECT_EQ(server.requestCount(), attempt) << "too early after attempt " << attempt;
            loop.advance(1);
        }
    }
    // The fifth attempt has failed by now, but the caller is not told until one more wait has
    // passed.
    EXPECT_TRUE(failedAt.empty());
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(failedAt.size(), 1u);
    // Five waits of 3000 ms: the last attempt is followed by a wait like the others, and only then
    // does the failure callback run.
    EXPECT_DOUBLE_EQ(failedAt[0] - start, 15000);

    std::vector<std::string> errors;
    for (const auto& line : traces.lines())
        if (line.rfind("API Error: ", 0) == 0) errors.push_back(line);
    // One line for each failed attempt, counting down from 5 to 1, and a last one with 0 when the
    // caller gives up.
    ASSERT_EQ(errors.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(errors[i], "API Error: HTTP status 404, numRetries: " + std::to_string(5 - i));
    EXPECT_EQ(errors[5], "API Error: null, numRetries: 0");
}

TEST_F(APICallerTest, SuccessOnTheSecondAttempt) {
    std::vector<std::string> replies;
    int failed = 0;
    APICaller::create()->Post(
        server.url("/api/process"), Json::Value::object(),
        [&](const std::string& reply) { replies.push_back(reply); }, [&] { ++failed; });
    loop.advance(1);
    ASSERT_EQ(server.requestCount(), 1u);
    // Set after the first attempt has met a 404, so the retry is the one that succeeds.
    server.reply("/api/process", TestReply(200, "{\"data\":\"e30=\"}"));
    loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 2u);
    // The callback gets the body exactly as received; unwrapping it is left to the receiver.
    EXPECT_EQ(replies, std::vector<std::string>{"{\"data\":\"e30=\"}"});
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(traces.contains("data: {\"data\":\"e30=\"}"));
}

TEST_F(APICallerTest, NoAttemptsLeftFailsAtOnceWithoutSending) {
    // A count of zero or less means no attempt at all: the failure callback runs once, and the
    // server sees nothing.
    for (int count : {0, -1, -100}) {
        int failed = 0;
        int completed = 0;
        APICaller::create()->Post(
            server.url("/api/x"), Json::Value::object(), [&](const std::string&) { ++completed; },
            [&] { ++failed; }, count);
        loop.runUntilIdle();
        EXPECT_EQ(failed, 1) << count;
        EXPECT_EQ(completed, 0) << count;
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(APICallerTest, RepliesAndBodiesStayOutOfTheTraces) {
    const std::string secretReply = R"({"data":"{\"CompanyProfileGuid\":\"SECRET-COMPANY\"}"})";
    server.reply("/api/login", TestReply(200, secretReply));
    server.reply("/api/register/", TestReply(200, secretReply));
    // 300 characters, with the letter changing at 150, so that the cut after 200 leaves 150 a's
    // and 50 b's in the trace.
    server.reply("/api/long", TestReply(200, std::string(150, 'a') + std::string(150, 'b')));
    const Json::Value credentials = {{"email", "a@b.cd"}, {"password", "hunter2"}};
    std::vector<std::string> replies;
    for (const char* path : {"/api/login", "/api/register/", "/api/long"}) {
        APICaller::create()->Post(server.url(path), credentials,
                                  [&](const std::string& r) { replies.push_back(r); });
        loop.runUntilIdle();
    }
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0], secretReply);
    // All three posts carry the same credentials, so the wrapped text of the first request stands
    // for the others in the search below. Base64 would hide the password from a plain search for
    // it.
    std::string wrapped = Json::getString(*Json::parse(server.requests()[0].body), "data");
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find("SECRET-COMPANY"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find(wrapped), std::string::npos) << line;
        if (line.rfind("data: a", 0) == 0) {
            // "data: " is 6 characters, followed by 200 of the reply and three dots.
            EXPECT_EQ(line.size(), 6u + 200 + 3) << line;
        }
    }
    // For the login and registration routes the trace gives the size of the reply and none of its
    // text; the trailing slash on the second path makes no difference.
    EXPECT_TRUE(traces.contains("data: (" + std::to_string(secretReply.size()) + " bytes)"));
    EXPECT_TRUE(traces.contains("data: " + std::string(150, 'a') + std::string(50, 'b') + "..."));
}

TEST_F(APICallerTest, KeepsItselfAliveUntilTheChainEndsAndCleanUpSilencesIt) {
    server.reply("/api/slow", TestReply(200, "late").withDelay(50));
    int calls = 0;
    {
        // The only reference held here ends with the block, while the reply is still 50 ms away.
        // The callback must arrive nevertheless.
        auto caller = APICaller::create();
        caller->Post(server.url("/api/slow"), Json::Value::object(), [&](const std::string&) { ++calls; });
    }
    loop.runUntilIdle();
    EXPECT_EQ(calls, 1);

    auto caller = APICaller::create();
    caller->Post(
        server.url("/api/slow"), Json::Value::object(), [&](const std::string&) { ++calls; },
        [&] { ++calls; });
    EXPECT_TRUE(caller->busy());
    // Cancels with the request under way. Neither callback may run afterwards, so the count stays
    // at the 1 left by the first caller.
    caller->cleanUp();
    EXPECT_FALSE(caller->busy());
    loop.runUntilIdle();
    EXPECT_EQ(calls, 1);
}

TEST_F(APICallerTest, GetCarriesTheWrapperInTheQuery) {
    server.reply("/api/get", TestReply(200, "ok"));
    int completed = 0;
    auto count = [&](const std::string&) { ++completed; };
    // One after the other: the server records concurrent requests in no set order.
    APICaller::create()->Get(server.url("/api/get"), Json::Value::object(), count);
    loop.runUntilIdle();
    APICaller::create()->Get(server.url("/api/get?a=1"), std::nullopt, count);
    loop.runUntilIdle();
    EXPECT_EQ(completed, 2);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // The server records the query decoded.
    EXPECT_EQ(requests[0].query, "data=BgV7fQ==");
    // Without data no parameter is added, and the query already in the address is kept.
    EXPECT_EQ(requests[1].query, "a=1");
}

TEST(JsonParserTest, UnwrapsReplyShapeA) {
    struct Case {
        const char* text;
        std::optional<Json::Value> result;
    };
    // The data field has to be a string that itself holds JSON. An empty string counts as an empty
    // object, but the text "null", a value of another type, broken inner JSON and a missing field
    // all give no result.
    const Case cases[] = {
        {R"({"data":""})", Json::Value::object()},
        {R"({"data":"null"})", std::nullopt},
        {R"({"data":"{\"a\":1}"})", Json::Value{{"a", 1}}},
        {R"({"data":"[1,2]"})", Json::Value{1, 2}},
        {R"({"data":5})", std::nullopt},
        {R"({"data":null})", std::nullopt},
        {R"({"data":"{broken"})", std::nullopt},
        {R"({"x":1})", std::nullopt},
        {R"(["data"])", std::nullopt},
        {"garbage", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonParser::parse(c.text), c.result) << c.text;
}

}  // namespace
}  // namespace tarsel
