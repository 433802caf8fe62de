// A video view's player through the real pop-up, the command manager and the shell's one web view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTestKit.h"
#include "app/TarselMainNativeMobile.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/view/LayoutComponentVideoStatic.h"
#include "layout/view/MediaFakes.h"
#include "platform/native/WebView.h"

namespace tarsel {
namespace {

TEST(VideoPlayRoadTest, TheWebViewLoadsTheCheckedIdAndLiesOverThePanelUntilThePopUpCloses) {
    // The false argument, the launch and the stage lookup come first because the display list
    // below hangs on the stage the launched app records. Without a stage there is nothing to tap,
    // so the test ends here.
    test::TestApp app(false);
    app.launch();
    auto& shell = *app.entry()->appMain();
    auto gpu = StageReference::getGpuStage();
    ASSERT_TRUE(gpu);
    auto page = std::make_shared<Sprite>();
    auto layer = std::make_shared<Sprite>();
    // The pop-up layer is added after the page, so it lies above the page's views in the display
    // list.
    gpu->addChild(page);
    gpu->addChild(layer);
    auto controller = std::make_shared<test::RecordingPageController>();
    controller->popUp = std::make_shared<ComponentPopUpController>();
    controller->popUp->init(layer);
    auto article = std::make_shared<test::FakePageModel>();

    auto viewFor = [&](const std::string& refId) {
        pugi::xml_document doc;
        // The id goes into the XML unescaped. In "x&autoplay=0" the bare ampersand starts no known
        // entity, so pugixml keeps it and the view receives the id with the ampersand in it.
        doc.load_string(("<PH type=\"7\" width=\"300\" height=\"200\"><VIDEO videoRefId=\"" + refId +
                         "\" thumbFileName=\"\"/></PH>")
                            .c_str());
        auto ph = std::make_shared<LayoutPlaceholder>();
        ph->setDataXML(doc.first_child());
        auto view = std::make_shared<LayoutComponentVideoStatic>(controller, ph, article);
        view->init();
        page->addChild(view);
        return view;
    };

    auto view = viewFor("abc123");
    app.tapOn(*view->imgCom());
    EXPECT_EQ(shell.stageWebView(), nullptr) << "nothing plays while the pop-up opens";
    app.settle(1100);
    auto web = shell.stageWebView();
    ASSERT_TRUE(web);
    const auto& calls = web->calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "viewPort 0,0,1,1");
    EXPECT_EQ(calls[1], "stage");
    // Searching with rfind from position 0 makes this a test of the beginning alone; the query
    // after the question mark stays open.
    EXPECT_EQ(calls[2].rfind("load https://www.youtube.com/embed/abc123?", 0), 0u) << calls[2];
    EXPECT_EQ(calls[3].rfind("viewPort 55,196.12", 0), 0u) << calls[3];
    EXPECT_EQ(web->viewPort().width, 668);
    EXPECT_NEAR(web->viewPort().height, 668 / 1.33, 1e-9);
    // The shell follows the view's address changes (and ignores them).
    EXPECT_TRUE(web->hasEventListener(WebView::LOCATION_CHANGE));

    controller->popUp->close();
    // Asked straight after close(), before the loop runs on, so the player must stop at once and
    // not when the closing animation ends.
    EXPECT_TRUE(web->isDisposed()) << "stopped as closing begins";
    EXPECT_EQ(shell.stageWebView(), nullptr);
    app.settle(500);

    // An id that is no video reference never reaches a page address.
    auto odd = viewFor("x&autoplay=0");
    // The tap and the 1100 wait repeat the working case, so the missing web view can only come
    // from the id.
    app.tapOn(*odd->imgCom());
    app.settle(1100);
    EXPECT_EQ(shell.stageWebView(), nullptr);
    controller->popUp->close();
    app.settle(500);
}

}  // namespace
}  // namespace tarsel
