#include "server/StandInService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "base/utils/crypto/Base64.h"
#include "server/StandInServer.h"
#include "shell/api/RequestWrapper.h"
#include "support/ServiceFixture.h"

namespace tarsel {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using test::ServiceFixture;

class StandInServiceTest : public ::testing::Test {
  protected:
    // Declared before the client, which asks it for the port: members are built in declaration
    // order, so swapping the two would read the port from a fixture not yet constructed.
    ServiceFixture fixture;
    httplib::Client client{"127.0.0.1", fixture.port()};

    // The API routes take the object's JSON text inside the wrapper. The analytics and control
    // routes take plain JSON, so tests post to those through client directly.
    httplib::Result postWrapped(const std::string& path, const json& object) {
        return client.Post(path.c_str(), *RequestWrapper::wrap(object.dump()),
                           "application/json; charset=utf-8");
    }
    // Hands back the body still wrapped, because a refused login shows in the body, as
    // {"data":"null"}, and not in the status, which is 200 either way.
    std::string logIn(const std::string& email, const std::string& password) {
        auto res = postWrapped("/appapi/api/login", {{"email", email}, {"password", password}});
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        return res->body;
    }
    // One call is one poll, and polls with items use up the service's pending count, so adding a
    // call to a test moves the point at which PagesCompleted turns true.
    json process(const std::vector<std::string>& ids) {
        auto res = postWrapped("/preview/api/process", {{"isActive", false}, {"itemIDs", ids}});
        EXPECT_EQ(res->status, 200);
        auto inner = RequestWrapper::readShapeB(res->body);
        EXPECT_TRUE(inner);
        return json::parse(*inner);
    }
};

TEST_F(StandInServiceTest, LogInGivesShapeAWithTheCompanyOrNull) {
    auto ok = json::parse(
        *RequestWrapper::readShapeA(logIn(ServiceFixture::SAMPLE_EMAIL, ServiceFixture::SAMPLE_PASSWORD)));
    EXPECT_EQ(ok["CompanyProfileGuid"], ServiceFixture::COMPANY_ID);
    // Credentials are taken as typed: no trimming, no case folding of the password.
    for (auto [email, password] : {std::pair{ServiceFixture::SAMPLE_EMAIL, "wrong"},
                                   std::pair{ServiceFixture::SAMPLE_EMAIL, "spring-preview "},
                                   std::pair{ServiceFixture::SAMPLE_EMAIL, "SPRING-PREVIEW"},
                                   std::pair{"nobody@tarsel.example", "spring-preview"}}) {
        // A wrong password and an unknown address give the same body, compared here in full, so
        // the reply does not tell which of the two was at fault.
        EXPECT_EQ(logIn(email, password), R"({"data":"null"})") << email << " / " << password;
    }
}

TEST_F(StandInServiceTest, RegistrationAddsAPendingAccountOnce) {
    const json body = {{"email", "new@tarsel.example"}, {"password", "a long pass phrase"}};
    auto first = postWrapped("/appapi/api/register", body);
    EXPECT_EQ(*RequestWrapper::readShapeA(first->body), "{}");
    // Answered like any accepted registration, so the reply does not tell that the address has an account.
    auto again = postWrapped("/appapi/api/register", body);
    EXPECT_EQ(*RequestWrapper::readShapeA(again->body), "{}");
    // A malformed address is refused with the same body as a failed login, so a caller has to look
    // at the data field to tell it from an accepted registration.
    EXPECT_EQ(postWrapped("/appapi/api/register", {{"email", "no-at-sign"}, {"password", "x"}})->body,
              R"({"data":"null"})");
    // Pending until confirmed, so it cannot log in yet.
    EXPECT_EQ(logIn("new@tarsel.example", "a long pass phrase"), R"({"data":"null"})");
    // The sample account and the pending one: neither the repeated registration nor the malformed
    // address added another.
    EXPECT_EQ(fixture.service().accounts().count(), 2u);

    auto log = fixture.service().requestLog();
    // Three registrations and one login, in the order sent; refused requests are logged like
    // accepted ones.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].sameBodyCount, 1);
    EXPECT_EQ(log[1].sameBodyCount, 2);  // the same body again, as a retry sends it
    // The log holds the request unwrapped, with the password replaced. The login in the last entry
    // was refused, and its password must stay out just the same.
    for (const auto& entry : log) {
        EXPECT_EQ(entry.request.find("pass phrase"), std::string::npos) << entry.request;
    }
    EXPECT_EQ(log[0].request, R"({"email":"new@tarsel.example","password":"***"})");
}

TEST_F(StandInServiceTest, ProcessIsPendingForTheFirstPollsThenComplete) {
    // With 2 pending polls, polls 1 and 2 report false and poll 3 reports true, in both fields and
    // for both items.
    fixture.service().setPendingPolls(2);
    for (int poll = 1; poll <= 3; ++poll) {
        auto reply = process({"Mag1", "Sub1"});
        ASSERT_EQ(reply["Items"].size(), 2u);
        EXPECT_EQ(reply["Items"][0]["ItemID"], "Mag1");
        bool done = poll > 2;
        for (const auto& row : reply["Items"]) {
            EXPECT_EQ(row["PagesCompleted"], done) << "poll " << poll;
            EXPECT_EQ(row["AllCompleted"], done) << "poll " << poll;
        }
    }
    // Polling for no items is a valid request: process() still expects status 200 and a readable
    // inner object, just without rows.
    EXPECT_TRUE(process({})["Items"].empty());
    // The reset starts the count over, so Mag1, complete on the third poll above, is pending again
    // on the next one.
    fixture.service().resetProcessing();
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], false);
}

// Raw bytes to the service over one connection, and what came back before it closed (or `wait` ended).
std::string exchange(int port, const std::string& bytes,
                     std::chrono::milliseconds wait = std::chrono::seconds(10)) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(sock);
        // An empty reply matches none of the expected status lines, so a failed connection shows
        // up as a failed comparison in the caller.
        return "";
    }
    ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string reply;
    // One deadline covers the whole reply. Each pass gives poll only the time that is left, so a
    // peer sending a byte now and then cannot stretch the wait.
    const auto until = std::chrono::steady_clock::now() + wait;
    char buffer[4096];
    for (;;) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{sock, POLLIN, 0};
        // Running out of time, or a poll that times out or fails, ends the loop without an error;
        // the caller gets whatever has arrived so far.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        auto n = ::recv(sock, buffer, sizeof(buffer), 0);
        // Zero means the service closed the connection, a negative value an error such as a reset.
        // Both end the reply.
        if (n <= 0) break;
        reply.append(buffer, static_cast<size_t>(n));
    }
    ::close(sock);
    return reply;
}

// The text is valid JSON at any depth, with both credentials present, so a refusal can only come
// from the nesting. Depth 2, for example, gives "x":[[]] as the last member.
std::string nestedLogIn(int depth) {
    std::string inner = "{\"email\":\"e\",\"password\":\"p\",\"x\":";
    inner +=
        std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') + "}";
    return *RequestWrapper::wrap(inner);
}

TEST_F(StandInServiceTest, DeeplyNestedRequestsAreBadRequestsAndTheServiceLivesOn) {
    for (const char* path : {"/appapi/api/login", "/appapi/api/register", "/preview/api/process"}) {
        // At depth 100000 the brackets come to 200000 characters, which stays far below a megabyte
        // even after Base64. The 400 therefore answers the nesting and not the size.
        auto res = client.Post(path, nestedLogIn(100000), "application/json");
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 400) << path;
    }
    auto analytics = client.Post("/analytics/api/analytics",
                                 std::string(100000, '[') + std::string(100000, ']'), "application/json");
    ASSERT_TRUE(analytics);
    EXPECT_EQ(analytics->status, 400);
    // An ordinary refused login, after four deeply nested bodies, shows that the service still
    // parses and answers requests.
    EXPECT_EQ(logIn(ServiceFixture::SAMPLE_EMAIL, "wrong"), R"({"data":"null"})");
}

TEST_F(StandInServiceTest, BodiesOverAMegabyteOrWithoutALengthAreRefusedUnread) {
    const std::string head =
        "POST /appapi/api/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
    struct Case {
        std::string request;
        const char* status;
    };
    // Three different refusals: 413 for a length over the limit (1048577 is 1024 * 1024 + 1), 400
    // for a length that is negative or too large to be a number the service takes, and 411 where
    // no Content-Length is given, chunked bodies included.
    const Case cases[] = {
        // The body is never sent: the answer must come without waiting for it.
        {head + "Content-Length: 1048577\r\n\r\n", "HTTP/1.1 413"},
        {head + "Content-Length: 99999999999999999999\r\n\r\n", "HTTP/1.1 400"},
        {head + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400"},
        {head + "\r\n", "HTTP/1.1 411"},
        {head + "Transfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411"},
        {head + "Connection: close\r\nContent-Length: 2\r\n\r\n{}",
         "HTTP/1.1 400"},  // read, and a broken wrapper
    };
    for (const auto& c : cases) {
        const auto before = std::chrono::steady_clock::now();
        // The exchange returns when the connection closes, so its duration also shows that the
        // service hangs up after refusing. The last case asks for that itself with Connection:
        // close.
        const std::string reply = exchange(fixture.port(), c.request);
        // Twelve characters cover "HTTP/1.1 " and the three digits, leaving the reason phrase out
        // of the comparison.
        EXPECT_EQ(reply.substr(0, 12), c.status) << c.request;
        // Well below the ten seconds the exchange would wait, so a service that held out for the
        // missing body, or kept the connection open, fails here.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3)) << c.request;
    }
    // A megabyte is still taken.
    auto big = client.Post("/appapi/api/login", std::string(service::StandInServer::MAX_BODY_BYTES, ' '),
                           "application/json");
    ASSERT_TRUE(big);
    // A body of exactly the limit is read and then refused as a broken wrapper, since it is
    // nothing but spaces. One refused for its size would give 413.
    EXPECT_EQ(big->status, 400);
    // The same refusal without a socket: answer() takes the raw request text and returns the raw
    // reply.
    EXPECT_EQ(fixture.service().answer(cases[0].request).substr(0, 12), "HTTP/1.1 413");
}

TEST(StandInServiceDeadline, ClientsThatTrickleAreCutOffAndOthersStillAnswered) {
    auto options = ServiceFixture::defaultOptions();
    // The request below is 31 bytes long and goes out at one byte per 50 ms, so sending it whole
    // would take about 1.5 s. A 400 ms deadline has to fall in the middle of it.
    options.requestDeadlineMs = 400;
    ServiceFixture fixture(options);
    std::vector<int> slow;
    for (int i = 0; i < 20; ++i) {
        int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(fixture.port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        slow.push_back(sock);
    }
    const std::string request = "GET /site HTTP/1.1\r\nHost: x\r\n\r\n";
    httplib::Client client("127.0.0.1", fixture.port());
    const auto start = std::chrono::steady_clock::now();
    std::vector<bool> cut(slow.size(), false);
    // Every pass sends the same byte on each connection still open, and the loop ends early once
    // all of them have been cut.
    for (size_t byte = 0; byte < request.size() && std::count(cut.begin(), cut.end(), false) > 0; ++byte) {
        for (size_t i = 0; i < slow.size(); ++i) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return. Without it
            // the SIGPIPE would end the whole test program.
            if (!cut[i] && ::send(slow[i], &request[byte], 1, MSG_NOSIGNAL) < 0) cut[i] = true;
            pollfd p{slow[i], POLLIN, 0};
            char c;
            // Readable with nothing to read means closed, and a negative result means reset; both
            // count as cut. A positive result is a byte of a reply, and the connection is looked
            // at again on the next pass.
            if (!cut[i] && ::poll(&p, 1, 0) > 0 && ::recv(slow[i], &c, 1, MSG_DONTWAIT) <= 0) cut[i] = true;
        }
        // About 50 ms in, long before the slow connections reach their deadline. An answer within
        // 400 ms of the start therefore cannot have waited for them to be cut off first.
        if (byte == 1) {
            auto res = client.Get("/site");  // while all twenty hold their connections
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the service's own clock, not the app's
    }
    EXPECT_EQ(std::count(cut.begin(), cut.end(), true), 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    for (int sock : slow)
        ::close(sock);
}

TEST_F(StandInServiceTest, TheLogShowsPathsThatAreNotUtf8) {
    EXPECT_EQ(client.Get("/Files/\xff\xfe.xml")->status, 404);
    auto res = client.Get("/__control/log", fixture.controlHeaders());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The third argument turns exceptions off: a body that is not valid JSON gives a discarded
    // value, and the array check below fails instead of the test throwing.
    auto log = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(log.is_array());
    // Just the request for the file: reading the log does not add an entry of its own.
    ASSERT_EQ(log.size(), 1u);
    // JSON text has to be UTF-8, so each of the two invalid bytes appears as U+FFFD, which is EF
    // BF BD when encoded.
    EXPECT_EQ(log[0]["path"], "/Files/\xef\xbf\xbd\xef\xbf\xbd.xml");
}

TEST_F(StandInServiceTest, BrokenWrappersGet400) {
    const std::string bodies[] = {
        "",
        "{}",
        "not json",
        R"({"data":"BgZ7fQ=="})",           // even length field
        *RequestWrapper::wrap("not json"),  // the wrapper is fine, the object is not
        *RequestWrapper::wrap("[1,2]"),     // not an object
    };
    // The last path is the login route without its /appapi prefix; it reads wrappers too, since an
    // unknown path would give 404 and not 400.
    for (const char* path :
         {"/appapi/api/login", "/appapi/api/register", "/preview/api/process", "/api/login"}) {
        for (size_t i = 0; i < std::size(bodies); ++i) {
            auto res = client.Post(path, bodies[i], "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 400) << path << " " << bodies[i];
        }
    }
    EXPECT_EQ(client.Post("/analytics/api/analytics", "nope", "application/json")->status, 400);
    auto batch =
        client.Post("/analytics/api/analytics", R"({"user":"u","version":1,"data":[]})", "application/json");
    // An analytics batch without events is valid, as long as the body itself parses.
    EXPECT_EQ(batch->status, 200);
    EXPECT_EQ(batch->body, "{}");
}

TEST_F(StandInServiceTest, FilesAreServedAndAnythingElseIs404) {
    const std::string company = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/";
    auto list = client.Get((company + "contentlist.xml").c_str());
    ASSERT_EQ(list->status, 200);
    EXPECT_NE(list->body.find("<CONTENTLIST"), std::string::npos);

    auto index = client.Get((company + "Mag1/assets/1/mag1.json").c_str());
    ASSERT_EQ(index->status, 200);
    // The .json file is an envelope: its data field holds the XML document as Base64.
    EXPECT_NE(Base64::decode(json::parse(index->body)["data"]).find("<MAGAZINE itemID=\"Mag1\""),
              std::string::npos);

    auto image = client.Get((company + "Mag1/assets/1/image/photo1_lod1.jpg").c_str());
    ASSERT_EQ(image->status, 200);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
    // FF D8 is the marker that opens a JPEG file, so the bytes came through unchanged and not as
    // text.
    EXPECT_EQ(image->body.substr(0, 2), "\xFF\xD8");

    // Besides a file that is absent, the list holds two directories, which get no listing, and
    // attempts to reach accounts.json beside or above /Files, once with the dots percent-encoded
    // as %2E%2E.
    for (const std::string& missing :
         {company + "Mag1/assets/1/A3.json", company, company + "Mag1", std::string("/Files/accounts.json"),
          std::string("/Files/../accounts.json"), std::string("/Files/%2E%2E/accounts.json"),
          std::string("/accounts.json"), std::string("/nothing")}) {
        auto res = client.Get(missing.c_str());
        ASSERT_TRUE(res) << missing;
        EXPECT_EQ(res->status, 404) << missing;
        EXPECT_EQ(res->body.find("<html"), std::string::npos) << missing;
    }
}

TEST_F(StandInServiceTest, ScriptedOutcomesRunInOrderThenNormalReplies) {
    const std::string path = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/contentlist.xml";
    auto& faults = fixture.service().faults();
    // Each request to the path uses up one outcome. The test makes seven requests, so the closing
    // "ok" stays unused.
    faults.set(path, {"500", "503", "404", "empty", "html", "reset", "delay:30", "ok"});
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i)
        statuses.push_back(client.Get(path.c_str())->status);
    // The outcomes "empty" and "html" spoil the body and not the status, so both count as 200
    // here.
    EXPECT_EQ(statuses, (std::vector<int>{500, 503, 404, 200, 200}));

    auto reset = client.Get(path.c_str());
    EXPECT_TRUE(!reset || reset->body.size() < 1024) << "a dropped connection never delivers the whole reply";

    auto before = std::chrono::steady_clock::now();
    auto delayed = client.Get(path.c_str());
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(30));
    EXPECT_EQ(delayed->status, 200);
    EXPECT_NE(delayed->body.find("<CONTENTLIST"), std::string::npos);

    auto log = fixture.service().requestLog();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[3].outcome, "empty");
    // A reset sends no complete reply, so its entry carries status 0; the request is logged all
    // the same.
    EXPECT_EQ(log[5].status, 0);
    for (size_t i = 1; i < log.size(); ++i)
        EXPECT_GE(log[i].timeMs, log[i - 1].timeMs);
}

TEST_F(StandInServiceTest, ReplyVariantsOfTheApiRoutes) {
    auto& faults = fixture.service().faults();
    faults.set("/appapi/api/login", {"data-empty", "data-empty-object", "non-json"});
    const json creds = {{"email", ServiceFixture::SAMPLE_EMAIL},
                        {"password", ServiceFixture::SAMPLE_PASSWORD}};
    EXPECT_EQ(postWrapped("/appapi/api/login", creds)->body, R"({"data":""})");
    EXPECT_EQ(postWrapped("/appapi/api/login", creds)->body, R"({"data":"{}"})");
    // The body is no JSON at all, so the reader returns no value, unlike the two replies before
    // it, which are well formed but carry no company.
    EXPECT_FALSE(RequestWrapper::readShapeA(postWrapped("/appapi/api/login", creds)->body));

    faults.set("/preview/api/process", {"data-empty", "data-bad-base64", "inner-null", "inner-no-items",
                                        "items-empty", "rows-without-pages-completed"});
    const json poll = {{"isActive", false}, {"itemIDs", {"Mag1"}}};
    std::vector<std::optional<std::string>> inner;
    for (int i = 0; i < 6; ++i)
        inner.push_back(RequestWrapper::readShapeB(postWrapped("/preview/api/process", poll)->body));
    // Empty data decodes to an empty string, which is a value, while broken Base64 gives none. A
    // caller has to tell the two apart.
    EXPECT_EQ(inner[0], std::string());
    EXPECT_FALSE(inner[1]);
    EXPECT_EQ(inner[2], "null");
    EXPECT_EQ(inner[3], "{}");
    EXPECT_EQ(inner[4], R"({"Items":[]})");
    auto row = json::parse(*inner[5])["Items"][0];
    EXPECT_FALSE(row.contains("PagesCompleted"));
    EXPECT_EQ(row["ItemID"], "Mag1");

    const std::string doc = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/Mag1/assets/1/mag1.json";
    faults.set(doc, {"data-empty", "data-empty-object", "bad-xml"});
    EXPECT_EQ(client.Get(doc.c_str())->body, R"({"data":""})");
    // For a file the same outcome name replaces the whole body with {}, whereas on the login route
    // above it sits inside the data field.
    EXPECT_EQ(client.Get(doc.c_str())->body, "{}");
    // The Base64 is sound but the XML inside stops before the tag is closed, so the failure
    // reaches the XML parser and not the decoder.
    EXPECT_EQ(Base64::decode(json::parse(client.Get(doc.c_str())->body)["data"]), "<ITEMROOT itemID=\"x\"");
}

TEST_F(StandInServiceTest, ControlEndpointsLoadScriptsAndShowTheLog) {
    const auto token = fixture.controlHeaders();
    auto script = client.Post("/__control/script", token,
                              R"({"path":"/appapi/api/login","outcomes":["500"]})", "application/json");
    EXPECT_EQ(script->status, 200);
    EXPECT_EQ(
        client
            .Post("/__control/script", token, R"({"path":"/x","outcomes":["explode"]})", "application/json")
            ->status,
        400);
    EXPECT_EQ(postWrapped("/appapi/api/login", {{"email", "e"}, {"password", "secret-word"}})->status, 500);
    auto log = json::parse(client.Get("/__control/log", token)->body);
    // The two script posts before the login are not in the log: control requests are left out of
    // it.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["status"], 500);
    EXPECT_EQ(log[0]["path"], "/appapi/api/login");

    EXPECT_EQ(
        client.Post("/__control/processing", token, R"({"pendingPolls":0})", "application/json")->status,
        200);
    // With no pending polls the very first answer is complete.
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], true);
    EXPECT_EQ(client.Post("/__control/reset", token, "", "application/json; charset=utf-8")->status, 200);
    EXPECT_TRUE(fixture.service().requestLog().empty());
}

TEST_F(StandInServiceTest, ControlAsksForTheTokenAndAJsonBody) {
    const std::string token = fixture.controlToken();
    ASSERT_EQ(token.size(), 64u);
    EXPECT_EQ(token, fixture.service().controlToken());
    // Masked with fs::perms::all and compared for equality, so the owner's read and write bits
    // must be set and no bit for group or others.
    EXPECT_EQ(fs::status(fixture.service().controlTokenFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The token reversed: same length and same characters, so a check of form alone would let it
    // through.
    const std::string wrong = std::string(token.rbegin(), token.rend());
    struct Case {
        const char* method;
        httplib::Headers headers;
        const char* type;
        int status;
    };
    // A missing, wrong or unprefixed token gives 403. With the right token, a post still needs a
    // JSON content type, or it gets 415; a GET needs the token alone.
    const Case cases[] = {
        {"POST", {}, "application/json", 403},
        {"POST", {{"Authorization", "Bearer " + wrong}}, "application/json", 403},
        {"POST", {{"Authorization", token}}, "application/json", 403},
        {"POST", {{"Authorization", "Bearer " + token}}, "text/plain", 415},  // a cross-site form post
        {"POST", {{"Authorization", "Bearer " + token}}, "application/x-www-form-urlencoded", 415},
        {"POST", {{"Authorization", "Bearer " + token}}, "application/json", 200},
        {"GET", {}, "", 403},
        {"GET", {{"Authorization", "Bearer " + token}}, "", 200},
    };
    for (const auto& c : cases) {
        auto res = std::string(c.method) == "GET"
                       ? client.Get("/__control/log", c.headers)
                       : client.Post("/__control/processing", c.headers, R"({"pendingPolls":3})", c.type);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.method << " " << c.type;
    }
    // Only the allowed post changed anything.
    fixture.service().resetProcessing();
    // The allowed post asked for three pending polls, so the first two after the reset are both
    // still false.
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], false);
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], false);
}

TEST(StandInServiceToken, EachStartMakesItsOwnTokenFileBesideTheRootAndStopRemovesIt) {
    std::string a, b, fileA;
    {
        // Both services run at once on the same sample root, so a token file with a fixed name
        // would make them collide. Leaving the block stops them, which is why the values to
        // compare are kept outside.
        ServiceFixture one, two;
        fileA = one.service().controlTokenFile();
        // Made absolute and normalized because paths compare by their text: "a/./b" and "a/b"
        // would count as different.
        const auto root = fs::absolute(ServiceFixture::sampleRoot()).lexically_normal();
        EXPECT_EQ(fs::path(fileA).parent_path(), root.parent_path());
        EXPECT_NE(fileA, two.service().controlTokenFile());
        a = one.controlToken();
        b = two.controlToken();
    }
    EXPECT_NE(a, b);
    EXPECT_FALSE(fs::exists(fileA));
}

TEST_F(StandInServiceTest, VariantsServeASiblingFileAndStarredOutcomesStay) {
    const std::string company = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/";
    auto& faults = fixture.service().faults();
    // The star keeps the outcome in place, so it answers each of the three requests instead of
    // being used up by the first.
    faults.set(company + "contentlist.xml", {"variant:contentlist-rows.xml*"});
    for (int i = 0; i < 3; ++i) {
        auto res = client.Get((company + "contentlist.xml").c_str());
        ASSERT_EQ(res->status, 200);
        EXPECT_NE(res->body.find("name=\"menutype\" type=\"2\" value=\"1\""), std::string::npos) << i;
    }
    // Setting a path again replaces its script, even a starred one. The first variant names a file
    // that does not exist and gives 404.
    faults.set(company + "contentlist.xml", {"variant:nothing.xml", "variant:..", "404*"});
    EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status, 404);
    EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status,
              200);  // ".." is no variant: a plain reply
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status, 404);
}

TEST(FaultScript, ParsesCommandLineScripts) {
    service::FaultScript faults;
    EXPECT_TRUE(faults.setFromText("/appapi/api/login=500,reset,delay:250"));
    EXPECT_EQ(faults.next("/appapi/api/login"), "500");
    EXPECT_EQ(faults.next("/appapi/api/login"), "reset");
    EXPECT_EQ(service::FaultScript::delayOf(faults.next("/appapi/api/login")), 250);
    // Once a script is used up, next() returns "ok", the normal reply.
    EXPECT_EQ(faults.next("/appapi/api/login"), "ok");
    EXPECT_TRUE(faults.setFromText("/p=variant:rows.xml,500*"));
    EXPECT_EQ(service::FaultScript::variantOf(faults.next("/p")), "rows.xml");
    EXPECT_EQ(faults.next("/p"), "500");
    EXPECT_EQ(faults.next("/p"), "500");
    // What the text form demands: a path that starts with a slash, at least one outcome, known
    // names, a numeric delay, a variant name without a slash, and something in front of the star.
    for (const char* bad : {"", "=500", "path=500", "/p=", "/p=boom", "/p=delay:", "/p=delay:x1",
                            "/p=variant:a/b", "/p=variant:", "/p=*"}) {
        EXPECT_FALSE(faults.setFromText(bad)) << bad;
    }
}

}  // namespace
}  // namespace tarsel
