/*
 * Checks how an article screen builds its pages tick by tick when the layout is not in the article
 * itself. One door takes page templates by the ids listed in the model, the other asks a layout
 * service for one page after another; useTemplates set to false selects the second. The tests step
 * the loop by hand and look at the page count, the setup flag and the recorded templates after
 * each tick. In both doors the trailing page arrives only after the setup is complete, hence the
 * extra step before the final counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/utils/crypto/Base64.h"
#include "layout/service/LayoutManager.h"
#include "layout/view/LayoutComponentCanvas.h"
#include "platform/core/ProcessState.h"
#include "platform/io/Json.h"
#include "support/TraceCapture.h"
#include "viewer/screen/ArticleScreenScene.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

class FlowingBuildTest : public test::ArticleScreenScene {
  protected:
    // Templates, the service address and the scale are set on shared objects that outlive a test,
    // so process state is reset after each one.
    ~FlowingBuildTest() override { ProcessState::resetAll(); }

    // A pugi node is a handle into its document, which is destroyed on return, so the node is good
    // only during setDataXML.
    static std::shared_ptr<PageTemplate> pageTemplate(const std::string& xml) {
        pugi::xml_document doc;
        doc.load_string(xml.c_str());
        auto pt = std::make_shared<PageTemplate>();
        pt->setDataXML(doc.first_child());
        return pt;
    }
    // A plain article screen, which takes the template door, shown on the navigator.
    void showPlain(const std::string& xml, const std::string& templateIds) {
        // The model gets its article and its template ids before the screen is shown, because
        // building starts with the first tick after that.
        model = article(xml);
        pugi::xml_document doc;
        doc.load_string(templateIds.c_str());
        model->setDataTemplateXML(doc.first_child());
        plain = std::make_shared<PageScreenBase>(controller, model);
        navigator->addScreen("1", {plain, {}, {}});
        navigator->showScreen("1");
    }
    // The scene's own numPages reads the screen member, which stays null when a test uses plain.
    int plainPages() const { return plain->content()->numChildren(); }

    std::shared_ptr<PageScreenBase> plain;
};

TEST_F(FlowingBuildTest, TheTemplateDoorAddsOneTemplatePerTickAndTwoOnTheFirst) {
    // A scale other than 1 makes scaled and unscaled positions differ in the canvas checks at the
    // end.
    StageReference::appScale = 2;
    auto& templates = LayoutManager::getInstance();
    // T1, T2 and T4 are registered and T3 is left out, so the list below meets one id that cannot
    // be found.
    templates.addPageTemplate(pageTemplate(
        R"(<PT itemID="T1"><GR><LS x="10"><PH type="18" x="100" y="200" width="5" height="5"/>
                                          <PH type="1" x="300" y="0"/></LS></GR></PT>)"));
    templates.addPageTemplate(pageTemplate(R"(<PT itemID="T2"><GR/><GR/></PT>)"));
    templates.addPageTemplate(pageTemplate(R"(<PT itemID="T4"/>)"));
    showPlain(R"(<A itemID="A"><REGION itemID="R1" title1="Hello"/></A>)",
              R"(<TEMPLATES><TEMPLATE itemID="T1"/><TEMPLATE itemID="T2"/><TEMPLATE itemID="T3"/>
                            <TEMPLATE itemID="T4"/></TEMPLATES>)");
    step();
    EXPECT_EQ(plainPages(), 3) << "T1 and T2 on the first tick";
    // The paging count is 2 while the content has three children: one for T1's single group and
    // two for T2's.
    EXPECT_EQ(plain->numPagingPages(), 2);
    step();  // T3 is unknown and no normal template is listed: no page
    step();  // T4 has no group: recorded, no page
    EXPECT_EQ(plainPages(), 3);
    EXPECT_FALSE(plain->isSetupCompleted());
    step();  // the list is used up
    EXPECT_TRUE(plain->isSetupCompleted());
    step();
    EXPECT_EQ(plainPages(), 4);
    // T4 is listed although it made no page, and the unknown T3 is not. The fourth child counted
    // above is the trailing page.
    EXPECT_EQ(model->getPageTemplateList(), (Strings{"T1", "T2", "T4"}));
    EXPECT_EQ(plain->numPagingPages(), 2);
    EXPECT_EQ(controller->count("changeNumPages 2"), 1u);

    // Flowing views lie at design pixels x s in both directions; a text placeholder met after the last
    // word makes no view.
    auto page = std::dynamic_pointer_cast<DisplayObjectContainer>(plain->content()->getChildAt(0));
    auto subset = std::dynamic_pointer_cast<DisplayObjectContainer>(page->getChildAt(1));
    // Of the two placeholders only the type 18 one became a view.
    ASSERT_EQ(subset->numChildren(), 1);
    auto canvas = std::dynamic_pointer_cast<LayoutComponentCanvas>(subset->getChildAt(0));
    ASSERT_TRUE(canvas);
    // 100 x 2 and 200 x 2. The position is relative to the subset, so the 10 of the LS element
    // does not enter into it.
    EXPECT_EQ(canvas->x(), 200);
    EXPECT_EQ(canvas->y(), 400);
}

TEST_F(FlowingBuildTest, TheTemplateDoorEndsWhenTheLastRegionIsUsedUp) {
    showPlain(R"(<A itemID="A"/>)", R"(<TEMPLATES><TEMPLATE itemID="T1"/></TEMPLATES>)");
    step();
    // The article has no region at all, so the build ends on the first tick with T1 still unused
    // in the list.
    EXPECT_TRUE(plain->isSetupCompleted());
    step();
    EXPECT_EQ(plainPages(), 1) << "only the trailing page";
    EXPECT_TRUE(model->getPageTemplateList().empty());
}

TEST_F(FlowingBuildTest, TheRequestDoorEndsAtOnceForAnArticleWithoutContent) {
    test::TraceCapture traces;
    makeScreen(R"(<A itemID="A"><REGION itemID="R1"/><REGION itemID="R2"/></A>)");
    // Has to be set before the article is shown, since the first tick already picks the door.
    model->useTemplates = false;
    showArticle();
    step();
    EXPECT_TRUE(screen->isSetupCompleted());
    step();
    EXPECT_EQ(numPages(), 1);
    // The request step is entered once even here, and finds both regions empty.
    EXPECT_TRUE(traces.contains("requestLayout: 0"));
}

TEST_F(FlowingBuildTest, TheRequestDoorWaitsForItsOutstandingRequest) {
    // Without a layout-service address the request is never answered: no second one is made.
    test::TraceCapture traces;
    makeScreen(R"(<A itemID="A"><REGION itemID="R1" title1="Hello"/></A>)");
    model->useTemplates = false;
    showArticle();
    // Five ticks give a second request ample chance to appear. The index stays at 1, the value
    // reached once the request for page 0 is out.
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_EQ(model->processingPageIdx(), 1);
    EXPECT_TRUE(traces.contains("requestLayout: 0"));
    EXPECT_FALSE(traces.contains("requestLayout: 1"));
    EXPECT_FALSE(screen->isSetupCompleted());
    // The build is still waiting at this point, so the screen is disposed here and not left to
    // finish.
    screen->dispose();
}

TEST_F(FlowingBuildTest, TheRequestDoorBuildsEachReplyUntilTheContentRunsOut) {
    test::TraceCapture traces;
    // The layout places the article's one landscape image; the next request finds nothing left.
    const std::string ptXml =
        R"(<PT itemID="L1"><GR><LS x="10"><PH type="16" x="0" y="0" width="300" height="150"/></LS></GR></PT>)";
    // The reply is wrapped twice: the template XML is a string inside a JSON object, and that
    // object travels as Base64 in the data field of another. stringify escapes the quotes in the
    // XML, which would otherwise end the string early.
    const std::string inner = "{\"DataXML\":" + Json::stringify(Json::Value(ptXml)) + ",\"StyleID\":7}";
    server.reply("/layout/",
                 test::TestReply(200, "{\"data\":\"" + Base64::encode(inner) + "\"}", "application/json"));
    // The address must be known before the screen is shown, or the first request would stay
    // unanswered as in the test above.
    LayoutManager::getInstance().setServerUrl(server.url("/layout/"));

    model = article(
        R"(<A itemID="A"><REGION itemID="R1"><IMAGE fileName="a.jpg" width="2" height="1"/></REGION></A>)");
    model->useTemplates = false;
    plain = std::make_shared<PageScreenBase>(controller, model);
    navigator->addScreen("1", {plain, {}, {}});
    navigator->showScreen("1");
    // A reply has to travel from the test server, so a fixed number of steps would not do here.
    settle(500);
    EXPECT_EQ(model->getPageTemplateList(), (Strings{"L1"}));
    // The second request is made after the first page is built and ends the build, because the
    // only image is already placed.
    EXPECT_TRUE(traces.contains("requestLayout: 1"));
    EXPECT_FALSE(traces.contains("Warning: No image model..."));
    EXPECT_TRUE(plain->isSetupCompleted());
    EXPECT_FALSE(plain->isBuildTimerRunning());
    // The page from L1 and the trailing page; only the first is reported to the controller.
    EXPECT_EQ(plainPages(), 2);
    EXPECT_EQ(controller->count("changeNumPages 1"), 1u);
}

}  // namespace
}  // namespace tarsel
