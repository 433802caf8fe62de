/*
 * Shows page lists on a stage of virtual time and checks what the user would meet: layout,
 * geometry, header buttons, taps, refresh, the page indicator and the banner. Entries come from a
 * scripted service, while images come from the local HTTP server. Almost every test starts with
 * showList(), which takes a list through registration, first showing, load and layout, and then
 * works on the finished screen. Dialogs and hub calls are recorded instead of shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListFakes.h"
#include "ListNetScene.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/command/CommandArgs.h"
#include "base/command/CommandManager.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/render/ClickImage.h"
#include "base/ui/DialogManager.h"
#include "base/ui/IDialogHandle.h"
#include "base/utils/TextureUtil.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ProgramListItemRenderer.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/TiledRowsLayout.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {
namespace {

// Keeps the information dialogs and drops the rest. The callbacks are never called, so a dialog
// stays unanswered as far as the screen is concerned.
class RecordingDialogs : public IDialogHandle {
  public:
    // Title first, then body, in the order shown.
    std::vector<std::pair<std::string, std::string>> infos;
    void init() override {}
    void showToast(const std::string&, int32_t) override {}
    void showInfo(const std::string& title, const std::string& body, DialogCallback,
                  DialogCallback) override {
        infos.emplace_back(title, body);
    }
    void showDialogYesNo(const std::string&, const std::string&, DialogCallback, DialogCallback) override {}
};

class PageListScreenTest : public test::ListNetScene {
  protected:
    PageListScreenTest() {
        StageReference::screenMainName = "contentListScreen";
        // The member initializers have run by now, so the recorder exists when it is handed over.
        DialogManager::getInstance().init(dialogs);
        // This address turns up twice later: without its scheme in the message about missing
        // magazines, and in full as the value of the banner's command.
        WebServiceUrlUtil::setDomain("http://www.veltrano.example");
        // The start-up image is in the registry from the start.
        ContentAssetsManager::getInstance().addBitmapFromName(
            "TarselTopImage", std::make_shared<Bitmap>(BitmapData::create(8, 8)));
    }
    ~PageListScreenTest() override {
        // The manager outlives the test and must not go on using this test's recorder.
        DialogManager::getInstance().cleanUp();
        WebServiceUrlUtil::setDomain("");
    }

    // A list registered under `id` whose service answers with `xml` (none: fails), shown for the first time.
    std::shared_ptr<PageListScreen> showList(const std::string& id, const char* xml, bool root) {
        auto model = std::make_shared<PageListModel>();
        model->itemId = id;
        // Service and controller are replaced by every call, so after a second showList() the
        // members belong to the newer list.
        service = std::make_shared<test::ScriptedListService>();
        service->markContentRoot = root;
        controller = std::make_shared<PageListController>(hub, model, service);
        controller->init();
        auto screen = std::static_pointer_cast<PageListScreen>(controller->getView());
        // All expected positions in this file are worked out from 768 by 1024.
        screen->setSize(768, 1024);
        stage().addChild(screen);
        // The order matters: the transition event starts the load, and only then is there a load
        // for answer() to end.
        Event in(ScreenNavigator::TRANSITION_IN_COMPLETE);
        screen->dispatchEvent(in);
        service->answer(xml);
        settle(100);
        // Brings the layout up to date, so that positions and sizes can be read directly.
        screen->validate();
        return screen;
    }

    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<test::RecordingHub> hub = std::make_shared<test::RecordingHub>();
    std::shared_ptr<test::ScriptedListService> service;
    std::shared_ptr<PageListController> controller;
};

// Follows the same table as the test of ListRules, but looks at the layout and the renderer that
// the screen really builds.
TEST_F(PageListScreenTest, MenuTypeChoosesLayoutAndRenderer) {
    enum Kind { Rows, Tiles, Paged, Default };
    struct Case {
        const char* property;
        Kind kind;
    };
    const Case cases[] = {
        {"", Rows},
        {R"(<PROPERTY name="menutype" value=""/>)", Rows},
        {R"(<PROPERTY name="menutype" value="1"/>)", Rows},
        {R"(<PROPERTY name="menutype" value="9"/>)", Tiles},
        {R"(<PROPERTY name="menutype" value="12"/>)", Tiles},
        {R"(<PROPERTY name="menutype" value="2"/>)", Paged},
        {R"(<PROPERTY name="menutype" value="7"/>)", Default},
        {R"(<PROPERTY name="menutype" value="abc"/>)", Default},
    };
    for (const auto& c : cases) {
        const std::string xml = std::string("<L>") + c.property + R"(<PAGE itemID="a" title="A"/></L>)";
        auto screen = showList("S", xml.c_str(), false);
        auto& list = *screen->list();
        // Makes the list create its row controls; the single entry gives exactly one to look at.
        list.validate();
        ASSERT_EQ(list.numItemRenderers(), 1) << c.property;
        auto* renderer = list.itemRendererControlAt(0);
        // Null for the plain vertical layout, so the two tiled cases check it before use.
        auto* tiled = dynamic_cast<TiledRowsLayout*>(list.layout().get());
        switch (c.kind) {
            case Rows:
                EXPECT_TRUE(dynamic_cast<ProgramListItemRenderer*>(renderer)) << c.property;
                EXPECT_TRUE(dynamic_cast<VerticalLayout*>(list.layout().get()));
                break;
            case Tiles:
                EXPECT_TRUE(dynamic_cast<ThumbnailListItemRenderer*>(renderer)) << c.property;
                ASSERT_TRUE(tiled);
                EXPECT_EQ(tiled->paging(), TiledPaging::NONE);
                EXPECT_EQ(tiled->horizontalGap(), 200);
                EXPECT_EQ(tiled->paddingTop(), 70);
                EXPECT_EQ(tiled->paddingLeft(), 80);
                // A tenth of the height and a further 200 are left free: 921.6 less 200 is 721.6.
                EXPECT_EQ(list.height(), 0.9 * 1024 - 200);
                break;
            case Paged:
                ASSERT_TRUE(tiled) << c.property;
                EXPECT_EQ(tiled->paging(), TiledPaging::HORIZONTAL);
                EXPECT_TRUE(list.snapToPages());
                break;
            case Default:
                EXPECT_TRUE(dynamic_cast<DefaultListItemRenderer*>(renderer)) << c.property;
                EXPECT_EQ(static_cast<DefaultListItemRenderer*>(renderer)->label(), "A");
                break;
        }
        // Each round uses the id "S" again, so the old screen leaves the stage before the next one
        // is shown.
        screen->removeFromParent();
        screen->dispose();
    }
}

TEST_F(PageListScreenTest, GeometryOfRootAndSubLists) {
    struct Case {
        const char* id;
        const char* properties;
        bool root;
        bool hasImage;
        int imageY, listTop, listHeight;
    };
    // The root's image takes 538 from the top, which leaves 486 for the list. In a sub-list the
    // image starts at 100, so the list begins at 638 and has 386. Without an image the list has
    // the full 1024.
    const Case cases[] = {
        {"contentListScreen", "", true, true, 0, 538, 1024 - 538},
        {"S1", R"(<PROPERTY name="topImage" value="top_sub.jpg"/>)", false, true, 100, 638, 1024 - 638},
        {"S2", "", false, false, 0, 0, 1024},
    };
    servePng("/Files/CompA/M/assets/1/top_sub.jpg", 20, 10);
    // The topImage property holds a bare file name, which is looked up in this magazine folder.
    ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url("/Files/CompA/M/assets/1/"));
    for (const auto& c : cases) {
        const std::string xml = std::string("<L>") + c.properties + R"(<PAGE itemID="a"/></L>)";
        auto screen = showList(c.id, xml.c_str(), c.root);
        // The sub-list's image comes over HTTP and needs more time than showList() allows.
        settle();
        EXPECT_EQ(screen->listTop(), c.listTop) << c.id;
        EXPECT_EQ(screen->listHeight(), c.listHeight) << c.id;
        EXPECT_EQ(screen->container()->y(), c.listTop) << c.id;
        EXPECT_EQ(screen->container()->height(), c.listHeight) << c.id;
        ASSERT_EQ(screen->topImage() != nullptr, c.hasImage) << c.id;
        if (c.hasImage) {
            EXPECT_EQ(screen->topImage()->y(), c.imageY) << c.id;
            // Children of a panel screen live in its scrolling content, in the panel's own coordinates.
            EXPECT_EQ(screen->topImage()->parent(), screen->content().get());
        }
        // The root's image is stretched from 8 by 8 to the full band, while a sub-list's keeps its
        // own width of 20, although the list starts equally far below it.
        if (c.root) {
            EXPECT_EQ(screen->topImage()->width(), 768);
            EXPECT_EQ(screen->topImage()->height(), 538);
        } else if (c.hasImage) {
            EXPECT_EQ(screen->topImage()->width(), 20);
        }
        // The root keeps the kit's bare header, which takes no room.
        EXPECT_EQ(screen->backButton() != nullptr, !c.root) << c.id;
        if (c.root) {
            EXPECT_EQ(screen->headerHeight(), 0);
        }
        screen->removeFromParent();
        screen->dispose();
    }
}

// A failed load must still leave a usable screen: an empty list is built, the header is in place
// and the user is told once for each list.
TEST_F(PageListScreenTest, FailedLoadShowsTheListEmptyAndSaysSo) {
    const std::string message =
        "You do not have any magazines available.        Create your magazine on www.veltrano.example it is "
        "really easy.";
    test::TraceCapture traces;
    // A null answer makes the load fail.
    auto root = showList("contentListScreen", nullptr, true);
    EXPECT_TRUE(root->isListBuilt());
    EXPECT_EQ(root->list()->dataProvider()->length(), 0);
    EXPECT_FALSE(root->backButton());
    EXPECT_EQ(root->topImage()->y(), 0);
    ASSERT_EQ(dialogs->infos.size(), 1u);
    EXPECT_EQ(dialogs->infos[0].first, "Info");
    EXPECT_EQ(dialogs->infos[0].second, message);

    auto sub = showList("S", nullptr, false);
    // A sub-list needs its way back even when it failed to load, so both header buttons are
    // expected here.
    ASSERT_TRUE(sub->backButton());
    ASSERT_TRUE(sub->logOffButton());
    EXPECT_TRUE(sub->backButton()->hasStyleName("customButtonMainMenuBack"));
    EXPECT_TRUE(sub->logOffButton()->hasStyleName("customButtonMainMenuLogOff"));
    EXPECT_EQ(sub->customHeaderStyleName(), "customHeaderMainMenu");
    ASSERT_EQ(dialogs->infos.size(), 2u);
    EXPECT_EQ(dialogs->infos[1].second, message);
}

// The second transition finds a list that is already built, so coming back to a screen causes no
// traffic.
TEST_F(PageListScreenTest, ShowingAgainDoesNotLoadAgain) {
    auto screen = showList("S", R"(<L><PAGE itemID="a"/></L>)", false);
    EXPECT_EQ(service->loads, 1);
    screen->removeFromParent();
    stage().addChild(screen);
    Event in(ScreenNavigator::TRANSITION_IN_COMPLETE);
    screen->dispatchEvent(in);
    EXPECT_EQ(service->loads, 1);
    EXPECT_EQ(screen->list()->dataProvider()->length(), 1);
}

TEST_F(PageListScreenTest, HeaderButtonsSendThePageEvents) {
    auto screen = showList("S", R"(<L><PAGE itemID="Sub" pageType="1" title="Go"/></L>)", false);
    std::vector<std::string> events;
    // The events are caught at the stage, not at the screen, since that is where the rest of the
    // program can hear them.
    auto backSub = stage().addEventListener("PE_SCREEN_BACK", [&](Event& e) { events.push_back(e.type()); });
    auto outSub = stage().addEventListener("PE_SCREEN_LOGOUT", [&](Event& e) { events.push_back(e.type()); });
    // The handlers are called directly with their own button, so no touch or layout is involved.
    screen->backButton()->onTriggered(*screen->backButton());
    screen->logOffButton()->onTriggered(*screen->logOffButton());
    EXPECT_EQ(events, (std::vector<std::string>{"PE_SCREEN_BACK", "PE_SCREEN_LOGOUT"}));
    // Both listeners write to a local vector and must not outlive it.
    stage().removeEventListener(backSub);
    stage().removeEventListener(outSub);
}

TEST_F(PageListScreenTest, ATapWhileTheListIsThrownOpensNothingAndATapAtRestOpens) {
    std::string xml = "<L>";
    // Forty rows are more than the screen can hold, so the list can be thrown at all.
    for (int i = 0; i < 40; ++i)
        xml += "<PAGE itemID=\"Sub" + std::to_string(i) + "\" pageType=\"1\" title=\"Entry\"/>";
    xml += "</L>";
    auto screen = showList("S", xml.c_str(), false);
    auto& list = *screen->list();
    list.validate();
    // The id of the entry whose row is under a stage point.
    auto entryAt = [&](double x, double y) -> std::string {
        // Climbs from the innermost object hit to the row that contains it; an empty string means
        // that there is no row at that point.
        for (DisplayObject* hit = stage().hitTest({x, y}); hit; hit = hit->parent())
            if (auto* row = dynamic_cast<ProgramListItemRenderer*>(hit)) return row->entry()->itemId;
        return "";
    };
    hub->calls.clear();

    touch.swipe(384, 900, 384, 300, 100, 6);
    vl.advance(50);
    // Without this the tap would meet a resting list, and the test would prove nothing about a
    // thrown one.
    ASSERT_TRUE(list.isScrolling());
    // A row does lie under the finger, so the missing call is due to the movement and not to a tap
    // into empty space.
    ASSERT_NE(entryAt(384, 500), "");
    touch.tap(384, 500);
    EXPECT_EQ(hub->calls, std::vector<std::string>{});
    EXPECT_GT(list.verticalScrollPosition(), 0);

    vl.advance(5000);
    ASSERT_FALSE(list.isScrolling());
    // Read only after the list has come to rest, because which entry ends up here depends on how
    // far it ran.
    const std::string under = entryAt(384, 500);
    ASSERT_NE(under, "");
    touch.tap(384, 500);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"show:" + under, "topbar:1"}));
}

// A refresh goes through three stages: the list slides down by 150, the load runs, and the list
// slides back up. The screen counts as updating until the last one ends.
TEST_F(PageListScreenTest, RefreshSlidesTheListDownLoadsAgainAndSlidesBack) {
    auto screen = showList("S", R"(<L><PAGE itemID="a"/></L>)", false);
    auto& list = *screen->list();
    ASSERT_EQ(list.y(), 0);
    ASSERT_FALSE(screen->spinner()->visible());

    screen->startUpdating();
    screen->startUpdating();  // already updating: ignored
    EXPECT_TRUE(screen->isUpdating());
    EXPECT_TRUE(screen->spinner()->visible());
    // Halfway through the slide, hence a position strictly between 0 and 150.
    vl.advance(1500);
    EXPECT_GT(list.y(), 0);
    EXPECT_LT(list.y(), 150);
    EXPECT_EQ(service->loads, 1);  // the load waits for the end of the slide
    // 3100 ms in all since the start, just past the end of the slide. Loading begins there, which
    // takes the count from 1 to 2.
    vl.advance(1600);
    EXPECT_EQ(list.y(), 150);
    EXPECT_EQ(list.alpha(), 1);
    EXPECT_EQ(service->loads, 2);

    service->answer(R"(<L><PAGE itemID="a"/><PAGE itemID="b"/></L>)");
    // The new entries are in the list at once, before it moves back up.
    EXPECT_EQ(list.dataProvider()->length(), 2);
    EXPECT_TRUE(screen->isUpdating());  // until the list is back up
    vl.advance(3100);
    EXPECT_EQ(list.y(), 0);
    EXPECT_FALSE(screen->isUpdating());
    // The second call of startUpdating() was not kept for later; it would show up here as a third
    // load.
    EXPECT_EQ(service->loads, 2);

    // The list's scroll handler only reports where it stands.
    test::TraceCapture traces;
    // Standing at the very top is not a pull, so the scroll event must not start a refresh.
    list.setVerticalScrollPosition(0);
    list.dispatchEventWith(Scroller::SCROLL);
    EXPECT_TRUE(traces.contains("v:0, idx: 0"));
    EXPECT_FALSE(screen->isUpdating());
}

TEST_F(PageListScreenTest, DormantPageIndicatorScrollsTheListToTheChosenPage) {
    // Menu type 2 gives tiles that are paged sideways, the only kind in these tests with pages to
    // turn.
    std::string xml = R"(<L><PROPERTY name="menutype" value="2"/>)";
    for (int i = 0; i < 12; ++i)
        xml += "<PAGE itemID=\"p" + std::to_string(i) + "\"/>";
    xml += "</L>";
    test::TraceCapture traces;  // the tiles find no covers
    auto screen = showList("S", xml.c_str(), false);
    auto& list = *screen->list();
    list.validate();
    // Twelve tiles have to fill at least two pages, or there would be no second page to choose.
    ASSERT_GE(list.horizontalPageCount(), 2);
    EXPECT_FALSE(screen->pageIndicator());

    // Showing the list does not create the indicator, as the check above proves, so it is set up
    // by hand.
    screen->setupPageIndicatior();
    auto indicator = screen->pageIndicator();
    ASSERT_TRUE(indicator);
    indicator->validate();
    EXPECT_TRUE(screen->contains(indicator.get()));
    EXPECT_EQ(indicator->x(), -25);
    EXPECT_EQ(indicator->direction(), PageIndicator::Direction::HORIZONTAL);
    // It starts with a single page and does not take the list's page count by itself; the test
    // sets that below.
    EXPECT_EQ(indicator->pageCount(), 1);
    EXPECT_EQ(indicator->gap(), 3);
    for (double padding : {indicator->paddingTop(), indicator->paddingRight(), indicator->paddingBottom(),
                           indicator->paddingLeft()})
        EXPECT_EQ(padding, 6);
    ASSERT_EQ(indicator->symbols().size(), 1u);
    auto mark = std::dynamic_pointer_cast<Image>(indicator->symbols()[0]);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->texture(), TextureUtil::colorableTexture());

    indicator->setPageCount(list.horizontalPageCount());
    // Choosing a page raises the indicator's change event, and the screen answers by scrolling the
    // list.
    indicator->setSelectedIndex(1);
    const double pageWidth = list.pageWidth();
    // After 100 ms the list is still on its way. After 300 ms in all it has arrived exactly one
    // page width along.
    vl.advance(100);
    EXPECT_GT(list.horizontalScrollPosition(), 0);
    EXPECT_LT(list.horizontalScrollPosition(), pageWidth);
    vl.advance(200);
    EXPECT_DOUBLE_EQ(list.horizontalScrollPosition(), pageWidth);
    EXPECT_EQ(list.horizontalPageIndex(), 1);
    EXPECT_EQ(list.verticalScrollPosition(), 0);

    // Disposed with its listener.
    EXPECT_TRUE(indicator->hasEventListener(Event::CHANGE));
    // The local pointer keeps the indicator alive past the clean-up, so the test can see that it
    // has left the screen and lost its listener.
    screen->cleanUp();
    EXPECT_FALSE(screen->pageIndicator());
    EXPECT_FALSE(screen->contains(indicator.get()));
    EXPECT_FALSE(indicator->hasEventListener(Event::CHANGE));
}

TEST_F(PageListScreenTest, BannerOutsidePreviewModeOpensThePublicSite) {
    std::vector<std::pair<int32_t, std::string>> commands;
    // Stands in for the code that would carry out command 3, so the address is recorded instead of
    // opened.
    CommandManager::getInstance().registerCommandExecuteFunc(
        3, [&](const CommandArgs& args) { commands.emplace_back(args.commandType, args.commandValue); });
    servePng("/Files/Tablet-Banner-50.jpg", 40, 10);

    // The previewer is always in preview mode: no banner, not even a request for it.
    auto preview = showList("S", R"(<L><PAGE itemID="a"/></L>)", false);
    settle();
    EXPECT_FALSE(preview->banner());
    EXPECT_EQ(requestsOf("/Files/Tablet-Banner-50.jpg"), 0u);

    StageReference::previewMode = StageReference::PREVIEW_MODE_NONE;
    auto screen = showList("S2", R"(<L><PAGE itemID="a"/></L>)", false);
    settle();
    ASSERT_TRUE(screen->banner());
    // The 40 by 10 image is stretched to the banner's fixed size. Its top edge is at 659, which
    // leaves 100 free below it.
    EXPECT_EQ(screen->banner()->width(), 768);
    EXPECT_EQ(screen->banner()->height(), 265);
    EXPECT_EQ(screen->banner()->y(), 1024 - 265 - 100);
    EXPECT_TRUE(commands.empty());
    screen->banner()->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_EQ(commands, (std::vector<std::pair<int32_t, std::string>>{{3, "http://www.veltrano.example"}}));

    // A banner that cannot be had leaves the screen without one.
    TextureManager::purge();
    server.reply("/Files/Tablet-Banner-50.jpg", test::TestReply(404, "", "text/plain"));
    test::TraceCapture traces;
    auto failed = showList("S3", R"(<L><PAGE itemID="a"/></L>)", false);
    settle();
    EXPECT_FALSE(failed->banner());
    EXPECT_TRUE(traces.contains("PageListScreen - onLoadBannerImageFailed!"));
    // The registered function refers to the local vector, so it has to go before the test returns.
    CommandManager::getInstance().cleanUp();
}

}  // namespace
}  // namespace tarsel
