/*
 * Drives a page list controller with scripted services and a recording hub, so no network is
 * involved and each load ends exactly when the test answers it. Loads fill the model and feed its
 * ids to the monitor, while show() opens an entry by its page type and leaves its registrations
 * and calls in the hub. Most checks concern order and lifetime: what happens when a load is
 * refused, overtaken or followed by a log-out, and which viewers are let go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontScene.h"
#include "ListFakes.h"
#include "base/ui/screens/ScreenBase.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "platform/ui/List.h"
#include "shell/corecom/CoreEvent.h"
#include "viewer/controller/PageContainerController.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Holds two CONTENT entries and one PAGE, which all count as items, and a newsletter value that is
// exactly "true".
constexpr const char* ROOT_LIST = R"(<L itemID="CL">
    <PROPERTY name="marketingwebsite" value="w.example"/>
    <PROPERTY name="marketingnewsletter" value="true"/>
    <CONTENT itemID="MagA" pageType="4"/><CONTENT itemID="Sub1" pageType="1"/><PAGE itemID="P3" pageType="3"/>
</L>)";

class PageListControllerTest : public test::FrontScene {
  protected:
    // The fixture stands for the root list: its id is the main screen's name, the scripted service
    // marks the model as content root, and a monitor is registered before init().
    PageListControllerTest() {
        StageReference::screenMainName = "contentListScreen";
        model->itemId = "contentListScreen";
        service->markContentRoot = true;
        controller->registerComponent(monitor);
        controller->setContentService(content);
        controller->init();
    }

    std::shared_ptr<PageThumbnailModel> entry(const std::string& id, int pageType, bool contentRoot = false) {
        auto e = std::make_shared<PageThumbnailModel>();
        e->itemId = id;
        e->pageType = pageType;
        e->isContentRoot = contentRoot;
        return e;
    }

    // The controller comes last because its initializer uses the hub, the model and the service
    // declared above it.
    std::shared_ptr<test::RecordingHub> hub = std::make_shared<test::RecordingHub>();
    std::shared_ptr<PageListModel> model = std::make_shared<PageListModel>();
    std::shared_ptr<test::ScriptedListService> service = std::make_shared<test::ScriptedListService>();
    std::shared_ptr<test::ScriptedContentService> content = std::make_shared<test::ScriptedContentService>();
    std::shared_ptr<test::RecordingMonitor> monitor = std::make_shared<test::RecordingMonitor>();
    std::shared_ptr<PageListController> controller =
        std::make_shared<PageListController>(hub, model, service);
};

// Opened entries name this id as their target, so it has to survive a load that overwrites the id
// in the model.
TEST_F(PageListControllerTest, RegistersItsScreenUnderTheIdItWasMadeWith) {
    ASSERT_EQ(hub->registrations.size(), 1u);
    EXPECT_EQ(hub->registrations[0].id, "contentListScreen");
    EXPECT_TRUE(hub->registrations[0].panel);
    EXPECT_EQ(hub->registrations[0].screen, controller->getView());
    EXPECT_TRUE(monitor->onReload);

    controller->loadData({}, {});
    service->answer(ROOT_LIST);
    // Reading replaced the model's id; the registration id stays.
    EXPECT_EQ(model->itemId, "CL");
    EXPECT_EQ(controller->registrationId(), "contentListScreen");
}

TEST_F(PageListControllerTest, PageTypeDecidesWhatOpens) {
    enum class Opens { Nothing, SubList, Viewer };
    struct Case {
        int pageType;
        Strings calls;
        Opens opens;
    };
    // The order of the calls counts. A sub-list is shown first and then gets the top bar, while
    // for a viewer the bar is taken away before it is shown.
    const Case cases[] = {
        {0, {}, Opens::Nothing},
        {1, {"show:E", "topbar:1"}, Opens::SubList},
        {6, {"show:E", "topbar:1"}, Opens::SubList},
        {8, {"show:E", "topbar:1"}, Opens::SubList},
        {2, {"topbar:0", "show:E"}, Opens::Viewer},
        {4, {"topbar:0", "show:E"}, Opens::Viewer},
        {5, {"topbar:0", "show:E"}, Opens::Viewer},
        {7, {"topbar:0", "show:E"}, Opens::Viewer},
        {9, {"topbar:0", "show:E"}, Opens::Viewer},
        {3, {}, Opens::Nothing},
    };
    for (const auto& c : cases) {
        hub->calls.clear();
        hub->registrations.clear();
        controller->show(entry("E", c.pageType));
        EXPECT_EQ(hub->calls, c.calls) << c.pageType;
        // An assertion, since the lines after it read the first registration.
        ASSERT_EQ(hub->registrations.size(), c.opens == Opens::Nothing ? 0u : 1u) << c.pageType;
        if (c.opens == Opens::Nothing) continue;
        EXPECT_EQ(hub->registrations[0].id, "E");
        // The target is the id of the list that did the opening, not that of the entry.
        EXPECT_EQ(hub->registrations[0].complete, "contentListScreen");
        if (c.opens == Opens::SubList) {
            EXPECT_TRUE(hub->registrations[0].panel);
            auto sub = controller->lastOpened().lock();
            ASSERT_TRUE(sub);
            EXPECT_EQ(sub->model()->fileItem->fileName, "E.xml");
            EXPECT_EQ(sub->registrationId(), "E");
        } else {
            EXPECT_FALSE(hub->registrations[0].panel);
            auto viewer = controller->viewer("E");
            ASSERT_TRUE(viewer);
            EXPECT_EQ(hub->registrations[0].screen, viewer->getView());
            // Viewer and controller share one model object; it starts with the entry's id and a
            // file name made from it.
            EXPECT_EQ(viewer->model(), controller->lastMagazine());
            EXPECT_EQ(viewer->model()->itemId, "E");
            EXPECT_EQ(viewer->model()->fileItem->fileName, "E.xml");
            EXPECT_FALSE(viewer->isCreator());
        }
    }
}

TEST_F(PageListControllerTest, AMagazineOpenedAgainGetsANewViewerAndTheOldOneGoes) {
    controller->show(entry("MagA", 4));
    // Held weakly, so that expired() tells whether the controller has let go of the viewer.
    std::weak_ptr<PageContainerController> first = controller->viewer("MagA");
    // Keeping the first model alive also makes the later comparison sound, since a new model
    // cannot be given its address.
    auto firstModel = controller->lastMagazine();
    controller->show(entry("MagA", 4));
    auto second = controller->viewer("MagA");
    ASSERT_TRUE(second);
    EXPECT_TRUE(first.expired());
    EXPECT_NE(second->model(), firstModel);
    std::vector<std::shared_ptr<DisplayObject>> screens;
    // The hub also recorded the root list's own screen, so only the entries for MagA are picked.
    for (const auto& r : hub->registrations)
        if (r.id == "MagA") screens.push_back(r.screen);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_NE(screens[0], screens[1]);
    EXPECT_EQ(screens[1], second->getView());

    // Another magazine has its own viewer beside it; a log-out lets both go.
    controller->show(entry("MagB", 2));
    std::weak_ptr<PageContainerController> b = controller->viewer("MagB");
    std::weak_ptr<PageContainerController> a = second;
    // The test's own strong pointer would keep the viewer alive through the log-out and make the
    // check below fail.
    second.reset();
    EXPECT_FALSE(b.expired());
    controller->onLoggedOut();
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
}

// An entry that is a content root goes through the content service first. The theme is set up
// between the preparation and the showing, and a failed preparation stops before either.
TEST_F(PageListControllerTest, ContentRootIsPreparedBeforeItOpensAndAFailureOpensNothing) {
    controller->show(entry("Sub1", 1, true));
    EXPECT_EQ(content->loaded, Strings{"Sub1"});
    EXPECT_EQ(hub->calls, (Strings{"setupTheme", "show:Sub1", "topbar:1"}));

    hub->calls.clear();
    content->succeed = false;
    test::TraceCapture traces;
    controller->show(entry("MagA", 4, true));
    EXPECT_TRUE(hub->calls.empty());
    EXPECT_TRUE(traces.contains("PageListController - onLoadContentFailed"));
}

// The event goes out on opening a magazine, by what the last loaded list says. "true" gives one
// event, and after a reload with "TRUE" the count stays at 1.
TEST_F(PageListControllerTest, NewsletterEventOnlyWhenTheListSaysExactlyTrue) {
    test::TraceCapture traces;
    int events = 0;
    auto sub = stage().addEventListener(CoreEvent::ENABLE_NEWSLETTER_POPUP, [&](Event&) { ++events; });
    controller->loadData({}, {});
    service->answer(ROOT_LIST);
    controller->show(entry("MagA", 4));
    EXPECT_EQ(events, 1);

    controller->loadData({}, {});
    service->answer(R"(<L><PROPERTY name="marketingnewsletter" value="TRUE"/></L>)");
    controller->show(entry("MagA", 4));
    EXPECT_EQ(events, 1);
    // The listener refers to a local counter, so it must be gone before the test returns.
    stage().removeEventListener(sub);
}

// A refused load calls neither of its callbacks, so a caller cannot wait for an answer from it.
TEST_F(PageListControllerTest, RunningMarkRefusesASecondLoadAndAFailureClearsIt) {
    int completed = 0, failed = 0, refused = 0;
    controller->loadData([&] { ++completed; }, [&] { ++failed; });
    controller->loadData([&] { ++refused; }, [&] { ++refused; });
    EXPECT_EQ(service->loads, 1);
    // A null answer stands for a failed load. It has to clear the running mark, or the next
    // loadData() would be refused as well.
    service->answer(nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(controller->isLoading());

    controller->loadData([&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(service->loads, 2);
    service->answer(ROOT_LIST);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(refused, 0);
}

// The ids are in document order, with CONTENT and PAGE entries alike.
TEST_F(PageListControllerTest, MonitorGetsTheRootIdsOnlyAfterEveryLoad) {
    test::TraceCapture traces;
    controller->loadData({}, {});
    service->answer(ROOT_LIST);
    ASSERT_EQ(monitor->idLists.size(), 1u);
    EXPECT_EQ(monitor->idLists[0], (Strings{"MagA", "Sub1", "P3"}));

    // A sub-list feeds nothing: it has no monitor and is no content root.
    controller->show(entry("Sub1", 1));
    auto sub = controller->lastOpened().lock();
    ASSERT_TRUE(sub);
    service->markContentRoot = false;
    sub->loadData({}, {});
    EXPECT_EQ(monitor->idLists.size(), 1u);
}

// Two loads and one reload: the answer to the overtaken load is thrown away, its completion
// callback stays silent and the monitor hears nothing of it.
TEST_F(PageListControllerTest, ReloadFetchesAgainAndALoadOvertakenByItIsNotShown) {
    int completed = 0;
    controller->loadData([&] { ++completed; }, {});
    // The monitor's "reload" answer while the first load still runs.
    monitor->onReload();
    // The reload sends the user to the main screen at once, before the running load has ended.
    EXPECT_EQ(hub->calls, Strings{"main"});
    service->answer(R"(<L><CONTENT itemID="Old"/></L>)");
    EXPECT_EQ(completed, 0);
    // The reload started once the overtaken load ended, with an empty model.
    ASSERT_EQ(service->loads, 2);
    // "Old" was in the overtaken answer, so an empty model shows that it was cleared before the
    // new load began.
    EXPECT_EQ(model->NumItems(), 0);
    service->answer(ROOT_LIST);
    EXPECT_EQ(model->getItemIDs(), (Strings{"MagA", "Sub1", "P3"}));
    EXPECT_EQ(monitor->idLists.size(), 1u);
}

TEST_F(PageListControllerTest, LogOutEmptiesTheListAndTheNextShowingLoadsAgain) {
    auto screen = std::static_pointer_cast<PageListScreen>(controller->getView());
    stage().addChild(screen);
    Event in(ScreenNavigator::TRANSITION_IN_COMPLETE);
    // The first showing loads when the transition has ended; being on the stage is not enough for
    // that.
    screen->dispatchEvent(in);
    ASSERT_EQ(service->loads, 1);
    service->answer(ROOT_LIST);
    EXPECT_TRUE(screen->isListBuilt());
    screen->removeFromParent();

    // The screen is off the stage at this point, so the list is emptied but nothing is fetched for
    // a user who has gone.
    controller->onLoggedOut();
    EXPECT_EQ(model->NumItems(), 0);
    EXPECT_EQ(service->loads, 1);
    // After a log-out, putting the screen on the stage is enough to load again; no transition
    // event is sent here.
    stage().addChild(screen);
    ASSERT_EQ(service->loads, 2);
    service->answer(R"(<L itemID="B"><CONTENT itemID="OnlyB"/></L>)");
    EXPECT_EQ(model->getItemIDs(), Strings{"OnlyB"});
    EXPECT_TRUE(screen->isListBuilt());
    // One row, not four: the rows of the earlier list are gone from the screen too, not just from
    // the model.
    EXPECT_EQ(screen->list()->dataProvider()->length(), 1);
}

}  // namespace
}  // namespace tarsel
