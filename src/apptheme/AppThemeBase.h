// The control theme's base: the fixed control sizes, the font sizes and text formats, the palette, the
// skin textures cut from the atlas and the styling function of every control kind the kit has. Sizes are
// stage pixels and never scaled; only font sizes follow the device (m, read once at construction).
//
// Construction runs in `initialize()`, which the class that is built calls from its own constructor (a
// base constructor cannot reach the overrides): dimensions, fonts, textures, globals, stage, styles.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/Theme.h"

namespace tarsel {

class Button;
class Control;
class DefaultListItemRenderer;
class DisplayObject;
class Image;
class ImageSkin;
class LayoutGroup;
class Quad;
class List;
class PageIndicator;
class ScrollText;
class Header;
class Label;
class PanelScreen;
class ProgressBar;
class ScrollContainer;
class Scroller;
class SimpleScrollBar;
class Texture;
class TextureAtlas;
class TextEditor;
class TextInput;
class TextRenderer;

// A face of a family: the element formats are built from one of these, a size and a colour.
struct FontDescription {
    std::string fontName;
    bool bold = false;
};

class AppThemeBase : public Theme {
  public:
    static constexpr const char* FONT_NAME = "SourceSansPro";

    // ---- Palette (0xRRGGBB; alphas are fractions)
    static constexpr uint32_t PRIMARY_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr uint32_t LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr uint32_t DARK_TEXT_COLOR = 0x000000;
    static constexpr uint32_t SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr uint32_t DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr uint32_t DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr uint32_t LIST_BACKGROUND_COLOR = 0x36322E;
    static constexpr uint32_t GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x292523;
    static constexpr uint32_t MODAL_OVERLAY_COLOR = 0x29241E;
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr uint32_t DRAWER_OVERLAY_COLOR = 0x29241E;
    static constexpr double DRAWER_OVERLAY_ALPHA = 0.4;
    static constexpr uint32_t VIDEO_OVERLAY_COLOR = 0x1A1816;
    static constexpr double VIDEO_OVERLAY_ALPHA = 0.2;

    // ---- Nine-slice grids, in the atlas's stage units
    static constexpr Rectangle BUTTON_SCALE9_GRID{3, 3, 1, 16};
    static constexpr Rectangle DEFAULT_BACKGROUND_SCALE9_GRID{4, 4, 1, 1};
    static constexpr Rectangle SMALL_BACKGROUND_SCALE9_GRID{2, 2, 1, 1};
    static constexpr Rectangle TAB_SCALE9_GRID{7, 7, 1, 11};
    static constexpr Rectangle BACK_BUTTON_SCALE9_GRID{13, 0, 1, 28};
    static constexpr Rectangle FORWARD_BUTTON_SCALE9_GRID{3, 0, 1, 28};
    static constexpr Rectangle ITEM_RENDERER_SCALE9_GRID{1, 1, 1, 42};
    static constexpr Rectangle INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID{2, 2, 1, 40};
    static constexpr Rectangle INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{7, 7, 1, 35};
    static constexpr Rectangle INSET_ITEM_RENDERER_LAST_SCALE9_GRID{7, 2, 1, 35};
    static constexpr Rectangle INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{7, 7, 1, 30};
    static constexpr Rectangle SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID{2, 6, 1, 32};
    static constexpr Rectangle HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID{4, 0, 4, 5};
    static constexpr Rectangle VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID{0, 4, 5, 4};

    // The style names the scroll-bar style gives its thumb, by direction.
    static constexpr const char* THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB =
        "tarsel-horizontal-simple-scroll-bar-thumb";
    static constexpr const char* THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        "tarsel-vertical-simple-scroll-bar-thumb";

    // The regions the tab and header skins are cut down to.
    static constexpr Rectangle TAB_REGION{1, 0, 22, 44};
    static constexpr Rectangle HEADER_REGION{1, 1, 128, 64};

    // Every sub-texture the theme takes from the atlas.
    static const std::array<const char*, 88> SKIN_TEXTURE_NAMES;

    ~AppThemeBase() override;

    // ---- Fixed dimensions (stage pixels)
    int gridSize = 0;
    int gutterSize = 0;
    int smallGutterSize = 0;
    int smallControlGutterSize = 0;
    int controlSize = 0;
    int smallControlSize = 0;
    int wideControlSize = 0;
    int popUpFillSize = 0;
    int borderSize = 0;
    int calloutBackgroundMinSize = 0;
    int calloutArrowOverlapGap = 0;
    int scrollBarGutterSize = 0;

    // ---- Font sizes, int(n x m) with m of construction
    int smallFontSize = 0;
    int regularFontSize = 0;
    int largeFontSize = 0;
    int extraLargeFontSize = 0;

    // ---- Fonts and formats
    FontDescription regularFontDescription;
    FontDescription boldFontDescription;
    TextFormat headerElementFormat;
    TextFormat headerDisabledElementFormat;
    TextFormat darkUIElementFormat;
    TextFormat darkUIDisabledElementFormat;
    TextFormat lightUIElementFormat;
    TextFormat selectedUIElementFormat;
    TextFormat lightUIDisabledElementFormat;
    TextFormat largeUIDarkElementFormat;
    TextFormat largeUIDarkDisabledElementFormat;
    TextFormat darkElementFormat;
    TextFormat lightElementFormat;
    TextFormat disabledElementFormat;
    TextFormat smallLightElementFormat;
    TextFormat smallDisabledElementFormat;
    TextFormat largeDarkElementFormat;
    TextFormat largeLightElementFormat;
    TextFormat largeDisabledElementFormat;
    // Plain text fields (scrolling text, text areas).
    TextFormat scrollTextTextFormat;
    TextFormat scrollTextDisabledTextFormat;

    // ---- The atlas and its skins
    const std::shared_ptr<TextureAtlas>& atlas() const { return _atlas; }
    // A skin texture by its atlas name (tab and header skins already cut down); nullptr for other names.
    std::shared_ptr<Texture> skinTexture(const std::string& name) const;
    // The radio button's unselected icons are the check box's.
    std::shared_ptr<Texture> radioUpIconTexture, radioDownIconTexture, radioDisabledIconTexture;

    // Releases the atlas, then the kit theme's own state.
    void dispose() override;

  protected:
    AppThemeBase();

    virtual void initialize();
    virtual void initializeDimensions();
    virtual void initializeFonts();
    virtual void initializeTextures();
    virtual void initializeGlobals();
    virtual void initializeStage();
    virtual void initializeStyleProviders();

    // A format of `desc` at `size` in `color`.
    static TextFormat elementFormat(const FontDescription& desc, double size, uint32_t color);
    // Registers a styling function for a kind, typed to its class.
    template <class T, class Fn>
    void setDefaultStyle(Fn fn) {
        styles().setDefault<T>(T::STYLE_KIND, std::function<void(T&)>(fn));
    }
    template <class T, class Fn>
    void setNamedStyle(const std::string& name, Fn fn) {
        styles().setForName<T>(T::STYLE_KIND, name, std::function<void(T&)>(fn));
    }

    // Registers a styling function for a kind the kit does not make yet, by its kind text.
    void setDefaultStyleFor(const char* kind, std::function<void(Control&)> fn);
    void setNamedStyleFor(const char* kind, const std::string& name, std::function<void(Control&)> fn);
    // The named styles of the kit's kinds that no screen reaches, and every style of the other kinds.
    void initializeOtherStyleProviders();

    // ---- Building blocks
    using StateTextures = std::vector<std::pair<const char*, const char*>>;
    // An image skin of atlas textures: `up`, then a texture per state; `selected` (optional) serves the
    // selected states without one of their own.
    std::shared_ptr<ImageSkin> stateSkin(const char* up, const StateTextures& states, const Rectangle& grid,
                                         double width, double height, const char* selected = nullptr) const;
    // A plain image of an atlas texture with a nine-slice grid, at the given starting size (NaN: the
    // texture's).
    std::shared_ptr<Image> gridImage(const char* texture, const Rectangle& grid, double width = NAN,
                                     double height = NAN) const;
    // A header-region texture repeated at its own size, starting at the touch grid's size.
    std::shared_ptr<Image> tiledHeaderSkin(const char* texture) const;
    // Takes space, shows nothing.
    static std::shared_ptr<Quad> invisibleQuad(double width, double height);
    static std::shared_ptr<Quad> colorQuad(double width, double height, uint32_t color, double alpha = 1);
    // The default button's skin; a toggle button's adds the selected skins.
    std::shared_ptr<ImageSkin> defaultButtonSkin(const Control& button) const;
    static bool isToggle(const Control& control);

    // A button-like look on any control: the kit's Button takes it in its own properties, a control of a
    // kind the kit does not make yet in its style record.
    static void setControlSkin(Control& c, std::shared_ptr<DisplayObject> skin);
    static void setControlDownSkin(Control& c, std::shared_ptr<DisplayObject> skin);
    static void setControlDisabledSkin(Control& c, std::shared_ptr<DisplayObject> skin);
    static void setControlIcon(Control& c, std::shared_ptr<DisplayObject> icon);
    // An infinite gap puts the parts as far apart as the size allows.
    static void setControlGap(Control& c, double gap, std::optional<double> minGap = std::nullopt);
    static void setControlHorizontalAlign(Control& c, const char* align);
    static void setControlIconPosition(Control& c, const char* position);
    static void setControlLabelStyleName(Control& c, const char* name);
    static void setNoLabel(Control& c);
    // The parts of a list row: the kit's DefaultListItemRenderer takes them in its own properties.
    static void setControlSelectedIcon(Control& c, std::shared_ptr<DisplayObject> icon);
    static void setControlAccessory(Control& c, std::shared_ptr<DisplayObject> accessory);
    static void setControlAccessoryPosition(Control& c, const char* position);
    static void setControlAccessoryGap(Control& c, double gap, std::optional<double> minGap = std::nullopt);
    // "labelIconAccessory" or "labelAccessoryIcon".
    static void setControlLayoutOrder(Control& c, const char* order);
    static void setMinSizes(Control& c, double min, double touch);
    // The plain background with its disabled texture, as slider and toggle-switch tracks show it.
    std::shared_ptr<ImageSkin> trackSkin(double width, double height) const;

    // ---- Styling functions
    // Part of every scrolling style: a new simple scroll bar for each axis of each scroller.
    void setScrollerStyles(Scroller& scroller);
    // The same for a scrolling kind the kit does not make yet (the factories go to its record).
    void setScrollerStyles(Control& scroller);
    void setSimpleScrollBarStyles(SimpleScrollBar& bar);
    void setHorizontalSimpleScrollBarThumbStyles(Button& thumb);
    void setVerticalSimpleScrollBarThumbStyles(Button& thumb);
    void setPanelScreenStyles(PanelScreen& screen);
    void setScrollContainerStyles(ScrollContainer& container);
    virtual void setButtonStyles(Control& button);
    void setBaseButtonStyles(Control& button);
    virtual void setButtonLabelStyles(TextRenderer& label);
    virtual void setTextInputStyles(TextInput& input);
    void setBaseTextInputStyles(TextInput& input);
    virtual void setTextInputTextEditorStyles(TextEditor& editor);
    virtual void setTextInputPromptStyles(TextRenderer& prompt);
    virtual void setHeaderStyles(Header& header);
    void setPanelScreenHeaderStyles(Header& header);
    void setHeaderTitleStyles(TextRenderer& title);
    void setLabelTextRendererStyles(TextRenderer& text);
    void setProgressBarStyles(ProgressBar& bar);
    void setPageIndicatorStyles(PageIndicator& indicator);
    virtual void setListStyles(List& list);
    virtual void setItemRendererStyles(Control& renderer);
    void setItemRendererLabelStyles(TextRenderer& label);
    void setScrollTextStyles(ScrollText& text);

    // ---- Named styles of the kit's kinds
    void setCallToActionButtonStyles(Control& button);
    void setDangerButtonStyles(Control& button);
    void setQuietButtonStyles(Control& button);
    void setBackButtonStyles(Control& button);
    void setForwardButtonStyles(Control& button);
    void setButtonGroupButtonStyles(Control& button);
    void setAlertButtonGroupButtonStyles(Control& button);
    void setNumericStepperButtonStyles(Control& button);
    void setPickerListButtonStyles(Control& button);
    void setSimpleButtonStyles(Control& button);
    void setHorizontalSliderMinimumTrackStyles(Control& track);
    void setHorizontalSliderMaximumTrackStyles(Control& track);
    void setVerticalSliderMinimumTrackStyles(Control& track);
    void setVerticalSliderMaximumTrackStyles(Control& track);
    void setToggleSwitchTrackStyles(Control& track);
    void setSeekSliderThumbStyles(Control& thumb);
    void setSeekSliderMinimumTrackStyles(Control& track);
    void setSeekSliderMaximumTrackStyles(Control& track);
    void setVolumeSliderThumbStyles(Control& thumb);
    void setVolumeSliderMinimumTrackStyles(Control& track);
    void setVolumeSliderMaximumTrackStyles(Control& track);
    void setTabStyles(Control& tab);
    void setPopUpHeaderStyles(Header& header);
    void setPickerListPopUpListStyles(List& list);
    void setDrillDownItemRendererStyles(Control& renderer);
    void setCheckItemRendererStyles(Control& renderer);
    void setSpinnerListItemRendererStyles(Control& renderer);
    void setDateTimeSpinnerListItemRendererStyles(Control& renderer);
    void setInsetGroupedListItemRendererStyles(Control& renderer, const char* up, const char* selected,
                                               const Rectangle& grid);
    void setInsetGroupedListMiddleItemRendererStyles(Control& renderer);
    void setInsetGroupedListFirstItemRendererStyles(Control& renderer);
    void setInsetGroupedListLastItemRendererStyles(Control& renderer);
    void setInsetGroupedListSingleItemRendererStyles(Control& renderer);
    void setHeadingLabelStyles(Label& label);
    void setDetailLabelStyles(Label& label);
    void setToolbarLayoutGroupStyles(LayoutGroup& group);
    void setToolbarScrollContainerStyles(ScrollContainer& container);
    void setSearchTextInputStyles(TextInput& input);
    void setNumericStepperTextInputStyles(TextInput& input);

    // ---- Default and named styles of the kinds the kit does not make yet
    void setAlertStyles(Control& alert);
    void setButtonGroupStyles(Control& group);
    void setAlertButtonGroupStyles(Control& group);
    // The callout look, light-bordered or in the danger colours.
    enum class CalloutTone { NORMAL, DANGER };
    void setCalloutLook(Control& callout, CalloutTone tone);
    void setCalloutStyles(Control& callout);
    void setTextCalloutStyles(Control& callout);
    void setTextInputErrorCalloutStyles(Control& callout);
    void setTextAreaErrorCalloutStyles(Control& callout);
    void setCheckStyles(Control& check);
    void setRadioStyles(Control& radio);
    void setDrawersStyles(Control& drawers);
    void setGroupedListStyles(Control& list);
    void setInsetGroupedListStyles(Control& list);
    void setGroupedListHeaderRendererStyles(Control& renderer);
    void setGroupedListFooterRendererStyles(Control& renderer);
    void setInsetGroupedListHeaderRendererStyles(Control& renderer);
    void setInsetGroupedListFooterRendererStyles(Control& renderer);
    void setNumericStepperStyles(Control& stepper);
    void setNumericStepperTextEditorStyles(Control& editor);
    void setPanelStyles(Control& panel);
    void setPickerListStyles(Control& picker);
    void setScrollScreenStyles(Control& screen);
    void setSliderStyles(Control& slider);
    void setSpinnerListStyles(Control& list);
    void setDateTimeSpinnerListStyles(Control& list);
    void setTabBarStyles(Control& bar);
    void setTextAreaStyles(Control& area);
    void setTextAreaTextEditorStyles(Control& editor);
    void setToggleSwitchStyles(Control& toggle);
    void setPlayPauseToggleButtonStyles(Control& button);
    void setOverlayPlayPauseToggleButtonStyles(Control& button);
    void setFullScreenToggleButtonStyles(Control& button);
    void setMuteToggleButtonStyles(Control& button);
    void setSeekSliderStyles(Control& slider);
    void setVolumeSliderStyles(Control& slider);

    std::shared_ptr<TextureAtlas> _atlas;
    std::map<std::string, std::shared_ptr<Texture>> _skins;

  private:
    // The parts of `initializeOtherStyleProviders`, one per family of kinds.
    void initializeOtherButtonStyles();
    void initializeOtherContainerStyles();
    void initializeOtherItemRendererStyles();
    void initializeOtherTextStyles();
    void initializeUnmadeKindStyles();
    void initializeUnmadeGroupedListStyles();
    void initializeUnmadeMediaStyles();
    using ThemeStyler = void (AppThemeBase::*)(Control&);
    // A styling function of the theme as a registry entry for any kind.
    std::function<void(Control&)> bound(ThemeStyler fn);
    void setButtonStyle(const char* name, ThemeStyler fn);
};

}  // namespace tarsel
