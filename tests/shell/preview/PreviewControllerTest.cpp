#include "shell/preview/PreviewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ui/DialogManager.h"
#include "platform/core/Callback.h"
#include "shell/preview/PreviewModel.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

struct SpyDialogs : IDialogHandle {
    struct Shown {
        std::string kind, title, body;
        DialogCallback onOK, onCancel;
    };
    void init() override {}
    void showToast(const std::string& body, int32_t) override {
        shown.push_back({"toast", "", body, {}, {}});
    }
    void showInfo(const std::string& title, const std::string& body, DialogCallback ok,
                  DialogCallback cancel) override {
        shown.push_back({"info", title, body, std::move(ok), std::move(cancel)});
    }
    void showDialogYesNo(const std::string& title, const std::string& body, DialogCallback ok,
                         DialogCallback cancel) override {
        shown.push_back({"question", title, body, std::move(ok), std::move(cancel)});
    }
    std::vector<Shown> shown;
};

// Answers nothing by itself: the test completes or fails each request.
struct FakeService : IPreviewProcessService {
    struct Call {
        Json::Value body;
        CompletedCallback onCompleted;
        FailedCallback onFailed;
    };
    void getProcessStatus(const std::string&, const IPreviewModel& model, CompletedCallback onCompleted,
                          FailedCallback onFailed) override {
        calls.push_back({PreviewModel::toJson(model), std::move(onCompleted), std::move(onFailed)});
    }
    void complete(size_t i, const Json::Value& reply) { calls.at(i).onCompleted(reply); }
    void fail(size_t i) { calls.at(i).onFailed(); }
    std::vector<Call> calls;
};

Json::Value rows(std::initializer_list<std::pair<const char*, bool>> items) {
    Json::Value list = Json::Value::array();
    for (const auto& [id, done] : items)
        list.push_back({{"ItemID", id}, {"PagesCompleted", done}, {"AllCompleted", done}});
    return Json::Value{{"Items", list}};
}

class PreviewControllerTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    PreviewControllerTest() {
        DialogManager::getInstance().init(dialogs);
        controller->init(nullptr, [this] { ++reloads; });
    }
    ~PreviewControllerTest() override { ProcessState::resetAll(); }

    // Answers the last request the way a server would, then runs nothing else.
    void reply(const Json::Value& body) { service->complete(service->calls.size() - 1, body); }

    test::VirtualLoop loop;
    test::TraceCapture traces;
    std::shared_ptr<SpyDialogs> dialogs = std::make_shared<SpyDialogs>();
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::shared_ptr<PreviewModel> model = std::make_shared<PreviewModel>();
    Strings removed;
    std::shared_ptr<PreviewController> controller = std::make_shared<PreviewController>(
        model, service, [this](const std::string& name) { removed.push_back(name); });
    int reloads = 0;
};

TEST_F(PreviewControllerTest, PendingThenAllProcessedThenYes) {
    controller->setItemIDs({"M1", "m2"});
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].body, (Json::Value{{"isActive", false}, {"itemIDs", {"M1", "m2"}}}));
    EXPECT_FALSE(controller->isPolling());

    // Idle, a reply with pending -> the notice once, polling.
    reply(rows({{"M1", true}, {"m2", false}}));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, "info");
    EXPECT_EQ(dialogs->shown[0].title, "Info");
    EXPECT_EQ(dialogs->shown[0].body,
              "All the pages has not been completely processed, it may take several minutes to complete. You "
              "can still start previewing your magazine.");
    EXPECT_EQ(controller->processStatus(), 1);
    EXPECT_TRUE(controller->isPolling());
    EXPECT_TRUE(traces.contains("PageCompleted: false, ItemID: m2"));
    EXPECT_TRUE(traces.contains("PreviewController service success."));
    ASSERT_TRUE(controller->itemList());
    EXPECT_EQ(controller->itemList()->items.size(), 2u);

    // Ticks every 30000 ms, with the last ids.
    loop.advance(29999);
    EXPECT_EQ(service->calls.size(), 1u);
    loop.advance(1);
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(service->calls[1].body["itemIDs"], (Json::Value{"M1", "m2"}));
    EXPECT_TRUE(traces.contains("Process pages status update..."));

    // Polling, pending again -> nothing new.
    reply(rows({{"m2", false}}));
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(controller->isPolling());
    EXPECT_TRUE(removed.empty());

    // Polling, all processed -> timer off, documents dropped in order (and their lower-cased names),
    // question.
    loop.advance(30000);
    ASSERT_EQ(service->calls.size(), 3u);
    reply(rows({{"M1", true}, {"m2", true}}));
    EXPECT_FALSE(controller->isPolling());
    EXPECT_EQ(removed, (Strings{"M1", "m1", "m2"}));
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].kind, "question");
    EXPECT_EQ(dialogs->shown[1].title, "Info");
    EXPECT_EQ(dialogs->shown[1].body, "All pages has been processed. Would you like to reload the magazine?");
    EXPECT_FALSE(dialogs->shown[1].onCancel);
    EXPECT_TRUE(controller->isDialogOpen());

    // Settled: no more ticks.
    loop.advance(90000);
    EXPECT_EQ(service->calls.size(), 3u);

    dialogs->shown[1].onOK();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(controller->isDialogOpen());

    // Settled, a reply with pending -> the notice is not shown again and polling does not resume.
    controller->setItemIDs({"M3"});
    reply(rows({{"M3", false}}));
    EXPECT_EQ(dialogs->shown.size(), 2u);
    EXPECT_FALSE(controller->isPolling());
    // Settled, all processed -> asked again, since the last answer was yes.
    controller->setItemIDs({"M3"});
    reply(rows({{"M3", true}}));
    EXPECT_EQ(dialogs->shown.size(), 3u);
    EXPECT_EQ(dialogs->shown[2].kind, "question");
}

TEST_F(PreviewControllerTest, FirstReplyAlreadyProcessedAsksAndNoIsFinal) {
    for (const auto& first :
         {rows({{"a", true}, {"b", true}}), Json::Value{{"Items", Json::Value::array()}}}) {
        auto fresh = std::make_shared<PreviewController>(
            model, service, [this](const std::string& n) { removed.push_back(n); });
        fresh->init(nullptr, [this] { ++reloads; });
        dialogs->shown.clear();
        removed.clear();
        fresh->setItemIDs({});
        EXPECT_EQ(service->calls.back().body["itemIDs"], Json::Value::array());
        reply(first);
        EXPECT_EQ(fresh->processStatus(), 0);
        EXPECT_FALSE(fresh->isPolling());
        ASSERT_EQ(dialogs->shown.size(), 1u) << first;
        EXPECT_EQ(dialogs->shown[0].kind, "question");
        EXPECT_EQ(removed.size(), first["Items"].size());

        // NO: nothing runs and the question is not asked again this run; documents are still dropped.
        invokeIf(dialogs->shown[0].onCancel);
        EXPECT_TRUE(fresh->isDialogOpen());
        fresh->setItemIDs({"a"});
        removed.clear();
        reply(rows({{"a", true}}));
        EXPECT_EQ(removed, Strings{"a"});
        EXPECT_EQ(dialogs->shown.size(), 1u);
    }
    EXPECT_EQ(reloads, 0);
}

TEST_F(PreviewControllerTest, RepliesThatChangeNothing) {
    const Json::Value inputs[] = {
        Json::Value::object(),
        Json::Value{{"items", Json::Value::array()}},
        Json::Value{{"Items", "not a list"}},
        Json::Value{{"Items", Json::Value::object()}},
        Json::Value::array(),
        Json::Value(42),
    };
    for (const auto& input : inputs) {
        controller->setItemIDs({"A"});
        reply(input);
        EXPECT_TRUE(dialogs->shown.empty()) << input;
        EXPECT_FALSE(controller->itemList()) << input;
    }
    controller->setItemIDs({"A"});
    service->fail(service->calls.size() - 1);
    EXPECT_TRUE(traces.contains("PreviewController service failed."));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(controller->processStatus(), 0);
    EXPECT_FALSE(controller->isPolling());
    EXPECT_TRUE(removed.empty());
}

TEST_F(PreviewControllerTest, RowsWithMissingMembersCountAsPending) {
    controller->setItemIDs({"A", "B"});
    Json::Value odd = {
        {"Items", {{{"ItemID", "A"}}, "not a row", {{"ItemID", 7}, {"PagesCompleted", true}}}}};
    reply(odd);
    EXPECT_EQ(controller->processStatus(), 1);
    EXPECT_TRUE(controller->isPolling());
    ASSERT_TRUE(controller->itemList());
    const auto& items = controller->itemList()->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemID, "A");
    EXPECT_FALSE(items[0].PagesCompleted);
    EXPECT_FALSE(items[1].ItemID);
    EXPECT_FALSE(items[2].ItemID);
    EXPECT_TRUE(items[2].PagesCompleted);
    EXPECT_TRUE(traces.contains("PageCompleted: false, ItemID: null"));
}

TEST_F(PreviewControllerTest, TicksWaitForTheRequestInFlight) {
    controller->setItemIDs({"A"});
    reply(rows({{"A", false}}));
    loop.advance(30000);
    ASSERT_EQ(service->calls.size(), 2u);
    EXPECT_EQ(controller->requestsInFlight(), 1);
    // The tick's request is still out (a retry chain takes 15 s or more): the next tick sends nothing.
    loop.advance(30000);
    EXPECT_EQ(service->calls.size(), 2u);
    EXPECT_TRUE(traces.contains("tick skipped"));
    service->fail(1);
    loop.advance(30000);
    EXPECT_EQ(service->calls.size(), 3u);
    // setItemIDs always sends, in flight or not.
    controller->setItemIDs({"A", "B"});
    EXPECT_EQ(service->calls.size(), 4u);
}

TEST_F(PreviewControllerTest, RepliesAfterDisposeOrDestructionAreHarmless) {
    controller->setItemIDs({"A"});
    controller->dispose();
    reply(rows({{"A", false}}));
    EXPECT_FALSE(controller->isPolling());
    controller->setItemIDs({"A"});
    controller.reset();
    reply(rows({{"A", true}}));
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(removed.empty());
}

}  // namespace
}  // namespace tarsel
