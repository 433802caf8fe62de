#include <gtest/gtest.h>

#include <string>

#include "ThemeXml.h"
#include "base/theme/elements/ButtonData.h"
#include "base/theme/elements/ButtonGroupData.h"
#include "base/theme/elements/ButtonStandardData.h"
#include "base/theme/elements/IconData.h"
#include "base/theme/elements/IconRightData.h"
#include "base/theme/elements/ImageData.h"

namespace tarsel {
namespace {

using test::attributeNames;
using test::childNames;
using test::Names;
using test::read;

TEST(IconData, PaddingXActsWhereItStands) {
    struct Case {
        const char* xml;
        int32_t left;
        int32_t right;
    };
    const Case cases[] = {
        {R"(<ICONDATA paddingX="8" paddingLeftX="4"/>)", 4, 8},
        {R"(<ICONDATA paddingLeftX="4" paddingX="8"/>)", 8, 8},
        {R"(<ICONDATA paddingRightX="1" paddingX="8" paddingRightX="2"/>)", 8, 2},
        {R"(<ICONDATA paddingY="3"/>)", 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        IconData icon;
        read(icon, c.xml);
        EXPECT_EQ(icon.paddingLeftX, c.left);
        EXPECT_EQ(icon.paddingRightX, c.right);
        pugi::xml_document out;
        EXPECT_FALSE(icon.dataXML(out).attribute("paddingX"));
    }
}

TEST(IconData, TextureListNamesTheIconAroundItsPlate) {
    struct Case {
        const char* own;
        const char* plate;
        bool useBackground;
        Names expected;
    };
    const Case cases[] = {
        {"a", "b", true, {"a", "b", "a"}},
        {"a", "b", false, {"a", "a"}},
        {"a", "", true, {"a", "a"}},
        {"", "b", true, {"b"}},
        {"", "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + "/" + c.plate);
        IconData icon;
        icon.setLayerTextureName(c.own);
        icon.backgroundData().setLayerTextureName(c.plate);
        icon.setUseBackground(c.useBackground);
        EXPECT_EQ(icon.textureNameList(), c.expected);
        EXPECT_EQ(icon.textureNameListAll(), c.expected);
    }
}

TEST(IconData, PlateIsReadAlwaysAndWrittenOnlyWhenUsed) {
    IconData icon;
    read(icon, R"(<ICONDATA useBackground="false" width="99">
        <ICONBACKGROUNDDATA paddingLeftX="3" paddingY="5"><ELEMENTDATA layerTextureName="plate"/>
        </ICONBACKGROUNDDATA>
        <ELEMENTDATA width="7" layerTextureName="ic"/>
      </ICONDATA>)");
    EXPECT_EQ(icon.width, 7);
    EXPECT_FALSE(icon.useBackground());
    EXPECT_EQ(icon.backgroundData().paddingLeftX, 3);
    EXPECT_EQ(icon.backgroundData().paddingRightX, 20);
    EXPECT_EQ(icon.backgroundData().paddingY, 5);
    EXPECT_EQ(icon.backgroundData().layerTextureName(), "plate");

    pugi::xml_document out;
    auto e = icon.dataXML(out);
    EXPECT_EQ(childNames(e), (Names{"ELEMENTDATA"}));
    EXPECT_EQ(attributeNames(e), (Names{"horizontalAlign", "verticalAlign", "color", "selectedColor",
                                        "paddingLeftX", "paddingRightX", "paddingY", "useBackground"}));

    icon.setUseBackground(true);
    icon.setIcon("folder/star.png");
    pugi::xml_document out2;
    e = icon.dataXML(out2);
    EXPECT_EQ(childNames(e), (Names{"ICONBACKGROUNDDATA", "ELEMENTDATA", "FILEITEM"}));
    EXPECT_EQ(attributeNames(e.child("ICONBACKGROUNDDATA")),
              (Names{"paddingLeftX", "paddingRightX", "paddingY"}));

    IconData back;
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(icon));
    EXPECT_EQ(back.layerTextureName(), "star");
    EXPECT_EQ(back.subPath, "Themes/");
}

TEST(IconData, FileItemListNeedsAFileName) {
    IconData icon;
    EXPECT_TRUE(icon.fileItemList().empty());
    read(icon, R"(<ICONDATA><FILEITEM fileName=""/></ICONDATA>)");
    ASSERT_TRUE(icon.fileItem());
    EXPECT_TRUE(icon.fileItemList().empty());
    read(icon, R"(<ICONDATA><FILEITEM fileName="x.png"/></ICONDATA>)");
    ASSERT_EQ(icon.fileItemList().size(), 1u);
    EXPECT_EQ(icon.fileItemList()[0]->fileName, "x.png");
}

TEST(IconData, VariantsWriteTheirOwnNames) {
    IconRightData right;
    ImageData image;
    pugi::xml_document out;
    EXPECT_STREQ(right.dataXML(out).name(), "ICONRIGHTDATA");
    EXPECT_STREQ(image.dataXML(out).name(), "IMAGEDATA");
    IconData icon;
    read(right, R"(<ICONRIGHTDATA paddingY="4"/>)");
    EXPECT_EQ(right.paddingY, 4);
    EXPECT_FALSE(icon.testCaseCompare(right));
}

TEST(IconData, ComparisonCoversPlateOnlyWhenUsedAndFileItems) {
    IconData a, b;
    a.backgroundData().paddingY = 9;
    EXPECT_TRUE(a.testCaseCompare(b));
    a.setUseBackground(true);
    b.setUseBackground(true);
    EXPECT_FALSE(a.testCaseCompare(b));
    b.backgroundData().paddingY = 9;
    EXPECT_TRUE(a.testCaseCompare(b));

    // A file item on one side only differs, whichever side has it.
    read(b, R"(<ICONDATA><FILEITEM fileName="f.png"/></ICONDATA>)");
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));
    b.setIcon("f.png");

    // Copies only the element values.
    IconData c;
    c.init(b);
    EXPECT_EQ(c.layerTextureName(), "f");
    EXPECT_FALSE(c.useBackground());
    EXPECT_EQ(c.backgroundData().paddingY, 0);
}

TEST(ButtonData, FreshButtonDefaults) {
    ButtonData button;
    EXPECT_EQ(button.command(), -1);
    EXPECT_EQ(button.iconData().paddingLeftX, 20);
    EXPECT_EQ(button.iconData().paddingRightX, 20);
    EXPECT_EQ(button.iconData().paddingY, 0);
    EXPECT_EQ(button.iconData().color, 0xFFFFFFu);
    EXPECT_EQ(button.iconData().selectedColor, 0xFFFFFFu);
    EXPECT_EQ(button.itemId.size(), 36u);
    EXPECT_NE(button.itemId, button.iconData().itemId);
}

TEST(ButtonData, ReadsWritesAndListsItsIcon) {
    ButtonStandardData button;
    read(button, R"(<BUTTONSTANDARDDATA command="101">
        <ELEMENTDATA layerTextureName="btn"/>
        <ICONDATA><ELEMENTDATA layerTextureName="ic"/><FILEITEM fileName="ic.png"/></ICONDATA>
      </BUTTONSTANDARDDATA>)");
    EXPECT_EQ(button.command(), 101);
    EXPECT_EQ(button.textureNameList(), (Names{"btn", "ic", "ic"}));
    ASSERT_EQ(button.fileItemList().size(), 1u);

    pugi::xml_document out;
    const auto e = button.dataXML(out);
    EXPECT_STREQ(e.name(), "BUTTONSTANDARDDATA");
    EXPECT_EQ(attributeNames(e), (Names{"command"}));
    EXPECT_EQ(childNames(e), (Names{"ELEMENTDATA", "ICONDATA"}));
    ButtonStandardData back;
    back.setDataXML(e);
    EXPECT_TRUE(back.testCaseCompare(button));
    back.setCommand(5);
    EXPECT_FALSE(back.testCaseCompare(button));
}

TEST(ButtonGroupData, AlignmentFlagsFollowDocumentOrder) {
    struct Case {
        const char* xml;
        bool useHorizontal;
    };
    const Case cases[] = {
        {R"(<BUTTONGROUPDATA useHorizontalAlign="false" horizontalAlign="left"/>)", true},
        {R"(<BUTTONGROUPDATA horizontalAlign="left" useHorizontalAlign="false"/>)", false},
        {R"(<BUTTONGROUPDATA useHorizontalAlign="true"/>)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        ButtonGroupData group;
        read(group, c.xml);
        EXPECT_EQ(group.useHorizontalAlign, c.useHorizontal);
        EXPECT_FALSE(group.useVerticalAlign);
    }
}

TEST(ButtonGroupData, UnsetAlignmentsRoundTripAsNull) {
    ButtonGroupData group;
    EXPECT_FALSE(group.horizontalAlign().has_value());
    pugi::xml_document out;
    const auto e = group.dataXML(out);
    EXPECT_EQ(attributeNames(e),
              (Names{"useHorizontalAlign", "useVerticalAlign", "horizontalAlign", "verticalAlign", "gap"}));
    EXPECT_STREQ(e.attribute("horizontalAlign").value(), "null");
    EXPECT_STREQ(e.attribute("verticalAlign").value(), "null");

    ButtonGroupData back;
    back.setDataXML(e);
    EXPECT_EQ(back.horizontalAlign(), std::optional<std::string>("null"));
    EXPECT_EQ(back.verticalAlign(), std::optional<std::string>("null"));
    EXPECT_TRUE(back.useHorizontalAlign);
    EXPECT_TRUE(back.useVerticalAlign);
    EXPECT_FALSE(back.testCaseCompare(group));
}

TEST(ButtonGroupData, ReadingTwiceAppendsTheButtonsAgain) {
    const char* xml = R"(<BUTTONGROUPDATA gap="2.5"><ELEMENTDATA/>
        <BUTTONDATA command="1"><ELEMENTDATA layerTextureName="a"/></BUTTONDATA>
        <BUTTONDATA command="2"><ICONDATA><ELEMENTDATA layerTextureName="i"/></ICONDATA></BUTTONDATA>
      </BUTTONGROUPDATA>)";
    ButtonGroupData group;
    read(group, xml);
    EXPECT_EQ(group.numButtons(), 2);
    EXPECT_EQ(group.gap(), 2.5);
    EXPECT_EQ(group.textureNameList(), (Names{"a", "i", "i"}));
    read(group, xml);
    ASSERT_EQ(group.numButtons(), 4);
    EXPECT_EQ(group.getButton(3)->command(), 2);
    EXPECT_EQ(group.getButton(group.numButtons()), nullptr);
    EXPECT_EQ(group.getButton(-1), nullptr);
    // The list was kept from the first request.
    EXPECT_EQ(group.textureNameList().size(), 3u);
    group.clearTextureNameList();
    EXPECT_EQ(group.textureNameList().size(), 6u);
}

TEST(ButtonGroupData, GroupsWithDifferentButtonCountsDiffer) {
    ButtonGroupData a, b;
    a.addButton(std::make_shared<ButtonData>());
    EXPECT_FALSE(a.testCaseCompare(b));
    EXPECT_FALSE(b.testCaseCompare(a));
    b.addButton(std::make_shared<ButtonData>());
    EXPECT_TRUE(a.testCaseCompare(b));
    b.getButton(0)->iconData().paddingY = 1;
    EXPECT_FALSE(a.testCaseCompare(b));
}

}  // namespace
}  // namespace tarsel
