// The shared vocabulary for the look of the previewer's own controls: a small palette, a few sizes, the
// control theme's font family, two editor texture names and the custom style names. Every place that gives
// a control a style name uses these constants, so a typo cannot silently fall back to the default look.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarsel {

// Holds compile-time values and two lookups over them, with no state at run time. The members are
// static constexpr and so inline under C++17, which means no source file has to define them. The
// style names are used again further down: a new one must also go into STYLE_NAMES, or isStyleName
// answers false for it, and one that is to keep the default look belongs in DEFAULT_STYLED_NAMES
// as well.
class UISkinConstants {
  public:
    // `UISkinConstants c;` does not compile; the members are read through the class name.
    UISkinConstants() = delete;

    // ---- Colours (0xRRGGBB) ------------------------------------------------------------------------------
    static constexpr uint32_t COLOR_TOPBAR_BACKGROUND = 0x0ABBEF;
    // The same value as COLOR_TOPBAR_BACKGROUND and COLOR_TOPBAR_LINE, but written out and not
    // derived, so a change to one leaves the other two as they are. It splits into red 0x0A = 10,
    // green 0xBB = 187 and blue 0xEF = 239.
    static constexpr uint32_t COLOR_ACCORDION_BAR = 0x0ABBEF;
    // White has four names here: this one, FONTCOLOR, COLOR_TOPBAR_BACKGROUND_LIGHT and
    // COLOR_LIST_ITEMRENDERER_SELECTED. Text in FONTCOLOR cannot be seen on a background of the
    // other three.
    static constexpr uint32_t COLOR_ACCORDION_BAR_BACKGROUND = 0xFFFFFF;
    static constexpr uint32_t COLOR_GREEN_SELECTION = 0x01CC44;
    static constexpr uint32_t FONTCOLOR = 0xFFFFFF;
    // Black is the number 0, so a test such as `if (color)` cannot tell it from a colour that was
    // not set.
    static constexpr uint32_t FONTCOLOR_DARK = 0x000000;
    // The top byte is 0 in these colours, as they carry no alpha. Where 0xAARRGGBB is expected,
    // alpha must be added, or the colour is fully transparent: 0xFF000000 | 0x2C505A gives the
    // opaque 0xFF2C505A.
    static constexpr uint32_t BUTTON_TAB_DESELECTED = 0x2C505A;
    static constexpr uint32_t BUTTON_TAB_SELECTED = 0x0095DB;
    static constexpr uint32_t COLOR_TOPBAR_BACKGROUND_LIGHT = 0xFFFFFF;
    static constexpr uint32_t COLOR_TOPBAR_LINE = 0x0ABBEF;
    static constexpr uint32_t COLOR_ORANGE = 0xEF7D00;
    static constexpr uint32_t COLOR_BUTTON_BLUE_PRIMARY = 0x2FADE7;
    // The greys have three equal channels: 72 here, 183 for the separator line and 235 for the
    // unselected list row.
    static constexpr uint32_t COLOR_BUTTON_DARK_INVERSE = 0x484848;
    static constexpr uint32_t COLOR_LINE_SEPERATOR = 0xB7B7B7;
    static constexpr uint32_t COLOR_LIST_ITEMRENDERER_UNSELECTED = 0xEBEBEB;
    static constexpr uint32_t COLOR_LIST_ITEMRENDERER_SELECTED = 0xFFFFFF;

    // ---- Sizes and positions (design pixels) -------------------------------------------------------------
    static constexpr int32_t FONTSIZE_TOP_BAR_HEADER = 20;
    // These sizes are integers, so dividing them by an integer cuts the fraction: 234 / 4 is 58,
    // not 58.5. Convert to double first where half pixels matter.
    static constexpr int32_t MODULES_BAR_WIDTH = 234;
    static constexpr int32_t MODULES_BAR_HEIGHT = 20;
    static constexpr int32_t TOPBARHEIGHT = 60;
    // Written out, not computed from TOPBARHEIGHT: raising the 60 does not move this 190.
    static constexpr int32_t TOGGLELIST_POS_Y = 190;

    // ---- Font family and editor textures -----------------------------------------------------------------
    static constexpr const char* FONTFAMILY = "SourceSansPro";
    // The text is what identifies the texture, so it must change together with the texture's name.
    // The 32x32 is only part of that text; nothing here reads a size from it.
    static constexpr const char* TEXURE_EDITOR_DELETE_BUTTON = "deletebutton_32x32";
    static constexpr const char* TEXURE_EDITOR_EDIT_BUTTON = "editbutton_32x32";

    // ---- Custom style names (case-sensitive keys of the style providers) ---------------------------------
    static constexpr const char* CUSTOM_MENUBUTTON_TAB_SMALLTEXT = "customMenuButtonTabSmallText";
    // These constants are plain pointers, so `==` between two of them compares addresses. Wrap one
    // side in a std::string_view to compare the text, as the lookups below do.
    static constexpr const char* CUSTOM_MENUBUTTON_TABSELECTED_SMALLTEXT =
        "customMenuButtonTabSelectedSmallText";
    static constexpr const char* CUSTOM_BUTTON_NO_THEME = "customButtonNoTheme";
    static constexpr const char* CUSTOM_BUTTON_SIMPLE = "customButtonSimple";
    static constexpr const char* CUSTOM_BUTTON_ACCORDION = "customButtonAccordion";
    // A key of its own, not a variant of the one above: names are matched whole, so
    // "customButtonAccordion" does not cover it.
    static constexpr const char* CUSTOM_BUTTON_ACCORDION_DARK = "customButtonAccordionDark";
    static constexpr const char* CUSTOM_LABEL_SMALLWHITE = "customLabelSmallWhite";
    // Listed in DEFAULT_STYLED_NAMES, unlike CUSTOM_LABEL_SMALLWHITE.
    static constexpr const char* CUSTOM_LABEL_MEDIUMWHITE = "customLabelMediumWhite";
    static constexpr const char* CUSTOM_BUTTON_ADD_NEW_PAGE = "customButtonAddNewPage";
    static constexpr const char* CUSTOM_LABEL_CLEAN = "customLabelClean";
    static constexpr const char* CUSTOM_LABEL_ACCORDION = "customLabelAccordion";
    static constexpr const char* CUSTOM_LABEL_SMALLDARK = "customLabelSmallDark";
    static constexpr const char* CUSTOM_LABEL_MEDIUMDARK = "customLabelMediumDark";
    static constexpr const char* CUSTOM_LABEL_MEDIUMLARGEDARK = "customLabelMediumLargeDark";
    // CUSTOM_LABEL_EXTRALARGEDARK repeats this text, so the two constants are one key and cannot
    // be styled differently. Editing the text in only one place would part them.
    static constexpr const char* CUSTOM_LABEL_LARGEDARK = "customLabelLargeDark";
    static constexpr const char* CUSTOM_LABEL_MEDIUMSEMILARGEDARK = "customLabelMediumSemiLargeDark";
    // There is no separate extra-large look: this is the large one under a second name.
    static constexpr const char* CUSTOM_LABEL_EXTRALARGEDARK = "customLabelLargeDark";
    static constexpr const char* CUSTOM_LABEL_PAGESORTLIST = "customLabelPageSortList";
    static constexpr const char* CUSTOM_MENUBUTTON_DARKBLUE = "customMenuButtonDarkBlue";
    static constexpr const char* CUSTOM_MENUBUTTON_BLUE = "customMenuButtonBlue";
    // Listed in DEFAULT_STYLED_NAMES, unlike the dark blue, blue and red names around it.
    // CUSTOM_MENUBUTTON_STANDARD_GREEN is a different text and is not covered by that entry.
    static constexpr const char* CUSTOM_MENUBUTTON_GREEN = "customMenuButtonGreen";
    static constexpr const char* CUSTOM_MENUBUTTON_RED = "customMenuButtonRed";
    static constexpr const char* CUSTOM_MENUBUTTON_STANDARD = "customMenuButtonStandard";
    static constexpr const char* CUSTOM_MENUBUTTON_STANDARD_GREEN = "customMenuButtonStandardGreen";
    static constexpr const char* CUSTOM_MENUBUTTON_TAB_LIGHT = "customMenuButtonTabLight";
    static constexpr const char* CUSTOM_BUTTON_SETTINGS = "customButtonSettings";
    static constexpr const char* CUSTOM_BUTTON_OPTIONSMENU = "customButtonOptionsMenu";
    static constexpr const char* CUSTOM_MENUBUTTON_SAVE = "customMenuButtonSave";
    static constexpr const char* CUSTOM_MENUBUTTON_PREVIEW = "customMenuButtonPreview";
    static constexpr const char* CUSTOM_BUTTON_EXTENDPAGE = "customButtonExtendPage";
    static constexpr const char* CUSTOM_BUTTON_SHRINKPAGE = "customButtonShrinkPage";
    static constexpr const char* CUSTOM_BUTTON_PREVIEW_TABLET_LANDSCAPE =
        "customButtonPreviewTabletLandscape";
    static constexpr const char* CUSTOM_BUTTON_PREVIEW_TABLET_PORTRAIT = "customButtonPreviewTabletPortrait";
    static constexpr const char* CUSTOM_BUTTON_PREVIEW_PHONE_LANDSCAPE = "customButtonPreviewPhoneLandscape";
    static constexpr const char* CUSTOM_BUTTON_PREVIEW_PHONE_PORTRAIT = "customButtonPreviewPhonePortrait";
    static constexpr const char* CUSTOM_BUTTON_NEW_APP_FORMAT_LANDSCAPE = "customButtonNewAppFormatLandscape";
    static constexpr const char* CUSTOM_BUTTON_NEW_APP_FORMAT_PORTRAIT = "customButtonNewAppFormatPortrait";
    // The text has a capital B in "ProcessBar", which the constant's name does not show. As keys
    // are case-sensitive, use the constant and do not retype the text.
    static constexpr const char* CUSTOM_BUTTON_NEW_APP_PROCESSBAR_STEP = "customButtonNewAppProcessBarStep";
    static constexpr const char* CUSTOM_BUTTON_GROUP_ITEMRENDERER = "customButtonGroupItemRenderer";
    static constexpr const char* CUSTOM_PICKERLIST_PAGESELECTOR = "customPickerListPageSelector";
    static constexpr const char* CUSTOM_PICKERLIST_FONTFAMILY = "customPickerListFontFamily";
    static constexpr const char* CUSTOM_PICKERLIST_FONTSIZE = "customPickerListFontSize";
    static constexpr const char* CUSTOM_PICKERLIST_SETTINGS = "customPickerListSettings";
    static constexpr const char* CUSTOM_HEADER_MAINMENU = "customHeaderMainMenu";
    static constexpr const char* CUSTOM_BUTTON_MAINMENU_BACK = "customButtonMainMenuBack";
    static constexpr const char* CUSTOM_BUTTON_MAINMENU_LOGOFF = "customButtonMainMenuLogOff";
    static constexpr const char* CUSTOM_LIST_NO_SKIN = "customListNoSkin";
    static constexpr const char* CUSTOM_TEXTINPUT = "customTextInput";
    // The constant's name is misspelt; its text is not, and the text is what controls carry.
    static constexpr const char* CUSTOM_TEXTINPUT_DARLSMALLTEXT = "customTextInputDarkSmallText";
    // The third of the names in DEFAULT_STYLED_NAMES. A styling function added for it would
    // contradict that list, so the entry there should go at the same time.
    static constexpr const char* CUSTOM_SCROLLTEXT = "customScrollText";
    static constexpr const char* CUSTOM_CHECK_SMALLDARK = "customCheckSmallDark";
    static constexpr const char* CUSTOM_RADIO_DARKTEXT = "customRadioDarkText";

    // Every style-name constant in declaration order (52 entries, 51 distinct texts).
    static constexpr std::array<const char*, 52> STYLE_NAMES = {
        CUSTOM_MENUBUTTON_TAB_SMALLTEXT,
        CUSTOM_MENUBUTTON_TABSELECTED_SMALLTEXT,
        CUSTOM_BUTTON_NO_THEME,
        CUSTOM_BUTTON_SIMPLE,
        CUSTOM_BUTTON_ACCORDION,
        CUSTOM_BUTTON_ACCORDION_DARK,
        CUSTOM_LABEL_SMALLWHITE,
        CUSTOM_LABEL_MEDIUMWHITE,
        CUSTOM_BUTTON_ADD_NEW_PAGE,
        CUSTOM_LABEL_CLEAN,
        CUSTOM_LABEL_ACCORDION,
        CUSTOM_LABEL_SMALLDARK,
        CUSTOM_LABEL_MEDIUMDARK,
        CUSTOM_LABEL_MEDIUMLARGEDARK,
        CUSTOM_LABEL_LARGEDARK,
        CUSTOM_LABEL_MEDIUMSEMILARGEDARK,
        CUSTOM_LABEL_EXTRALARGEDARK,
        CUSTOM_LABEL_PAGESORTLIST,
        CUSTOM_MENUBUTTON_DARKBLUE,
        CUSTOM_MENUBUTTON_BLUE,
        CUSTOM_MENUBUTTON_GREEN,
        CUSTOM_MENUBUTTON_RED,
        CUSTOM_MENUBUTTON_STANDARD,
        CUSTOM_MENUBUTTON_STANDARD_GREEN,
        CUSTOM_MENUBUTTON_TAB_LIGHT,
        CUSTOM_BUTTON_SETTINGS,
        CUSTOM_BUTTON_OPTIONSMENU,
        CUSTOM_MENUBUTTON_SAVE,
        CUSTOM_MENUBUTTON_PREVIEW,
        CUSTOM_BUTTON_EXTENDPAGE,
        CUSTOM_BUTTON_SHRINKPAGE,
        CUSTOM_BUTTON_PREVIEW_TABLET_LANDSCAPE,
        CUSTOM_BUTTON_PREVIEW_TABLET_PORTRAIT,
        CUSTOM_BUTTON_PREVIEW_PHONE_LANDSCAPE,
        CUSTOM_BUTTON_PREVIEW_PHONE_PORTRAIT,
        CUSTOM_BUTTON_NEW_APP_FORMAT_LANDSCAPE,
        CUSTOM_BUTTON_NEW_APP_FORMAT_PORTRAIT,
        CUSTOM_BUTTON_NEW_APP_PROCESSBAR_STEP,
        CUSTOM_BUTTON_GROUP_ITEMRENDERER,
        CUSTOM_PICKERLIST_PAGESELECTOR,
        CUSTOM_PICKERLIST_FONTFAMILY,
        CUSTOM_PICKERLIST_FONTSIZE,
        CUSTOM_PICKERLIST_SETTINGS,
        CUSTOM_HEADER_MAINMENU,
        CUSTOM_BUTTON_MAINMENU_BACK,
        CUSTOM_BUTTON_MAINMENU_LOGOFF,
        CUSTOM_LIST_NO_SKIN,
        CUSTOM_TEXTINPUT,
        CUSTOM_TEXTINPUT_DARLSMALLTEXT,
        CUSTOM_SCROLLTEXT,
        CUSTOM_CHECK_SMALLDARK,
        CUSTOM_RADIO_DARKTEXT,
    };

    // Names that controls carry on purpose with no styling function of their own: they must look exactly
    // like an unstyled control of their kind. A style registry warns about any other unregistered name.
    static constexpr std::array<const char*, 3> DEFAULT_STYLED_NAMES = {
        CUSTOM_LABEL_MEDIUMWHITE,
        CUSTOM_MENUBUTTON_GREEN,
        CUSTOM_SCROLLTEXT,
    };

    // True when `name` is, character for character, one of the style-name constants.
    static constexpr bool isStyleName(std::string_view name) {
        // Walks the list from the front, which is cheap for 52 short names. The array's size must
        // match its entries: a size set too high leaves null pointers at the end, and comparing
        // `name` with one of those is undefined behaviour.
        for (const char* known : STYLE_NAMES) {
            // Compares length and characters, not addresses, so a name built at run time matches
            // too. "customLabelLarge" does not match "customLabelLargeDark", and neither does
            // "customlabellargedark". The text shared by two constants matches at
            // CUSTOM_LABEL_LARGEDARK, the earlier entry.
            if (name == known) return true;
        }
        // An empty name also ends here, since each entry has text.
        return false;
    }

    // True when `name` is meant to fall back to its kind's default styling.
    static constexpr bool isDefaultStyledName(std::string_view name) {
        // The three entries are also in STYLE_NAMES, so for them both lookups are true.
        for (const char* known : DEFAULT_STYLED_NAMES) {
            if (name == known) return true;
        }
        // False has two meanings: a known name that is expected to have its own styling, such as
        // "customLabelClean", or a text that is no style name at all. isStyleName tells them
        // apart.
        return false;
    }
};

}  // namespace tarsel
