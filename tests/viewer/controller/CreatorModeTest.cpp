/*
 * Runs the viewer container in creator mode, where articles are shown one after another, uploaded
 * to a local server and finally reported as completed. A test opens the container with
 * openCreator(), plays the part of the article screen with built(), then advances virtual time and
 * reads the server's recorded requests. A successful upload brings in the next article, so built()
 * has to be called again for each one. Failed uploads, a failed final report and the ordinary
 * viewer are covered too, and a separate table checks the escaping of query values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/userrights/UserRightsManager.h"
#include "viewer/controller/ControllerFakes.h"
#include "viewer/controller/UploadData.h"

namespace tarsel {
namespace {

using test::Strings;

// The creator mode over the stand-in screens: each article "builds" when the test says so, uploads go to
// the local server.
class CreatorModeTest : public test::ContainerScene {
  protected:
    CreatorModeTest() {
        auto& user = UserRightsManager::getInstance().userProperties();
        user.userGuid = "U1";
        user.contentGuid = "Mag 1";
        // Both addresses succeed by default; a test that needs a failure sets another reply for
        // the same path before it opens the container.
        server.reply("/up/UploadImage.ashx", test::TestReply(200, "ok"));
        server.reply("//page/ProcessedCompleted", test::TestReply(200, "ok"));
    }

    // Page numbers run from 1 in the order of the item ids, so {"A1", "A2"} gives pages 1 and 2.
    // The replies must be in place before the articles are built.
    std::shared_ptr<PageContainerController> openCreator(const std::vector<std::string>& itemIds) {
        int32_t pageId = 1;
        for (const auto& id : itemIds) {
            auto page = std::make_shared<PageModel>(true);
            page->itemId = id;
            page->pageId = pageId++;
            model->addPage(std::to_string(page->pageId), page);
        }
        // The extra arguments switch the creator mode on, give the address for uploads and pass
        // the callback that counts finished runs.
        auto c =
            std::make_shared<PageContainerController>(model, true, server.url("/up/"), [this] { ++created; });
        c->setViews(views());
        c->init(service, true);
        // In this mode init() starts the load itself; open() for the ordinary viewer has to call
        // loadData() instead.
        EXPECT_EQ(service->loads, 1);
        // The viewer screen's own request on its first appearance starts nothing more.
        c->loadData({}, {});
        EXPECT_EQ(service->loads, 1);
        service->complete();
        vl.advance(1000);
        return c;
    }
    // The shown article has built its pages; its upload leaves 5 s later.
    void built(PageContainerController& c, const std::vector<std::string>& templates = {}) {
        // The position counts from 1 and the controllers from 0, so position 2 means
        // pageControllers()[1]. An article must be shown when this is called.
        auto& pc = *c.pageControllers()[size_t(c.curScrIdx() - 1)];
        for (const auto& t : templates)
            pc.model()->addPageTemplate(t);
        pc.onSetupCompleted(articles[pc.navigationId()]->screen());
    }
    // Copies the matching requests in order of arrival, so a list taken earlier does not change
    // when more arrive.
    std::vector<test::RecordedRequest> uploads() const {
        std::vector<test::RecordedRequest> out;
        for (const auto& r : server.requests())
            if (r.path == "/up/UploadImage.ashx") out.push_back(r);
        return out;
    }
    size_t completions() const { return requestsOf("//page/ProcessedCompleted"); }
    static std::string query(const test::RecordedRequest& r, const std::string& key) {
        const std::string q = "&" + r.query + "&";
        auto at = q.find("&" + key + "=");
        if (at == std::string::npos) return "<none>";
        at += key.size() + 2;
        return q.substr(at, q.find('&', at) - at);
    }

    int created = 0;
};

TEST_F(CreatorModeTest, EveryArticleIsUploadedInTurnThenTheMagazineIsReportedDone) {
    auto c = openCreator({"a7b", "B2", "C3"});
    for (auto& pc : c->pageControllers())
        EXPECT_FALSE(pc->model()->useTemplates);
    ASSERT_EQ(shown(*c), "1");

    built(*c, {"T1", "T2", "T3"});
    // 4.9 s is just short of the delay, so nothing may have left yet; the 2 s that follow pass it
    // and leave room for the server's answer.
    vl.advance(4900);
    EXPECT_TRUE(uploads().empty());
    vl.advance(2000);
    ASSERT_EQ(uploads().size(), 1u);
    auto first = uploads()[0];
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(query(first, "cg"), "CompA");
    EXPECT_EQ(query(first, "ug"), "U1");
    // The server hands the query over decoded: the space went as one component, not as a break.
    EXPECT_EQ(query(first, "mg"), "Mag 1");
    EXPECT_EQ(query(first, "ag"), "a7b");
    EXPECT_EQ(query(first, "t"), "screenshot");
    // The file name uses the item id in capitals, while the "ag" value above keeps it as written:
    // "a7b" gives "A7B_PAGE.JPG".
    EXPECT_EQ(query(first, "f"), "A7B_PAGE.JPG");
    EXPECT_EQ(query(first, "i"), "0");
    EXPECT_EQ(query(first, "fg").size(), 36u);
    // The templates travel as one comma-separated form value, in which each comma is escaped as
    // %2C.
    EXPECT_NE(first.body.find("templates=T1%2CT2%2CT3"), std::string::npos) << first.body;
    EXPECT_NE(first.body.find("imageData="), std::string::npos);
    // The upload went through: the next article comes in.
    EXPECT_EQ(shown(*c), "2");

    built(*c);
    vl.advance(6000);
    ASSERT_EQ(uploads().size(), 2u);
    // This index counts from 0 and follows the article's place in the run: the second upload
    // carries 1.
    EXPECT_EQ(query(uploads()[1], "i"), "1");
    EXPECT_EQ(query(uploads()[1], "ag"), "B2");
    EXPECT_EQ(shown(*c), "3");
    EXPECT_EQ(completions(), 0u);

    built(*c);
    vl.advance(6000);
    ASSERT_EQ(uploads().size(), 3u);
    EXPECT_EQ(completions(), 1u);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(traces.contains("onCreateCompleted succes."));
    // After three uploads the index equals the number of articles, which is where the run ends.
    EXPECT_EQ(c->screenshotPageIdx(), 3);
}

TEST_F(CreatorModeTest, AFailedUploadEndsTheRunWithoutTheCompletionReport) {
    server.reply("/up/UploadImage.ashx", test::TestReply(500, "no"));
    auto c = openCreator({"A1", "A2"});
    built(*c);
    vl.advance(6000);
    EXPECT_EQ(uploads().size(), 1u);
    EXPECT_TRUE(traces.contains("Upload onFailedCallback."));
    // The next article comes in only after a successful upload, so the failed one stays on screen,
    // and neither the report nor the callback follows even much later.
    EXPECT_EQ(shown(*c), "1");
    vl.advance(20000);
    EXPECT_EQ(completions(), 0u);
    EXPECT_EQ(created, 0);
}

TEST_F(CreatorModeTest, AFailedCompletionReportStillEndsTheRun) {
    server.reply("//page/ProcessedCompleted", test::TestReply(500, "no"));
    auto c = openCreator({"A1"});
    built(*c);
    vl.advance(6000);
    EXPECT_EQ(completions(), 1u);
    // The callback fires once whether or not the report got through; only the trace tells the two
    // endings apart.
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(traces.contains("onCreateCompleted onFailedCallback."));
}

TEST_F(CreatorModeTest, TheLiveViewerUploadsNothing) {
    auto c = open({1});
    // The same signal that starts an upload in creator mode has no such effect here, even after
    // the delay has passed.
    c->pageControllers()[0]->onSetupCompleted(articles["1"]->screen());
    vl.advance(6000);
    EXPECT_TRUE(c->pageControllers()[0]->model()->useTemplates);
    EXPECT_TRUE(uploads().empty());
}

TEST(UploadDataTest, QueryComponentsKeepIdsAndEscapeTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters, digits and hyphens stay, so ids pass unchanged. A space becomes %20 rather than a
    // plus sign, and a character outside ASCII is escaped byte by byte: the two UTF-8 bytes C3 A9
    // give %C3%A9.
    const Case cases[] = {
        {"0F5E7A32-1B2C-4D5E-8F90-ABCDEF012345", "0F5E7A32-1B2C-4D5E-8F90-ABCDEF012345"},
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"x/y?z#", "x%2Fy%3Fz%23"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UploadData::encodeQueryComponent(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tarsel
