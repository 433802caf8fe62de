// The earlier opening of an entry: its own document from the magazine folder, opened by page type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListFakes.h"
#include "ListNetScene.h"
#include "base/ui/screens/ScreenBase.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "platform/ui/List.h"
#include "platform/ui/ScreenNavigator.h"
#include "viewer/controller/PageContainerController.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// The folder of magazine Mag, used both for the server address and for the paths the tests expect.
constexpr const char* FOLDER = "/Files/CompA/Mag/assets/1/";

// Covers show_OLD(), which fetches the entry's own document first and decides by page type only
// when it has arrived. The list service is never asked, so the requests seen are those of
// show_OLD() itself.
class ShowOldTest : public test::ListNetScene {
  protected:
    ShowOldTest() {
        StageReference::screenMainName = "contentListScreen";
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url(FOLDER));
        model->itemId = "contentListScreen";
        // Registers the list's own screen. That entry is cleared on the next line so that the
        // tests count only what an opening registers.
        controller->init();
        hub->registrations.clear();
    }
    ~ShowOldTest() override {
        // The base class removes its own names only. A document left here could answer for the
        // next test's fetch.
        for (const char* name : {"sub1", "mag1", "gone"})
            ContentAssetsManager::getInstance().removeXML(name);
    }

    static std::shared_ptr<PageThumbnailModel> entry(const std::string& id, int pageType) {
        auto e = std::make_shared<PageThumbnailModel>();
        e->itemId = id;
        e->pageType = pageType;
        return e;
    }

    // Declared before the controller, whose initializer uses all three; members are initialized in
    // declaration order.
    std::shared_ptr<test::RecordingHub> hub = std::make_shared<test::RecordingHub>();
    std::shared_ptr<PageListModel> model = std::make_shared<PageListModel>();
    std::shared_ptr<test::ScriptedListService> service = std::make_shared<test::ScriptedListService>();
    std::shared_ptr<PageListController> controller =
        std::make_shared<PageListController>(hub, model, service);
};

TEST_F(ShowOldTest, SubListIsOpenedFromItsOwnDocumentWithoutLoadingAgain) {
    // The document's root carries another id than the entry, which shows that the entry's id,
    // Sub1, is the one used for registration and showing.
    serveXml(std::string(FOLDER) + "sub1.xml",
             R"(<L itemID="DocRoot"><PAGE itemID="a" pageType="7"/><PAGE itemID="b" pageType="7"/></L>)");
    controller->show_OLD(entry("Sub1", 1));
    EXPECT_TRUE(hub->registrations.empty());  // nothing before the document is there
    // A served document needs no retries, so a short wait is enough.
    settle(500);

    EXPECT_EQ(requestPaths(), Strings{std::string(FOLDER) + "sub1.xml"});
    // Registered by its own init without a target, then again with this list as the target.
    ASSERT_EQ(hub->registrations.size(), 2u);
    EXPECT_EQ(hub->registrations[0].id, "Sub1");
    EXPECT_EQ(hub->registrations[0].complete, "");
    EXPECT_EQ(hub->registrations[1].id, "Sub1");
    EXPECT_EQ(hub->registrations[1].complete, "contentListScreen");
    EXPECT_TRUE(hub->registrations[1].panel);
    EXPECT_EQ(hub->calls, Strings{"show:Sub1"});

    // The controller hands out a weak pointer, so a successful lock also proves that the opened
    // list is still owned elsewhere.
    auto sub = controller->lastOpened().lock();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->registrationId(), "Sub1");
    // Lower-cased here, unlike with show(), where entry E gets the name E.xml.
    EXPECT_EQ(sub->model()->fileItem->fileName, "sub1.xml");
    EXPECT_EQ(sub->model()->getItemIDs(), (Strings{"a", "b"}));
    EXPECT_EQ(hub->registrations[1].screen, sub->getView());

    // Its screen has its entries already: the first showing builds without a load.
    auto screen = std::static_pointer_cast<PageListScreen>(sub->getView());
    stage().addChild(screen);
    // The end of the transition is what makes the screen build its list, or load it first if it
    // has no entries.
    Event in(ScreenNavigator::TRANSITION_IN_COMPLETE);
    screen->dispatchEvent(in);
    settle(500);
    EXPECT_TRUE(screen->isListBuilt());
    EXPECT_EQ(screen->list()->dataProvider()->length(), 2);
    // The list's own service would have asked for this JSON name.
    EXPECT_EQ(requestsOf(std::string(FOLDER) + "sub1.json"), 0u);
    screen->removeFromParent();
}

TEST_F(ShowOldTest, ViewerTypesFillTheMagazineModelAndOpenAViewerOverIt) {
    serveXml(std::string(FOLDER) + "mag1.xml",
             R"(<M itemID="M"><PROPERTY name="menutype" value="1"/><PAGE itemID="p1" pageType="5"/></M>)");
    // All the page types that open a viewer. The hub's records are cleared in each round so that
    // the counts below hold for one opening.
    for (int pageType : {2, 4, 5, 7, 9}) {
        SCOPED_TRACE(pageType);
        hub->registrations.clear();
        hub->calls.clear();
        controller->show_OLD(entry("Mag1", pageType));
        settle(500);
        auto magazine = controller->lastMagazine();
        ASSERT_TRUE(magazine);
        EXPECT_EQ(magazine->fileItem->fileName, "mag1.xml");
        EXPECT_EQ(magazine->getItemIDs(), Strings{"p1"});
        EXPECT_EQ(magazine->getPropertyValue("menutype"), "1");
        auto viewer = controller->viewer("Mag1");
        ASSERT_TRUE(viewer);
        // A comparison of pointers: the viewer works on the very model that was filled from the
        // document, not on a copy.
        EXPECT_EQ(viewer->model(), magazine);
        ASSERT_EQ(hub->registrations.size(), 1u);
        EXPECT_EQ(hub->registrations[0].id, "Mag1");
        EXPECT_EQ(hub->registrations[0].screen, viewer->getView());
        EXPECT_FALSE(hub->registrations[0].panel);
        // There is no call for the top bar here, whereas show() switches it off before showing a
        // viewer.
        EXPECT_EQ(hub->calls, Strings{"show:Mag1"});
    }
    hub->registrations.clear();
    hub->calls.clear();
    // A type that opens nothing still fetches, then does nothing.
    controller->show_OLD(entry("Mag1", 3));
    settle(500);
    EXPECT_TRUE(hub->registrations.empty());
    EXPECT_TRUE(hub->calls.empty());
}

TEST_F(ShowOldTest, FailureIsTracedAndAnIdThatIsNoSegmentIsNeverFetched) {
    server.reply(std::string(FOLDER) + "gone.xml", test::TestReply(404, "", "text/plain"));
    {
        // The capture has its own scope, so its traces cannot satisfy the checks further down.
        test::TraceCapture traces;
        controller->show_OLD(entry("Gone", 1));
        settle();  // through every retry, on virtual time
        EXPECT_TRUE(traces.contains("onLoadFailed magazine itemId: Gone"));
        EXPECT_TRUE(hub->registrations.empty());
        EXPECT_TRUE(hub->calls.empty());
        // The number of retries is left open; what matters is that the lower-cased name was asked
        // for.
        EXPECT_GE(requestsOf(std::string(FOLDER) + "gone.xml"), 1u);
    }
    const size_t before = server.requestCount();
    for (const char* id : {"", "../CompB", "a/b", "x\\y"}) {
        SCOPED_TRACE(id);
        test::TraceCapture traces;
        // The refusal is immediate: the trace is there before any time passes, and the settle()
        // after the loop shows that no request follows either.
        controller->show_OLD(entry(id, 1));
        EXPECT_TRUE(traces.contains(std::string("onLoadFailed magazine itemId: ") + id));
    }
    settle();
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_TRUE(hub->registrations.empty());
}

}  // namespace
}  // namespace tarsel
