/*
 * Runs HttpClient against a local TestHttpServer and checks how requests end: completed, failed,
 * or silent after a cancel or after the client or its loop is gone. Calling request() does not
 * report an outcome by itself; callbacks come while the loop runs. The tests therefore register
 * replies, issue requests, run the loop until idle and then read what each Outcome collected. An
 * Outcome's callbacks point back into it, so it has to stay in place until its request has ended.
 * Most tests share the fixture's server, virtual loop and client, while those about real time, TLS
 * and the shared client build their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::TestHttpServer;
using test::TestReply;
using test::TraceCapture;
using test::VirtualLoop;

// Counts every callback of one request so a test can insist on exactly one outcome.
struct Outcome {
    int completed = 0;
    int failed = 0;
    HttpResponse response;
    std::string message;
    std::vector<std::pair<uint64_t, uint64_t>> progress;

    // The lambdas capture this, so the Outcome must outlive the request and must not be moved or
    // copied to another place meanwhile. A copy would stay at zero while the callbacks went on
    // counting in the original.
    HttpCallbacks callbacks() {
        HttpCallbacks cb;
        cb.onCompleted = [this](const HttpResponse& r) {
            ++completed;
            response = r;
        };
        cb.onFailed = [this](const std::string& m) {
            ++failed;
            message = m;
        };
        cb.onProgress = [this](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); };
        return cb;
    }
    // Both endings are summed, so 1 means exactly one outcome whichever it was, and 0 means the
    // request ended silently. Progress calls are not counted here.
    int calls() const { return completed + failed; }
};

class HttpClientTest : public ::testing::Test {
  protected:
    // The server outlives the client, whose kept-alive connections would hold its shutdown.
    TestHttpServer server;
    VirtualLoop vl;
    // Declared after vl because its initialiser takes vl's loop. Members are destroyed in reverse
    // order, so the client also goes before the loop it works on.
    HttpClient client{vl.loop()};
};

TEST_F(HttpClientTest, GetsTextAndBytes) {
    // The explicit length of 10 is needed because the data holds a zero byte; built from the bare
    // literal, the string would stop after 8 bytes and the test would miss the last two.
    std::string binary("\x89PNG\r\n\x1a\n\0\xff", 10);
    server.reply("/doc.xml", {200, "<ROOT a=\"1\"/>", "text/xml"});
    server.reply("/img.png", {200, binary, "image/png"});

    Outcome text, bytes;
    client.request(HttpRequest::get(server.url("/doc.xml")), text.callbacks());
    // Both requests are in flight together with different formats. A text reply fills only text
    // and a binary one only bytes, which the checks on the empty counterpart confirm.
    client.request(HttpRequest::get(server.url("/img.png"), HttpDataFormat::Binary), bytes.callbacks());
    vl.runUntilIdle();

    EXPECT_EQ(text.completed, 1);
    EXPECT_EQ(text.failed, 0);
    EXPECT_EQ(text.response.status, 200);
    EXPECT_EQ(text.response.text, "<ROOT a=\"1\"/>");
    EXPECT_TRUE(text.response.bytes.empty());
    ASSERT_FALSE(text.progress.empty());
    // The document is 13 characters long, so the last progress report has to be 13 of 13.
    EXPECT_EQ(text.progress.back(), std::make_pair(uint64_t{13}, uint64_t{13}));

    EXPECT_EQ(bytes.calls(), 1);
    EXPECT_EQ(bytes.response.bytes, std::vector<uint8_t>(binary.begin(), binary.end()));
    EXPECT_TRUE(bytes.response.text.empty());
    // Once the loop is idle, finished requests must no longer be counted as active.
    EXPECT_EQ(client.activeCount(), 0u);
    EXPECT_FALSE(client.busy());
}

TEST_F(HttpClientTest, PostsHeadersWithTextBodyOrForm) {
    server.reply("/api/login", {200, "{\"data\":\"ok\"}", "application/json"});
    server.reply("/upload", {200, "done"});

    Outcome json, form;
    client.request(HttpRequest::post(server.url("/api/login"), "{\"data\":\"BgE=\"}",
                                     {{"Content-Type", "application/json; charset=utf-8"}, {"X-Probe", "7"}}),
                   json.callbacks());
    client.request(
        HttpRequest::postForm(server.url("/upload"), {{"imageData", "a+b/="}, {"templates", "1,2"}}),
        form.callbacks());
    vl.runUntilIdle();

    EXPECT_EQ(json.completed, 1);
    EXPECT_EQ(json.response.text, "{\"data\":\"ok\"}");
    EXPECT_EQ(form.completed, 1);
    // The two posts are in flight together, so their order of arrival is not fixed. The loop below
    // tells them apart by path instead of by index.
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        if (r.path == "/api/login") {
            EXPECT_EQ(r.body, "{\"data\":\"BgE=\"}");
            EXPECT_EQ(r.header("Content-Type"), "application/json; charset=utf-8");
            EXPECT_EQ(r.header("X-Probe"), "7");
        } else {
            // Reserved characters inside a value are percent-encoded, + as %2B, / as %2F, = as %3D
            // and the comma as %2C, while the = and & that separate fields stay bare. A bare +
            // would be read as a space by a form decoder.
            EXPECT_EQ(r.body, "imageData=a%2Bb%2F%3D&templates=1%2C2");
            EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
        }
    }
}

// Each row must give one onFailed and no onCompleted, whether the server answered with an error
// status, broke off the reply, or was not contacted because the request was refused first.
TEST_F(HttpClientTest, FailuresEndAsOneIoErrorEach) {
    struct Case {
        std::string name;
        std::string url;
        TestReply reply;
        // A fragment that must occur in the failure text; the rest of the message is left open.
        std::string message;
        // Tells whether the server should see the request. Refused addresses and malformed headers
        // must fail before anything is sent, so they expect no request.
        bool connects;
    };
    std::vector<Case> cases = {
        {"404", "/missing", {404, "gone"}, "HTTP status 404", true},
        {"500", "/broken", {500, "oops"}, "HTTP status 500", true},
        {"dropped", "/dropped", TestReply(200, std::string(4096, 'x')).dropped(), "network error", true},
        {"file scheme", "file://x", {}, "refused address", false},
        {"no scheme", "x.json", {}, "refused address", false},
        {"ftp", "ftp://127.0.0.1/x", {}, "refused address", false},
        {"bad header", "/hdr", {200, "x"}, "malformed header", false},
    };
    for (auto& c : cases) {
        // A leading slash marks a path on the test server. Other addresses go to the client
        // exactly as written, without a reply being registered.
        const bool local = c.url[0] == '/';
        if (local) server.reply(c.url, c.reply);
        HttpRequest req = HttpRequest::get(local ? server.url(c.url) : c.url);
        // A CR LF inside a value would end that header on the wire and start a second one, so the
        // request has to fail without reaching the server.
        if (c.name == "bad header") req.headers = {{"X-A", "1\r\nX-Injected: 2"}};
        // The server is shared by all rows and its count keeps growing, so each row compares
        // against the count taken just before it.
        const size_t before = server.requestCount();
        Outcome o;
        TraceCapture traces;
        client.request(req, o.callbacks());
        // Even a refusal that needs no network is reported later from the loop. The caller thus
        // has the handle in hand before any callback can run.
        EXPECT_EQ(o.calls(), 0) << c.name << ": never inside request()";
        vl.runUntilIdle();
        EXPECT_EQ(o.completed, 0) << c.name;
        EXPECT_EQ(o.failed, 1) << c.name;
        EXPECT_NE(o.message.find(c.message), std::string::npos) << c.name << ": " << o.message;
        EXPECT_EQ(server.requestCount() - before, c.connects ? 1u : 0u) << c.name;
    }
}

TEST_F(HttpClientTest, BodyOverTheCapFailsWithOrWithoutLength) {
    // The cap is 65536 bytes and is inclusive: /sized is one byte over and fails, /fits is exactly
    // 65536 and completes. The chunked reply announces no length, so its 204800 bytes can only be
    // caught by counting while they arrive.
    client.setMaxBodyBytes(64 * 1024);
    server.reply("/sized", {200, std::string(64 * 1024 + 1, 'a')});
    server.reply("/chunked", TestReply(200, std::string(200 * 1024, 'b')).chunked(8192));
    server.reply("/fits", {200, std::string(64 * 1024, 'c')});

    Outcome sized, chunked, fits;
    client.request(HttpRequest::get(server.url("/sized")), sized.callbacks());
    client.request(HttpRequest::get(server.url("/chunked")), chunked.callbacks());
    client.request(HttpRequest::get(server.url("/fits")), fits.callbacks());
    vl.runUntilIdle();

    EXPECT_EQ(sized.failed, 1);
    EXPECT_EQ(sized.completed, 0);
    EXPECT_NE(sized.message.find("over 65536 bytes"), std::string::npos) << sized.message;
    EXPECT_EQ(chunked.failed, 1);
    EXPECT_EQ(chunked.completed, 0);
    EXPECT_NE(chunked.message.find("over 65536 bytes"), std::string::npos) << chunked.message;
    EXPECT_EQ(fits.completed, 1);
    EXPECT_EQ(fits.response.text.size(), 64u * 1024);

    HttpClient fresh(vl.loop());
    // A new client starts with a cap of 64 MiB, unaffected by the smaller one set on the fixture's
    // client.
    EXPECT_EQ(fresh.maxBodyBytes(), 64ull * 1024 * 1024);
    // Asking for 1 TiB is not refused; the value is lowered to MAX_BODY_BYTES.
    fresh.setMaxBodyBytes(1ull << 40);
    EXPECT_EQ(fresh.maxBodyBytes(), HttpClient::MAX_BODY_BYTES);
}

TEST_F(HttpClientTest, CancelledRequestsCallNothing) {
    // The delay keeps this reply outstanding while /quick completes, so the callback below still
    // has a live request to cancel.
    server.reply("/slow", TestReply(200, "late").withDelay(150));
    server.reply("/quick", {200, "now"});

    TraceCapture traces;
    Outcome slow, refused, quick, other;
    auto slowHandle = client.request(HttpRequest::get(server.url("/slow")), slow.callbacks());
    // This address is refused, but the failure is still waiting for the loop. Cancelling the
    // request must drop that pending failure too.
    auto refusedHandle = client.request(HttpRequest::get("file:///etc/passwd"), refused.callbacks());
    // A callback that cancels another request of the same batch.
    HttpRequestHandle otherHandle;
    HttpCallbacks cb = quick.callbacks();
    auto inner = cb.onCompleted;
    // The counting callback is kept by value in inner, since cb.onCompleted is being overwritten.
    // otherHandle is captured by reference because it is assigned only after this lambda is made;
    // a copy would be an empty handle.
    cb.onCompleted = [&, inner](const HttpResponse& r) {
        inner(r);
        otherHandle.cancel();
    };
    client.request(HttpRequest::get(server.url("/quick")), cb);
    otherHandle = client.request(HttpRequest::get(server.url("/slow")), other.callbacks());

    EXPECT_TRUE(slowHandle.active());
    slowHandle.cancel();
    refusedHandle.cancel();
    // Cancelling takes effect at once, before the loop has run again.
    EXPECT_FALSE(slowHandle.active());
    vl.runUntilIdle();

    EXPECT_EQ(slow.calls(), 0);
    EXPECT_TRUE(slow.progress.empty());
    EXPECT_EQ(refused.calls(), 0);
    EXPECT_EQ(quick.completed, 1);
    EXPECT_EQ(other.calls(), 0);
    EXPECT_FALSE(otherHandle.active());
    slowHandle.cancel();  // harmless once ended
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientEndsRequestsSilently) {
    server.reply("/slow", TestReply(200, "late").withDelay(100));
    Outcome o;
    HttpRequestHandle handle;
    {
        HttpClient local(vl.loop());
        handle = local.request(HttpRequest::get(server.url("/slow")), o.callbacks());
        // One turn of the loop runs before the block ends, so the client is destroyed after the
        // loop has had a chance to work on the request.
        vl.loop().runOnce(false);
    }
    EXPECT_FALSE(handle.active());
    // The handle outlives its client here, and cancelling it must then do nothing.
    handle.cancel();
    // The loop must not keep a pointer to the destroyed client, because it is run again right
    // below.
    EXPECT_EQ(vl.loop().ioSource(), nullptr);
    vl.runUntilIdle();
    EXPECT_EQ(o.calls(), 0);
}

TEST_F(HttpClientTest, FollowsRedirectsUpToFive) {
    // Builds a chain in which /r1 to /r6 each redirect to the next, ending at /r7. Starting one
    // step later shortens the chain by one hop, which puts the two requests on either side of the
    // limit.
    for (int i = 1; i <= 6; ++i) {
        server.reply("/r" + std::to_string(i),
                     TestReply(302).withHeader("Location", "/r" + std::to_string(i + 1)));
    }
    server.reply("/r7", {200, "end"});
    // A redirect target must pass the same kind of address check as a first address, so a hop to a
    // file address fails.
    server.reply("/away", TestReply(302).withHeader("Location", "file:///etc/passwd"));

    Outcome five, six, away;
    client.request(HttpRequest::get(server.url("/r2")), five.callbacks());  // r2..r6 redirect: 5 hops
    client.request(HttpRequest::get(server.url("/r1")), six.callbacks());   // 6 hops
    client.request(HttpRequest::get(server.url("/away")), away.callbacks());
    vl.runUntilIdle();

    EXPECT_EQ(five.completed, 1);
    EXPECT_EQ(five.response.text, "end");
    // The response carries the address that finally answered, not the one that was requested.
    EXPECT_EQ(five.response.url, server.url("/r7"));
    EXPECT_EQ(six.failed, 1);
    EXPECT_EQ(six.completed, 0);
    EXPECT_EQ(away.failed, 1);
    EXPECT_EQ(away.completed, 0);
}

TEST_F(HttpClientTest, PostsFollowNoRedirectAndFailOnA3xx) {
    // A re-post would carry the body (credentials) to wherever the Location points.
    server.reply("/target", {200, "must not be reached"});
    // The rule covers 303 as well, although that status asks for a GET without the body. Each
    // status runs to idle by itself, so a wrong outcome is tied to one status.
    for (int status : {301, 302, 303, 307, 308}) {
        const std::string path = "/moved" + std::to_string(status);
        server.reply(path, TestReply(status).withHeader("Location", server.url("/target")));
        Outcome o;
        client.request(HttpRequest::post(server.url(path), "secret=1"), o.callbacks());
        vl.runUntilIdle();
        EXPECT_EQ(o.completed, 0) << status;
        EXPECT_EQ(o.failed, 1) << status;
        EXPECT_EQ(o.message, "HTTP status " + std::to_string(status));
    }
    for (const auto& r : server.requests())
        EXPECT_NE(r.path, "/target") << r.method;
    // Five statuses give five requests: one per post, with neither a retry nor a followed hop.
    EXPECT_EQ(server.requestCount(), 5u);
}

// The first request runs to idle before the second is issued, so the second can pick up whatever
// the client keeps for reuse. Method, body and custom headers of the post must not show up in the
// get that follows.
TEST_F(HttpClientTest, AReusedHandleKeepsNothingOfTheRequestBefore) {
    server.reply("/x", {200, "ok"});
    Outcome post, get;
    client.request(HttpRequest::post(server.url("/x"), "secret=1", {{"X-Token", "t"}}), post.callbacks());
    vl.runUntilIdle();
    client.request(HttpRequest::get(server.url("/x")), get.callbacks());
    vl.runUntilIdle();
    ASSERT_EQ(get.completed, 1);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].header("X-Token"), "");
}

TEST_F(HttpClientTest, RequestsFromCallbacksAndTimersRunOnTheLoop) {
    server.reply("/a", {200, "a"});
    server.reply("/b", {200, "b"});
    std::vector<std::string> seen;
    client.get(server.url("/a"), [&](const HttpResponse& r) {
        // The callbacks hold seen and client by reference, which works because runUntilIdle
        // returns before either goes out of scope.
        seen.push_back(r.text);
        // A retry 3000 ms later on virtual time, as the web API client does.
        vl.loop().setTimeout(3000, [&] {
            client.get(server.url("/b"), [&](const HttpResponse& r2) { seen.push_back(r2.text); });
        });
    });
    // This single call has to carry the whole chain: the first reply, the timer set by its
    // callback, and the request that the timer issues.
    vl.runUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    // The virtual clock must have moved at least the 3000 ms of the timer, so the second request
    // did not start early.
    EXPECT_GE(vl.now(), 3000);
}

TEST_F(HttpClientTest, NeitherBodiesNorHeadersReachTheTrace) {
    // Created before the requests so that traces written while they are being issued are captured
    // too.
    TraceCapture traces;
    // An error status with a body takes the failure path, where reply text could slip into the
    // message or the trace.
    server.reply("/secret", {500, "server-secret"});
    Outcome a, b;
    client.request(
        HttpRequest::post(server.url("/secret"), "password=hunter2", {{"Authorization", "Bearer tok"}}),
        a.callbacks());
    client.request(HttpRequest::post("file://x", "password=hunter2", {{"Authorization", "Bearer tok"}}),
                   b.callbacks());
    vl.runUntilIdle();
    EXPECT_EQ(a.failed + b.failed, 2);
    // One string each for the request body, the header value and the reply body.
    for (const char* secret : {"hunter2", "Bearer", "server-secret"}) {
        EXPECT_FALSE(traces.contains(secret)) << secret;
        EXPECT_EQ(a.message.find(secret), std::string::npos);
    }
}

TEST_F(HttpClientTest, EveryRequestOfAMixedBatchEndsExactlyOnce) {
    int closedPort = 0;
    {
        TestHttpServer gone;
        // The port is read while the server lives and used after it is destroyed, which gives an
        // address where the connection should be refused.
        closedPort = gone.port();
    }
    server.reply("/ok", TestReply(200, "ok"));
    server.reply("/err", TestReply(503, "busy"));
    server.reply("/drop", TestReply(200, std::string(2000, 'd')).dropped());
    const std::vector<std::string> urls = {server.url("/ok"),
                                           server.url("/err"),
                                           server.url("/drop"),
                                           server.url("/none"),
                                           "http://127.0.0.1:" + std::to_string(closedPort) + "/x",
                                           "mailto:a@b.c"};
    const int rounds = 8;
    // Sized once to 6 x 8 = 48 and not grown afterwards, because the callbacks hold the address of
    // each element.
    std::vector<Outcome> outcomes(urls.size() * rounds);
    std::vector<HttpRequestHandle> handles;
    for (size_t i = 0; i < outcomes.size(); ++i)
        handles.push_back(client.request(HttpRequest::get(urls[i % urls.size()]), outcomes[i].callbacks()));
    // Every seventh is cancelled before the loop runs.
    for (size_t i = 0; i < handles.size(); i += 7)
        handles[i].cancel();
    TraceCapture traces;
    vl.runUntilIdle();
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const auto& o = outcomes[i];
        const size_t kind = i % urls.size();
        // Same step as the cancelling loop. With six addresses, the cancelled indices 0, 7, 14,
        // 21, 28, 35 and 42 fall on kinds 0 to 5 and 0 again, so each kind of request is cancelled
        // at least once.
        if (i % 7 == 0) {
            EXPECT_EQ(o.calls(), 0) << i;
            continue;
        }
        EXPECT_EQ(o.calls(), 1) << i << " " << urls[kind];
        // Only /ok may complete. An unregistered path, a closed port and an unsupported scheme
        // count as failures just like the 503 and the dropped reply.
        EXPECT_EQ(o.completed, kind == 0 ? 1 : 0) << i << " " << urls[kind] << " " << o.message;
        EXPECT_FALSE(handles[i].active());
    }
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClientRealLoop, RunsUntilTheCallbackQuits) {
    TestHttpServer server;
    server.reply("/a", TestReply(200, "real").withDelay(30));
    Loop loop;
    loop.makeCurrent();
    HttpClient client(loop);
    std::string seen;
    client.get(server.url("/a"), [&](const HttpResponse& r) {
        seen = r.text;
        loop.quit();
    });
    // A guard so a lost completion fails the test instead of hanging it.
    loop.setTimeout(10000, [&] { loop.quit(); });
    // Returns when either callback quits the loop. If the guard was the one, seen is still empty
    // and the comparison below fails.
    loop.run();
    EXPECT_EQ(seen, "real");
}

TEST(HttpClientTls, RefusesAServerItCannotVerify) {
    TestHttpServer tls(test::TestScheme::SelfSignedHttps);
    tls.reply("/x", TestReply(200, "must not arrive"));
    VirtualLoop vl;
    HttpClient client(vl.loop());
    Outcome o;
    client.request(HttpRequest::get(tls.url("/x")), o.callbacks());
    vl.runUntilIdle();
    EXPECT_EQ(o.completed, 0);
    EXPECT_EQ(o.failed, 1);
    EXPECT_NE(o.message.find("network error"), std::string::npos) << o.message;
    // Verification fails during the handshake, before any HTTP data is sent, so the server must
    // not have seen a request.
    EXPECT_EQ(tls.requestCount(), 0u);
}

TEST(HttpClientShared, FollowsTheCurrentLoop) {
    TestHttpServer server;
    server.reply("/a", TestReply(200, "a"));
    {
        VirtualLoop vl;
        HttpClient& first = HttpClient::shared();
        EXPECT_EQ(&HttpClient::shared(), &first);
        // The shared client registers itself as the current loop's I/O source, so running the loop
        // drives its requests.
        EXPECT_EQ(vl.loop().ioSource(), &first);
        // A request left in flight when its loop goes ends silently.
        first.get(server.url("/a"),
                  [](const HttpResponse&) { ADD_FAILURE() << "called after its loop went"; });
    }
    {
        VirtualLoop vl;
        std::string seen;
        // The first loop is gone by now, so shared() has to give a client that works on the new
        // one; otherwise this request would not complete.
        HttpClient::shared().get(server.url("/a"), [&](const HttpResponse& r) { seen = r.text; });
        vl.runUntilIdle();
        EXPECT_EQ(seen, "a");
    }
    {
        // A client made for the loop is the one code reaching for shared() gets.
        VirtualLoop vl;
        HttpClient own(vl.loop());
        EXPECT_EQ(&HttpClient::shared(), &own);
    }
    // Runs before the server is destroyed at the end of the test, since a connection still kept
    // alive by a shared client could hold up its shutdown.
    HttpClient::resetShared();
}

TEST_F(HttpClientTest, ReportsDownloadAndUploadProgress) {
    const size_t size = 256 * 1024;
    // The 256 KiB body goes out in 16 KiB chunks without an announced length. The total is
    // therefore checked only in the last report, and earlier ones just have to keep the loaded
    // count from falling.
    server.reply("/big", TestReply(200, std::string(size, 'p')).chunked(16 * 1024).withHeader("X-A", "1"));
    server.reply("/up", TestReply(200, "ok"));
    Outcome down, up;
    std::vector<std::pair<uint64_t, uint64_t>> sent;
    client.request(HttpRequest::get(server.url("/big")), down.callbacks());
    HttpCallbacks cb = up.callbacks();
    // Outcome does not record upload progress, so this callback is added to the set it returns.
    cb.onUploadProgress = [&](uint64_t s, uint64_t t) { sent.emplace_back(s, t); };
    client.request(
        HttpRequest::post(server.url("/up"), std::string(size, 'u'), {{"Content-Type", "text/plain"}}), cb);
    vl.runUntilIdle();

    EXPECT_EQ(down.completed, 1);
    ASSERT_FALSE(down.progress.empty());
    EXPECT_EQ(down.progress.back(), std::make_pair(uint64_t{size}, uint64_t{size}));
    for (size_t i = 1; i < down.progress.size(); ++i)
        EXPECT_GE(down.progress[i].first, down.progress[i - 1].first);
    EXPECT_EQ(up.completed, 1) << up.message;
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::make_pair(uint64_t{size}, uint64_t{size}));
    // Looks the upload up by path because both requests run together, and compares the whole body,
    // since a progress report alone does not show what arrived.
    bool received = false;
    for (const auto& r : server.requests())
        received = received || (r.path == "/up" && r.body == std::string(size, 'u'));
    EXPECT_TRUE(received);
}

}  // namespace
}  // namespace tarsel
