/*
 * Checks how the analytics manager collects events, sends them in batches once a second and holds
 * on to a batch that failed. A virtual loop supplies both the timers and the clock, so a test
 * moves time by hand and can name the exact millisecond of a request. The manager is a
 * process-wide singleton with static settings, so the fixture resets it before and after each
 * test. Events wait in eventBuffer, move to eventsPostBuffer when a batch is sent, and leave that
 * when the server answers with success.
 */
#include "shell/analytics/AppAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utils/platform/StageReference.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Stage.h"
#include "shell/analytics/AppAnalyticsHelper.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::TestReply;

constexpr double START = 1700000000000;

class AppAnalyticsManagerTest : public ::testing::Test {
  protected:
    // Runs after all members are built, although they are declared further down. The singleton is
    // reset first, because an earlier user in the same process may have left events or a token
    // behind.
    AppAnalyticsManagerTest() {
        manager.reset();
        // Wall time is START plus virtual time, so event times and the session token come out the
        // same on each run.
        manager.setTimeSource([this] { return START + loop.now(); });
        args.appGuid = "app";
        args.appUserGuid = "user-1";
        args.appVersion = "1.2.3";
        args.serverURL = server.url("/");
        StageReference::setGpuStage(gpu);
        // Deliberately unlike the 600 by 400 stage, so that a login event tells which of the two
        // sizes it took.
        DeviceInfo::setScreen(1920, 1080, 96);
    }
    // Undoes the process-wide settings. The time source captures this fixture and has to be
    // replaced while its loop still exists.
    ~AppAnalyticsManagerTest() override {
        StageReference::reset();
        DeviceInfo::setScreen(DeviceInfo::DEFAULT_WIDTH, DeviceInfo::DEFAULT_HEIGHT, DeviceInfo::DEFAULT_DPI);
        manager.reset();
        manager.setTimeSource({});
        HttpClient::resetShared();
    }

    // A request that was not made, or whose body does not parse, gives a default value, so a test
    // fails on its comparison instead of reading past the list.
    Json::Value sentBody(size_t i) {
        auto requests = server.requests();
        return requests.size() > i ? Json::parse(requests[i].body).value_or(Json::Value()) : Json::Value();
    }

    test::VirtualLoop loop;
    test::TestHttpServer server;
    test::TraceCapture traces;
    AppAnalyticsManager& manager = AppAnalyticsManager::getInstance();
    AppAnalyticsSetupArgs args;
    std::shared_ptr<Stage> gpu = std::make_shared<Stage>(600, 400);
};

TEST_F(AppAnalyticsManagerTest, TokenForm) {
    // The form is app, user, time in whole milliseconds and a digest, joined by equals signs.
    EXPECT_EQ(AppAnalyticsManager::makeSessionToken("app", "u", START, ""),
              "app=u=1700000000000=53e3ee0ec44ebfbbac7f7c4e8d88e0a8");
    // The key takes part in the digest.
    EXPECT_NE(AppAnalyticsManager::makeSessionToken("app", "u", START, "k"),
              AppAnalyticsManager::makeSessionToken("app", "u", START, ""));
}

TEST_F(AppAnalyticsManagerTest, FirstBatchIsTheLoginEventAfterOneSecond) {
    server.reply("/api/analytics", TestReply(200, "whatever"));
    args.isNewUser = true;
    manager.init(args);
    EXPECT_EQ(manager.sessionToken(), "app=user-1=1700000000000=53e3ee0ec44ebfbbac7f7c4e8d88e0a8");
    EXPECT_EQ(manager.eventsUrl(), server.url("/api/analytics"));
    // The login event is queued by init itself and waits there for the first tick.
    ASSERT_EQ(manager.eventBuffer().size(), 1u);
    EXPECT_EQ(manager.eventBuffer()[0]["type"], "login");

    loop.advance(999);
    // One millisecond short of the first tick; the single step that follows must bring exactly one
    // request.
    EXPECT_EQ(server.requestCount(), 0u);
    loop.advance(1);
    ASSERT_EQ(server.requestCount(), 1u);
    auto request = server.requests()[0];
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.header("Content-Length"), std::to_string(request.body.size()));
    Json::Value body = sentBody(0);
    EXPECT_EQ(body["user"], "user-1");
    EXPECT_EQ(body["version"], 1);
    EXPECT_EQ(body["app_version"], "1.2.3");
    EXPECT_EQ(body["session_token"], manager.sessionToken());
    ASSERT_EQ(body["data"].size(), 1u);
    const Json::Value& login = body["data"][0];
    EXPECT_EQ(login["type"], "login");
    // The time of init, not of sending, which would be START + 1000.
    EXPECT_EQ(login["time"], START);
    EXPECT_EQ(login["attributes"].size(), 10u);
    EXPECT_EQ(login["attributes"]["isNewUser"], true);
    EXPECT_EQ(login["attributes"]["appGuid"], "app");
    // The GPU stage's size, whatever the screen's.
    EXPECT_EQ(login["attributes"]["deviceWidth"], 600);
    EXPECT_EQ(login["attributes"]["deviceHeight"], 400);
    EXPECT_TRUE(traces.contains("Analytics Post Success!"));
    // Success empties the post buffer. The reply body, "whatever", plays no part; the status
    // decides.
    EXPECT_FALSE(manager.eventsPostBuffer());

    // Ticks with nothing collected send nothing; new events go out on the next tick.
    loop.advance(5000);
    EXPECT_EQ(server.requestCount(), 1u);
    manager.sessionStart();
    loop.advance(1000);
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(sentBody(1)["data"][0]["type"], "session_start");
}

TEST_F(AppAnalyticsManagerTest, BufferIsBoundedInCharacters) {
    // The flag is static, so it is put back right after init, before any assertion could end the
    // test with it changed.
    AppAnalyticsManager::AutomaticallySendQueuedEvents = false;
    manager.init(args);
    AppAnalyticsManager::AutomaticallySendQueuedEvents = true;
    size_t used = AppAnalyticsHelper::jsonLength(manager.eventBuffer());
    // "é" is one character of the limit though two bytes.
    auto eventOf = [](size_t characters) {
        Json::Value e = {{"type", "x"}, {"pad", ""}};
        // The length with an empty pad; every added character raises it by one, so the finished
        // event is exactly as long as asked, provided that is not below this base.
        size_t base = AppAnalyticsHelper::jsonLength(e);
        std::string pad;
        for (size_t i = base; i < characters; ++i)
            pad += "\xC3\xA9";
        e["pad"] = pad;
        return e;
    };
    // One character too many even before a separating comma: used + (20000 - used + 1) = 20001.
    // The event is dropped whole and the buffer stays as it was.
    manager.appendEventToBuffer(eventOf(20000 - used + 1));
    EXPECT_EQ(manager.eventBuffer().size(), 1u);
    // Fits when counted in characters. Its padding takes two bytes per character, so a limit
    // counted in bytes would have dropped it.
    manager.appendEventToBuffer(eventOf(20000 - used - 40));
    EXPECT_EQ(manager.eventBuffer().size(), 2u);
    // About 39 characters are left: a 45-character event is dropped, a later 31-character one still fits.
    manager.appendEventToBuffer(eventOf(45));
    EXPECT_EQ(manager.eventBuffer().size(), 2u);
    manager.delayedSessionEnd(5);
    ASSERT_EQ(manager.eventBuffer().size(), 3u);
    EXPECT_EQ(manager.eventBuffer()[2]["type"], "session_end");
    EXPECT_LE(AppAnalyticsHelper::jsonLength(manager.eventBuffer()), 20000u);
}

TEST_F(AppAnalyticsManagerTest, FailedBatchIsSentAgainWithNewEvents) {
    manager.init(args);
    loop.advance(1000);
    ASSERT_EQ(server.requestCount(), 1u);
    // No reply has been set for the path yet, so the test server answers 404 and the batch counts
    // as failed.
    EXPECT_TRUE(traces.contains("Analytics Error msg: HTTP status 404"));
    ASSERT_TRUE(manager.eventsPostBuffer());
    // The connecting flag has to clear after a failure, or the next tick could not send the batch
    // again.
    EXPECT_FALSE(manager.eventsConnecting());

    manager.sessionStart();
    manager.sessionEnd();
    server.reply("/api/analytics", TestReply(200, ""));
    loop.advance(1000);
    ASSERT_EQ(server.requestCount(), 2u);
    Json::Value data = sentBody(1)["data"];
    ASSERT_EQ(data.size(), 3u);
    // The old event goes first and unchanged, its original time included; the new ones follow in
    // the order they were collected.
    EXPECT_EQ(data[0], sentBody(0)["data"][0]);
    EXPECT_EQ(data[1]["type"], "session_start");
    EXPECT_EQ(data[2]["type"], "session_end");
    EXPECT_FALSE(manager.eventsPostBuffer());
}

TEST_F(AppAnalyticsManagerTest, WaitingBatchGoesAloneWhenTheMergeWouldBeTooLarge) {
    manager.init(args);
    loop.advance(1000);
    ASSERT_TRUE(manager.eventsPostBuffer());
    size_t waiting = AppAnalyticsHelper::jsonLength(*manager.eventsPostBuffer());
    // In compact JSON the keys and punctuation add 23 characters to the pad, so this event and the
    // waiting batch come to more than 20000 together, while the event alone still fits.
    manager.appendEventToBuffer({{"type", "big"}, {"pad", std::string(20000 - waiting - 10, 'p')}});
    ASSERT_EQ(manager.eventBuffer().size(), 1u);
    server.reply("/api/analytics", TestReply(200, ""));
    loop.advance(1000);
    ASSERT_EQ(server.requestCount(), 2u);
    // The login batch goes by itself; the big event keeps its place in the buffer and follows one
    // tick later.
    EXPECT_EQ(sentBody(1)["data"].size(), 1u);
    EXPECT_EQ(sentBody(1)["data"][0]["type"], "login");
    loop.advance(1000);
    ASSERT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(sentBody(2)["data"][0]["type"], "big");
}

TEST_F(AppAnalyticsManagerTest, IdleUntilStarted) {
    // Activation before init must not queue an event, since there is no session for it to belong
    // to.
    manager.onActivateEvent();
    loop.advance(5000);
    EXPECT_TRUE(manager.eventBuffer().empty());
    EXPECT_EQ(server.requestCount(), 0u);

    AppAnalyticsSetupArgs debug;
    EXPECT_EQ(debug.serverURL, AppAnalyticsSetupArgs::defaultEventsServer());
    // Switching debug on or off swaps one default address for the other, but an address set by
    // hand is left alone.
    debug.setIsDebug(true);
    EXPECT_EQ(debug.serverURL, AppAnalyticsSetupArgs::debugDefaultEventsServer());
    debug.serverURL = "x/";
    debug.setIsDebug(false);
    EXPECT_EQ(debug.serverURL, "x/");
}

TEST(AppAnalyticsHelperTest, StringSubstitute) {
    EXPECT_EQ(AppAnalyticsHelper::stringSubstitute(std::nullopt, {"a"}), "");
    // Each occurrence of a placeholder is replaced, and an argument that looks like a placeholder
    // itself comes through as plain text.
    EXPECT_EQ(AppAnalyticsHelper::stringSubstitute(std::string("{0}-{1}-{0}"), {"a", "{1}"}), "a-{1}-a");
    // A placeholder without a matching argument stays as written.
    EXPECT_EQ(AppAnalyticsHelper::stringSubstitute(std::string("{2}"), {"a"}), "{2}");
}

}  // namespace
}  // namespace tarsel
