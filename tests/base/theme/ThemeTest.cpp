#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThemeXml.h"
#include "base/item/ItemXml.h"
#include "base/theme/ButtonBackgroundLayerManager.h"
#include "base/theme/MasterPageDataManager.h"
#include "base/theme/ThemeConstants.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/TextureUtil.h"
#include "support/ProcessStateGuard.h"

namespace tarsel {
namespace {

using test::attributeNames;
using test::Names;

class ThemeTest : public ::testing::Test {
    test::ProcessStateGuard processState;

  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() { ProcessState::resetAll(); }

    ThemeManager& themes() { return ThemeManager::getInstance(); }
    MasterPageDataManager& masterPage() { return MasterPageDataManager::getInstance(); }

    // What the content service does with a fetched "masterpage.xml".
    void openMagazine(const std::string& folder, unsigned options = pugi::parse_default) {
        pugi::xml_document doc;
        const std::string path =
            std::string(TARSEL_SOURCE_DIR) + "/tests/base/theme/fixtures/" + folder + "/masterpage.xml";
        ASSERT_TRUE(doc.load_file(path.c_str(), options)) << path;
        const auto page = MasterPageDataManager::masterPageOf(doc.document_element());
        ASSERT_TRUE(page);
        masterPage().setDataXML(page);
        masterPage().initTheme();
    }

    void applyMasterPage(const std::string& xml) {
        pugi::xml_document doc;
        masterPage().setDataXML(ItemXml::parse(doc, xml));
        masterPage().initTheme();
    }

    static std::shared_ptr<ThemeBase> themeFrom(const std::string& xml) {
        auto theme = std::make_shared<ThemeBase>();
        pugi::xml_document doc;
        theme->setDataXML(ItemXml::parse(doc, xml));
        return theme;
    }

    static std::shared_ptr<ThemeBase> named(const std::string& name, const std::string& folder = "") {
        auto theme = std::make_shared<ThemeBase>();
        theme->name = name;
        theme->templateFolderName = folder;
        return theme;
    }
};

TEST_F(ThemeTest, LiveRoadKeepsPartsThatALaterMasterPageLacks) {
    EXPECT_EQ(themes().getCurrentTheme(), nullptr);
    openMagazine("a", pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata);
    const auto theme = themes().getCurrentTheme();
    ASSERT_TRUE(theme);
    EXPECT_TRUE(themes().getThemeNames().empty());
    ASSERT_TRUE(theme->headerBar());
    EXPECT_EQ(theme->headerBar()->backgroundColor(), 0xFF0000u);
    EXPECT_EQ(theme->headerBar()->alpha, 0.5);
    EXPECT_EQ(theme->headerBackgroundColor, 0xFF0000u);
    ASSERT_TRUE(theme->headerBar()->getBackButton());
    ASSERT_TRUE(theme->bottomBar());
    EXPECT_EQ(theme->bottomBarBackgroundColor, 0x0000FFu);
    ASSERT_TRUE(theme->listItemRenderer());
    EXPECT_EQ(theme->listItemRenderer()->height, 120);
    EXPECT_EQ(theme->listItemRenderer()->fontData.positionX, 24);
    EXPECT_EQ(theme->listItemRenderer()->name, "-1");
    EXPECT_EQ(theme->menuType(), nullptr);
    const auto bottomOfA = theme->bottomBar();
    const auto rowOfA = theme->listItemRenderer();

    openMagazine("b");
    EXPECT_EQ(themes().getCurrentTheme(), theme);
    ASSERT_TRUE(theme->headerBar());
    EXPECT_EQ(theme->headerBar()->name, "plain");
    EXPECT_EQ(theme->headerBar()->backgroundColor(), 0u);
    EXPECT_EQ(theme->headerBar()->alpha, 1);
    EXPECT_EQ(theme->headerBar()->layerTexture(), TextureUtil::colorableTexture());
    EXPECT_EQ(theme->headerBackgroundColor, 0u);
    EXPECT_EQ(theme->bottomBar(), bottomOfA);
    EXPECT_EQ(theme->bottomBarBackgroundColor, 0x0000FFu);
    EXPECT_EQ(theme->listItemRenderer(), rowOfA);
}

TEST_F(ThemeTest, FirstMasterPageWithOnlyARowLeavesTheHeaderAbsent) {
    applyMasterPage(R"(<P><LISTITEMRENDERERDATA><ELEMENTDATA height="90"/></LISTITEMRENDERERDATA></P>)");
    const auto theme = themes().getCurrentTheme();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->headerBar(), nullptr);
    EXPECT_EQ(theme->bottomBar(), nullptr);
    EXPECT_EQ(theme->headerBackgroundColor, 0xFFFFFFu);
    ASSERT_TRUE(theme->listItemRenderer());
    EXPECT_EQ(theme->listItemRenderer()->height, 90);
}

TEST_F(ThemeTest, MasterPageWithoutKnownChildrenOrElementStillGivesABareTheme) {
    applyMasterPage(R"(<P><OTHER/></P>)");
    const auto first = themes().getCurrentTheme();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "");
    EXPECT_EQ(first->listItemRenderer(), nullptr);
    EXPECT_EQ(first->menuType(), nullptr);
    EXPECT_EQ(first->menuTypeId, -1);

    themes().reset();
    masterPage().reset();
    EXPECT_FALSE(masterPage().dataXML());
    masterPage().initTheme();
    EXPECT_TRUE(themes().getCurrentTheme());
    EXPECT_TRUE(themes().getThemeNames().empty());
}

TEST_F(ThemeTest, ALaterHeaderBarReplacesTheEarlierOne) {
    applyMasterPage(R"(<P>
        <HEADERBARDATA><ELEMENTDATA backgroundColor="ff0000" width="5"/></HEADERBARDATA>
        <HEADERBARDATA><ELEMENTDATA backgroundColor="00ff00"/></HEADERBARDATA></P>)");
    const auto theme = themes().getCurrentTheme();
    EXPECT_EQ(theme->headerBar()->backgroundColor(), 0x00FF00u);
    EXPECT_EQ(theme->headerBar()->width, 0);
    EXPECT_EQ(theme->headerBackgroundColor, 0x00FF00u);
}

TEST_F(ThemeTest, FirstElementIsFoundPastCommentsAndText) {
    for (unsigned options : {pugi::parse_default, pugi::parse_full | pugi::parse_ws_pcdata}) {
        pugi::xml_document doc;
        doc.load_string("<R>\n  <!-- c --><?pi x?>text<M/><N/></R>", options);
        const auto page = MasterPageDataManager::masterPageOf(doc.document_element());
        EXPECT_STREQ(page.name(), "M");
    }
    pugi::xml_document empty;
    empty.load_string("<R><!-- only --></R>", pugi::parse_full);
    EXPECT_FALSE(MasterPageDataManager::masterPageOf(empty.document_element()));
}

TEST_F(ThemeTest, HeldElementOutlivesItsDocumentAndUpdateDataWritesItBack) {
    {
        pugi::xml_document doc;
        masterPage().setDataXML(
            ItemXml::parse(doc, R"(<X><HEADERBARDATA><ELEMENTDATA backgroundColor="123456"/></HEADERBARDATA>
                    <LISTITEMRENDERERDATA><ELEMENTDATA height="7"/></LISTITEMRENDERERDATA></X>)"));
    }
    EXPECT_STREQ(masterPage().dataXML().name(), "X");
    masterPage().initTheme();
    masterPage().updateData();
    const auto page = masterPage().dataXML();
    EXPECT_STREQ(page.name(), "MASTERPAGE");
    EXPECT_STREQ(page.first_child().name(), "HEADERBARDATA");
    EXPECT_STREQ(page.last_child().name(), "LISTITEMRENDERERDATA");

    themes().reset();
    masterPage().initTheme();
    EXPECT_EQ(themes().getCurrentTheme()->headerBar()->backgroundColor(), 0x123456u);
    EXPECT_EQ(themes().getCurrentTheme()->listItemRenderer()->height, 7);
}

TEST_F(ThemeTest, ThemeRootRoundTrip) {
    ThemeBase theme;
    theme.name = "t";
    theme.backgroundColor = 0x00FF00;
    theme.color = 0x000000;
    theme.setFontColor(0x0000AB);
    pugi::xml_document out;
    const auto e = theme.dataXML(out);
    EXPECT_EQ(attributeNames(e), (Names{"name",
                                        "displayName",
                                        "thumbnailFileNamePortrait",
                                        "thumbnailFileNameLandscape",
                                        "layoutAtlasFileNameTabletXML",
                                        "layoutAtlasFileNameTabletPNG",
                                        "iconsAtlasFileNameTabletXML",
                                        "iconsAtlasFileNameTabletPNG",
                                        "buttonTopBackgroundLayerTextureName",
                                        "buttonBottomBackgroundLayerTextureName",
                                        "bottomBarBackgroundColor",
                                        "headerBackgroundColor",
                                        "backgroundColor",
                                        "subPath",
                                        "color",
                                        "fontFamily",
                                        "fontColor",
                                        "mainBackgroundImage",
                                        "iconColorTop",
                                        "iconColorBottom",
                                        "menuTypeId",
                                        "templateFolderName"}));
    EXPECT_STREQ(e.attribute("backgroundColor").value(), "ff00");
    EXPECT_STREQ(e.attribute("color").value(), "0");
    EXPECT_STREQ(e.attribute("fontColor").value(), "ab");
    EXPECT_STREQ(e.attribute("menuTypeId").value(), "-1");
    EXPECT_FALSE(e.first_child());

    ThemeBase back;
    back.setDataXML(e);
    EXPECT_EQ(back.backgroundColor, 0x00FF00u);
    EXPECT_EQ(back.fontColor(), 0xABu);
    EXPECT_EQ(back.menuTypeId, -1);
    EXPECT_TRUE(back.listItemRenderer());
    EXPECT_TRUE(back.menuType());
    EXPECT_EQ(back.listItemRenderer()->name, "0");
    // The original has no list row and menu yet.
    EXPECT_FALSE(back.testCaseCompare(theme));
    theme.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(theme));
}

TEST_F(ThemeTest, ThemeRootChildrenThenAttributes) {
    const auto theme = themeFrom(R"(<THEMEROOT listItemRendererbackgroundColor="00ff00"
          listItemRendererFontColor="abcdef" listItemRendererTextureName="rowtex"
          thumbnailFileNamePortrait="p.png" thumbnailFileName="both.png" menuTypeId="nine">
        <LISTITEMRENDERERDATA><ELEMENTDATA backgroundColor="ff0000"><FONTDATA fontColor="111111"/></ELEMENTDATA>
        </LISTITEMRENDERERDATA>
        <BOTTOMBARDATA><HEADERBARDATA><ELEMENTDATA width="3"/></HEADERBARDATA></BOTTOMBARDATA>
        <HEADERBARDATA><ELEMENTDATA width="4"/><BUTTONDATA/></HEADERBARDATA>
        <MENUDATA numRows="2"/>
      </THEMEROOT>)");
    ASSERT_TRUE(theme->listItemRenderer());
    EXPECT_EQ(theme->listItemRenderer()->backgroundColor(), 0x00FF00u);
    EXPECT_EQ(theme->listItemRenderer()->fontData.fontColor, 0xABCDEFu);
    EXPECT_EQ(theme->listItemRenderer()->layerTextureName(), "rowtex");
    EXPECT_FALSE(theme->listItemRenderer()->useBackgroundColorAsLayerColor);
    EXPECT_EQ(theme->thumbnailFileNamePortrait, "both.png");
    EXPECT_EQ(theme->thumbnailFileNameLandscape, "both.png");
    EXPECT_EQ(theme->menuTypeId, 0);
    ASSERT_TRUE(theme->bottomBar());
    EXPECT_EQ(theme->bottomBar()->width, 3);
    EXPECT_EQ(theme->bottomBar()->name, "0");
    ASSERT_TRUE(theme->headerBar());
    EXPECT_EQ(theme->headerBar()->width, 4);
    EXPECT_EQ(theme->menuType()->numRows, 2);

    // A second document: the header bar is read into the same record, the bottom bar replaced.
    const auto header = theme->headerBar();
    const auto bottom = theme->bottomBar();
    pugi::xml_document doc;
    theme->setDataXML(ItemXml::parse(doc, R"(<THEMEROOT><HEADERBARDATA><ELEMENTDATA height="9"/>
        </HEADERBARDATA><BOTTOMBARDATA/></THEMEROOT>)"));
    EXPECT_EQ(theme->headerBar(), header);
    EXPECT_EQ(header->width, 4);
    EXPECT_EQ(header->numButtons(), 0);
    EXPECT_NE(theme->bottomBar(), bottom);
    EXPECT_EQ(theme->bottomBar()->width, 0);

    pugi::xml_document out;
    const auto e = theme->dataXML(out);
    Names children;
    for (const auto& c : e.children())
        children.push_back(c.name());
    EXPECT_EQ(children, (Names{"HEADERBARDATA", "BOTTOMBARDATA", "LISTITEMRENDERERDATA", "MENUDATA"}));
}

TEST_F(ThemeTest, RegistryRules) {
    pugi::xml_document doc;
    themes().setCurrentThemeData(ItemXml::parse(doc, R"(<THEMEROOT name="x"/>)"));
    const auto x = themes().getCurrentTheme();
    ASSERT_TRUE(x);
    EXPECT_EQ(x->name, "x");
    EXPECT_TRUE(themes().getThemeNames().empty());

    const auto t1 = named("t1", "folder1");
    const auto t2 = named("t2");
    themes().addTheme(t1);
    EXPECT_EQ(themes().getCurrentTheme(), t1);
    themes().addTheme(t2);
    EXPECT_EQ(themes().getCurrentTheme(), t1);

    const auto t2b = named("t2");
    themes().addTheme(t2b);
    EXPECT_EQ(themes().getThemeNames(), (Names{"t1", "t2", "t2"}));
    EXPECT_EQ(themes().changeThemeByIndex(1), t2b);
    EXPECT_EQ(themes().changeThemeByIndex(2), t2b);
    EXPECT_EQ(themes().getTheme("t2"), t2b);
    EXPECT_EQ(themes().getTheme("T2"), nullptr);

    EXPECT_EQ(themes().changeThemeByIndex(3), nullptr);
    EXPECT_EQ(themes().changeThemeByIndex(-1), nullptr);
    EXPECT_EQ(themes().getCurrentTheme(), t2b);
    EXPECT_EQ(themes().changeTheme("nope"), t2b);
    EXPECT_EQ(themes().changeTheme("t1"), t1);

    // A current theme from a document takes the folder of the registered theme of its name.
    themes().setCurrentThemeData(ItemXml::parse(doc, R"(<THEMEROOT name="t1"/>)"));
    EXPECT_EQ(themes().getCurrentTheme()->templateFolderName, "folder1");
    EXPECT_NE(themes().getCurrentTheme(), t1);
    themes().setCurrentThemeData(ItemXml::parse(doc, R"(<THEMEROOT name="t1" templateFolderName="own"/>)"));
    EXPECT_EQ(themes().getCurrentTheme()->templateFolderName, "own");
    EXPECT_EQ(themes().getThemeNames().size(), 3u);

    themes().addThumbnail({{"name", std::string("t1")}});
    EXPECT_EQ(themes().getNumThumbnails(), 1);
}

TEST_F(ThemeTest, CleanUpLeavesNamesThatReachNothing) {
    const auto t1 = themeFrom(R"(<THEMEROOT name="t1"><HEADERBARDATA/></THEMEROOT>)");
    themes().addTheme(t1);
    themes().addThumbnail({});
    themes().cleanUp();
    EXPECT_EQ(themes().getCurrentTheme(), t1);
    EXPECT_EQ(t1->headerBar(), nullptr);
    EXPECT_EQ(t1->listItemRenderer(), nullptr);
    EXPECT_EQ(themes().getThemeNames(), (Names{"t1"}));
    EXPECT_EQ(themes().getNumThumbnails(), 1);
    EXPECT_EQ(themes().getTheme("t1"), nullptr);
    EXPECT_EQ(themes().changeThemeByIndex(0), t1);
    EXPECT_EQ(themes().changeTheme("t1"), t1);
}

TEST_F(ThemeTest, OldValueRule) {
    ThemeBase theme;
    EXPECT_EQ(theme.fontFamily(), "Verdana");
    EXPECT_EQ(theme.oldFontFamily(), "Verdana");
    EXPECT_EQ(theme.fontColor(), 0x222222u);
    EXPECT_EQ(theme.oldFontColor(), 0u);
    theme.setFontFamily("Lato");
    EXPECT_EQ(theme.oldFontFamily(), "Verdana");
    theme.setFontFamily("");
    theme.setFontFamily("Arial");
    EXPECT_EQ(theme.oldFontFamily(), "Arial");

    theme.setFontColor(0x000000);
    EXPECT_EQ(theme.oldFontColor(), 0x222222u);
    theme.setFontColor(0xFF0000);
    EXPECT_EQ(theme.oldFontColor(), 0xFF0000u);
    theme.setFontColor(0x00FF00);
    EXPECT_EQ(theme.oldFontColor(), 0xFF0000u);
}

TEST_F(ThemeTest, TextureListsAreKeptButFileNamesFollowTheParts) {
    ButtonBackgroundLayerManager::getInstance().addTextureName("Layers/", "btnbg");
    ButtonBackgroundLayerManager::getInstance().addTextureName("Layers/", "");
    EXPECT_EQ(ButtonBackgroundLayerManager::getInstance().textureNameList(), (Names{"btnbg"}));

    const auto theme = themeFrom(R"(<THEMEROOT subPath="Theme/">
        <HEADERBARDATA><ELEMENTDATA layerTextureName="head" subPath="Own/"/></HEADERBARDATA>
        <BOTTOMBARDATA><HEADERBARDATA><ELEMENTDATA layerTextureName="bottom"/></HEADERBARDATA></BOTTOMBARDATA>
        <LISTITEMRENDERERDATA><ELEMENTDATA layerTextureName="row"/></LISTITEMRENDERERDATA>
      </THEMEROOT>)");
    EXPECT_EQ(theme->textureNameList(), (Names{"bottom", "head", "row"}));
    EXPECT_EQ(theme->textureNameListAll(), (Names{"bottom", "head", "row"}));
    EXPECT_EQ(theme->textureFileNameList(), (Names{"Theme/bottom", "Own/head", "Theme/row", "Layers/btnbg"}));
    EXPECT_EQ(theme->textureFileNameListAll(), (Names{"Theme/bottom", "Own/head", "Theme/row"}));

    auto bar = std::make_shared<HeaderBarData>(0, 0);
    bar->setLayerTextureName("newhead");
    theme->setHeaderBar(bar);
    EXPECT_EQ(theme->textureNameList(), (Names{"bottom", "head", "row"}));
    EXPECT_EQ(theme->textureFileNameList(),
              (Names{"Theme/bottom", "Theme/newhead", "Theme/row", "Layers/btnbg"}));
}

TEST_F(ThemeTest, ComparisonToleratesAbsentParts) {
    ThemeBase a, b;
    EXPECT_TRUE(a.testCaseCompare(b));
    a.setHeaderBar(std::make_shared<HeaderBarData>(0, 0));
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));
    b.setHeaderBar(std::make_shared<HeaderBarData>(0, 0));
    EXPECT_TRUE(a.testCaseCompare(b));
    // Not compared: icon colours, menu type, template folder, text input colour.
    b.iconColorTop = 1;
    b.menuTypeId = ThemeConstants::MENU_TYPE_THUMBNAIL;
    b.templateFolderName = "f";
    b.textInputFontColor = 2;
    EXPECT_TRUE(a.testCaseCompare(b));
    b.mainBackgroundImage = "bg.png";
    EXPECT_FALSE(a.testCaseCompare(b));
}

}  // namespace
}  // namespace tarsel
