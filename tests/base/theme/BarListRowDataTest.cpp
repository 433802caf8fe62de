/*
 * Feeds short XML snippets to the header bar, bottom bar, list row and menu records, checks the
 * fields they fill, and in several tests writes the record out and reads the result into a fresh
 * one. The round trips rely on testCaseCompare, so other tests settle which differences that
 * comparison notices. Reading is cumulative for many fields, which is why reading twice into one
 * record is tested on its own. Texture and file lists are gathered from a record and its nested
 * parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThemeXml.h"
#include "base/item/ItemXml.h"
#include "base/theme/elements/BottomBarData.h"
#include "base/theme/elements/HeaderBarData.h"
#include "base/theme/elements/ListItemRendererData.h"
#include "base/theme/elements/MenuData.h"
#include "base/utils/TextureUtil.h"

namespace tarsel {
namespace {

using test::childNames;
using test::Names;
using test::read;

// A bar has the shared colourable texture from construction on, before anything is read. An
// ELEMENTDATA without backgroundColor leaves the constructor's colour 0 in place, and alpha stays
// 1.
TEST(HeaderBarData, MasterPageBarWithoutColourIsOpaqueBlack) {
    HeaderBarData bar(-1, 0);
    EXPECT_EQ(bar.layerTexture(), TextureUtil::colorableTexture());
    read(bar, R"(<HEADERBARDATA><ELEMENTDATA height="60"/></HEADERBARDATA>)");
    EXPECT_EQ(bar.backgroundColor(), 0u);
    EXPECT_EQ(bar.alpha, 1);
    EXPECT_EQ(bar.name, "-1");
    EXPECT_EQ(bar.height, 60);
    EXPECT_EQ(bar.layerTexture(), TextureUtil::colorableTexture());
}

// Shared by two tests. It has one loose button with an icon file, one group with one button, a
// standard button and a style file, each with its own texture or file name so that the lists show
// where an entry came from.
const char* FIRST_BAR = R"(<HEADERBARDATA ignored="1">
    <ELEMENTDATA backgroundColor="ff0000" alpha="0.5" width="10"/>
    <BUTTONDATA command="1"><ELEMENTDATA layerTextureName="b1"/>
      <ICONDATA><FILEITEM fileName="i1.png"/></ICONDATA></BUTTONDATA>
    <BUTTONGROUPDATA><BUTTONDATA command="2"><ELEMENTDATA layerTextureName="g1"/></BUTTONDATA></BUTTONGROUPDATA>
    <BUTTONSTANDARDDATA command="7"><ELEMENTDATA layerTextureName="std"/></BUTTONSTANDARDDATA>
    <FILEITEM fileName="style.png" pathType="22"/>
  </HEADERBARDATA>)";

// A second read starts the buttons and groups afresh, but keeps the colour, width, standard button
// and file item when the new XML does not mention them.
TEST(HeaderBarData, ReadingAgainReplacesButtonsAndOverlaysTheRest) {
    HeaderBarData bar(-1, 0);
    read(bar, FIRST_BAR);
    EXPECT_EQ(bar.numButtons(), 1);
    EXPECT_EQ(bar.numButtonGroups(), 1);
    ASSERT_TRUE(bar.buttonStandard());
    EXPECT_EQ(bar.buttonStandard()->command(), 7);

    // Names only alpha and two buttons. The counts go from one button and one group to two buttons
    // and no group, alpha goes from 0.5 to 0.75, and width stays 10.
    read(bar, R"(<HEADERBARDATA><ELEMENTDATA alpha="0.75"/>
        <BUTTONDATA command="3"/><BUTTONDATA command="4"/></HEADERBARDATA>)");
    // Stops here on a wrong count, because the next line dereferences button 0.
    ASSERT_EQ(bar.numButtons(), 2);
    EXPECT_EQ(bar.getButton(0)->command(), 3);
    // With two buttons the valid indexes are 0 and 1; an index equal to the count gives a null
    // pointer instead of failing.
    EXPECT_EQ(bar.getButton(2), nullptr);
    EXPECT_EQ(bar.numButtonGroups(), 0);
    EXPECT_EQ(bar.getButtonGroup(0), nullptr);
    EXPECT_EQ(bar.backgroundColor(), 0xFF0000u);
    EXPECT_EQ(bar.width, 10);
    EXPECT_EQ(bar.alpha, 0.75);
    ASSERT_TRUE(bar.buttonStandard());
    EXPECT_EQ(bar.buttonStandard()->command(), 7);
    ASSERT_TRUE(bar.fileItem());
    EXPECT_EQ(bar.fileItem()->fileName, "style.png");
}

// Collects the names from the bar, its loose button and its grouped button in that order, then
// checks the order in which the parts are written.
TEST(HeaderBarData, TexturesFilesAndWriteOrder) {
    HeaderBarData bar(3, 0x00FF00);
    // Replaces the constructor's colour 0x00FF00 with ff0000 from the snippet.
    read(bar, FIRST_BAR);
    bar.setLayerTextureName("bar");
    // The standard button and the style file add nothing.
    EXPECT_EQ(bar.textureNameList(), (Names{"bar", "b1", "g1"}));
    EXPECT_EQ(bar.textureNameListAll(), (Names{"bar", "b1", "g1"}));
    // Holds only the icon file of the loose button, although the bar itself also has style.png as
    // its file item.
    const auto files = bar.fileItemList();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]->fileName, "i1.png");

    // Unset group alignments would come back as "null".
    bar.getButtonGroup(0)->setHorizontalAlign("left");
    bar.getButtonGroup(0)->setVerticalAlign("top");
    // Must outlive e: a pugixml node is only a handle into its document.
    pugi::xml_document out;
    const auto e = bar.dataXML(out);
    EXPECT_EQ(childNames(e),
              (Names{"ELEMENTDATA", "BUTTONDATA", "BUTTONGROUPDATA", "BUTTONSTANDARDDATA", "FILEITEM"}));
    // An attribute the bar does not know is dropped on reading, so it does not reappear in the
    // output.
    EXPECT_FALSE(e.attribute("ignored"));

    // Starts with another colour than the written bar, so equality depends on the colour having
    // been read back.
    HeaderBarData back(3, 0);
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(bar));
    EXPECT_TRUE(bar.testCaseCompare(back));
}

// Compares in both directions, because a comparison that walks only its own children would miss
// extra ones on the other side.
TEST(HeaderBarData, BarsWithDifferentCountsDifferBothWays) {
    HeaderBarData a(0, 0), b(0, 0);
    EXPECT_TRUE(a.testCaseCompare(b));
    b.addButton(std::make_shared<ButtonData>());
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));
    a.addButton(std::make_shared<ButtonData>());
    // Both bars now have one button, so only the group count, 1 against 0, tells them apart.
    a.addButtonGroup(std::make_shared<ButtonGroupData>());
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));

    BottomBarData bottom(0, 0);
    HeaderBarData header(0, 0);
    // Two empty bars with equal arguments still differ when they are of different kinds.
    EXPECT_FALSE(header.testCaseCompare(bottom));
}

// The search looks for command 101 and skips both loose buttons and the standard button.
TEST(HeaderBarData, BackButtonIsSearchedInGroupsOnly) {
    HeaderBarData loose(-1, 0);
    read(loose, R"(<HEADERBARDATA><BUTTONDATA command="101"/></HEADERBARDATA>)");
    EXPECT_EQ(loose.getBackButton(), nullptr);

    HeaderBarData grouped(-1, 0);
    read(grouped, R"(<HEADERBARDATA><BUTTONSTANDARDDATA command="101"/>
        <BUTTONGROUPDATA><BUTTONDATA command="5"/><BUTTONDATA command="101"/></BUTTONGROUPDATA>
        <BUTTONGROUPDATA><BUTTONDATA command="101"/></BUTTONGROUPDATA></HEADERBARDATA>)");
    // The first match wins: button 1 of group 0 is returned, not the match in the second group.
    // The pointers are compared, so it must be the same object and not an equal copy.
    EXPECT_EQ(grouped.getBackButton(), grouped.getButtonGroup(0)->getButton(1));
}

// Content placed directly under BOTTOMBARDATA is ignored, leaving the start values; the same
// content is read once it is wrapped in HEADERBARDATA.
TEST(BottomBarData, ReadsOnlyTheHeaderBarInside) {
    BottomBarData direct(-1, 0);
    read(direct, R"(<BOTTOMBARDATA><ELEMENTDATA backgroundColor="ff0000" alpha="0.2"/>
        <BUTTONDATA/></BOTTOMBARDATA>)");
    EXPECT_EQ(direct.backgroundColor(), 0u);
    EXPECT_EQ(direct.alpha, 1);
    EXPECT_EQ(direct.numButtons(), 0);

    BottomBarData nested(-1, 0);
    read(nested, R"(<BOTTOMBARDATA><HEADERBARDATA><ELEMENTDATA backgroundColor="ff0000"/><BUTTONDATA/>
        </HEADERBARDATA></BOTTOMBARDATA>)");
    EXPECT_EQ(nested.backgroundColor(), 0xFF0000u);
    EXPECT_EQ(nested.numButtons(), 1);

    pugi::xml_document out;
    const auto e = nested.dataXML(out);
    // Writing restores the wrapper, which reading depends on. Without it the round trip below
    // would lose the colour and the button.
    EXPECT_EQ(childNames(e), (Names{"HEADERBARDATA"}));
    EXPECT_EQ(childNames(e.child("HEADERBARDATA")), (Names{"ELEMENTDATA", "BUTTONDATA"}));
    BottomBarData back(-1, 0);
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(nested));
}

// Attributes take effect in document order. A non-empty layerTextureName switches the flag off,
// and an explicit flag wins only when it comes later.
TEST(ListItemRendererData, LayerTextureNameTurnsTheColourFlagOffUnlessTheFlagFollows) {
    struct Case {
        const char* xml;
        bool useColor;
    };
    // In the second row the name sets false and the flag then sets true. In the third the order is
    // reversed and the result is false. An empty name leaves the starting value true.
    const Case cases[] = {
        {R"(<LISTITEMRENDERERDATA><ELEMENTDATA layerTextureName="t"/></LISTITEMRENDERERDATA>)", false},
        {R"(<LISTITEMRENDERERDATA><ELEMENTDATA layerTextureName="t" useBackgroundColorAsLayerColor="true"/>
            </LISTITEMRENDERERDATA>)",
         true},
        {R"(<LISTITEMRENDERERDATA><ELEMENTDATA useBackgroundColorAsLayerColor="true" layerTextureName="t"/>
            </LISTITEMRENDERERDATA>)",
         false},
        {R"(<LISTITEMRENDERERDATA><ELEMENTDATA layerTextureName=""/></LISTITEMRENDERERDATA>)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // A new row for each case, since a flag changed by one snippet would carry over into the
        // next read.
        ListItemRendererData row(-1);
        read(row, c.xml);
        EXPECT_EQ(row.useBackgroundColorAsLayerColor, c.useColor);
    }
}

// Unlike a header bar, a new row has no layer texture. Reading flags and icon data does not add
// one; the first background colour does.
TEST(ListItemRendererData, StartValuesWithoutElementData) {
    ListItemRendererData row(-1);
    EXPECT_EQ(row.layerTexture(), nullptr);
    EXPECT_EQ(row.name, "-1");
    read(row, R"(<LISTITEMRENDERERDATA useImage="true"><ICONDATA paddingY="2"/></LISTITEMRENDERERDATA>)");
    EXPECT_EQ(row.height, 0);
    EXPECT_EQ(row.fontData.positionX, 0);
    EXPECT_TRUE(row.useImage);
    EXPECT_EQ(row.iconData().paddingY, 2);
    EXPECT_EQ(row.layerTexture(), nullptr);
    read(row, R"(<LISTITEMRENDERERDATA><ELEMENTDATA backgroundColor="ff"/></LISTITEMRENDERERDATA>)");
    EXPECT_EQ(row.layerTexture(), TextureUtil::colorableTexture());

    // A separator has usable values without any XML: white, 4 high and opaque.
    SeperatorData seperator;
    EXPECT_EQ(seperator.color, 0xFFFFFFu);
    EXPECT_EQ(seperator.height, 4);
    EXPECT_EQ(seperator.alpha, 1);
}

// Holds data for every nested part, but turns only the right icon and the title background on. The
// separator is switched off and useImage is absent, so those two parts show what happens to data
// without its flag.
const char* FULL_ROW =
    R"(<LISTITEMRENDERERDATA useSeperator="false" useIconRight="true" useTitleBackground="true">
    <ELEMENTDATA height="80" layerTextureName="row"><FONTDATA positionX="12"/></ELEMENTDATA>
    <ICONDATA><ELEMENTDATA layerTextureName="ic"/><FILEITEM itemId="f1" fileName="ic.png"/></ICONDATA>
    <LISTITEMRENDERERSEPERATORDATA color="ff0000" height="2" alpha="0.5"/>
    <ICONRIGHTDATA><ELEMENTDATA layerTextureName="right"/><FILEITEM itemId="f2" fileName="right.png"/></ICONRIGHTDATA>
    <IMAGEDATA><FILEITEM fileName="image.png"/></IMAGEDATA>
    <TITLEBACKGROUNDDATA paddingTitleX="3"><ELEMENTDATA layerTextureName="tb"/></TITLEBACKGROUNDDATA>
    <FONTSUBTITLEDATA fontSize="11"/>
    <FILEITEM itemId="f3" fileName="own.png"/>
  </LISTITEMRENDERERDATA>)";

// Flags do not limit reading: the separator's colour and height are stored even with useSeperator
// false. They do decide what is written.
TEST(ListItemRendererData, ReadsEveryPartAndWritesOnlyFlaggedOnes) {
    ListItemRendererData row(-1);
    read(row, FULL_ROW);
    EXPECT_EQ(row.height, 80);
    EXPECT_EQ(row.fontData.positionX, 12);
    EXPECT_FALSE(row.useBackgroundColorAsLayerColor);
    EXPECT_FALSE(row.useSeperator);
    EXPECT_EQ(row.seperatorData().color, 0xFF0000u);
    EXPECT_EQ(row.seperatorData().height, 2);
    EXPECT_EQ(row.titleBackgroundData().paddingTitleX, 3);
    EXPECT_EQ(row.fontSubTitleData().fontSize, 11u);

    EXPECT_EQ(row.textureNameList(), (Names{"row", "ic", "ic", "tb"}));
    EXPECT_EQ(row.textureNameListAll(), (Names{"row", "ic", "ic", "tb"}));
    Names files;
    for (const auto& f : row.fileItemList())
        files.push_back(f->fileName);
    // The row's own file comes last, after those of its icons. image.png is not listed while
    // useImage is unset.
    EXPECT_EQ(files, (Names{"ic.png", "right.png", "own.png"}));

    pugi::xml_document out;
    const auto e = row.dataXML(out);
    // The separator and image elements are missing because their flags are off, so their data does
    // not survive a round trip.
    EXPECT_EQ(childNames(e), (Names{"ELEMENTDATA", "ICONDATA", "ICONRIGHTDATA", "TITLEBACKGROUNDDATA",
                                    "FONTSUBTITLEDATA", "FILEITEM"}));
    const auto written = ItemXml::toString(e);
    // The name has to be written before the flag. In the other order, a row with a texture name
    // and the flag true would come back with false, because reading the name clears it.
    EXPECT_LT(written.find("layerTextureName"), written.find("useBackgroundColorAsLayerColor"));

    ListItemRendererData back(-1);
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(row));
    EXPECT_FALSE(back.useBackgroundColorAsLayerColor);
}

// The list is built once and then kept. Asking before the read fixes it as empty, so callers must
// load the row before they first ask for its files.
TEST(ListItemRendererData, FileItemListIsKeptFromTheFirstRequest) {
    ListItemRendererData row(-1);
    EXPECT_TRUE(row.fileItemList().empty());
    read(row, FULL_ROW);
    EXPECT_TRUE(row.fileItemList().empty());
}

// First finds out which differences the comparison sees, then checks what init takes over from
// another row.
TEST(ListItemRendererData, ComparisonAndCopy) {
    ListItemRendererData a(-1), b(-1);
    read(a, FULL_ROW);
    read(b, FULL_ROW);
    // The row's own id does not count, but the id of its file item does, as the change from f3 to
    // f4 shows.
    b.itemId = "other";
    EXPECT_TRUE(a.testCaseCompare(b));
    b.fileItem()->itemId = "f4";
    EXPECT_FALSE(a.testCaseCompare(b));
    // A missing file item on one side counts as a difference whichever row is asked, and neither
    // direction may dereference the null.
    b.setFileItem(nullptr);
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));
    // Restores equality by sharing the very same file item, so that the next checks start from two
    // matching rows.
    b.setFileItem(a.fileItem());

    // The subtitle font and the title background's paddings do not count; an unused separator neither.
    b.fontSubTitleData().fontSize = 99;
    b.titleBackgroundData().paddingTitleX = 9;
    b.seperatorData().height = 9;
    EXPECT_TRUE(a.testCaseCompare(b));
    b.isInActive = true;
    EXPECT_FALSE(a.testCaseCompare(b));

    ListItemRendererData c(5);
    // Copied before init, so the check below can tell a kept id from a replaced one.
    const std::string id = c.itemId;
    // Copies sizes, flags, separator and subtitle font, but leaves the name and id alone. Nested
    // parts are copied only in part: the title background passes on its texture name but not its
    // padding of 3, and the icon its texture name but not its file.
    c.init(a);
    EXPECT_EQ(c.name, "5");
    EXPECT_EQ(c.itemId, id);
    EXPECT_EQ(c.height, 80);
    EXPECT_TRUE(c.useIconRight);
    EXPECT_EQ(c.seperatorData().color, 0xFF0000u);
    EXPECT_EQ(c.fontSubTitleData().fontSize, 11u);
    EXPECT_EQ(c.titleBackgroundData().paddingTitleX, 0);
    EXPECT_EQ(c.titleBackgroundData().layerTextureName(), "tb");
    EXPECT_EQ(c.iconData().layerTextureName(), "ic");
    EXPECT_EQ(c.iconData().fileItem(), nullptr);
    ASSERT_TRUE(c.fileItem());
    // The row's own file item is duplicated under a new id, so changing the copy does not touch
    // the source.
    EXPECT_NE(c.fileItem(), a.fileItem());
    EXPECT_EQ(c.fileItem()->fileName, "own.png");
    EXPECT_NE(c.fileItem()->itemId, a.fileItem()->itemId);
    EXPECT_FALSE(c.useBackgroundColorAsLayerColor);
}

// Fractions are cut off, so 3.7 gives 3, and text that is no number gives 0.
TEST(MenuData, ReadsTruncatedNumbersAndRoundTrips) {
    MenuData menu;
    read(menu, R"(<MENUDATA numRows="3.7" numColumns="x" horizontalAlign="left"/>)");
    EXPECT_EQ(menu.numRows, 3);
    EXPECT_EQ(menu.numColumns, 0);
    pugi::xml_document out;
    // Attributes are written in a fixed order, and the alignment that was not set appears as an
    // empty attribute instead of being left out.
    EXPECT_EQ(ItemXml::toString(menu.dataXML(out)),
              R"(<MENUDATA numRows="3" numColumns="0" horizontalAlign="left" verticalAlign=""/>)");
    MenuData back;
    // dataXML has attached the element to the document, so it can be picked up again as the first
    // child.
    back.setDataXML(out.first_child());
    EXPECT_TRUE(back.testCaseCompare(menu));
    // A null node is accepted and leaves the earlier values untouched.
    menu.setDataXML(pugi::xml_node());
    EXPECT_EQ(menu.numRows, 3);
}

}  // namespace
}  // namespace tarsel
