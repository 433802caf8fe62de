/*
 * Checks how fetched bytes are shared and kept: requests for one address join, and a byte budget
 * decides what stays. Each fetch appends its outcome to an event list when the loop runs, while
 * the server's request log shows which fetches really reached the network. Comparing the two tells
 * a kept answer from a downloaded one.
 */
#include "assets/contentassets/PictureFetcher.h"

#include <gtest/gtest.h>

#include "NetAssetsFixture.h"

namespace tarsel {
namespace {

class PictureFetcherTest : public test::NetAssetsTest {
  protected:
    // Fetches `path` and records "ok:<path>:<size>" or "fail:<path>".
    void get(const std::string& path) {
        FetchCallbacks cb;
        cb.onCompleted = [this, path](const std::string& bytes) {
            events.push_back("ok:" + path + ":" + std::to_string(bytes.size()));
        };
        cb.onFailed = [this, path](const std::string&) { events.push_back("fail:" + path); };
        fetcher->fetch(server.url(path), std::move(cb));
    }
    size_t requestsOf(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : requestPaths())
            n += p == path;
        return n;
    }

    // Room for two of the 1000-byte bodies but not three, so a third pushes one out.
    std::shared_ptr<PictureFetcher> fetcher = std::make_shared<PictureFetcher>(2500);
    std::vector<std::string> events;
};

TEST_F(PictureFetcherTest, JoinsAFetchUnderWayAndKeepsTheMostRecentlyUsedWithinItsBudget) {
    for (const char* p : {"/a", "/b", "/c"})
        server.reply(p, test::TestReply(200, std::string(1000, 'x')));
    server.reply("/empty", test::TestReply(200, ""));
    get("/a");
    get("/a");
    EXPECT_TRUE(events.empty()) << "never inside the call";
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ok:/a:1000", "ok:/a:1000"}));
    EXPECT_EQ(requestsOf("/a"), 1u);

    get("/b");
    // Running to idle here stores /b before /a is used again, which fixes the order of use.
    loop.runUntilIdle();
    get("/a");  // kept: used again, so /b is now the longest unused
    get("/c");
    loop.runUntilIdle();
    EXPECT_EQ(requestsOf("/a"), 1u);
    EXPECT_TRUE(fetcher->isKept(server.url("/a")));
    EXPECT_FALSE(fetcher->isKept(server.url("/b")));
    EXPECT_TRUE(fetcher->isKept(server.url("/c")));
    // With /c the sum would be 3000, over 2500; dropping /b leaves /a and /c.
    EXPECT_EQ(fetcher->keptBytes(), 2000u);

    // What was dropped, forgotten, failed or empty is fetched again.
    fetcher->forget(server.url("/c"));
    // Only the events are cleared. The server's log runs on, so the counts of 2 below include the
    // first download of /b and /c.
    events.clear();
    for (const char* p : {"/b", "/c", "/missing", "/empty", "/missing", "/empty"}) {
        get(p);
        // Each fetch ends before the next begins; otherwise a repeat could join the one under way
        // and prove nothing about keeping.
        loop.runUntilIdle();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"ok:/b:1000", "ok:/c:1000", "fail:/missing", "ok:/empty:0",
                                                "fail:/missing", "ok:/empty:0"}));
    for (const char* p : {"/b", "/c"})
        EXPECT_EQ(requestsOf(p), 2u) << p;
    EXPECT_EQ(requestsOf("/missing"), 2u);
    EXPECT_EQ(requestsOf("/empty"), 2u);
    EXPECT_LE(fetcher->keptBytes(), 2500u);
}

}  // namespace
}  // namespace tarsel
