/*
 * Checks the manager that hands out page templates, in turn from its lists or by item id, and that
 * passes requests to the layout and image services. The manager is a single object for the whole
 * process, so the fixture resets it around each test. Tests fill the lists through the access
 * class and point the manager at a local HTTP server. Requests travel while the virtual loop runs,
 * so what the server received or a callback delivered is looked at after runUntilIdle.
 */
#include "layout/service/LayoutManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/userrights/UserRightsManager.h"
#include "layout/service/ServiceFakes.h"
#include "platform/net/HttpClient.h"
#include "support/ProcessStateGuard.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {

// Fills the lists that nothing in the previewer fills.
class LayoutManagerTestAccess {
  public:
    static void addNormal(std::shared_ptr<PageTemplate> pt) {
        LayoutManager::getInstance().addNormalPageTemplate(std::move(pt));
    }
    static void addFrontCover(std::shared_ptr<PageTemplate> pt) {
        LayoutManager::getInstance().addFrontCoverPageTemplate(std::move(pt));
    }
    static void addSubTitle(std::shared_ptr<PageTemplate> pt) {
        LayoutManager::getInstance().addSubTitlePageTemplate(std::move(pt));
    }
};

namespace {

using Access = LayoutManagerTestAccess;
using test::TestReply;

// The id is the one field set, because the tests tell templates apart by it.
std::shared_ptr<PageTemplate> pt(const std::string& id) {
    auto t = std::make_shared<PageTemplate>();
    t->itemId = id;
    return t;
}

// Turns a missing template into a text, so that a comparison fails with a readable value instead
// of reading through null.
std::string idOf(const std::shared_ptr<PageTemplate>& t) {
    return t ? t->itemId : "none";
}

std::string layoutReply(const std::string& xml, int styleId) {
    return test::layoutReplyOf(test::pageJson(xml, styleId));
}

using test::sentObject;

class LayoutManagerTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    // An earlier test in the same process may have left lists, counters or addresses in the
    // manager.
    LayoutManagerTest() { manager.reset(); }
    ~LayoutManagerTest() override {
        // The destructor body runs before the members are destroyed, so the manager is reset while
        // the loop and the server still exist.
        manager.reset();
        ProcessState::resetAll();
        UserRightsManager::getInstance().userProperties() = {};
    }

    LayoutManager& manager = LayoutManager::getInstance();
    test::VirtualLoop loop;
    test::TestHttpServer server;
    test::TraceCapture traces;
};

TEST_F(LayoutManagerTest, OneInstanceForTheRun) {
    EXPECT_EQ(&LayoutManager::getInstance(), &manager);
    EXPECT_EQ(manager.BaselineGridType(), LayoutConstants::GRID_TYPE_3X2);
}

TEST_F(LayoutManagerTest, ListsTurnRoundRobinEachOnItsOwnCounter) {
    for (const char* id : {"A", "B", "C"})
        Access::addNormal(pt(id));
    Access::addFrontCover(pt("F1"));
    Access::addFrontCover(pt("F2"));

    std::vector<std::string> normal;
    for (int i = 0; i < 4; ++i)
        normal.push_back(idOf(manager.getPageTemplateRoundRobin()));
    // Four calls on three templates: the fourth wraps to "A", so the next normal call further down
    // has to give "B", although a front-cover call comes in between.
    EXPECT_EQ(normal, (std::vector<std::string>{"A", "B", "C", "A"}));
    // The normal calls did not move the front-cover counter.
    EXPECT_EQ(idOf(manager.getFrontCoverPageTemplateRoundRobin()), "F1");
    EXPECT_EQ(idOf(manager.getPageTemplateRoundRobin()), "B");
    EXPECT_EQ(idOf(manager.getFrontCoverPageTemplateRoundRobin()), "F2");
    EXPECT_EQ(idOf(manager.getFrontCoverPageTemplateRoundRobin()), "F1");

    // An empty list gives none, and keeps giving none.
    EXPECT_FALSE(manager.getSubTitlePageTemplateRoundRobin());
    EXPECT_FALSE(manager.getSubTitlePageTemplateRoundRobin());
    // A list that grows after wrapping takes in the new template in turn.
    Access::addSubTitle(pt("S1"));
    EXPECT_EQ(idOf(manager.getSubTitlePageTemplateRoundRobin()), "S1");
    Access::addSubTitle(pt("S2"));
    // After "S1" the counter stands one past the end of a list of one. It is wrapped when the next
    // template is asked for, not when the last one is given, so "S2", added in between, gets its
    // turn. Wrapping early would give "S1" twice.
    EXPECT_EQ(idOf(manager.getSubTitlePageTemplateRoundRobin()), "S2");
    EXPECT_EQ(idOf(manager.getSubTitlePageTemplateRoundRobin()), "S1");
}

TEST_F(LayoutManagerTest, TemplatesByItemId) {
    auto loose = pt("LOOSE");
    manager.addPageTemplate(loose);
    Access::addNormal(pt("N"));
    Access::addFrontCover(pt("F"));
    Access::addSubTitle(pt("S"));

    EXPECT_EQ(manager.getPageTemplate("LOOSE"), loose);
    // Templates that were put into one of the three lists can be found by id as well.
    for (const char* id : {"N", "F", "S"})
        EXPECT_EQ(idOf(manager.getPageTemplate(id)), id);
    EXPECT_FALSE(manager.getPageTemplate("missing"));
    EXPECT_FALSE(manager.getPageTemplate(""));
    // A template added by id joins no list.
    EXPECT_EQ(idOf(manager.getPageTemplateRoundRobin()), "N");
    EXPECT_EQ(idOf(manager.getPageTemplateRoundRobin()), "N");

    // The later of two templates of one id is the one found; a null template changes nothing.
    auto again = pt("LOOSE");
    manager.addPageTemplate(again);
    manager.addPageTemplate(nullptr);
    EXPECT_EQ(manager.getPageTemplate("LOOSE"), again);
}

TEST_F(LayoutManagerTest, WithoutAddressesNothingIsSentAndNothingCalledBack) {
    Access::addNormal(pt("A"));
    test::CountingArticle article;
    int calls = 0;
    manager.loadPageTemplate(
        &article, [&](std::shared_ptr<PageTemplate>) { ++calls; }, [&] { ++calls; });
    manager.saveImageFacts(ImageFacts{});
    EXPECT_FALSE(manager.getPageTemplateFacts(&article));
    EXPECT_FALSE(manager.getFrontCoverPageTemplateFacts(&article));
    EXPECT_FALSE(manager.getSubTitlePageTemplateFacts(nullptr));
    // Longer than the five attempts of a failing request take, which is at least 15000 ms, so a
    // late failure callback would show up here.
    loop.advance(20000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.requestCount(), 0u);
    // The round-robin turn was not used up by them.
    EXPECT_EQ(idOf(manager.getPageTemplateRoundRobin()), "A");
}

TEST_F(LayoutManagerTest, LoadPageTemplateSendsTheManagersGridAndHandsOverTheTemplate) {
    server.reply("/layout", TestReply(200, layoutReply(R"(<PT itemID="FROM_SERVICE"><GR/></PT>)", 5)));
    manager.setServerUrl(server.url("/layout"));
    manager.setBaselineGridType(LayoutConstants::GRID_TYPE_3X1);
    UserRightsManager::getInstance().userProperties().companyGuid = "COMPANY";
    test::CountingArticle article;
    article.squareLeft = 2;
    article.pageIdx = 3;

    std::shared_ptr<PageTemplate> received;
    int failed = 0;
    manager.loadPageTemplate(
        &article, [&](std::shared_ptr<PageTemplate> t) { received = std::move(t); }, [&] { ++failed; });
    // The load has returned without a result; the reply is received and the callback run in here.
    loop.runUntilIdle();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->itemId, "FROM_SERVICE");
    EXPECT_EQ(received->styleId(), 5);
    EXPECT_EQ(failed, 0);
    // The service's template is not kept by the manager.
    EXPECT_FALSE(manager.getPageTemplate("FROM_SERVICE"));

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    auto sent = sentObject(requests[0]);
    EXPECT_EQ(sent["BaselineGridType"], LayoutConstants::GRID_TYPE_3X1);
    EXPECT_EQ(sent["NumImagesSquare"], 2);
    EXPECT_EQ(sent["ProcessingPageIdx"], 3);
    EXPECT_EQ(sent["CompanyGuid"], "COMPANY");
    // The user's content guid was left unset. With an article, the facts carry it as an empty
    // text, whereas facts built without a model send null.
    EXPECT_EQ(sent["ContentGuid"], "");
}

TEST_F(LayoutManagerTest, PageTemplateFactsSendsTheDefaultGridAndGivesTheNextNormalTemplate) {
    server.reply("/layout", TestReply(200, layoutReply(R"(<PT itemID="DROPPED"/>)", 5)));
    manager.setServerUrl(server.url("/layout"));
    // Set to a grid other than the default, so that the check on the sent requests can tell which
    // of the two these calls use. Unlike loadPageTemplate, they leave the manager's own setting
    // out.
    manager.setBaselineGridType(LayoutConstants::GRID_TYPE_3X1);
    Access::addNormal(pt("A"));
    Access::addNormal(pt("B"));
    Access::addFrontCover(pt("F"));
    test::CountingArticle article;

    // The return value comes from the normal list at once, before any reply. All three calls move
    // the same counter, hence A, B, A, and the front-cover template "F" is not touched.
    EXPECT_EQ(idOf(manager.getPageTemplateFacts(&article)), "A");
    // The twins serve the normal list too.
    EXPECT_EQ(idOf(manager.getFrontCoverPageTemplateFacts(&article)), "B");
    EXPECT_EQ(idOf(manager.getSubTitlePageTemplateFacts(&article)), "A");
    // The three requests reach the server during this run; their replies, with the template
    // "DROPPED", change nothing in the manager.
    loop.runUntilIdle();

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests)
        EXPECT_EQ(sentObject(request)["BaselineGridType"], LayoutConstants::GRID_TYPE_3X2);
    EXPECT_FALSE(manager.getPageTemplate("DROPPED"));
}

TEST_F(LayoutManagerTest, SettingAnAddressAgainReplacesTheClient) {
    test::TestHttpServer second;
    server.reply("/layout", TestReply(200, layoutReply(R"(<PT itemID="OLD"/>)", 1)));
    second.reply("/layout", TestReply(200, layoutReply(R"(<PT itemID="NEW"/>)", 1)));
    server.reply("/image", TestReply(200, "{}"));
    second.reply("/image", TestReply(200, "{}"));

    manager.setServerUrl(server.url("/layout"));
    std::vector<std::string> received;
    auto onCompleted = [&](std::shared_ptr<PageTemplate> t) { received.push_back(idOf(t)); };
    // A null article is accepted: the request goes out with default facts. The empty third
    // argument means that no failure callback is given.
    manager.loadPageTemplate(nullptr, onCompleted, {});
    // Replaced while the first request is in flight: its reply still arrives.
    manager.setServerUrl(second.url("/layout"));
    manager.loadPageTemplate(nullptr, onCompleted, {});

    manager.setServerImageUrl(server.url("/image"));
    manager.setServerImageUrl(second.url("/image"));
    // The image address was replaced before anything was sent, so this request goes to the second
    // server and the first one sees just the layout request.
    manager.saveImageFacts(ImageFacts{});
    loop.runUntilIdle();

    // Two servers answer independently, so the order of arrival is not fixed and is sorted away.
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (std::vector<std::string>{"NEW", "OLD"}));
    EXPECT_EQ(server.requestCount(), 1u);
    std::vector<std::string> paths;
    for (const auto& request : second.requests())
        paths.push_back(request.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/image", "/layout"}));
    // Kept-alive connections closed before the second server stops, or it waits them out.
    HttpClient::resetShared();
}

TEST_F(LayoutManagerTest, LoadFailureReachesOnFailed) {
    server.reply("/layout", TestReply(500, "down"));
    manager.setServerUrl(server.url("/layout"));
    int completed = 0, failed = 0;
    manager.loadPageTemplate(
        nullptr, [&](std::shared_ptr<PageTemplate>) { ++completed; }, [&] { ++failed; });
    loop.runUntilIdle();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 1);
    // A reply with status 500 is tried again, five attempts in all, and the caller hears of the
    // failure once, after the last.
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_TRUE(traces.contains("LayoutService - onLoadFailed."));
}

}  // namespace
}  // namespace tarsel
