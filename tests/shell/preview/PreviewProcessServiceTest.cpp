#include "shell/preview/PreviewProcessService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/DialogManager.h"
#include "base/utils/crypto/Base64.h"
#include "shell/api/RequestWrapper.h"
#include "shell/preview/PreviewModel.h"
#include "support/ProcessStateGuard.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::TestReply;

struct SpyDialogs : IDialogHandle {
    void init() override {}
    void showToast(const std::string&, int32_t) override {}
    void showInfo(const std::string& title, const std::string& body, DialogCallback,
                  DialogCallback) override {
        infos.push_back(title + "|" + body);
    }
    void showDialogYesNo(const std::string&, const std::string&, DialogCallback, DialogCallback) override {}
    std::vector<std::string> infos;
};

class PreviewProcessServiceTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    PreviewProcessServiceTest() { DialogManager::getInstance().init(dialogs); }
    ~PreviewProcessServiceTest() override { ProcessState::resetAll(); }

    // One status request; "completed" or "failed" and the decoded reply.
    std::pair<std::string, Json::Value> ask() {
        std::pair<std::string, Json::Value> outcome;
        service->getProcessStatus(
            "", model,
            [&](const Json::Value& reply) {
                outcome = {"completed", reply};
            },
            [&] {
                outcome = {"failed", {}};
            });
        loop.runUntilIdle();
        return outcome;
    }

    test::VirtualLoop loop;
    test::TestHttpServer server;
    test::TraceCapture traces;
    std::shared_ptr<SpyDialogs> dialogs = std::make_shared<SpyDialogs>();
    std::shared_ptr<PreviewProcessService> service = std::make_shared<PreviewProcessService>(server.url("/"));
    PreviewModel model;
};

TEST_F(PreviewProcessServiceTest, PostsTheModelAndDecodesShapeB) {
    const std::string inner = R"({"Items":[{"ItemID":"M1","PagesCompleted":true,"AllCompleted":false}]})";
    server.reply("/api/process", TestReply(200, RequestWrapper::replyShapeB(inner)));
    model.setItemIDs(std::vector<std::string>{"M1", "M2"});
    auto [outcome, reply] = ask();
    EXPECT_EQ(outcome, "completed");
    EXPECT_EQ(reply, Json::parse(inner));
    EXPECT_TRUE(dialogs->infos.empty());

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/process");
    auto sent = RequestWrapper::unwrap(requests[0].body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(*sent), (Json::Value{{"isActive", false}, {"itemIDs", {"M1", "M2"}}}));
}

TEST_F(PreviewProcessServiceTest, UnusableRepliesFailWithOneDialogPerOutage) {
    const std::string replies[] = {
        R"({"data":""})",
        R"({"data":"!!not base64!!"})",
        R"({"data":")" + Base64::encode("null") + R"("})",
        R"({"data":")" + Base64::encode("{broken") + R"("})",
        R"({"data":5})",
        R"({"other":"e30="})",
        "not json at all",
    };
    for (const auto& body : replies) {
        server.reply("/api/process", TestReply(200, body));
        EXPECT_EQ(ask().first, "failed") << body;
    }
    EXPECT_TRUE(traces.contains("onPreviewServiceFailed."));
    // Shown once, with the empty message, for the whole outage.
    EXPECT_EQ(dialogs->infos, std::vector<std::string>{"Service failed|"});

    // A reply that decodes ends the outage; the next failure is shown again.
    server.reply("/api/process", TestReply(200, RequestWrapper::replyShapeB("{}")));
    EXPECT_EQ(ask().first, "completed");
    server.reply("/api/process", TestReply(500, "down"));
    EXPECT_EQ(ask().first, "failed");
    EXPECT_EQ(server.requestCount(), std::size(replies) + 1 + 5);
    EXPECT_EQ(dialogs->infos.size(), 2u);
}

}  // namespace
}  // namespace tarsel
