/*
 * Runs the services that fetch lists and magazines against a local HTTP server and checks which
 * paths they ask for and what they leave behind. The content list comes from the company folder,
 * while a sub-list and a master page come from the folder of the opened magazine. ContentService
 * sets that folder and the content id in process-wide managers, so the order of openings matters
 * and the later tests check that openings do not mix. Time is virtual: a request is started,
 * settle() runs it through with its retries, and then the counters are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListFakes.h"
#include "ListNetScene.h"
#include "base/theme/ThemeManager.h"
#include "front/pagelist/ContentListService.h"
#include "front/pagelist/ContentService.h"
#include "front/pagelist/ListPaths.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListService.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

class ListServicesTest : public test::ListNetScene {};

TEST_F(ListServicesTest, ContentListComesFromTheCompanyFolderAndMarksTheRoot) {
    // The content list lies directly in the company folder, without the tablet sub-path that
    // magazine files have.
    serveXml("/Files/CompA/contentlist.xml",
             R"(<L itemID="CL"><CONTENT itemID="M1"/><PAGE itemID="P" pageType="1"/></L>)");
    auto model = std::make_shared<PageListModel>();
    int completed = 0, failed = 0;
    auto service = std::make_shared<ContentListService>(WebServiceUrlUtil::webServerUrl());
    service->load(
        model, [&] { ++completed; }, [&] { ++failed; });
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(model->isContentRoot);
    EXPECT_EQ(model->getItemIDs(), (Strings{"M1", "P"}));
    // Comparing the whole list also proves that there was just one request and no try at a JSON
    // variant.
    EXPECT_EQ(requestPaths(), Strings{"/Files/CompA/contentlist.xml"});
}

// Nothing is served at first, so the load runs through its retries and reports one failure for all
// of them.
TEST_F(ListServicesTest, ContentListFailsAfterItsRetriesAndForAnIdThatIsNoSegment) {
    test::TraceCapture traces;
    auto model = std::make_shared<PageListModel>();
    int failed = 0;
    auto service = std::make_shared<ContentListService>(WebServiceUrlUtil::webServerUrl());
    service->load(model, {}, [&] { ++failed; });
    settle();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(model->isContentRoot);
    EXPECT_TRUE(traces.contains("onListLoadFailed."));

    const size_t before = server.requestCount();
    // An empty id, a parent step, both kinds of slash and their escaped forms must be refused
    // before a request is made.
    for (const char* company : {"", "../CompB", "a/b", "x\\y", "%2e%2e", "a%2Fb", "x%5cy"}) {
        UserRightsManager::getInstance().userProperties().companyGuid = company;
        service->load(model, {}, [&] { ++failed; });
    }
    settle();
    // One failure from the first load and one for each of the seven ids.
    EXPECT_EQ(failed, 8);
    EXPECT_EQ(server.requestCount(), before);
}

// An id becomes one path segment or is refused. Escapes for a dot pair, a slash or a backslash
// count as the characters themselves, in either letter case and also when half escaped, as in
// ".%2e". A blank is escaped, so "My Mag" becomes "My%20Mag", and an incomplete escape such as
// "x%2" stays as it is.
TEST(ListPaths, IdsThatAServerCouldDecodeOutOfTheirFolderAreRefused) {
    test::TraceCapture traces;
    struct Case {
        const char* id;
        std::optional<std::string> segment;
    };
    const Case cases[] = {
        {"Mag1", "Mag1"},         {"a.b", "a.b"},          {"100%", "100%"},
        {"%41%20", "%41%20"},  // other escapes are plain text to us
        {"My Mag", "My%20Mag"},   {"..", std::nullopt},    {"%2e%2e", std::nullopt},
        {"%2E%2E", std::nullopt}, {".%2e", std::nullopt},  {"a%2fb", std::nullopt},
        {"a%2Fb", std::nullopt},  {"a%5cb", std::nullopt}, {"a%5Cb", std::nullopt},
        {"x%2", "x%2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListPaths::idSegment(c.id), c.segment) << c.id;
}

TEST_F(ListServicesTest, SubListIsFetchedLowerCasedFromTheMagazineFolder) {
    // Set by hand here, since no magazine is opened in this test; ContentService sets it
    // otherwise.
    ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url("/Files/CompA/Mag/assets/1/"));
    serveJson("/Files/CompA/Mag/assets/1/sublist1.json",
              R"(<L itemID="SubList1"><PAGE itemID="x" pageType="7"/></L>)");
    auto model = std::make_shared<PageListModel>();
    model->itemId = "SubList1";
    // The request is made from this name: lower-cased and with the extension swapped, SubList1.xml
    // is asked for as sublist1.json.
    model->fileItem->fileName = "SubList1.xml";
    int completed = 0;
    auto service = std::make_shared<PageListService>(WebServiceUrlUtil::webServerUrl());
    service->load(model, [&] { ++completed; }, {});
    settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(model->getItemIDs(), Strings{"x"});
    EXPECT_FALSE(model->isContentRoot);
    EXPECT_EQ(requestPaths(), Strings{"/Files/CompA/Mag/assets/1/sublist1.json"});
    // The document is kept under the lower-case name without extension, which is also the name the
    // fixture removes.
    EXPECT_TRUE(ContentAssetsManager::getInstance().hasXML("sublist1"));
    // The folder goes, and so does everything from the first dot on: "Mixed.Case.xml" leaves
    // "mixed", not "mixed.case".
    EXPECT_EQ(ListPaths::indexFileName("Dir/Mixed.Case.xml"), "mixed.json");
}

// Both magazines have a file of the same name, so a master page kept from the first must not
// answer for the second. The heights 80 and 120 tell which one was read.
TEST_F(ListServicesTest, EachContentRootReadsItsOwnFolderAndMasterPage) {
    serveXml("/Files/CompA/MagA/assets/1/masterpage.xml",
             R"(<R><P><LISTITEMRENDERERDATA><ELEMENTDATA height="80"/></LISTITEMRENDERERDATA></P></R>)");
    serveXml("/Files/CompA/MagB/assets/1/masterpage.xml",
             R"(<R><P><LISTITEMRENDERERDATA><ELEMENTDATA height="120"/></LISTITEMRENDERERDATA></P></R>)");
    auto& assets = ContentAssetsManager::getInstance();
    auto service = std::make_shared<ContentService>();
    int completed = 0;
    auto open = [&](const char* id) {
        auto item = std::make_shared<PageThumbnailModel>();
        item->itemId = id;
        service->load(item, [&] { ++completed; }, {});
    };

    open("MagA");
    // The mark is a static one, so it holds for every ContentService; it is set as soon as load()
    // returns and cleared when the load ends.
    EXPECT_TRUE(ContentService::isPreparing());
    settle();
    EXPECT_FALSE(ContentService::isPreparing());
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().contentGuid, "MagA");
    EXPECT_EQ(ThemeManager::getInstance().getCurrentTheme()->listItemRenderer()->height, 80);

    open("MagB");
    settle();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().contentGuid, "MagB");
    EXPECT_EQ(assets.getServerUrlUserFiles().value_or(""), server.url("/Files/CompA/MagB/assets/1/"));
    EXPECT_EQ(assets.getServerUrlUserFilesRoot(), server.url("/Files/CompA/MagB/"));
    EXPECT_EQ(ThemeManager::getInstance().getCurrentTheme()->listItemRenderer()->height, 120);
    EXPECT_EQ(requestPaths(), (Strings{"/Files/CompA/MagA/assets/1/masterpage.xml",
                                       "/Files/CompA/MagB/assets/1/masterpage.xml"}));
}

// A master page without the expected element still completes the opening, just without a theme.
// Only a page that cannot be fetched counts as a failure.
TEST_F(ListServicesTest, MasterPageWithoutAnElementStillOpensAndAMissingOneFails) {
    test::TraceCapture traces;
    serveXml("/Files/CompA/Empty/assets/1/masterpage.xml", "<R/>");
    auto service = std::make_shared<ContentService>();
    int completed = 0, failed = 0;
    for (const char* id : {"Empty", "Missing"}) {
        auto item = std::make_shared<PageThumbnailModel>();
        item->itemId = id;
        service->load(
            item, [&] { ++completed; }, [&] { ++failed; });
        // Each load has to end before the next starts, because a magazine in preparation blocks
        // another.
        settle();
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ThemeManager::getInstance().getCurrentTheme(), nullptr);
}

// Preparing a magazine changes the process-wide folder and content id. A second selection in that
// time could leave the screen of one magazine with the folder of the other, so it is dropped, not
// queued.
TEST_F(ListServicesTest, ASelectionWhileAMagazineIsBeingPreparedIsIgnored) {
    serveXml("/Files/CompA/SubA/assets/1/masterpage.xml", "<R><P/></R>");
    serveXml("/Files/CompA/SubB/assets/1/masterpage.xml", "<R><P/></R>");
    auto hub = std::make_shared<test::RecordingHub>();
    auto model = std::make_shared<PageListModel>();
    model->itemId = "contentListScreen";
    // No content service is set on this controller, so entries are prepared over the test server
    // and take virtual time. That gap is what the second selection falls into.
    auto controller =
        std::make_shared<PageListController>(hub, model, std::make_shared<test::ScriptedListService>());
    controller->init();
    auto entry = [](const char* id) {
        auto e = std::make_shared<PageThumbnailModel>();
        e->itemId = id;
        e->pageType = 1;
        e->isContentRoot = true;
        return e;
    };
    test::TraceCapture traces;
    controller->show(entry("SubA"));
    controller->show(entry("SubB"));
    settle();
    EXPECT_TRUE(traces.contains("selection ignored: SubB"));
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().contentGuid, "SubA");
    EXPECT_EQ(ContentAssetsManager::getInstance().getServerUrlUserFiles().value_or(""),
              server.url("/Files/CompA/SubA/assets/1/"));
    // Nothing of SubB shows up here, and the theme is set up before the screen is shown.
    EXPECT_EQ(hub->calls, (Strings{"setupTheme", "show:SubA", "topbar:1"}));

    // Once it is open, the next one may be prepared.
    controller->show(entry("SubB"));
    settle();
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().contentGuid, "SubB");
}

}  // namespace
}  // namespace tarsel
