/*
 * Pins the texts, lookups and plain values of UISkinConstants to literals, so that a changed,
 * moved or misspelt entry fails a test. The style names are checked from three sides: each
 * constant against its text and its place in STYLE_NAMES, the list as a whole for repeated names,
 * and the two lookups that answer from a name's exact spelling. Colours, sizes and texture names
 * are compared one by one. The tests share no state and can run in any order.
 */
#include "base/skin/UISkinConstants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarsel {
namespace {

// Walks one table against STYLE_NAMES by index, so adding, removing or moving a style name means
// making the same change at the same place in the table.
TEST(UISkinConstantsTest, StyleNamesMatchTheirTextsInDeclarationOrder) {
    struct Case {
        const char* constant;
        const char* text;
    };
    // Rows stand in the order of STYLE_NAMES. The text is spelled out again instead of being
    // derived from the constant's identifier, because the two do not always agree:
    // CUSTOM_LABEL_EXTRALARGEDARK holds "customLabelLargeDark".
    const Case cases[] = {
        {UISkinConstants::CUSTOM_MENUBUTTON_TAB_SMALLTEXT, "customMenuButtonTabSmallText"},
        {UISkinConstants::CUSTOM_MENUBUTTON_TABSELECTED_SMALLTEXT, "customMenuButtonTabSelectedSmallText"},
        {UISkinConstants::CUSTOM_BUTTON_NO_THEME, "customButtonNoTheme"},
        {UISkinConstants::CUSTOM_BUTTON_SIMPLE, "customButtonSimple"},
        {UISkinConstants::CUSTOM_BUTTON_ACCORDION, "customButtonAccordion"},
        {UISkinConstants::CUSTOM_BUTTON_ACCORDION_DARK, "customButtonAccordionDark"},
        {UISkinConstants::CUSTOM_LABEL_SMALLWHITE, "customLabelSmallWhite"},
        {UISkinConstants::CUSTOM_LABEL_MEDIUMWHITE, "customLabelMediumWhite"},
        {UISkinConstants::CUSTOM_BUTTON_ADD_NEW_PAGE, "customButtonAddNewPage"},
        {UISkinConstants::CUSTOM_LABEL_CLEAN, "customLabelClean"},
        {UISkinConstants::CUSTOM_LABEL_ACCORDION, "customLabelAccordion"},
        {UISkinConstants::CUSTOM_LABEL_SMALLDARK, "customLabelSmallDark"},
        {UISkinConstants::CUSTOM_LABEL_MEDIUMDARK, "customLabelMediumDark"},
        {UISkinConstants::CUSTOM_LABEL_MEDIUMLARGEDARK, "customLabelMediumLargeDark"},
        {UISkinConstants::CUSTOM_LABEL_LARGEDARK, "customLabelLargeDark"},
        {UISkinConstants::CUSTOM_LABEL_MEDIUMSEMILARGEDARK, "customLabelMediumSemiLargeDark"},
        {UISkinConstants::CUSTOM_LABEL_EXTRALARGEDARK, "customLabelLargeDark"},
        {UISkinConstants::CUSTOM_LABEL_PAGESORTLIST, "customLabelPageSortList"},
        {UISkinConstants::CUSTOM_MENUBUTTON_DARKBLUE, "customMenuButtonDarkBlue"},
        {UISkinConstants::CUSTOM_MENUBUTTON_BLUE, "customMenuButtonBlue"},
        {UISkinConstants::CUSTOM_MENUBUTTON_GREEN, "customMenuButtonGreen"},
        {UISkinConstants::CUSTOM_MENUBUTTON_RED, "customMenuButtonRed"},
        {UISkinConstants::CUSTOM_MENUBUTTON_STANDARD, "customMenuButtonStandard"},
        {UISkinConstants::CUSTOM_MENUBUTTON_STANDARD_GREEN, "customMenuButtonStandardGreen"},
        {UISkinConstants::CUSTOM_MENUBUTTON_TAB_LIGHT, "customMenuButtonTabLight"},
        {UISkinConstants::CUSTOM_BUTTON_SETTINGS, "customButtonSettings"},
        {UISkinConstants::CUSTOM_BUTTON_OPTIONSMENU, "customButtonOptionsMenu"},
        {UISkinConstants::CUSTOM_MENUBUTTON_SAVE, "customMenuButtonSave"},
        {UISkinConstants::CUSTOM_MENUBUTTON_PREVIEW, "customMenuButtonPreview"},
        {UISkinConstants::CUSTOM_BUTTON_EXTENDPAGE, "customButtonExtendPage"},
        {UISkinConstants::CUSTOM_BUTTON_SHRINKPAGE, "customButtonShrinkPage"},
        {UISkinConstants::CUSTOM_BUTTON_PREVIEW_TABLET_LANDSCAPE, "customButtonPreviewTabletLandscape"},
        {UISkinConstants::CUSTOM_BUTTON_PREVIEW_TABLET_PORTRAIT, "customButtonPreviewTabletPortrait"},
        {UISkinConstants::CUSTOM_BUTTON_PREVIEW_PHONE_LANDSCAPE, "customButtonPreviewPhoneLandscape"},
        {UISkinConstants::CUSTOM_BUTTON_PREVIEW_PHONE_PORTRAIT, "customButtonPreviewPhonePortrait"},
        {UISkinConstants::CUSTOM_BUTTON_NEW_APP_FORMAT_LANDSCAPE, "customButtonNewAppFormatLandscape"},
        {UISkinConstants::CUSTOM_BUTTON_NEW_APP_FORMAT_PORTRAIT, "customButtonNewAppFormatPortrait"},
        {UISkinConstants::CUSTOM_BUTTON_NEW_APP_PROCESSBAR_STEP, "customButtonNewAppProcessBarStep"},
        {UISkinConstants::CUSTOM_BUTTON_GROUP_ITEMRENDERER, "customButtonGroupItemRenderer"},
        {UISkinConstants::CUSTOM_PICKERLIST_PAGESELECTOR, "customPickerListPageSelector"},
        {UISkinConstants::CUSTOM_PICKERLIST_FONTFAMILY, "customPickerListFontFamily"},
        {UISkinConstants::CUSTOM_PICKERLIST_FONTSIZE, "customPickerListFontSize"},
        {UISkinConstants::CUSTOM_PICKERLIST_SETTINGS, "customPickerListSettings"},
        {UISkinConstants::CUSTOM_HEADER_MAINMENU, "customHeaderMainMenu"},
        {UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK, "customButtonMainMenuBack"},
        {UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF, "customButtonMainMenuLogOff"},
        {UISkinConstants::CUSTOM_LIST_NO_SKIN, "customListNoSkin"},
        {UISkinConstants::CUSTOM_TEXTINPUT, "customTextInput"},
        {UISkinConstants::CUSTOM_TEXTINPUT_DARLSMALLTEXT, "customTextInputDarkSmallText"},
        {UISkinConstants::CUSTOM_SCROLLTEXT, "customScrollText"},
        {UISkinConstants::CUSTOM_CHECK_SMALLDARK, "customCheckSmallDark"},
        {UISkinConstants::CUSTOM_RADIO_DARKTEXT, "customRadioDarkText"},
    };
    // Must stop the test on a mismatch: the loop below indexes STYLE_NAMES with the table's
    // length, so a shorter list would be read past its end.
    ASSERT_EQ(std::size(cases), UISkinConstants::STYLE_NAMES.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        // EXPECT_STREQ compares characters. EXPECT_EQ on two const char* values would compare
        // addresses, which may differ for equal texts.
        EXPECT_STREQ(cases[i].constant, cases[i].text);
        // The index in the message shows where the order first breaks; after one inserted name,
        // the later positions fail too.
        EXPECT_STREQ(UISkinConstants::STYLE_NAMES[i], cases[i].text) << "position " << i;
    }
}

// Documents the one repeated name: the entries at indexes 14 and 16 hold the same text, so 52
// entries give 52 - 1 = 51 different names.
TEST(UISkinConstantsTest, FiftyTwoConstantsHoldFiftyOneNames) {
    // The elements become std::string so that the set removes duplicates by content; a set of
    // const char* would order and compare the pointers.
    std::set<std::string> distinct(UISkinConstants::STYLE_NAMES.begin(), UISkinConstants::STYLE_NAMES.end());
    EXPECT_EQ(distinct.size(), 51u);
    // Names the pair behind the missing entry. Without this line the count of 51 would also hold
    // if some other two constants shared a text.
    EXPECT_STREQ(UISkinConstants::CUSTOM_LABEL_EXTRALARGEDARK, UISkinConstants::CUSTOM_LABEL_LARGEDARK);
}

// Both lookups need the exact spelling, and being a known name does not imply being a default
// styled one.
TEST(UISkinConstantsTest, StyleNameLookupIsCaseSensitive) {
    struct Case {
        const char* name;
        bool known;
        bool defaultStyled;
    };
    // The first row is known but not default styled, while "customLabelMediumWhite" is both. One
    // changed letter, as in "Logoff" for "LogOff", makes a name unknown.
    // "customLabelExtraLargeDark" is unknown too, since the constant with the similar identifier
    // holds another text. The empty string is an ordinary miss.
    const Case cases[] = {
        {"customButtonMainMenuLogOff", true, false},
        {"custombuttonmainmenulogoff", false, false},
        {"customButtonMainMenuLogoff", false, false},
        {"customLabelMediumWhite", true, true},
        {"customMenuButtonGreen", true, true},
        {"customScrollText", true, true},
        {"customscrolltext", false, false},
        {"customLabelExtraLargeDark", false, false},
        {"", false, false},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every wrong row, with the
    // name printed beside it.
    for (const auto& c : cases) {
        EXPECT_EQ(UISkinConstants::isStyleName(c.name), c.known) << c.name;
        EXPECT_EQ(UISkinConstants::isDefaultStyledName(c.name), c.defaultStyled) << c.name;
    }
    // Holds only while isStyleName can be evaluated at compile time; making it a runtime function
    // breaks the build here instead of failing a test.
    static_assert(UISkinConstants::isStyleName("customHeaderMainMenu"));
}

// Repeats the values as literals, so a deliberate change to the palette or to a size has to be
// made here as well.
TEST(UISkinConstantsTest, PaletteSizesAndTexts) {
    // The colour literals carry a u suffix to match unsigned constants, which avoids a comparison
    // of signed with unsigned values. Each of them fits in 24 bits.
    EXPECT_EQ(UISkinConstants::COLOR_TOPBAR_BACKGROUND, 0x0ABBEFu);
    EXPECT_EQ(UISkinConstants::COLOR_GREEN_SELECTION, 0x01CC44u);
    EXPECT_EQ(UISkinConstants::BUTTON_TAB_DESELECTED, 0x2C505Au);
    EXPECT_EQ(UISkinConstants::BUTTON_TAB_SELECTED, 0x0095DBu);
    EXPECT_EQ(UISkinConstants::COLOR_ORANGE, 0xEF7D00u);
    EXPECT_EQ(UISkinConstants::COLOR_BUTTON_BLUE_PRIMARY, 0x2FADE7u);
    EXPECT_EQ(UISkinConstants::COLOR_BUTTON_DARK_INVERSE, 0x484848u);
    EXPECT_EQ(UISkinConstants::COLOR_LINE_SEPERATOR, 0xB7B7B7u);
    EXPECT_EQ(UISkinConstants::COLOR_LIST_ITEMRENDERER_UNSELECTED, 0xEBEBEBu);
    // Sizes and positions are compared as signed numbers, unlike the colours above.
    EXPECT_EQ(UISkinConstants::MODULES_BAR_WIDTH, 234);
    EXPECT_EQ(UISkinConstants::TOPBARHEIGHT, 60);
    EXPECT_EQ(UISkinConstants::TOGGLELIST_POS_Y, 190);
    // Texts again need the comparison by content, not by address.
    EXPECT_STREQ(UISkinConstants::FONTFAMILY, "SourceSansPro");
    EXPECT_STREQ(UISkinConstants::TEXURE_EDITOR_DELETE_BUTTON, "deletebutton_32x32");
    EXPECT_STREQ(UISkinConstants::TEXURE_EDITOR_EDIT_BUTTON, "editbutton_32x32");
}

}  // namespace
}  // namespace tarsel
