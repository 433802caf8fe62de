/*
 * Exercises two small page views and the text panel behind one of them: a plain coloured canvas,
 * and an info button that asks the controller to open a panel. Placeholders are read from short
 * XML strings, the views are initialised and put on the page, and simulated taps lead to calls
 * recorded by the controller, which the tests then inspect. Scales live in static state of
 * StageReference, so a test that needs a special one sets it before building its view. The later
 * tests look at the panel directly: its HTML, its style sheet and its size on the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MediaFakes.h"
#include "base/utils/TextureUtil.h"
#include "layout/content/InfoBoxAdapter.h"
#include "layout/model/LayoutPlaceholder.h"
#include "layout/model/PageTemplate.h"
#include "layout/model/ReadModel.h"
#include "layout/view/InfoBoxPanel.h"
#include "layout/view/LayoutComponentCanvas.h"
#include "layout/view/LayoutComponentInfoBox.h"

namespace tarsel {
namespace {

using test::readPlaceholder;

// The page-level info box of a stored section, read as the article screen gets it.
std::shared_ptr<LayoutPlaceholder> infoBox(const std::string& attributes) {
    // The string is pasted into the XML as it stands, so markup inside an attribute has to arrive
    // escaped, as &lt;p&gt;. The document dies on return, so the placeholder must not keep
    // pointers into it.
    pugi::xml_document doc;
    doc.load_string(("<PT><INFOBOX " + attributes + "/></PT>").c_str());
    PageTemplate pt;
    pt.setDataXML(doc.first_child());
    return pt.infoBox;
}

class CanvasAndInfoBoxTest : public test::MediaScene {
  protected:
    // Initialises the view before it joins the page and then places it. The icon is 64 wide at
    // scale 1, so at the default position it covers x 100 to 164, and the taps at (130, 930) land
    // on it.
    std::shared_ptr<LayoutComponentInfoBox> makeButton(std::shared_ptr<LayoutPlaceholder> ph, double x = 100,
                                                       double y = 900) {
        auto view = std::make_shared<LayoutComponentInfoBox>(controller, std::move(ph));
        view->init();
        page->addChild(view);
        view->setX(x);
        view->setY(y);
        return view;
    }
};

// ---- Canvas

TEST_F(CanvasAndInfoBoxTest, CanvasDrawsThePlaceholdersColourAndSizeByTheHorizontalScale) {
    // The last three fields are the expected result. Both sizes are multiplied by scale; scaleV is
    // set to a different value in the landscape row so that using it for the height would show:
    // 100 * 2 is 200, while 100 * 0.5 would be 50.
    struct Case {
        const char* attributes;
        double scale, scaleV;
        uint32_t color;
        double w, h;
    } cases[] = {
        {"width=\"200\" height=\"100\"", 1, 1, 0xFFFFFF, 200, 100},             // no colour: white
        {"width=\"200\" height=\"100\" color=\"\"", 1, 1, 0x000000, 200, 100},  // empty: 0, black
        {"width=\"200\" height=\"100\" color=\"16711680\"", 1, 1, 0xFF0000, 200, 100},
        {"width=\"200\" height=\"100\" color=\"0x11223344\"", 1, 1, 0x223344, 200, 100},  // low 24 bits
        {"width=\"200\" height=\"100\"", 2, 0.5, 0xFFFFFF, 400, 200},  // landscape: height by appScale
        {"width=\"0\" height=\"100\"", 1, 1, 0xFFFFFF, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Both scales are set before init, because the image is expected at its scaled size as
        // soon as init returns.
        StageReference::appScale = c.scale;
        StageReference::setAppScaleV(c.scaleV);
        auto view = std::make_shared<LayoutComponentCanvas>(
            controller, readPlaceholder(std::string("<PH type=\"18\" ") + c.attributes + "/>"), article);
        view->init();
        page->addChild(view);
        ASSERT_TRUE(view->image());
        EXPECT_EQ(view->image()->texture(), TextureUtil::colorableTexture());
        EXPECT_EQ(view->image()->color(), c.color);
        EXPECT_EQ(view->image()->width(), c.w);
        EXPECT_EQ(view->image()->height(), c.h);
        EXPECT_EQ(view->image()->x(), 0);
        // The view's width is that of its children, so an equal width means no other child sticks
        // out. The row with width 0 still has to create an image.
        EXPECT_EQ(view->width(), c.w) << "nothing else in the view";
        // Keeps the image alive past cleanUp, so its texture can still be examined after the view
        // has let go of it. That texture is shared by all users of colorableTexture, and disposing
        // it here would take it from them too.
        auto img = view->image();
        view->cleanUp();
        EXPECT_EQ(view->numChildren(), 0);
        EXPECT_EQ(img->texture(), TextureUtil::colorableTexture()) << "taken off, not disposed";
    }
}

// ---- Info-box button

TEST_F(CanvasAndInfoBoxTest, TheButtonIsTheInfoIconSizedByTheMobileScale) {
    // The icon is 64 pixels at scale 1, so 64 * 1.5 gives the 96 expected below.
    StageReference::setAppScaleMobile(1.5);
    auto view = makeButton(infoBox("title=\"T\" text=\"x\""));
    ASSERT_TRUE(view->imgCom());
    EXPECT_EQ(view->imgCom()->width(), 96);
    EXPECT_EQ(view->imgCom()->height(), 96);
    // Not in the registry here: the one-pixel fallback of the look-up.
    EXPECT_EQ(view->imgCom()->texture(), ContentAssetsManager::fallbackTexture());
    view->cleanUp();
    EXPECT_FALSE(view->imgCom());
    EXPECT_EQ(view->numChildren(), 0);
}

TEST_F(CanvasAndInfoBoxTest, RequestsTakeTheOriginFromTheButtonByTheExactAlign) {
    // With the button at x 100.7 and 64 wide, "right" gives 164.7, cut to 164, "left" gives 100.7
    // - 64 = 36.7, cut to 36, and "center" gives 100. The match is exact and case-sensitive:
    // "Right" and "middle" fall through to 0.
    struct Case {
        const char* align;
        int32_t popUpType;
        int32_t originX;
    } cases[] = {
        {"right", 1, 164}, {"left", 0, 36}, {"center", 1, 100}, {"Right", 0, 0}, {"middle", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        // The fractional position tells cutting from rounding: 900.6 must become 900, and 164.7
        // must not become 165.
        auto view = makeButton(infoBox(std::string("align=\"") + c.align + "\" popUpType=\"" +
                                       std::to_string(c.popUpType) + "\""),
                               100.7, 900.6);
        // The request is built without a tap, so nothing reaches the controller in this test.
        auto args = view->makeRequest();
        ASSERT_TRUE(args);
        EXPECT_EQ(args->align(), c.align);
        EXPECT_EQ(args->popUpType(), c.popUpType);
        EXPECT_EQ(args->originPosX(), c.originX);
        EXPECT_EQ(args->originPosY(), 900);
        EXPECT_EQ(args->effectType(), RenderEffectConstants::EFFECT_TYPE_FADE);
    }
}

TEST_F(CanvasAndInfoBoxTest, ATapOpensTheSamePanelEveryTimeAndWithoutARecordNothing) {
    // Captures trace output from here on, which is how a tap that opens nothing can still be
    // proved to have reached the button.
    test::TraceCapture traces;
    auto view = makeButton(infoBox("title=\"T\" text=\"&lt;p&gt;x&lt;/p&gt;\""));
    EXPECT_FALSE(view->infoPanel()) << "made on the first tap";
    touch.tap(130, 930);
    touch.tap(130, 930);
    // Two taps make two separate calls, yet both carry the one panel the view created on the first
    // tap and kept.
    ASSERT_EQ(controller->calls.size(), 2u);
    ASSERT_TRUE(view->infoPanel());
    EXPECT_EQ(controller->calls[0].panel, view->infoPanel());
    EXPECT_EQ(controller->calls[1].panel, view->infoPanel());
    EXPECT_TRUE(std::dynamic_pointer_cast<PopUpCommandArgs>(controller->calls[0].args));
    EXPECT_TRUE(traces.contains("Info clicked..."));

    // A type-47 placeholder of a subset carries no info-box record: the button shows and opens nothing.
    traces.clear();
    // Placed at x 400, clear of the first button, which is still on the page. The tap lands 30
    // pixels inside the icon, beyond the placeholder's 10 x 10, so the icon's size decides what is
    // hit.
    auto bare = makeButton(readPlaceholder("<PH type=\"47\" width=\"10\" height=\"10\"/>"), 400, 900);
    EXPECT_FALSE(bare->infoModel());
    touch.tap(430, 930);
    EXPECT_TRUE(traces.contains("Info clicked..."));
    // The count stays at the two calls of the first button, so the bare one sent none.
    EXPECT_EQ(controller->calls.size(), 2u);
    EXPECT_FALSE(bare->infoPanel());
}

TEST_F(CanvasAndInfoBoxTest, RightAlignedOriginPutsTheFramesLeftEdgeAtTheButtonsRightEdge) {
    // The frame's position is wanted here, so a real pop-up has to be in place before the tap.
    withPopUp();
    auto view =
        makeButton(infoBox("align=\"right\" popUpType=\"1\" width=\"300\" height=\"200\" "
                           "isFixedSize=\"true\" backgroundColor=\"FF8800\" text=\"x\""));
    touch.tap(130, 930);
    run(1200);
    auto frame = controller->popUp->view();
    // 100 + 64, the button's right edge, is the origin that "right" asks for.
    EXPECT_EQ(frame->x(), 164);
    // Fixed size: the panel is the 300 x 200 group; the frame takes the box's colour.
    EXPECT_EQ(view->infoPanel()->width(), 300);
    EXPECT_EQ(view->infoPanel()->height(), 200);
    EXPECT_EQ(view->infoPanel()->borderColor(), 0xFF8800u);
    // The frame hangs upward from the origin: whatever its height, its lower edge ends at 900 - 5
    // + 120 = 1015.
    EXPECT_EQ(test::num(frame->y()), test::num(900 - frame->height() - 5 + 120));
}

// ---- Info-box panel

TEST(InfoBoxPanelTextTest, HeadingLineBreakAndABreakAfterEveryParagraph) {
    // An empty title still yields the heading element and the break after it.
    EXPECT_EQ(InfoBoxPanel::panelText("", "plain"), "<h1></h1><br/>plain");
    // The break is added after the lower-case end tag exactly; the upper-case paragraph stays as
    // it was.
    EXPECT_EQ(InfoBoxPanel::panelText("Title", "<p>a</p><p>b</p><P>c</P>"),
              "<h1>Title</h1><br/><p>a</p><br/><p>b</p><br/><P>c</P>");
    EXPECT_EQ(InfoBoxPanel::panelText("T", "<p>1</p><p>2</p><p>3</p>"),
              "<h1>T</h1><br/><p>1</p><br/><p>2</p><br/><p>3</p><br/>");
}

TEST(InfoBoxPanelTextTest, StyleSheetSizesAreScaledAndCutToWholePixels) {
    // At scale 1.5 the text sizes 30 and 45 stand for 20 and 30. The leading shows the cut: no
    // whole number times 1.5 gives exactly 7.
    StyleSheet sheet = InfoBoxPanel::panelStyleSheet(0xAB00CD, 1.5);
    auto p = sheet.getStyle("p");
    auto h1 = sheet.getStyle("h1");
    auto a = sheet.getStyle("a");
    // The styles are dereferenced below, so a missing selector has to end the test here.
    ASSERT_TRUE(p && h1 && a);
    EXPECT_EQ(p->at("fontSize"), "30px");
    EXPECT_EQ(h1->at("fontSize"), "45px");
    EXPECT_EQ(p->at("leading"), "7px");
    EXPECT_EQ(h1->at("leading"), "7px");
    EXPECT_EQ(p->at("color"), "#ab00cd");
    EXPECT_EQ(p->at("fontFamily"), "'Helvetica'");
    EXPECT_EQ(p->at("textAlign"), "left");
    EXPECT_EQ(p->at("blockIndent"), "0px");
    EXPECT_EQ(p->at("paddingBottom"), "20px");
    EXPECT_EQ(a->at("color"), "#07c");
    // The sheet holds strings; transform turns "30px" and "#ab00cd" back into numbers, which
    // proves that the written forms can be read again.
    NativeTextFormat f = StyleSheet::transform(*p);
    EXPECT_EQ(f.size, 30.0);
    EXPECT_EQ(f.color, 0xAB00CDu);
    EXPECT_EQ(StyleSheet::transform(*h1).size, 45.0);
}

TEST_F(CanvasAndInfoBoxTest, PanelIsHalfTheContainerWideAndAsHighAsItsTextUnlessFixed) {
    // Three panels that differ in one respect at a time: a short text with a colour, a long text
    // without one, and the same long text with a fixed size. No width or height is given, so the
    // panel's own defaults are tested.
    auto shortBox = std::make_shared<InfoBoxPanel>(
        InfoBoxAdapter::Convert(*std::dynamic_pointer_cast<PHDataInfoBox>(
            infoBox("title=\"Heading\" text=\"&lt;p&gt;One line.&lt;/p&gt;\" backgroundColor=\"336699\"")
                ->data)),
        nullptr);
    auto longText = std::string();
    for (int i = 0; i < 12; ++i)
        longText += "&lt;p&gt;Paragraph " + std::to_string(i) + "&lt;/p&gt;";
    auto longBox =
        std::make_shared<InfoBoxPanel>(InfoBoxAdapter::Convert(*std::dynamic_pointer_cast<PHDataInfoBox>(
                                           infoBox("title=\"H\" text=\"" + longText + "\"")->data)),
                                       nullptr);
    auto fixed = std::make_shared<InfoBoxPanel>(
        InfoBoxAdapter::Convert(*std::dynamic_pointer_cast<PHDataInfoBox>(
            infoBox("title=\"H\" isFixedSize=\"true\" text=\"" + longText + "\"")->data)),
        nullptr);
    // The panels join the page before anything is measured; the checks below read the layout they
    // have there.
    for (auto& panel : {shortBox, longBox, fixed})
        page->addChild(panel);

    for (auto& panel : {shortBox, longBox, fixed}) {
        ASSERT_TRUE(panel->layoutGroup());
        // The text control is wider than the panel: it starts at -5 and is 394 wide, so it
        // overhangs by 5 on both sides (384 + 5 + 5). Its left padding of 5 brings the words back
        // to the panel's edge, and the overhang must not count towards the panel's width.
        EXPECT_EQ(panel->width(), 384) << "half of 768, the text control's overhang left out";
        EXPECT_EQ(panel->text()->x(), -5);
        EXPECT_EQ(panel->text()->y(), 5);
        EXPECT_EQ(panel->text()->width(), 394);
        EXPECT_EQ(panel->text()->paddingLeft(), 5);
        EXPECT_EQ(panel->text()->paddingTop(), 0);
        EXPECT_TRUE(panel->text()->isHTML());
    }
    EXPECT_EQ(shortBox->backImg()->color(), 0x336699u);
    EXPECT_EQ(shortBox->borderColor(), 0x336699u);
    // No background colour in the record means white.
    EXPECT_EQ(longBox->borderColor(), 0xFFFFFFu);

    const double shortH = shortBox->height(), longH = longBox->height();
    EXPECT_GT(shortH, 20);
    EXPECT_GT(longH, shortH + 200) << "as high as its text";
    // The panel takes the text control's height cut to whole pixels, so the comparison cuts it
    // too.
    EXPECT_EQ(shortH, double(int(shortBox->text()->height())));
    EXPECT_EQ(longBox->backImg()->height(), longH);
    // 1024 / 1.5 is 682.67, cut to 682. The twelve paragraphs do not enter into it.
    EXPECT_EQ(fixed->height(), 682) << "int(1024 / 1.5) whatever the text";
    EXPECT_EQ(fixed->layoutGroup()->height(), 682);
}

}  // namespace
}  // namespace tarsel
