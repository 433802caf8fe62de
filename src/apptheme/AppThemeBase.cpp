/*
 * Styles the controls of the user interface: it names the skins cut from the texture atlas, works
 * out sizes and text formats, and registers style functions by control kind and style name.
 * initialize() runs those steps in order, and the registered functions run later, when a control
 * asks for its style. They then read the sizes, formats and the _skins map prepared earlier, so
 * those fields must be filled before a control is styled. Kinds with a class here are styled
 * through their setters, while other kinds get values in their style record under StyleKey names.
 * Composite controls hand style names to their parts, which leads back to another registered
 * function.
 */
#include "apptheme/AppThemeBase.h"

#include "base/utils/platform/StageReference.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/native/DeviceCapabilities.h"
#include "platform/native/NativeStage.h"
#include "platform/native/TextEditor.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/Header.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/StyleNames.h"
#include "platform/ui/TextRenderer.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {

// The names initializeTextures copies from the atlas into _skins, so a skin missing here cannot be
// found by skinTexture even if the atlas holds it. The array size must be changed along with the
// list: with fewer names than 88 the last entries would be null pointers, and building a
// std::string key from one is undefined behaviour.
const std::array<const char*, 88> AppThemeBase::SKIN_TEXTURE_NAMES = {
    // Plain backgrounds
    "background-skin0000",
    "background-disabled-skin0000",
    "background-inset-light-skin0000",
    "background-inset-disabled-skin0000",
    "background-focused-light-skin0000",
    "background-inset-danger-skin0000",
    "background-light-border-skin0000",
    "background-dark-border-skin0000",
    "background-danger-border-skin0000",
    // Buttons
    "button-up-skin0000",
    "button-down-skin0000",
    "button-disabled-skin0000",
    "toggle-button-selected-up-skin0000",
    "toggle-button-selected-disabled-skin0000",
    "call-to-action-button-up-skin0000",
    "call-to-action-button-down-skin0000",
    "danger-button-up-skin0000",
    "danger-button-down-skin0000",
    "back-button-up-skin0000",
    "back-button-down-skin0000",
    "back-button-disabled-skin0000",
    "forward-button-up-skin0000",
    "forward-button-down-skin0000",
    "forward-button-disabled-skin0000",
    // Tabs
    "tab-up-skin0000",
    "tab-down-skin0000",
    "tab-disabled-skin0000",
    "tab-selected-up-skin0000",
    "tab-selected-disabled-skin0000",
    // Picker lists
    "picker-list-button-icon0000",
    "picker-list-button-selected-icon0000",
    "picker-list-button-disabled-icon0000",
    "picker-list-item-renderer-selected-icon0000",
    // Spinner lists
    "spinner-list-selection-overlay-skin0000",
    // Check boxes
    "check-up-icon0000",
    "check-down-icon0000",
    "check-disabled-icon0000",
    "check-selected-up-icon0000",
    "check-selected-down-icon0000",
    "check-selected-disabled-icon0000",
    // Radio buttons
    "radio-selected-up-icon0000",
    "radio-selected-down-icon0000",
    "radio-selected-disabled-icon0000",
    // Page indicators
    "page-indicator-symbol0000",
    "page-indicator-selected-symbol0000",
    // Search inputs
    "search-icon0000",
    "search-disabled-icon0000",
    // Item renderers
    "item-renderer-up-skin0000",
    "item-renderer-selected-up-skin0000",
    "inset-item-renderer-up-skin0000",
    "inset-item-renderer-selected-up-skin0000",
    "first-inset-item-renderer-up-skin0000",
    "first-inset-item-renderer-selected-up-skin0000",
    "last-inset-item-renderer-up-skin0000",
    "last-inset-item-renderer-selected-up-skin0000",
    "single-inset-item-renderer-up-skin0000",
    "single-inset-item-renderer-selected-up-skin0000",
    "item-renderer-drill-down-accessory-icon0000",
    "item-renderer-drill-down-accessory-selected-icon0000",
    // Headers
    "header-background-skin0000",
    "header-popup-background-skin0000",
    // Callouts
    "callout-arrow-top-skin0000",
    "callout-arrow-right-skin0000",
    "callout-arrow-bottom-skin0000",
    "callout-arrow-left-skin0000",
    "danger-callout-arrow-top-skin0000",
    "danger-callout-arrow-right-skin0000",
    "danger-callout-arrow-bottom-skin0000",
    "danger-callout-arrow-left-skin0000",
    // Scroll bars
    "horizontal-simple-scroll-bar-thumb-skin0000",
    "vertical-simple-scroll-bar-thumb-skin0000",
    // Media controls
    "play-pause-toggle-button-play-up-icon0000",
    "play-pause-toggle-button-play-down-icon0000",
    "play-pause-toggle-button-pause-up-icon0000",
    "play-pause-toggle-button-pause-down-icon0000",
    "overlay-play-pause-toggle-button-play-up-icon0000",
    "overlay-play-pause-toggle-button-play-down-icon0000",
    "full-screen-toggle-button-enter-up-icon0000",
    "full-screen-toggle-button-enter-down-icon0000",
    "full-screen-toggle-button-exit-up-icon0000",
    "full-screen-toggle-button-exit-down-icon0000",
    "mute-toggle-button-loud-up-icon0000",
    "mute-toggle-button-loud-down-icon0000",
    "mute-toggle-button-muted-up-icon0000",
    "mute-toggle-button-muted-down-icon0000",
    "volume-slider-minimum-track-skin0000",
    "volume-slider-maximum-track-skin0000",
    "seek-slider-progress-skin0000",
};

namespace {

// Wraps a texture in a new image with a nine-slice grid and leaves the image at its initial size.
// Callers set a width or height themselves, as the scroll bar thumbs do for one axis. A display
// object is made per call, while the texture is shared.
std::shared_ptr<Image> plainImage(const std::shared_ptr<Texture>& texture, const Rectangle& grid) {
    auto image = std::make_shared<Image>(texture);
    image->setScale9Grid(grid);
    return image;
}

}  // namespace

// Builds nothing. A virtual call made while the base is under construction would not reach an
// override such as AppTheme::initializeFonts, so initialize() has to be started once the derived
// part exists.
AppThemeBase::AppThemeBase() = default;
AppThemeBase::~AppThemeBase() = default;

// Fills in the font, weight, size and colour and leaves the rest of the format at its defaults.
// Every format of initializeFonts except the two scroll text ones is made here.
TextFormat AppThemeBase::elementFormat(const FontDescription& desc, double size, uint32_t color) {
    TextFormat f;
    f.font = desc.fontName;
    f.bold = desc.bold;
    f.size = size;
    f.color = color;
    return f;
}

// Looks a texture up with find rather than operator[], which keeps the method const and adds no
// empty entry for an unknown name. The result is null for a name that is not in the map, including
// when initializeTextures found no atlas, so code that reads a texture's size must test it first,
// as setCheckItemRendererStyles does.
std::shared_ptr<Texture> AppThemeBase::skinTexture(const std::string& name) const {
    auto it = _skins.find(name);
    return it == _skins.end() ? nullptr : it->second;
}

// Releases the atlas, then lets the base class finish. Resetting _atlas makes a second call skip
// the block, though Theme::dispose runs again on each call.
void AppThemeBase::dispose() {
    if (_atlas) {
        // The handler is removed before the atlas is disposed, so that the texture cannot call
        // back into a theme that is going away. The atlas may have no texture at this point, hence
        // the test.
        if (auto& t = _atlas->texture()) t->setRestoreHandler(nullptr);
        _atlas->dispose();
        _atlas.reset();
    }
    Theme::dispose();
}

// ---- Construction

void AppThemeBase::initialize() {
    // Sizes come first because initializeGlobals reads smallGutterSize. Fonts and textures follow,
    // so that a control styled straight after registration finds its formats and skins ready. The
    // atlas itself is not created here: _atlas must be set before this method runs, or
    // initializeTextures leaves the skin map empty.
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

// Sets the lengths the style functions share, without any scaling; the screen scale enters in
// initializeFonts and affects text sizes. Changing one value here moves many controls at once,
// since most paddings, gaps and minimum sizes below are built from these fields.
void AppThemeBase::initializeDimensions() {
    // Serves both as the side of large parts such as headers, tabs and list rows and as the least
    // touch size of smaller ones: a button may be 28 high to the eye and still take touches over
    // 44.
    gridSize = 44;
    gutterSize = 12;
    smallGutterSize = 8;
    smallControlGutterSize = 6;
    controlSize = 28;
    smallControlSize = 12;
    // Must come after gridSize and gutterSize, since it is three grid cells plus the two gutters
    // between them: 44 * 3 + 12 * 2 = 156. It is the long side of text inputs, slider tracks and
    // progress bars.
    wideControlSize = gridSize * 3 + gutterSize * 2;
    popUpFillSize = 276;
    borderSize = 1;
    calloutBackgroundMinSize = 12;
    // Negative on purpose of layout: used as the gap between a callout's box and its arrow, it
    // moves the arrow 2 units over the box instead of leaving a space.
    calloutArrowOverlapGap = -2;
    scrollBarGutterSize = 2;
}

// Derives four sizes from the mobile scale and builds the formats from them. The formats are
// copies of the sizes, so changing regularFontSize later has no effect on a format already made;
// an override has to rebuild the formats it wants changed.
void AppThemeBase::initializeFonts() {
    double m = StageReference::appScaleMobile();
    // The cast drops the fraction and does not round. With a scale of 1.25 the four sizes become
    // 12 (from 12.5), 15, 17 (from 17.5) and 22 (from 22.5).
    smallFontSize = static_cast<int>(10 * m);
    regularFontSize = static_cast<int>(12 * m);
    largeFontSize = static_cast<int>(14 * m);
    extraLargeFontSize = static_cast<int>(18 * m);

    // These two formats name the font "_sans" instead of FONT_NAME. They serve ScrollText and,
    // through the style record, the editor of a text area.
    scrollTextTextFormat = TextFormat{"_sans", double(regularFontSize), LIGHT_TEXT_COLOR};
    scrollTextDisabledTextFormat = TextFormat{"_sans", double(regularFontSize), DISABLED_TEXT_COLOR};

    regularFontDescription = {FONT_NAME, false};
    boldFontDescription = {FONT_NAME, true};
    const auto& r = regularFontDescription;
    const auto& b = boldFontDescription;
    // Formats built from b are bold and those built from r are regular. In the field names the UI
    // and header formats are the bold ones, while Dark and Light give the colour of the text and
    // not that of the background it stands on.
    headerElementFormat = elementFormat(b, extraLargeFontSize, LIGHT_TEXT_COLOR);
    headerDisabledElementFormat = elementFormat(b, extraLargeFontSize, DISABLED_TEXT_COLOR);
    darkUIElementFormat = elementFormat(b, regularFontSize, DARK_TEXT_COLOR);
    darkUIDisabledElementFormat = elementFormat(b, regularFontSize, DARK_DISABLED_TEXT_COLOR);
    lightUIElementFormat = elementFormat(b, regularFontSize, LIGHT_TEXT_COLOR);
    selectedUIElementFormat = elementFormat(b, regularFontSize, SELECTED_TEXT_COLOR);
    lightUIDisabledElementFormat = elementFormat(b, regularFontSize, DISABLED_TEXT_COLOR);
    largeUIDarkElementFormat = elementFormat(b, largeFontSize, DARK_TEXT_COLOR);
    largeUIDarkDisabledElementFormat = elementFormat(b, largeFontSize, DARK_DISABLED_TEXT_COLOR);
    darkElementFormat = elementFormat(r, regularFontSize, DARK_TEXT_COLOR);
    lightElementFormat = elementFormat(r, regularFontSize, LIGHT_TEXT_COLOR);
    disabledElementFormat = elementFormat(r, regularFontSize, DISABLED_TEXT_COLOR);
    smallLightElementFormat = elementFormat(r, smallFontSize, LIGHT_TEXT_COLOR);
    smallDisabledElementFormat = elementFormat(r, smallFontSize, DISABLED_TEXT_COLOR);
    largeDarkElementFormat = elementFormat(r, largeFontSize, DARK_TEXT_COLOR);
    largeLightElementFormat = elementFormat(r, largeFontSize, LIGHT_TEXT_COLOR);
    largeDisabledElementFormat = elementFormat(r, largeFontSize, DISABLED_TEXT_COLOR);
}

// Fills _skins from the atlas and then replaces some entries by cropped versions. The map is
// cleared first, so a second call starts from the atlas textures again and does not crop a texture
// that is cropped already.
void AppThemeBase::initializeTextures() {
    _skins.clear();
    // Without an atlas the map stays empty and skinTexture answers null for every name.
    if (!_atlas) return;
    for (const char* name : SKIN_TEXTURE_NAMES)
        _skins[name] = _atlas->getTexture(name);
    // Tabs are drawn from the TAB_REGION part of their atlas textures. The crop is stored under
    // the same name, so setTabStyles gets the cropped texture without knowing about it.
    for (const char* tab : {"tab-up-skin0000", "tab-down-skin0000", "tab-disabled-skin0000",
                            "tab-selected-up-skin0000", "tab-selected-disabled-skin0000"}) {
        // t is a reference to the map's own slot, which is why the assignment changes the entry
        // itself. A slot holding null is left alone, as there is no texture to take a region from.
        if (auto& t = _skins[tab]) t = Texture::fromTexture(t, TAB_REGION);
    }
    for (const char* header : {"header-background-skin0000", "header-popup-background-skin0000"}) {
        // Same replacement in place as for the tabs, with the region for headers. tiledHeaderSkin
        // later repeats this cropped part across the header.
        if (auto& t = _skins[header]) t = Texture::fromTexture(t, HEADER_REGION);
    }
    // The name list has textures for selected radio buttons but none for unselected ones, so those
    // borrow the check box textures. The fields are set after the map is filled and are read by
    // setRadioStyles.
    radioUpIconTexture = _skins["check-up-icon0000"];
    radioDownIconTexture = _skins["check-down-icon0000"];
    radioDisabledIconTexture = _skins["check-disabled-icon0000"];
}

// Sets defaults that belong to ControlGlobals and not to this theme object. The factories capture
// nothing, so they stay usable after the theme is gone, and a later theme that assigns them
// replaces these.
void AppThemeBase::initializeGlobals() {
    ControlGlobals::defaultTextRenderer = [] { return std::make_shared<TextRenderer>(); };
    ControlGlobals::defaultTextEditor = [] { return std::make_shared<TextEditor>(); };
    // Makes a new quad for each overlay, since a display object cannot be shared between several
    // pop-ups. The 100 by 100 size is just a starting size given to the constructor.
    ControlGlobals::popUpOverlayFactory = [] {
        auto quad = std::make_shared<Quad>(100, 100, MODAL_OVERLAY_COLOR);
        quad->setAlpha(MODAL_OVERLAY_ALPHA);
        return quad;
    };
    // Reads a size field, which is why initializeDimensions has to run before this method; the
    // value is 8 with the sizes set there.
    ControlGlobals::calloutStagePadding = smallGutterSize;
}

// Paints the GPU stage and the native stage in the same colour, so that places no control covers
// match on both. Either stage may be absent, in which case it is skipped.
void AppThemeBase::initializeStage() {
    if (auto stage = StageReference::getGpuStage()) stage->setColor(PRIMARY_BACKGROUND_COLOR);
    if (auto native = StageReference::getStage()) native->setColor(PRIMARY_BACKGROUND_COLOR);
}

// Registers the style functions for the kinds that have classes here, then calls the registration
// of all other styles. Nothing is styled yet. The lambdas capture this, so the theme must outlive
// every use of its registry. They call the setters as ordinary virtual calls, so overrides such as
// AppTheme::setHeaderStyles are reached without registering anything again.
void AppThemeBase::initializeStyleProviders() {
    // A default style is chosen by the kind of the control alone; a named style belongs to one
    // style name within a kind. The label of a button is therefore styled as a TextRenderer under
    // the button's child style name, and other text renderers are not affected.
    setDefaultStyle<Button>([this](Button& b) { setButtonStyles(b); });
    setNamedStyle<TextRenderer>(Button::DEFAULT_CHILD_STYLE_NAME_LABEL,
                                [this](TextRenderer& t) { setButtonLabelStyles(t); });

    setDefaultStyle<TextInput>([this](TextInput& i) { setTextInputStyles(i); });
    setNamedStyle<TextEditor>(TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR,
                              [this](TextEditor& e) { setTextInputTextEditorStyles(e); });
    setNamedStyle<TextRenderer>(TextInput::DEFAULT_CHILD_STYLE_NAME_PROMPT,
                                [this](TextRenderer& t) { setTextInputPromptStyles(t); });

    setDefaultStyle<Header>([this](Header& h) { setHeaderStyles(h); });
    // The header of a PanelScreen carries its own style name, so it gets the extra status bar
    // padding that a header placed elsewhere does not.
    setNamedStyle<Header>(PanelScreen::DEFAULT_CHILD_STYLE_NAME_HEADER,
                          [this](Header& h) { setPanelScreenHeaderStyles(h); });
    setNamedStyle<TextRenderer>(Header::DEFAULT_CHILD_STYLE_NAME_TITLE,
                                [this](TextRenderer& t) { setHeaderTitleStyles(t); });

    // The label kind has no default; its text has.
    setNamedStyle<TextRenderer>(Label::DEFAULT_CHILD_STYLE_NAME_TEXT_RENDERER,
                                [this](TextRenderer& t) { setLabelTextRendererStyles(t); });

    setDefaultStyle<ProgressBar>([this](ProgressBar& p) { setProgressBarStyles(p); });
    setDefaultStyle<PageIndicator>([this](PageIndicator& p) { setPageIndicatorStyles(p); });

    setDefaultStyle<List>([this](List& l) { setListStyles(l); });
    setDefaultStyle<DefaultListItemRenderer>(
        [this](DefaultListItemRenderer& r) { setItemRendererStyles(r); });
    setNamedStyle<TextRenderer>(DefaultListItemRenderer::DEFAULT_CHILD_STYLE_NAME_LABEL,
                                [this](TextRenderer& t) { setItemRendererLabelStyles(t); });
    setDefaultStyle<ScrollText>([this](ScrollText& t) { setScrollTextStyles(t); });

    setDefaultStyle<PanelScreen>([this](PanelScreen& p) { setPanelScreenStyles(p); });
    setDefaultStyle<ScrollContainer>([this](ScrollContainer& c) { setScrollContainerStyles(c); });
    setDefaultStyle<SimpleScrollBar>([this](SimpleScrollBar& b) { setSimpleScrollBarStyles(b); });
    // These two names are not part of the kit. setSimpleScrollBarStyles hands them to its thumb,
    // so the names given there and here must stay equal or the thumb falls back to other button
    // styles.
    setNamedStyle<Button>(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
                          [this](Button& b) { setHorizontalSimpleScrollBarThumbStyles(b); });
    setNamedStyle<Button>(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB,
                          [this](Button& b) { setVerticalSimpleScrollBarThumbStyles(b); });

    // Called from here so that an override of initializeStyleProviders that calls this base
    // version gets the complete set, and can then register replacements or styles of its own.
    initializeOtherStyleProviders();
}

// ---- Styles

void AppThemeBase::setScrollerStyles(Scroller& scroller) {
    // The factories make a new bar for each scroller and axis. Each bar is then a SimpleScrollBar
    // in its own right and is styled by setSimpleScrollBarStyles.
    scroller.setHorizontalScrollBarFactory([] { return std::make_shared<SimpleScrollBar>(); });
    scroller.setVerticalScrollBarFactory([] { return std::make_shared<SimpleScrollBar>(); });
}

// Pads the bar at both ends of its track and on the outer edge, and picks the thumb style for its
// axis. The direction is read when the style is applied, so it has to be set on the bar before
// that.
void AppThemeBase::setSimpleScrollBarStyles(SimpleScrollBar& bar) {
    if (bar.direction() == SimpleScrollBar::Direction::HORIZONTAL) {
        // No top padding for a horizontal bar: that side faces the content. For a vertical bar it
        // is the left side that is left out.
        bar.setPaddingRight(scrollBarGutterSize);
        bar.setPaddingBottom(scrollBarGutterSize);
        bar.setPaddingLeft(scrollBarGutterSize);
        bar.setCustomThumbStyleName(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB);
    } else {
        bar.setPaddingTop(scrollBarGutterSize);
        bar.setPaddingRight(scrollBarGutterSize);
        bar.setPaddingBottom(scrollBarGutterSize);
        bar.setCustomThumbStyleName(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
    }
}

// Fixes the thumb's width at 8 and leaves its height as the image has it, since a horizontal thumb
// is stretched along its width by the bar. The vertical version does the same with the axes
// exchanged.
void AppThemeBase::setHorizontalSimpleScrollBarThumbStyles(Button& thumb) {
    auto skin = plainImage(skinTexture("horizontal-simple-scroll-bar-thumb-skin0000"),
                           HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    skin->setWidth(smallGutterSize);
    thumb.setDefaultSkin(skin);
    // A thumb is a Button and could show a label; an empty text keeps it bare.
    thumb.setLabel("");
}

void AppThemeBase::setVerticalSimpleScrollBarThumbStyles(Button& thumb) {
    auto skin = plainImage(skinTexture("vertical-simple-scroll-bar-thumb-skin0000"),
                           VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    skin->setHeight(smallGutterSize);
    thumb.setDefaultSkin(skin);
    thumb.setLabel("");
}

// Overload resolution picks setScrollerStyles(Scroller&) here, because PanelScreen is a Scroller
// and that is a closer match than Control&. The typed setters are used directly, with no cast at
// run time.
void AppThemeBase::setPanelScreenStyles(PanelScreen& screen) {
    setScrollerStyles(screen);
}

void AppThemeBase::setScrollContainerStyles(ScrollContainer& container) {
    setScrollerStyles(container);
}

// Serves Button and toggle buttons alike. defaultButtonSkin looks at the kind and adds the
// selected textures for a toggle, while the spacing is the same for both.
void AppThemeBase::setButtonStyles(Control& button) {
    setControlSkin(button, defaultButtonSkin(button));
    setBaseButtonStyles(button);
}

// The spacing that plain, call-to-action, danger, back and forward buttons share. It sets no skin,
// so callers can combine it with one of their own, and callers that need another padding must set
// it after this call.
void AppThemeBase::setBaseButtonStyles(Control& button) {
    button.setPaddingTop(smallControlGutterSize);
    button.setPaddingBottom(smallControlGutterSize);
    button.setPaddingLeft(gutterSize);
    button.setPaddingRight(gutterSize);
    setControlGap(button, smallControlGutterSize, smallControlGutterSize);
    button.setMinWidth(controlSize);
    button.setMinHeight(controlSize);
    // NAN leaves the visible minimum of 28 set just above as it is and raises the touch area alone
    // to 44 by 44.
    setMinSizes(button, NAN, gridSize);
}

// Used for buttons without a custom label style name. AppTheme overrides this method to enlarge
// the text, and labels with a name of their own, such as the quiet button's, do not pass through
// it.
void AppThemeBase::setButtonLabelStyles(TextRenderer& label) {
    label.setTextFormat(darkUIElementFormat);
    label.setDisabledTextFormat(darkUIDisabledElementFormat);
}

// A separate step between the registry and the shared base styles, so that the default look and
// setSearchTextInputStyles can be changed together here.
void AppThemeBase::setTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
}

// Gives the input one skin that changes its texture with the state, then the sizes. The 156 by 28
// skin supplies the normal size, the 28 by 28 minimum is how far a layout may shrink it, and the
// touch area stays at least 44 by 44.
void AppThemeBase::setBaseTextInputStyles(TextInput& input) {
    auto skin = std::make_shared<ImageSkin>(skinTexture("background-inset-light-skin0000"));
    // A state without a texture of its own keeps the one given to the constructor, so the normal
    // enabled look needs no entry.
    skin->setTextureForState(ControlState::DISABLED, skinTexture("background-inset-disabled-skin0000"));
    skin->setTextureForState(ControlState::FOCUSED, skinTexture("background-focused-light-skin0000"));
    skin->setTextureForState(ControlState::ERROR, skinTexture("background-inset-danger-skin0000"));
    skin->setScale9Grid(DEFAULT_BACKGROUND_SCALE9_GRID);
    skin->setWidth(wideControlSize);
    skin->setHeight(controlSize);
    input.setBackgroundSkin(skin);
    input.setMinWidth(controlSize);
    input.setMinHeight(controlSize);
    input.setMinTouchWidth(gridSize);
    input.setMinTouchHeight(gridSize);
    input.setGap(smallControlGutterSize);
    input.setPaddingTop(smallControlGutterSize);
    input.setPaddingBottom(smallControlGutterSize);
    input.setPaddingLeft(smallGutterSize);
    input.setPaddingRight(smallGutterSize);
}

// The editor takes single values instead of a TextFormat, so family, size and colours are passed
// one by one. It uses the same family and size as the prompt's lightElementFormat; if one of the
// two is changed, the typed text and the prompt no longer match in size.
void AppThemeBase::setTextInputTextEditorStyles(TextEditor& editor) {
    editor.setFontFamily(regularFontDescription.fontName);
    editor.setFontSize(regularFontSize);
    editor.setColor(DARK_TEXT_COLOR);
    editor.setDisabledColor(DISABLED_TEXT_COLOR);
}

// The prompt is a text renderer of its own next to the editor, which is why it is styled
// separately.
void AppThemeBase::setTextInputPromptStyles(TextRenderer& prompt) {
    prompt.setTextFormat(lightElementFormat);
    prompt.setDisabledTextFormat(disabledElementFormat);
}

// Spacing and background of headers in general. setPanelScreenHeaderStyles builds on it, and since
// AppTheme overrides this method, its version reaches the headers of panel screens too. Alert and
// panel headers go through setPopUpHeaderStyles and are not touched by that override.
void AppThemeBase::setHeaderStyles(Header& header) {
    header.setMinWidth(gridSize);
    header.setMinHeight(gridSize);
    header.setPadding(smallGutterSize);
    header.setGap(smallGutterSize);
    header.setTitleGap(smallGutterSize);
    header.setBackgroundSkin(tiledHeaderSkin("header-background-skin0000"));
}

void AppThemeBase::setPanelScreenHeaderStyles(Header& header) {
    setHeaderStyles(header);
    // A screen's header lies at the top of the stage, where the system's status bar may cover it,
    // so the header is told to reserve extra room there.
    header.setUseExtraPaddingForOSStatusBar(true);
}

void AppThemeBase::setHeaderTitleStyles(TextRenderer& title) {
    title.setTextFormat(headerElementFormat);
    title.setDisabledTextFormat(headerDisabledElementFormat);
}

void AppThemeBase::setLabelTextRendererStyles(TextRenderer& text) {
    text.setTextFormat(lightElementFormat);
    text.setDisabledTextFormat(disabledElementFormat);
}

// The same textures serve both directions; only the sizes are exchanged. A horizontal bar is 156
// by 12, a vertical one 12 by 156. The direction is read once, here, so it must be set before the
// bar is styled.
void AppThemeBase::setProgressBarStyles(ProgressBar& bar) {
    bool vertical = bar.direction() == ProgressBar::Direction::VERTICAL;
    auto background = plainImage(skinTexture("background-skin0000"), DEFAULT_BACKGROUND_SCALE9_GRID);
    auto backgroundDisabled =
        plainImage(skinTexture("background-disabled-skin0000"), DEFAULT_BACKGROUND_SCALE9_GRID);
    // The braces copy the shared pointers, not the images, so the sizes set through b land on the
    // two images that are handed to the bar below.
    for (auto& b : {background, backgroundDisabled}) {
        b->setWidth(vertical ? smallControlSize : wideControlSize);
        b->setHeight(vertical ? wideControlSize : smallControlSize);
    }
    bar.setBackgroundSkin(background);
    bar.setBackgroundDisabledSkin(backgroundDisabled);
    // The filled part borrows the look of a button. It starts at 12 by 12, the thickness of the
    // bar, so that a small value still has a complete skin to draw.
    auto fill = plainImage(skinTexture("button-up-skin0000"), BUTTON_SCALE9_GRID);
    auto fillDisabled = plainImage(skinTexture("button-disabled-skin0000"), BUTTON_SCALE9_GRID);
    for (auto& f : {fill, fillDisabled}) {
        f->setWidth(smallControlSize);
        f->setHeight(smallControlSize);
    }
    bar.setFillSkin(fill);
    bar.setFillDisabledSkin(fillDisabled);
}

// Gives the indicator factories instead of finished symbols, since the number of pages can change
// and each page needs its own mark. The touch area is at least 24 by 24, twice smallControlSize.
void AppThemeBase::setPageIndicatorStyles(PageIndicator& indicator) {
    // Each mark is a new image of the shared texture, shown at the texture's own size.
    auto normal = skinTexture("page-indicator-symbol0000");
    auto selected = skinTexture("page-indicator-selected-symbol0000");
    // The textures are captured by value, so the shared pointers keep them alive for as long as
    // the indicator holds its factories. Looking them up inside the lambda would need the theme to
    // be alive then.
    indicator.setNormalSymbolFactory([normal] { return std::make_shared<Image>(normal); });
    indicator.setSelectedSymbolFactory([selected] { return std::make_shared<Image>(selected); });
    indicator.setGap(smallGutterSize);
    indicator.setPadding(smallGutterSize);
    indicator.setMinTouchWidth(smallControlSize * 2);
    indicator.setMinTouchHeight(smallControlSize * 2);
}

// Default look of a list; AppTheme overrides it. The background is a plain quad of
// LIST_BACKGROUND_COLOR, so it needs no texture and its 44 by 44 size is no more than a starting
// size.
void AppThemeBase::setListStyles(List& list) {
    setScrollerStyles(list);
    auto background = std::make_shared<Quad>(gridSize, gridSize, LIST_BACKGROUND_COLOR);
    list.setBackgroundSkin(background);
}

// Shared by the rows of plain lists and, through the default registration in
// initializeOtherItemRendererStyles, of grouped lists. A pressed row uses the selected texture, so
// a row looks the same while it is touched as after it has been chosen.
void AppThemeBase::setItemRendererStyles(Control& renderer) {
    setControlSkin(
        renderer,
        stateSkin("item-renderer-up-skin0000", {{ControlState::DOWN, "item-renderer-selected-up-skin0000"}},
                  ITEM_RENDERER_SCALE9_GRID, gridSize, gridSize, "item-renderer-selected-up-skin0000"));
    setControlHorizontalAlign(renderer, "left");
}

// The text turns dark in both the selected and the pressed state, because setItemRendererStyles
// shows the selected texture in both. Setting just one of them would leave light text on the
// selected background.
void AppThemeBase::setItemRendererLabelStyles(TextRenderer& label) {
    label.setTextFormat(largeLightElementFormat);
    label.setDisabledTextFormat(largeDisabledElementFormat);
    label.setSelectedTextFormat(largeDarkElementFormat);
    label.setTextFormatForState(ControlState::DOWN, largeDarkElementFormat);
}

void AppThemeBase::setScrollTextStyles(ScrollText& text) {
    setScrollerStyles(text);
    text.setTextFormat(scrollTextTextFormat);
    text.setDisabledTextFormat(scrollTextDisabledTextFormat);
    text.setPadding(gutterSize);
    // Has to follow setPadding, which sets all four sides. The right side becomes 12 + 8 = 20,
    // which leaves space for the scroll bar beside the text.
    text.setPaddingRight(gutterSize + smallGutterSize);
}

// ---- Building blocks

void AppThemeBase::setDefaultStyleFor(const char* kind, std::function<void(Control&)> fn) {
    styles().setDefault(kind, StyleFunction(std::move(fn)));
}

// As setDefaultStyleFor, for one style name of the kind. Kind and name together choose the
// function, so the same name can be registered for several kinds, as the lambda both does for
// Button and toggle buttons.
void AppThemeBase::setNamedStyleFor(const char* kind, const std::string& name,
                                    std::function<void(Control&)> fn) {
    styles().setForName(kind, name, StyleFunction(std::move(fn)));
}

// Builds a single skin object that swaps textures by state, so a control needs just one
// background. The texture up is shown in states that have no entry. A null selected means the skin
// looks the same when the control is selected, and a texture name that is not in the map yields
// null like any other lookup.
std::shared_ptr<ImageSkin> AppThemeBase::stateSkin(const char* up, const StateTextures& states,
                                                   const Rectangle& grid, double width, double height,
                                                   const char* selected) const {
    auto skin = std::make_shared<ImageSkin>(skinTexture(up));
    for (const auto& [state, texture] : states)
        skin->setTextureForState(state, skinTexture(texture));
    if (selected) skin->setSelectedTexture(skinTexture(selected));
    skin->setScale9Grid(grid);
    // Set after the grid and the textures, so the skin has the size asked for and not that of its
    // texture. Controls take their natural size from it, for example 28 by 28 for a button.
    skin->setWidth(width);
    skin->setHeight(height);
    return skin;
}

// A fixed image for one texture, for skins that do not change with the state. Passing NAN for the
// width or the height keeps that side as the image has it, which setSpinnerListStyles and
// setPanelStyles rely on by giving no sizes.
std::shared_ptr<Image> AppThemeBase::gridImage(const char* texture, const Rectangle& grid, double width,
                                               double height) const {
    auto image = plainImage(skinTexture(texture), grid);
    if (!std::isnan(width)) image->setWidth(width);
    if (!std::isnan(height)) image->setHeight(height);
    return image;
}

// Repeats the texture over the header with a tile grid, where the other backgrounds stretch theirs
// with a nine-slice grid. Start size is 44 by 44, the least height of a header. Each call gives a
// new image, so headers and toolbars do not share one.
std::shared_ptr<Image> AppThemeBase::tiledHeaderSkin(const char* texture) const {
    auto background = std::make_shared<Image>(skinTexture(texture));
    background->setTileGrid(Rectangle{});
    background->setWidth(gridSize);
    background->setHeight(gridSize);
    return background;
}

// A quad with alpha 0: it takes up room in the layout and draws nothing, so its colour does not
// matter. It serves as a skin where size is needed but no background, and as a placeholder icon.
std::shared_ptr<Quad> AppThemeBase::invisibleQuad(double width, double height) {
    return colorQuad(width, height, 0xFF00FF, 0);
}

// Alpha is set on the object and not mixed into the colour, so the colour argument is a plain RGB
// value.
std::shared_ptr<Quad> AppThemeBase::colorQuad(double width, double height, uint32_t color, double alpha) {
    auto quad = std::make_shared<Quad>(width, height, color);
    quad->setAlpha(alpha);
    return quad;
}

// Returns the ImageSkin type and not a plain DisplayObject, so that a caller can still change it;
// setButtonGroupButtonStyles enlarges it from 28 to 44 this way.
std::shared_ptr<ImageSkin> AppThemeBase::defaultButtonSkin(const Control& button) const {
    StateTextures states{{ControlState::DOWN, "button-down-skin0000"},
                         {ControlState::DISABLED, "button-disabled-skin0000"}};
    const char* selected = nullptr;
    // A plain button is never selected, so it gets neither the selected texture nor the one for
    // disabled and selected. For a toggle both are needed: without the second, a disabled toggle
    // would not show whether it is on.
    if (isToggle(button)) {
        selected = "toggle-button-selected-up-skin0000";
        states.push_back({ControlState::DISABLED_AND_SELECTED, "toggle-button-selected-disabled-skin0000"});
    }
    return stateSkin("button-up-skin0000", states, BUTTON_SCALE9_GRID, controlSize, controlSize, selected);
}

// Decides by the style kind and not by a cast, as toggle buttons are known here by their kind name
// and have no class to cast to.
bool AppThemeBase::isToggle(const Control& control) {
    return control.styleKind() == ControlKind::TOGGLE_BUTTON;
}

// The pattern of the setters below: a control that is a Button is changed through its own setter,
// and another one keeps the value in its style record under the matching key. A style function can
// thus be written once for Control and registered for both. The skin is moved on just one of the
// two paths, since the first one returns.
void AppThemeBase::setControlSkin(Control& c, std::shared_ptr<DisplayObject> skin) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setDefaultSkin(std::move(skin));
    c.setStyleValue(StyleKey::DEFAULT_SKIN, std::move(skin));
}

// A separate skin for the pressed state, used where the normal skin is not an ImageSkin that could
// change texture itself, as with quiet buttons.
void AppThemeBase::setControlDownSkin(Control& c, std::shared_ptr<DisplayObject> skin) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setDownSkin(std::move(skin));
    c.setStyleValue(StyleKey::DOWN_SKIN, std::move(skin));
}

void AppThemeBase::setControlDisabledSkin(Control& c, std::shared_ptr<DisplayObject> skin) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setDisabledSkin(std::move(skin));
    c.setStyleValue(StyleKey::DISABLED_SKIN, std::move(skin));
}

void AppThemeBase::setControlIcon(Control& c, std::shared_ptr<DisplayObject> icon) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setDefaultIcon(std::move(icon));
    c.setStyleValue(StyleKey::DEFAULT_ICON, std::move(icon));
}

// minGap is optional because a minimum matters mainly with an infinite gap. When it is left out, a
// minimum set earlier on the same control stays: setNumericStepperButtonStyles keeps the 6 that
// setBaseButtonStyles gave, for example.
void AppThemeBase::setControlGap(Control& c, double gap, std::optional<double> minGap) {
    if (auto* b = dynamic_cast<Button*>(&c)) {
        b->setGap(gap);
        if (minGap) b->setMinGap(*minGap);
        return;
    }
    c.setStyleValue(StyleKey::GAP, gap);
    if (minGap) c.setStyleValue(StyleKey::MIN_GAP, *minGap);
}

// The alignment travels as text because the style record stores text. For a Button it is turned
// into the enum, and any word other than "left" or "right" becomes CENTER; for other controls the
// word is stored unchanged.
void AppThemeBase::setControlHorizontalAlign(Control& c, const char* align) {
    if (auto* b = dynamic_cast<Button*>(&c)) {
        std::string a = align;
        b->setHorizontalAlign(a == "left"    ? HorizontalAlign::LEFT
                              : a == "right" ? HorizontalAlign::RIGHT
                                             : HorizontalAlign::CENTER);
        return;
    }
    c.setStyleValue(StyleKey::HORIZONTAL_ALIGN, align);
}

namespace {

// Turns the position words of the style record into the enum, for icons and accessories alike. A
// word it does not know gives LEFT, so a spelling mistake shows up as a part on the left and not
// as an error.
IconPosition positionOf(const std::string& p) {
    return p == "right"    ? IconPosition::RIGHT
           : p == "top"    ? IconPosition::TOP
           : p == "bottom" ? IconPosition::BOTTOM
                           : IconPosition::LEFT;
}

}  // namespace

void AppThemeBase::setControlIconPosition(Control& c, const char* position) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setIconPosition(positionOf(position));
    c.setStyleValue(StyleKey::ICON_POSITION, position);
}

// Names the style of the label inside the control. The name must be one registered for
// TextRenderer, as in the table of initializeOtherTextStyles, for the label to receive its format.
void AppThemeBase::setControlLabelStyleName(Control& c, const char* name) {
    if (auto* b = dynamic_cast<Button*>(&c)) return b->setCustomLabelStyleName(name);
    c.setStyleValue(StyleKey::LABEL_STYLE_NAME, name);
}

// The setter for a selected icon belongs to DefaultListItemRenderer, so the cast is to that class
// and not to Button as in the setters above. A plain Button therefore keeps the value in its style
// record. The accessory and layout order setters below follow the same rule.
void AppThemeBase::setControlSelectedIcon(Control& c, std::shared_ptr<DisplayObject> icon) {
    if (auto* r = dynamic_cast<DefaultListItemRenderer*>(&c)) return r->setSelectedIcon(std::move(icon));
    c.setStyleValue(StyleKey::SELECTED_ICON, std::move(icon));
}

void AppThemeBase::setControlAccessory(Control& c, std::shared_ptr<DisplayObject> accessory) {
    if (auto* r = dynamic_cast<DefaultListItemRenderer*>(&c)) return r->setAccessory(std::move(accessory));
    c.setStyleValue(StyleKey::ACCESSORY, std::move(accessory));
}

// Accepts the same words as the icon position and converts them with the same helper, so an
// unknown word again means left.
void AppThemeBase::setControlAccessoryPosition(Control& c, const char* position) {
    if (auto* r = dynamic_cast<DefaultListItemRenderer*>(&c))
        return r->setAccessoryPosition(positionOf(position));
    c.setStyleValue(StyleKey::ACCESSORY_POSITION, position);
}

// Works as setControlGap does, for the distance between the accessory and the rest of the row.
// Without minGap an earlier minimum is kept, so setDateTimeSpinnerListItemRendererStyles passes
// one explicitly to replace the 12 of the style it builds on.
void AppThemeBase::setControlAccessoryGap(Control& c, double gap, std::optional<double> minGap) {
    if (auto* r = dynamic_cast<DefaultListItemRenderer*>(&c)) {
        r->setAccessoryGap(gap);
        if (minGap) r->setMinAccessoryGap(*minGap);
        return;
    }
    c.setStyleValue(StyleKey::ACCESSORY_GAP, gap);
    if (minGap) c.setStyleValue(StyleKey::MIN_ACCESSORY_GAP, *minGap);
}

// For a list row just "labelAccessoryIcon" is told apart; any other word gives the order label,
// icon, accessory.
void AppThemeBase::setControlLayoutOrder(Control& c, const char* order) {
    if (auto* r = dynamic_cast<DefaultListItemRenderer*>(&c)) {
        return r->setLayoutOrder(std::string(order) == "labelAccessoryIcon"
                                     ? LayoutOrder::LABEL_ACCESSORY_ICON
                                     : LayoutOrder::LABEL_ICON_ACCESSORY);
    }
    c.setStyleValue(StyleKey::LAYOUT_ORDER, order);
}

// Does both things for a Button: the text is emptied and the flag is recorded as well. Other
// controls have no label setter here and get the flag alone.
void AppThemeBase::setNoLabel(Control& c) {
    if (auto* b = dynamic_cast<Button*>(&c)) b->setLabel("");
    c.setStyleValue(StyleKey::HAS_LABEL_TEXT_RENDERER, false);
}

// Sets square minimums, one for the visible size and one for the touch area. NAN means leave that
// pair alone; it is tested with isnan because NAN is not equal to itself. For example (28, 44)
// sets all four values, and (NAN, 44) changes just the touch area.
void AppThemeBase::setMinSizes(Control& c, double min, double touch) {
    if (!std::isnan(min)) {
        c.setMinWidth(min);
        c.setMinHeight(min);
    }
    if (!std::isnan(touch)) {
        c.setMinTouchWidth(touch);
        c.setMinTouchHeight(touch);
    }
}

// The entry for controls known just as Control. One that turns out to be a Scroller goes to the
// typed overload, and the reference type given to the inner call is what keeps it from calling
// itself. Others get the factories in their record.
void AppThemeBase::setScrollerStyles(Control& scroller) {
    if (auto* s = dynamic_cast<Scroller*>(&scroller)) return setScrollerStyles(*s);
    // One factory object serves both axes, since it makes a new bar each time it is called. Its
    // declared type makes the lambda a StyleRecord::Factory before it is stored.
    StyleRecord::Factory bar = [] { return std::make_shared<SimpleScrollBar>(); };
    scroller.setStyleValue(StyleKey::HORIZONTAL_SCROLL_BAR_FACTORY, bar);
    scroller.setStyleValue(StyleKey::VERTICAL_SCROLL_BAR_FACTORY, bar);
}

// ---- Registrations of the other styles

void AppThemeBase::initializeOtherStyleProviders() {
    // The groups are split by the kind of control they serve. Styles refer to each other by name
    // and are looked up when a control is styled, so a group may name a style that a later group
    // registers.
    initializeOtherButtonStyles();
    initializeOtherContainerStyles();
    initializeOtherItemRendererStyles();
    initializeOtherTextStyles();
    initializeUnmadeKindStyles();
    initializeUnmadeGroupedListStyles();
    initializeUnmadeMediaStyles();
}

// Turns a pointer to a style method into a function that the registry can hold. A call through the
// pointer still goes to an override if the method is virtual. The result keeps a bare this and is
// valid just as long as the theme.
std::function<void(Control&)> AppThemeBase::bound(ThemeStyler fn) {
    return [this, fn](Control& c) { (this->*fn)(c); };
}

// Registers a style written for Control under a name of the Button kind. The Button converts to
// Control when the method is called, and the setControl helpers find the Button again by their
// cast.
void AppThemeBase::setButtonStyle(const char* name, ThemeStyler fn) {
    setNamedStyle<Button>(name, [this, fn](Button& b) { (this->*fn)(b); });
}

// Buttons and toggle buttons.
void AppThemeBase::initializeOtherButtonStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // The named styles both kinds share.
    auto both = [this](const char* name, ThemeStyler fn) {
        // Both registrations use one method. It must therefore ask isToggle where the two kinds
        // differ, as defaultButtonSkin and setQuietButtonStyles do.
        setButtonStyle(name, fn);
        setNamedStyleFor(K::TOGGLE_BUTTON, name, bound(fn));
    };
    // The default style of Button is registered in initializeStyleProviders; toggle buttons have
    // no class there and get theirs here, with the same method.
    setDefaultStyleFor(K::TOGGLE_BUTTON, bound(&AppThemeBase::setButtonStyles));
    // Registered for Button alone: the skins of the call-to-action, danger, back and forward
    // styles have no selected texture, so a toggle button in one of them would not show its state.
    setButtonStyle(N::CALL_TO_ACTION_BUTTON, &AppThemeBase::setCallToActionButtonStyles);
    setButtonStyle(N::DANGER_BUTTON, &AppThemeBase::setDangerButtonStyles);
    both(N::QUIET_BUTTON, &AppThemeBase::setQuietButtonStyles);
    setButtonStyle(N::BACK_BUTTON, &AppThemeBase::setBackButtonStyles);
    setButtonStyle(N::FORWARD_BUTTON, &AppThemeBase::setForwardButtonStyles);
    both(N::BUTTON_GROUP_BUTTON, &AppThemeBase::setButtonGroupButtonStyles);
    setButtonStyle(N::ALERT_BUTTON_GROUP_BUTTON, &AppThemeBase::setAlertButtonGroupButtonStyles);
    setButtonStyle(N::NUMERIC_STEPPER_DECREMENT_BUTTON, &AppThemeBase::setNumericStepperButtonStyles);
    setButtonStyle(N::NUMERIC_STEPPER_INCREMENT_BUTTON, &AppThemeBase::setNumericStepperButtonStyles);
    both(N::PICKER_LIST_BUTTON, &AppThemeBase::setPickerListButtonStyles);
    // The thumbs of sliders and switches look like a plain button without a label. The owner picks
    // these styles by name, in setSliderStyles and setToggleSwitchStyles.
    both(N::SLIDER_THUMB, &AppThemeBase::setSimpleButtonStyles);
    both(N::TOGGLE_SWITCH_THUMB, &AppThemeBase::setSimpleButtonStyles);
    setButtonStyle(N::HORIZONTAL_SLIDER_MINIMUM_TRACK, &AppThemeBase::setHorizontalSliderMinimumTrackStyles);
    setButtonStyle(N::HORIZONTAL_SLIDER_MAXIMUM_TRACK, &AppThemeBase::setHorizontalSliderMaximumTrackStyles);
    setButtonStyle(N::VERTICAL_SLIDER_MINIMUM_TRACK, &AppThemeBase::setVerticalSliderMinimumTrackStyles);
    setButtonStyle(N::VERTICAL_SLIDER_MAXIMUM_TRACK, &AppThemeBase::setVerticalSliderMaximumTrackStyles);
    setButtonStyle(N::TOGGLE_SWITCH_TRACK, &AppThemeBase::setToggleSwitchTrackStyles);
    setButtonStyle(N::SEEK_SLIDER_THUMB, &AppThemeBase::setSeekSliderThumbStyles);
    setButtonStyle(N::SEEK_SLIDER_MINIMUM_TRACK, &AppThemeBase::setSeekSliderMinimumTrackStyles);
    setButtonStyle(N::SEEK_SLIDER_MAXIMUM_TRACK, &AppThemeBase::setSeekSliderMaximumTrackStyles);
    setButtonStyle(N::VOLUME_SLIDER_THUMB, &AppThemeBase::setVolumeSliderThumbStyles);
    setButtonStyle(N::VOLUME_SLIDER_MINIMUM_TRACK, &AppThemeBase::setVolumeSliderMinimumTrackStyles);
    setButtonStyle(N::VOLUME_SLIDER_MAXIMUM_TRACK, &AppThemeBase::setVolumeSliderMaximumTrackStyles);
    // Tabs are toggle buttons, since one of them stays selected, so the style exists for that kind
    // and not for Button. setTabBarStyles gives the name to the bar's tabs.
    setNamedStyleFor(K::TOGGLE_BUTTON, N::TAB, bound(&AppThemeBase::setTabStyles));
}

// Headers, lists, labels, groups and inputs.
void AppThemeBase::initializeOtherContainerStyles() {
    namespace N = StyleName;
    // Alerts and panels show the same header. The two names are kept apart so that one can be
    // given a different style later without touching the other. The names reach the headers
    // through setAlertStyles and setPanelStyles.
    for (const char* name : {N::ALERT_HEADER, N::PANEL_HEADER})
        setNamedStyle<Header>(name, [this](Header& h) { setPopUpHeaderStyles(h); });
    setNamedStyle<List>(N::PICKER_LIST_POP_UP_LIST, [this](List& l) { setPickerListPopUpListStyles(l); });
    setNamedStyle<Label>(N::HEADING_LABEL, [this](Label& l) { setHeadingLabelStyles(l); });
    setNamedStyle<Label>(N::DETAIL_LABEL, [this](Label& l) { setDetailLabelStyles(l); });
    setNamedStyle<LayoutGroup>(N::TOOLBAR, [this](LayoutGroup& g) { setToolbarLayoutGroupStyles(g); });
    // The same style name as for LayoutGroup just above, which is no conflict, as names are looked
    // up within a kind. The container version adds scroll bars.
    setNamedStyle<ScrollContainer>(N::TOOLBAR,
                                   [this](ScrollContainer& c) { setToolbarScrollContainerStyles(c); });
    setNamedStyle<TextInput>(N::SEARCH_TEXT_INPUT, [this](TextInput& i) { setSearchTextInputStyles(i); });
    setNamedStyle<TextInput>(N::NUMERIC_STEPPER_TEXT_INPUT,
                             [this](TextInput& i) { setNumericStepperTextInputStyles(i); });
}

// List and grouped-list item renderers.
void AppThemeBase::initializeOtherItemRendererStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // Registers a row style for one of two kinds: grouped-list rows go by their kind name, plain
    // list rows by their class. The style methods take a Control, so one method can serve both.
    auto renderer = [this](const char* kind, const char* name, ThemeStyler fn) {
        if (kind == K::GROUPED_LIST_ITEM_RENDERER) return setNamedStyleFor(kind, name, bound(fn));
        setNamedStyle<DefaultListItemRenderer>(name,
                                               [this, fn](DefaultListItemRenderer& r) { (this->*fn)(r); });
    };
    // Drill-down and check rows look the same in plain and grouped lists, hence one pass per kind.
    for (const char* kind : {DefaultListItemRenderer::STYLE_KIND, K::GROUPED_LIST_ITEM_RENDERER}) {
        renderer(kind, N::DRILL_DOWN_ITEM_RENDERER, &AppThemeBase::setDrillDownItemRendererStyles);
        renderer(kind, N::CHECK_ITEM_RENDERER, &AppThemeBase::setCheckItemRendererStyles);
    }
    const char* list = DefaultListItemRenderer::STYLE_KIND;
    renderer(list, N::SPINNER_LIST_ITEM_RENDERER, &AppThemeBase::setSpinnerListItemRendererStyles);
    renderer(list, N::DATE_TIME_SPINNER_LIST_ITEM_RENDERER,
             &AppThemeBase::setDateTimeSpinnerListItemRendererStyles);
    const char* grouped = K::GROUPED_LIST_ITEM_RENDERER;
    // Grouped rows need a default of their own here; that of plain lists is set in
    // initializeStyleProviders with the same method, so the two kinds of rows match unless a name
    // is given.
    setDefaultStyleFor(grouped, bound(&AppThemeBase::setItemRendererStyles));
    renderer(grouped, N::INSET_GROUPED_LIST_ITEM_RENDERER,
             &AppThemeBase::setInsetGroupedListMiddleItemRendererStyles);
    renderer(grouped, N::INSET_GROUPED_LIST_FIRST_ITEM_RENDERER,
             &AppThemeBase::setInsetGroupedListFirstItemRendererStyles);
    renderer(grouped, N::INSET_GROUPED_LIST_LAST_ITEM_RENDERER,
             &AppThemeBase::setInsetGroupedListLastItemRendererStyles);
    renderer(grouped, N::INSET_GROUPED_LIST_SINGLE_ITEM_RENDERER,
             &AppThemeBase::setInsetGroupedListSingleItemRendererStyles);
}

void AppThemeBase::initializeOtherTextStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // Text of the parts: format, disabled format (or none), and the selected and down formats where given.
    struct TextStyle {
        // Filled by position in the table below, so the order of the fields matters: the formats
        // share one type and the compiler would not notice two of them being exchanged.
        const char* name;
        const TextFormat* format;
        // Null where the style has no disabled look, as for alert messages and callout text. The
        // other optional formats below use null in the same way.
        const TextFormat* disabled;
        const TextFormat* selected = nullptr;
        const TextFormat* down = nullptr;
        const TextFormat* disabledAndSelected = nullptr;
        bool wordWrap = false;
    };
    // One row per named text. The rows hold pointers to the format fields and not copies, so the
    // text gets what the field holds when the style is applied. For the quiet button, for
    // instance, the text is light normally and dark when pressed or selected, to stand out on the
    // button skin that then appears.
    const TextStyle textStyles[] = {
        {N::ALERT_MESSAGE, &lightElementFormat, nullptr, nullptr, nullptr, nullptr, true},
        {N::QUIET_BUTTON_LABEL, &lightUIElementFormat, &lightUIDisabledElementFormat, &darkUIElementFormat,
         &darkUIElementFormat, &darkUIDisabledElementFormat},
        {N::BUTTON_GROUP_BUTTON_LABEL, &largeUIDarkElementFormat, &largeUIDarkDisabledElementFormat},
        {N::CHECK_LABEL, &lightUIElementFormat, &lightUIDisabledElementFormat},
        {N::RADIO_LABEL, &lightUIElementFormat, &lightUIDisabledElementFormat},
        {N::GROUPED_LIST_HEADER_CONTENT, &lightUIElementFormat, &lightUIDisabledElementFormat},
        {N::GROUPED_LIST_FOOTER_CONTENT, &lightElementFormat, &disabledElementFormat},
        {N::HEADING_TEXT, &largeLightElementFormat, &largeDisabledElementFormat},
        {N::DETAIL_TEXT, &smallLightElementFormat, &smallDisabledElementFormat},
        {N::ITEM_RENDERER_ICON_LABEL, &lightElementFormat, &disabledElementFormat, &darkElementFormat,
         &darkElementFormat},
        {N::ITEM_RENDERER_ACCESSORY_LABEL, &lightElementFormat, &disabledElementFormat, &darkElementFormat,
         &darkElementFormat},
        {N::CHECK_ITEM_RENDERER_LABEL, &largeLightElementFormat, &largeDisabledElementFormat, nullptr,
         &largeDarkElementFormat},
        {N::CHECK_ITEM_RENDERER_ICON_LABEL, &lightElementFormat, &disabledElementFormat},
        {N::CHECK_ITEM_RENDERER_ACCESSORY_LABEL, &lightElementFormat, &disabledElementFormat},
        {N::SPINNER_LIST_ITEM_RENDERER_LABEL, &largeLightElementFormat, &largeDisabledElementFormat},
        {N::SPINNER_LIST_ITEM_RENDERER_ICON_LABEL, &lightElementFormat, &disabledElementFormat},
        {N::SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL, &lightElementFormat, &disabledElementFormat},
        {N::TAB_LABEL, &lightUIElementFormat, &lightUIDisabledElementFormat, &darkUIElementFormat},
        {N::TEXT_CALLOUT_TEXT, &lightElementFormat, nullptr},
        {N::TOGGLE_SWITCH_OFF_LABEL, &lightUIElementFormat, &lightUIDisabledElementFormat},
        {N::TOGGLE_SWITCH_ON_LABEL, &selectedUIElementFormat, &lightUIDisabledElementFormat},
    };
    // The lambda takes its own copy of the row. The table is a local array that is gone when this
    // method returns, so keeping a reference to it would leave the style with a dangling one.
    for (const TextStyle& t : textStyles) {
        // The formats are fields of the theme, fixed since construction: the pointers stay good.
        setNamedStyle<TextRenderer>(t.name, [t](TextRenderer& r) {
            r.setTextFormat(*t.format);
            // A null format is skipped and the renderer's own setting stays as it is. Calling the
            // setter with an empty format instead would override it.
            if (t.disabled) r.setDisabledTextFormat(*t.disabled);
            if (t.selected) r.setSelectedTextFormat(*t.selected);
            if (t.down) r.setTextFormatForState(ControlState::DOWN, *t.down);
            // Needed by the quiet button label, which has dark text when selected: this state gets
            // its own disabled dark format in place of the light disabled one.
            if (t.disabledAndSelected)
                r.setTextFormatForState(ControlState::DISABLED_AND_SELECTED, *t.disabledAndSelected);
            // Set just when the row asks for it, as the alert message does; it is never switched
            // off here, so a renderer that wraps by other means keeps doing so.
            if (t.wordWrap) r.setWordWrap(true);
        });
    }
    // These two editors are not TextRenderers and have no class here, so they are styled by kind
    // name and receive their formats through the style record. The kinds are chosen in
    // setNumericStepperTextInputStyles and setTextAreaStyles.
    setNamedStyleFor(K::TEXT_BLOCK_TEXT_EDITOR, N::NUMERIC_STEPPER_TEXT_EDITOR,
                     bound(&AppThemeBase::setNumericStepperTextEditorStyles));
    setNamedStyleFor(K::TEXT_FIELD_TEXT_EDITOR_VIEW_PORT, N::TEXT_AREA_TEXT_EDITOR,
                     bound(&AppThemeBase::setTextAreaTextEditorStyles));
}

// Kinds the kit does not make yet: alerts, callouts, pickers, sliders and the rest.
void AppThemeBase::initializeUnmadeKindStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // The styles here receive a plain Control and write most of their values into its style
    // record, where the control finds them by key. Parts are given by style name; for an alert
    // this leads to its header, message, button group and, through the group, to the buttons.
    setDefaultStyleFor(K::ALERT, bound(&AppThemeBase::setAlertStyles));
    setDefaultStyleFor(K::BUTTON_GROUP, bound(&AppThemeBase::setButtonGroupStyles));
    setNamedStyleFor(K::BUTTON_GROUP, N::ALERT_BUTTON_GROUP, bound(&AppThemeBase::setAlertButtonGroupStyles));
    setDefaultStyleFor(K::CALLOUT, bound(&AppThemeBase::setCalloutStyles));
    setDefaultStyleFor(K::TEXT_CALLOUT, bound(&AppThemeBase::setTextCalloutStyles));
    // Error callouts are text callouts with their own names, so an input can ask for the danger
    // look without a kind of its own. Both names end in the same style.
    setNamedStyleFor(K::TEXT_CALLOUT, N::TEXT_INPUT_ERROR_CALLOUT,
                     bound(&AppThemeBase::setTextInputErrorCalloutStyles));
    setNamedStyleFor(K::TEXT_CALLOUT, N::TEXT_AREA_ERROR_CALLOUT,
                     bound(&AppThemeBase::setTextAreaErrorCalloutStyles));
    setDefaultStyleFor(K::CHECK, bound(&AppThemeBase::setCheckStyles));
    setDefaultStyleFor(K::RADIO, bound(&AppThemeBase::setRadioStyles));
    setDefaultStyleFor(K::DRAWERS, bound(&AppThemeBase::setDrawersStyles));
    setDefaultStyleFor(K::NUMERIC_STEPPER, bound(&AppThemeBase::setNumericStepperStyles));
    setDefaultStyleFor(K::PANEL, bound(&AppThemeBase::setPanelStyles));
    setDefaultStyleFor(K::PICKER_LIST, bound(&AppThemeBase::setPickerListStyles));
    setDefaultStyleFor(K::SCROLL_SCREEN, bound(&AppThemeBase::setScrollScreenStyles));
    setDefaultStyleFor(K::SLIDER, bound(&AppThemeBase::setSliderStyles));
    setDefaultStyleFor(K::SPINNER_LIST, bound(&AppThemeBase::setSpinnerListStyles));
    setNamedStyleFor(K::SPINNER_LIST, N::DATE_TIME_SPINNER_LIST,
                     bound(&AppThemeBase::setDateTimeSpinnerListStyles));
    setDefaultStyleFor(K::TAB_BAR, bound(&AppThemeBase::setTabBarStyles));
    setDefaultStyleFor(K::TEXT_AREA, bound(&AppThemeBase::setTextAreaStyles));
    setDefaultStyleFor(K::TOGGLE_SWITCH, bound(&AppThemeBase::setToggleSwitchStyles));
}

// Grouped lists the kit does not make yet, with their header and footer renderers.
void AppThemeBase::initializeUnmadeGroupedListStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // The rows of these lists are registered in initializeOtherItemRendererStyles; this method
    // covers the lists and their header and footer renderers.
    setDefaultStyleFor(K::GROUPED_LIST, bound(&AppThemeBase::setGroupedListStyles));
    setNamedStyleFor(K::GROUPED_LIST, N::INSET_GROUPED_LIST, bound(&AppThemeBase::setInsetGroupedListStyles));
    const char* headerOrFooter = K::GROUPED_LIST_HEADER_OR_FOOTER_RENDERER;
    // Headers and footers share one kind. The default is the header look, so a footer must carry
    // the footer name to be centred and to get its own text style.
    setDefaultStyleFor(headerOrFooter, bound(&AppThemeBase::setGroupedListHeaderRendererStyles));
    setNamedStyleFor(headerOrFooter, N::GROUPED_LIST_FOOTER_RENDERER,
                     bound(&AppThemeBase::setGroupedListFooterRendererStyles));
    setNamedStyleFor(headerOrFooter, N::INSET_GROUPED_LIST_HEADER_RENDERER,
                     bound(&AppThemeBase::setInsetGroupedListHeaderRendererStyles));
    setNamedStyleFor(headerOrFooter, N::INSET_GROUPED_LIST_FOOTER_RENDERER,
                     bound(&AppThemeBase::setInsetGroupedListFooterRendererStyles));
}

// Media controls the kit does not make yet.
void AppThemeBase::initializeUnmadeMediaStyles() {
    namespace K = ControlKind;
    namespace N = StyleName;
    // Media buttons have kinds of their own and do not take the toggle button default. isToggle is
    // false for them, so their textures for the on state are put together by onOffIcon.
    setDefaultStyleFor(K::PLAY_PAUSE_TOGGLE_BUTTON, bound(&AppThemeBase::setPlayPauseToggleButtonStyles));
    setNamedStyleFor(K::PLAY_PAUSE_TOGGLE_BUTTON, N::OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON,
                     bound(&AppThemeBase::setOverlayPlayPauseToggleButtonStyles));
    setDefaultStyleFor(K::FULL_SCREEN_TOGGLE_BUTTON, bound(&AppThemeBase::setFullScreenToggleButtonStyles));
    setDefaultStyleFor(K::MUTE_TOGGLE_BUTTON, bound(&AppThemeBase::setMuteToggleButtonStyles));
    setDefaultStyleFor(K::SEEK_SLIDER, bound(&AppThemeBase::setSeekSliderStyles));
    setDefaultStyleFor(K::VOLUME_SLIDER, bound(&AppThemeBase::setVolumeSliderStyles));
}

// ---- Named styles of the kit's kinds

void AppThemeBase::setCallToActionButtonStyles(Control& button) {
    // The disabled state uses the texture of the plain button, so a disabled call-to-action or
    // danger button cannot be told from a disabled plain one by its background.
    setControlSkin(button, stateSkin("call-to-action-button-up-skin0000",
                                     {{ControlState::DOWN, "call-to-action-button-down-skin0000"},
                                      {ControlState::DISABLED, "button-disabled-skin0000"}},
                                     BUTTON_SCALE9_GRID, controlSize, controlSize));
    // Comes after the skin and adds spacing and minimum sizes without touching it; the danger,
    // back and forward styles are put together the same way.
    setBaseButtonStyles(button);
}

void AppThemeBase::setDangerButtonStyles(Control& button) {
    setControlSkin(button, stateSkin("danger-button-up-skin0000",
                                     {{ControlState::DOWN, "danger-button-down-skin0000"},
                                      {ControlState::DISABLED, "button-disabled-skin0000"}},
                                     BUTTON_SCALE9_GRID, controlSize, controlSize));
    setBaseButtonStyles(button);
}

// A button that shows no background until it is used. The normal skin is a transparent quad and
// not a texture, so the states cannot be textures of one ImageSkin and are given as separate
// skins.
void AppThemeBase::setQuietButtonStyles(Control& button) {
    // Transparent but 28 by 28, so the button keeps the size it has when the pressed or disabled
    // skin is shown.
    setControlSkin(button, invisibleQuad(controlSize, controlSize));
    setControlDownSkin(button,
                       gridImage("button-down-skin0000", BUTTON_SCALE9_GRID, controlSize, controlSize));
    setControlDisabledSkin(
        button, gridImage("button-disabled-skin0000", BUTTON_SCALE9_GRID, controlSize, controlSize));
    // The selected skin exists just for toggles and is put straight into the style record, as
    // there is no typed setter for it among the helpers.
    if (isToggle(button)) {
        button.setStyleValue(
            StyleKey::SELECTED_SKIN,
            gridImage("toggle-button-selected-up-skin0000", BUTTON_SCALE9_GRID, controlSize, controlSize));
    }
    // Switches the label to light text that turns dark over the pressed and selected skins. The
    // default label format is dark in every enabled state and is meant for a button with a visible
    // background.
    setControlLabelStyleName(button, StyleName::QUIET_BUTTON_LABEL);
    button.setPaddingTop(smallControlGutterSize);
    button.setPaddingBottom(smallControlGutterSize);
    button.setPaddingLeft(smallGutterSize);
    button.setPaddingRight(smallGutterSize);
    setControlGap(button, smallControlGutterSize);
    setMinSizes(button, controlSize, gridSize);
}

void AppThemeBase::setBackButtonStyles(Control& button) {
    setControlSkin(button, stateSkin("back-button-up-skin0000",
                                     {{ControlState::DOWN, "back-button-down-skin0000"},
                                      {ControlState::DISABLED, "back-button-disabled-skin0000"}},
                                     BACK_BUTTON_SCALE9_GRID, controlSize, controlSize));
    // Must run before the padding below, since it sets the left side to 12. The arrow shape takes
    // up space on that side, so it is widened to 12 + 8 = 20.
    setBaseButtonStyles(button);
    button.setPaddingLeft(gutterSize + smallGutterSize);
}

void AppThemeBase::setForwardButtonStyles(Control& button) {
    setControlSkin(button, stateSkin("forward-button-up-skin0000",
                                     {{ControlState::DOWN, "forward-button-down-skin0000"},
                                      {ControlState::DISABLED, "forward-button-disabled-skin0000"}},
                                     FORWARD_BUTTON_SCALE9_GRID, controlSize, controlSize));
    setBaseButtonStyles(button);
    // The mirror image of the back button: the arrow is on the right, so that side gets the 20 and
    // the left keeps 12.
    button.setPaddingRight(gutterSize + smallGutterSize);
}

// A larger button for groups of choices. It takes the shared skin and raises its size from 28 to
// 44 before handing it over. It sets its own spacing and does not call setBaseButtonStyles, whose
// gaps and minimum sizes are for the small button.
void AppThemeBase::setButtonGroupButtonStyles(Control& button) {
    auto skin = defaultButtonSkin(button);
    skin->setWidth(gridSize);
    skin->setHeight(gridSize);
    setControlSkin(button, skin);
    setControlLabelStyleName(button, StyleName::BUTTON_GROUP_BUTTON_LABEL);
    button.setPaddingTop(smallGutterSize);
    button.setPaddingBottom(smallGutterSize);
    button.setPaddingLeft(gutterSize);
    button.setPaddingRight(gutterSize);
    setControlGap(button, smallGutterSize);
    setMinSizes(button, gridSize, gridSize);
}

// A plain button with a wider minimum of 44 + 12 = 56. The new minimum has to be set after
// setButtonStyles, which sets it to 28.
void AppThemeBase::setAlertButtonGroupButtonStyles(Control& button) {
    setButtonStyles(button);
    button.setMinWidth(gridSize + gutterSize);
}

// The plus and minus buttons stay in the pressed state when the finger slides off them, so holding
// one is not interrupted by a small movement.
void AppThemeBase::setNumericStepperButtonStyles(Control& button) {
    setButtonStyles(button);
    if (auto* b = dynamic_cast<Button*>(&button)) {
        b->setKeepDownStateOnRollOut(true);
    } else {
        button.setStyleValue(StyleKey::KEEP_DOWN_STATE_ON_ROLL_OUT, true);
    }
}

// Adds an icon on the right to the normal button look. The icon is an ImageSkin, so it follows the
// selected and disabled states together with the background.
void AppThemeBase::setPickerListButtonStyles(Control& button) {
    setButtonStyles(button);
    auto icon = std::make_shared<ImageSkin>(skinTexture("picker-list-button-icon0000"));
    icon->setSelectedTexture(skinTexture("picker-list-button-selected-icon0000"));
    icon->setTextureForState(ControlState::DISABLED, skinTexture("picker-list-button-disabled-icon0000"));
    setControlIcon(button, icon);
    setControlIconPosition(button, "right");
    // Replaces the gap of 6 from the base styles. The gap between label and icon has no upper
    // limit, which lets them sit at opposite ends of the button, and 12 is the least distance that
    // is kept.
    setControlGap(button, std::numeric_limits<double>::infinity(), gutterSize);
}

// For parts that are dragged and not read: a button skin without text. No padding is set because
// there is no content to surround, so the 28 by 28 minimum alone gives the size.
void AppThemeBase::setSimpleButtonStyles(Control& button) {
    setControlSkin(button, defaultButtonSkin(button));
    setNoLabel(button);
    setMinSizes(button, controlSize, gridSize);
}

// The track on either side of the thumb, 156 by 28. The maximum track calls this same method, so
// both halves look alike and a change here affects both.
void AppThemeBase::setHorizontalSliderMinimumTrackStyles(Control& track) {
    setControlSkin(track, trackSkin(wideControlSize, controlSize));
    setNoLabel(track);
}

void AppThemeBase::setHorizontalSliderMaximumTrackStyles(Control& track) {
    setHorizontalSliderMinimumTrackStyles(track);
}

// As the horizontal track with the sides exchanged, 28 by 156.
void AppThemeBase::setVerticalSliderMinimumTrackStyles(Control& track) {
    setControlSkin(track, trackSkin(controlSize, wideControlSize));
    setNoLabel(track);
}

void AppThemeBase::setVerticalSliderMaximumTrackStyles(Control& track) {
    setVerticalSliderMinimumTrackStyles(track);
}

void AppThemeBase::setToggleSwitchTrackStyles(Control& track) {
    // The width comes to 28 * 2.5 = 70 for a height of 28, which leaves a 28 wide thumb 42 units
    // of travel.
    setControlSkin(track, trackSkin(controlSize * 2.5, controlSize));
    setNoLabel(track);
}

// A small square without a texture. The touch minimum of 44 is far larger than the 6 by 6 drawn,
// so it could be hit if it were shown; setSeekSliderStyles records that the thumb is not shown.
void AppThemeBase::setSeekSliderThumbStyles(Control& thumb) {
    setControlSkin(thumb, std::make_shared<Quad>(6, 6));
    setNoLabel(thumb);
    setMinSizes(thumb, NAN, gridSize);
}

// The part already played is drawn with the button's texture, the part still to come with the
// plain background. No states are listed, so the look does not change on touch.
void AppThemeBase::setSeekSliderMinimumTrackStyles(Control& track) {
    setControlSkin(
        track, stateSkin("button-up-skin0000", {}, BUTTON_SCALE9_GRID, wideControlSize, smallControlSize));
    setNoLabel(track);
    // The track is 12 high, too thin to hit with a finger, so the touch height is raised to 44.
    // The width is long enough and is left alone.
    track.setMinTouchHeight(gridSize);
}

void AppThemeBase::setSeekSliderMaximumTrackStyles(Control& track) {
    setControlSkin(track, stateSkin("background-skin0000", {}, DEFAULT_BACKGROUND_SCALE9_GRID,
                                    wideControlSize, smallControlSize));
    setNoLabel(track);
    track.setMinTouchHeight(gridSize);
}

void AppThemeBase::setVolumeSliderThumbStyles(Control& thumb) {
    // The thumb is never shown and takes no room.
    auto skin = std::make_shared<Quad>(6, 6);
    skin->setWidth(0);
    skin->setHeight(0);
    setControlSkin(thumb, skin);
    setNoLabel(thumb);
}

// Shows the texture at its own size as a plain image, without a nine-slice grid, because a picture
// of this kind would be distorted by stretching. The flag set below says that the track must not
// scale it either.
void AppThemeBase::setVolumeSliderMinimumTrackStyles(Control& track) {
    setControlSkin(track, std::make_shared<Image>(skinTexture("volume-slider-minimum-track-skin0000")));
    track.setStyleValue(StyleKey::SKIN_SCALES_CONTENT, false);
    setNoLabel(track);
    track.setMinTouchHeight(gridSize);
}

void AppThemeBase::setVolumeSliderMaximumTrackStyles(Control& track) {
    setControlSkin(track, std::make_shared<Image>(skinTexture("volume-slider-maximum-track-skin0000")));
    track.setStyleValue(StyleKey::SKIN_SCALES_CONTENT, false);
    // The maximum track keeps its picture against the right end when the track is narrower than
    // the picture. The minimum track sets no alignment, so the two parts are cut from opposite
    // sides as the value changes.
    track.setStyleValue(StyleKey::SKIN_HORIZONTAL_ALIGN, "right");
    setNoLabel(track);
    track.setMinTouchHeight(gridSize);
}

// Takes the textures that initializeTextures has cropped to the tab region. Pressed and selected
// have different textures, unlike the list rows. The skin and the minimum size are 44 by 44, as a
// tab bar is a row for touch.
void AppThemeBase::setTabStyles(Control& tab) {
    setControlSkin(tab, stateSkin("tab-up-skin0000",
                                  {{ControlState::DOWN, "tab-down-skin0000"},
                                   {ControlState::DISABLED, "tab-disabled-skin0000"},
                                   {ControlState::DISABLED_AND_SELECTED, "tab-selected-disabled-skin0000"}},
                                  TAB_SCALE9_GRID, gridSize, gridSize, "tab-selected-up-skin0000"));
    setControlLabelStyleName(tab, StyleName::TAB_LABEL);
    tab.setPaddingTop(smallGutterSize);
    tab.setPaddingBottom(smallGutterSize);
    tab.setPaddingLeft(gutterSize);
    tab.setPaddingRight(gutterSize);
    setControlGap(tab, smallGutterSize);
    setMinSizes(tab, gridSize, gridSize);
}

// Same spacing as setHeaderStyles with another background. It repeats the values and does not call
// that method, because an override of it, such as AppTheme's, would then change alerts and panels
// as well.
void AppThemeBase::setPopUpHeaderStyles(Header& header) {
    header.setMinWidth(gridSize);
    header.setMinHeight(gridSize);
    header.setPadding(smallGutterSize);
    header.setGap(smallGutterSize);
    header.setTitleGap(smallGutterSize);
    header.setBackgroundSkin(tiledHeaderSkin("header-popup-background-skin0000"));
}

// Styles the list a picker opens, for two kinds of presentation. On a tablet the list is limited
// by size, at least 276 wide and at most 276 high; elsewhere it gets a background, padding and a
// layout that asks for four rows. The tablet test is the one setPickerListStyles uses, and the two
// should stay in step.
void AppThemeBase::setPickerListPopUpListStyles(List& list) {
    auto stage = StageReference::getStage();
    // With no native stage the device cannot be asked and the list is styled as on a phone.
    if (stage && DeviceCapabilities::isTablet(*stage)) {
        list.setMinWidth(popUpFillSize);
        list.setMaxHeight(popUpFillSize);
    } else {
        list.setBackgroundSkin(
            gridImage("background-skin0000", DEFAULT_BACKGROUND_SCALE9_GRID, gridSize, gridSize));
        list.setPadding(smallGutterSize);
        auto layout = std::make_shared<VerticalLayout>();
        // Rows take the full width of the list, so a touch anywhere along a row hits it.
        layout->setHorizontalAlign(HorizontalAlign::JUSTIFY);
        list.setLayout(layout);
        list.setStyleValue(StyleKey::REQUESTED_ROW_COUNT, 4);
    }
    // Applies to both forms: the chosen entry is marked with a check, which
    // setCheckItemRendererStyles draws.
    list.setCustomItemRendererStyleName(StyleName::CHECK_ITEM_RENDERER);
}

// A normal row with an arrow that points to a further screen.
void AppThemeBase::setDrillDownItemRendererStyles(Control& renderer) {
    setItemRendererStyles(renderer);
    // The arrow belongs to the style, so the row is told not to take its accessory from the list's
    // data, which could otherwise replace it.
    renderer.setStyleValue(StyleKey::ITEM_HAS_ACCESSORY, false);
    auto accessory = std::make_shared<ImageSkin>(skinTexture("item-renderer-drill-down-accessory-icon0000"));
    auto selected = skinTexture("item-renderer-drill-down-accessory-selected-icon0000");
    // The selected texture also stands for the pressed state, in line with the row's background,
    // which changes in both.
    accessory->setSelectedTexture(selected);
    accessory->setTextureForState(ControlState::DOWN, selected);
    setControlAccessory(renderer, accessory);
}

// Marks the chosen row with an icon. The background is therefore built without a selected texture
// and changes just while the row is pressed, and the label style for these rows has no selected
// format either.
void AppThemeBase::setCheckItemRendererStyles(Control& renderer) {
    setControlSkin(renderer, stateSkin("item-renderer-up-skin0000",
                                       {{ControlState::DOWN, "item-renderer-selected-up-skin0000"}},
                                       ITEM_RENDERER_SCALE9_GRID, gridSize, gridSize));
    auto mark = skinTexture("picker-list-item-renderer-selected-icon0000");
    setControlSelectedIcon(renderer, std::make_shared<Image>(mark));
    // An invisible icon of the same size as the mark stands in the rows that are not selected, so
    // the space is reserved and the label does not move when the mark appears. If the texture is
    // missing the size is 0 by 0, which avoids reading through a null pointer.
    setControlIcon(renderer, invisibleQuad(mark ? mark->width() : 0, mark ? mark->height() : 0));
    // Both icons come from the style; an icon from the data would take the place of the mark.
    renderer.setStyleValue(StyleKey::ITEM_HAS_ICON, false);
    setControlIconPosition(renderer, "right");
    setControlAccessoryPosition(renderer, "bottom");
    // The accessory sits below the label and is placed before the icon is, so the mark stands
    // beside both of them and not just beside the label.
    setControlLayoutOrder(renderer, "labelAccessoryIcon");
    renderer.setPaddingTop(smallGutterSize);
    renderer.setPaddingBottom(smallGutterSize);
    renderer.setPaddingLeft(gutterSize);
    renderer.setPaddingRight(gutterSize);
    // An infinite gap lets the mark move to the far right of the row; at least 12 is kept between
    // it and the text.
    setControlGap(renderer, std::numeric_limits<double>::infinity(), gutterSize);
    setControlAccessoryGap(renderer, smallGutterSize);
    setMinSizes(renderer, gridSize, gridSize);
    setControlLabelStyleName(renderer, StyleName::CHECK_ITEM_RENDERER_LABEL);
    renderer.setStyleValue(StyleKey::ICON_LABEL_STYLE_NAME, StyleName::CHECK_ITEM_RENDERER_ICON_LABEL);
    renderer.setStyleValue(StyleKey::ACCESSORY_LABEL_STYLE_NAME,
                           StyleName::CHECK_ITEM_RENDERER_ACCESSORY_LABEL);
}

// A row without a background of its own: the list draws the dark border skin behind the rows and a
// selection overlay, both set in setSpinnerListStyles. The 1 by 1 quad takes no real part in the
// size, which comes from the 44 minimum.
void AppThemeBase::setSpinnerListItemRendererStyles(Control& renderer) {
    setControlSkin(renderer, invisibleQuad(1, 1));
    setControlLabelStyleName(renderer, StyleName::SPINNER_LIST_ITEM_RENDERER_LABEL);
    renderer.setStyleValue(StyleKey::ICON_LABEL_STYLE_NAME, StyleName::SPINNER_LIST_ITEM_RENDERER_ICON_LABEL);
    renderer.setStyleValue(StyleKey::ACCESSORY_LABEL_STYLE_NAME,
                           StyleName::SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL);
    setControlHorizontalAlign(renderer, "left");
    renderer.setPaddingTop(smallGutterSize);
    renderer.setPaddingBottom(smallGutterSize);
    renderer.setPaddingLeft(gutterSize);
    renderer.setPaddingRight(gutterSize);
    setControlGap(renderer, gutterSize);
    setControlIconPosition(renderer, "left");
    setControlAccessoryPosition(renderer, "right");
    // Pushes the accessory to the right edge while the icon stays 12 from the label.
    setControlAccessoryGap(renderer, std::numeric_limits<double>::infinity(), gutterSize);
    setMinSizes(renderer, gridSize, gridSize);
}

// Starts from the spinner row and changes just the placing of the accessory, so these lines must
// follow the call. The accessory moves to the left of the label at a fixed distance of 8.
void AppThemeBase::setDateTimeSpinnerListItemRendererStyles(Control& renderer) {
    setSpinnerListItemRendererStyles(renderer);
    setControlAccessoryPosition(renderer, "left");
    setControlGap(renderer, smallGutterSize);
    // The minimum is passed too, because the spinner style has left 12 there, which would
    // otherwise be larger than the new gap of 8.
    setControlAccessoryGap(renderer, smallGutterSize, smallGutterSize);
}

// Skin shared by the slider and switch tracks, with a normal and a disabled texture. No selected
// texture is given, so a switch track looks the same whether it is on or off.
std::shared_ptr<ImageSkin> AppThemeBase::trackSkin(double width, double height) const {
    return stateSkin("background-skin0000", {{ControlState::DISABLED, "background-disabled-skin0000"}},
                     DEFAULT_BACKGROUND_SCALE9_GRID, width, height);
}

// Common look of the rows in an inset group; the four methods below supply textures and grid by
// the row's place in the group. The selected texture is used for pressed rows too. The left
// padding is 12 + 8 = 20.
void AppThemeBase::setInsetGroupedListItemRendererStyles(Control& renderer, const char* up,
                                                         const char* selected, const Rectangle& grid) {
    setControlSkin(renderer,
                   stateSkin(up, {{ControlState::DOWN, selected}}, grid, gridSize, gridSize, selected));
    setControlHorizontalAlign(renderer, "left");
    renderer.setPaddingTop(smallGutterSize);
    renderer.setPaddingBottom(smallGutterSize);
    renderer.setPaddingLeft(gutterSize + smallGutterSize);
    renderer.setPaddingRight(gutterSize);
    setControlGap(renderer, gutterSize);
    setControlIconPosition(renderer, "left");
    setControlAccessoryPosition(renderer, "right");
    setControlAccessoryGap(renderer, std::numeric_limits<double>::infinity(), gutterSize);
    setMinSizes(renderer, gridSize, gridSize);
}

// For rows with neighbours above and below. The first, last and single rows have textures and
// nine-slice grids of their own, and a grid must be kept with its texture because it says which
// parts may stretch.
void AppThemeBase::setInsetGroupedListMiddleItemRendererStyles(Control& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, "inset-item-renderer-up-skin0000",
                                          "inset-item-renderer-selected-up-skin0000",
                                          INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID);
}

void AppThemeBase::setInsetGroupedListFirstItemRendererStyles(Control& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, "first-inset-item-renderer-up-skin0000",
                                          "first-inset-item-renderer-selected-up-skin0000",
                                          INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
}

void AppThemeBase::setInsetGroupedListLastItemRendererStyles(Control& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, "last-inset-item-renderer-up-skin0000",
                                          "last-inset-item-renderer-selected-up-skin0000",
                                          INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
}

// For a group with one row, which is the first and the last at once and so can use neither of
// those two skins.
void AppThemeBase::setInsetGroupedListSingleItemRendererStyles(Control& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, "single-inset-item-renderer-up-skin0000",
                                          "single-inset-item-renderer-selected-up-skin0000",
                                          INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
}

// The label passes a style name to its text renderer, and the format is set there by the table in
// initializeOtherTextStyles. The same goes for the detail label, in a smaller size.
void AppThemeBase::setHeadingLabelStyles(Label& label) {
    label.setCustomTextRendererStyleName(StyleName::HEADING_TEXT);
}

void AppThemeBase::setDetailLabelStyles(Label& label) {
    label.setCustomTextRendererStyleName(StyleName::DETAIL_TEXT);
}

namespace {

// Makes a new layout for each toolbar, so that changing one toolbar's layout later does not change
// others.
std::shared_ptr<HorizontalLayout> toolbarLayout(double padding, double gap) {
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setPadding(padding);
    layout->setGap(gap);
    layout->setVerticalAlign(VerticalAlign::MIDDLE);
    return layout;
}

}  // namespace

void AppThemeBase::setToolbarLayoutGroupStyles(LayoutGroup& group) {
    // A layout that the screen has already set is kept; the style adds one just when there is
    // none. The scrolling toolbar below follows the same rule.
    if (!group.layout()) group.setLayout(toolbarLayout(smallGutterSize, smallGutterSize));
    group.setMinWidth(gridSize);
    group.setMinHeight(gridSize);
    group.setBackgroundSkin(tiledHeaderSkin("header-background-skin0000"));
}

// The same toolbar for content that may be wider than the screen, which is why the scroll bars are
// added. The minimum size and the background match the fixed toolbar.
void AppThemeBase::setToolbarScrollContainerStyles(ScrollContainer& container) {
    setScrollerStyles(container);
    if (!container.layout()) container.setLayout(toolbarLayout(smallGutterSize, smallGutterSize));
    container.setMinWidth(gridSize);
    container.setMinHeight(gridSize);
    container.setBackgroundSkin(tiledHeaderSkin("header-background-skin0000"));
}

// A normal text input with an icon. The icon goes into the style record and has a texture for the
// disabled state, to match the input's own disabled skin.
void AppThemeBase::setSearchTextInputStyles(TextInput& input) {
    setTextInputStyles(input);
    auto icon = std::make_shared<ImageSkin>(skinTexture("search-icon0000"));
    icon->setTextureForState(ControlState::DISABLED, skinTexture("search-disabled-icon0000"));
    input.setStyleValue(StyleKey::DEFAULT_ICON, std::shared_ptr<DisplayObject>(icon));
}

// The number field between the two stepper buttons. Its skin is 28 by 28 and not 156 wide as for
// other inputs, so that it fits between them.
void AppThemeBase::setNumericStepperTextInputStyles(TextInput& input) {
    input.setBackgroundSkin(stateSkin("background-skin0000",
                                      {{ControlState::DISABLED, "background-disabled-skin0000"},
                                       {ControlState::FOCUSED, "background-focused-light-skin0000"}},
                                      DEFAULT_BACKGROUND_SCALE9_GRID, controlSize, controlSize));
    // Selects another kind of editor for this input; the style name that follows must be
    // registered for that very kind, as initializeOtherTextStyles does.
    input.setStyleValue(StyleKey::TEXT_EDITOR_KIND, ControlKind::TEXT_BLOCK_TEXT_EDITOR);
    input.setStyleValue(StyleKey::TEXT_EDITOR_STYLE_NAME, StyleName::NUMERIC_STEPPER_TEXT_EDITOR);
    setMinSizes(input, controlSize, gridSize);
    input.setGap(smallControlGutterSize);
    input.setPaddingTop(smallControlGutterSize);
    input.setPaddingBottom(smallControlGutterSize);
    input.setPaddingLeft(smallGutterSize);
    input.setPaddingRight(smallGutterSize);
    // The value is changed with the buttons, not by typing. The setter changes the input itself
    // and the record repeats it for the editor kind named above.
    input.setIsEditable(false);
    input.setStyleValue(StyleKey::IS_EDITABLE, false);
    input.setStyleValue(StyleKey::IS_SELECTABLE, false);
}

// ---- Kinds the kit does not make yet

void AppThemeBase::setAlertStyles(Control& alert) {
    setScrollerStyles(alert);
    alert.setStyleValue(StyleKey::BACKGROUND_SKIN,
                        gridImage("background-light-border-skin0000", SMALL_BACKGROUND_SCALE9_GRID));
    alert.setPaddingTop(gutterSize);
    alert.setPaddingRight(gutterSize);
    // Smaller than the 12 of the other sides, because the button group below brings 8 of padding
    // itself.
    alert.setPaddingBottom(smallGutterSize);
    alert.setPaddingLeft(gutterSize);
    // Keeps header, content and buttons inside the 1 unit border drawn by the background skin.
    alert.setStyleValue(StyleKey::OUTER_PADDING, borderSize);
    alert.setStyleValue(StyleKey::GAP, smallGutterSize);
    alert.setMaxWidth(popUpFillSize);
    alert.setMaxHeight(popUpFillSize);
    alert.setStyleValue(StyleKey::HEADER_STYLE_NAME, StyleName::ALERT_HEADER);
    alert.setStyleValue(StyleKey::MESSAGE_STYLE_NAME, StyleName::ALERT_MESSAGE);
    // Leads to setAlertButtonGroupStyles, which in turn names the style for the single buttons.
    alert.setStyleValue(StyleKey::BUTTON_GROUP_STYLE_NAME, StyleName::ALERT_BUTTON_GROUP);
}

void AppThemeBase::setButtonGroupStyles(Control& group) {
    group.setMinWidth(popUpFillSize);
    group.setStyleValue(StyleKey::GAP, smallGutterSize);
    group.setStyleValue(StyleKey::BUTTON_STYLE_NAME, StyleName::BUTTON_GROUP_BUTTON);
}

// Lays the buttons side by side in the centre, in contrast to the plain group. With equal sizing
// turned off, each button is as wide as its text needs, but not below the 56 of its own style;
// "justify" makes them equally high.
void AppThemeBase::setAlertButtonGroupStyles(Control& group) {
    group.setStyleValue(StyleKey::DIRECTION, StyleDirection::HORIZONTAL);
    group.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "center");
    group.setStyleValue(StyleKey::VERTICAL_ALIGN, "justify");
    group.setStyleValue(StyleKey::DISTRIBUTE_BUTTON_SIZES, false);
    group.setStyleValue(StyleKey::GAP, smallGutterSize);
    group.setPadding(smallGutterSize);
    group.setStyleValue(StyleKey::BUTTON_STYLE_NAME, StyleName::ALERT_BUTTON_GROUP_BUTTON);
}

// Draws the box and the four arrows of a callout in one of two tones. All four arrows are set,
// since the side on which a callout appears is not known when it is styled.
void AppThemeBase::setCalloutLook(Control& callout, CalloutTone tone) {
    bool danger = tone == CalloutTone::DANGER;
    callout.setStyleValue(
        StyleKey::BACKGROUND_SKIN,
        gridImage(danger ? "background-danger-border-skin0000" : "background-light-border-skin0000",
                  SMALL_BACKGROUND_SCALE9_GRID, calloutBackgroundMinSize, calloutBackgroundMinSize));
    // Ties each arrow to the key of its gap and to both textures, so that the loop below can treat
    // the four sides alike.
    struct Arrow {
        const char* skinKey;
        const char* gapKey;
        const char* texture;
        const char* dangerTexture;
    };
    const Arrow arrows[] = {
        {StyleKey::TOP_ARROW_SKIN, StyleKey::TOP_ARROW_GAP, "callout-arrow-top-skin0000",
         "danger-callout-arrow-top-skin0000"},
        {StyleKey::RIGHT_ARROW_SKIN, StyleKey::RIGHT_ARROW_GAP, "callout-arrow-right-skin0000",
         "danger-callout-arrow-right-skin0000"},
        {StyleKey::BOTTOM_ARROW_SKIN, StyleKey::BOTTOM_ARROW_GAP, "callout-arrow-bottom-skin0000",
         "danger-callout-arrow-bottom-skin0000"},
        {StyleKey::LEFT_ARROW_SKIN, StyleKey::LEFT_ARROW_GAP, "callout-arrow-left-skin0000",
         "danger-callout-arrow-left-skin0000"},
    };
    for (const Arrow& a : arrows) {
        auto skin = std::make_shared<Image>(skinTexture(danger ? a.dangerTexture : a.texture));
        callout.setStyleValue(a.skinKey, std::shared_ptr<DisplayObject>(skin));
        // The gap of -2 moves the arrow over the box by 2 units, which hides the box's border line
        // where the arrow joins it.
        callout.setStyleValue(a.gapKey, calloutArrowOverlapGap);
    }
    callout.setPadding(smallGutterSize);
}

void AppThemeBase::setCalloutStyles(Control& callout) {
    setCalloutLook(callout, CalloutTone::NORMAL);
}

// Adds the text style to the normal callout. The name is set after the common look, which does not
// touch it.
void AppThemeBase::setTextCalloutStyles(Control& callout) {
    setCalloutStyles(callout);
    callout.setStyleValue(StyleKey::TEXT_RENDERER_STYLE_NAME, StyleName::TEXT_CALLOUT_TEXT);
}

// Uses setCalloutLook directly with the danger tone; going through setTextCalloutStyles would
// first build the normal skins and then throw them away.
void AppThemeBase::setTextInputErrorCalloutStyles(Control& callout) {
    setCalloutLook(callout, CalloutTone::DANGER);
    callout.setStyleValue(StyleKey::TEXT_RENDERER_STYLE_NAME, StyleName::TEXT_CALLOUT_TEXT);
    callout.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "left");
    callout.setStyleValue(StyleKey::VERTICAL_ALIGN, "top");
}

void AppThemeBase::setTextAreaErrorCalloutStyles(Control& callout) {
    setTextInputErrorCalloutStyles(callout);
}

// The whole check box is an icon with six looks, for up, pressed and disabled, each with and
// without the mark. The box has no background skin, and the icon and the label together are the
// control, with a touch area of at least 44.
void AppThemeBase::setCheckStyles(Control& check) {
    auto icon = std::make_shared<ImageSkin>(skinTexture("check-up-icon0000"));
    icon->setTextureForState(ControlState::DOWN, skinTexture("check-down-icon0000"));
    icon->setTextureForState(ControlState::DISABLED, skinTexture("check-disabled-icon0000"));
    // The selected states are listed one by one because each has its own texture; a single
    // selected texture would look the same when pressed or disabled.
    icon->setTextureForState(ControlState::UP_AND_SELECTED, skinTexture("check-selected-up-icon0000"));
    icon->setTextureForState(ControlState::DOWN_AND_SELECTED, skinTexture("check-selected-down-icon0000"));
    icon->setTextureForState(ControlState::DISABLED_AND_SELECTED,
                             skinTexture("check-selected-disabled-icon0000"));
    check.setStyleValue(StyleKey::DEFAULT_ICON, std::shared_ptr<DisplayObject>(icon));
    check.setStyleValue(StyleKey::LABEL_STYLE_NAME, StyleName::CHECK_LABEL);
    check.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "left");
    check.setStyleValue(StyleKey::GAP, smallControlGutterSize);
    setMinSizes(check, controlSize, gridSize);
}

// Built like the check box. The unselected textures come from the three radio fields set in
// initializeTextures, so a subclass can replace them without changing the check box.
void AppThemeBase::setRadioStyles(Control& radio) {
    auto icon = std::make_shared<ImageSkin>(radioUpIconTexture);
    icon->setTextureForState(ControlState::DOWN, radioDownIconTexture);
    icon->setTextureForState(ControlState::DISABLED, radioDisabledIconTexture);
    icon->setTextureForState(ControlState::UP_AND_SELECTED, skinTexture("radio-selected-up-icon0000"));
    icon->setTextureForState(ControlState::DOWN_AND_SELECTED, skinTexture("radio-selected-down-icon0000"));
    icon->setTextureForState(ControlState::DISABLED_AND_SELECTED,
                             skinTexture("radio-selected-disabled-icon0000"));
    radio.setStyleValue(StyleKey::DEFAULT_ICON, std::shared_ptr<DisplayObject>(icon));
    radio.setStyleValue(StyleKey::LABEL_STYLE_NAME, StyleName::RADIO_LABEL);
    radio.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "left");
    radio.setStyleValue(StyleKey::GAP, smallControlGutterSize);
    setMinSizes(radio, controlSize, gridSize);
}

// The overlay is a see-through quad that covers the content while a drawer is open. The 10 by 10
// size is a starting size.
void AppThemeBase::setDrawersStyles(Control& drawers) {
    drawers.setStyleValue(StyleKey::OVERLAY_SKIN,
                          colorQuad(10, 10, DRAWER_OVERLAY_COLOR, DRAWER_OVERLAY_ALPHA));
    // Each side gets a quad of its own, as one display object cannot be placed at four sides at
    // once. The divider is 1 unit in both directions and is stretched along the drawer's edge.
    for (const char* key : {StyleKey::TOP_DRAWER_DIVIDER, StyleKey::RIGHT_DRAWER_DIVIDER,
                            StyleKey::BOTTOM_DRAWER_DIVIDER, StyleKey::LEFT_DRAWER_DIVIDER})
        drawers.setStyleValue(key, colorQuad(borderSize, borderSize, DRAWER_OVERLAY_COLOR));
}

void AppThemeBase::setGroupedListStyles(Control& list) {
    setScrollerStyles(list);
    list.setStyleValue(StyleKey::BACKGROUND_SKIN, colorQuad(gridSize, gridSize, LIST_BACKGROUND_COLOR));
}

// Names the styles of the rows by their place in a group, so that a group of three rows uses the
// first, the inner and the last style, and a group of one row the single style. The list has no
// background skin, so the screen shows between the groups.
void AppThemeBase::setInsetGroupedListStyles(Control& list) {
    setScrollerStyles(list);
    namespace N = StyleName;
    list.setStyleValue(StyleKey::ITEM_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_ITEM_RENDERER);
    list.setStyleValue(StyleKey::FIRST_ITEM_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_FIRST_ITEM_RENDERER);
    list.setStyleValue(StyleKey::LAST_ITEM_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_LAST_ITEM_RENDERER);
    list.setStyleValue(StyleKey::SINGLE_ITEM_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_SINGLE_ITEM_RENDERER);
    list.setStyleValue(StyleKey::HEADER_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_HEADER_RENDERER);
    list.setStyleValue(StyleKey::FOOTER_RENDERER_STYLE_NAME, N::INSET_GROUPED_LIST_FOOTER_RENDERER);
    auto layout = std::make_shared<VerticalLayout>();
    layout->setPadding(smallGutterSize);
    // No gap, so the rows of a group touch and their skins form one box. The padding of 8 around
    // the list sets the boxes in from the edges.
    layout->setGap(0);
    layout->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    layout->setVerticalAlign(VerticalAlign::TOP);
    list.setStyleValue(StyleKey::LAYOUT, std::shared_ptr<Layout>(layout));
    // Asks the list to lay out rows virtually, so that it need not create a renderer for entries
    // out of view.
    list.setStyleValue(StyleKey::USE_VIRTUAL_LAYOUT, true);
}

namespace {

// Sets the four sides for headers and footers: both vertical sides are equal, left and right can
// differ. The callers pass 8, 20 and 12, the same left and right values as for inset rows, so the
// texts line up.
void headerOrFooterPaddings(Control& renderer, double vertical, double left, double right) {
    renderer.setPaddingTop(vertical);
    renderer.setPaddingBottom(vertical);
    renderer.setPaddingLeft(left);
    renderer.setPaddingRight(right);
}

}  // namespace

// The default for the kind. A coloured 1 by 1 quad is enough as a background, because a single
// colour can be stretched to any size.
void AppThemeBase::setGroupedListHeaderRendererStyles(Control& renderer) {
    renderer.setStyleValue(StyleKey::BACKGROUND_SKIN, colorQuad(1, 1, GROUPED_LIST_HEADER_BACKGROUND_COLOR));
    renderer.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "left");
    renderer.setStyleValue(StyleKey::CONTENT_LABEL_STYLE_NAME, StyleName::GROUPED_LIST_HEADER_CONTENT);
    headerOrFooterPaddings(renderer, smallGutterSize, gutterSize + smallGutterSize, gutterSize);
}

// Takes the header look and replaces the alignment and the text style, so the calls must stay in
// this order. The background and paddings are shared.
void AppThemeBase::setGroupedListFooterRendererStyles(Control& renderer) {
    setGroupedListHeaderRendererStyles(renderer);
    renderer.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "center");
    renderer.setStyleValue(StyleKey::CONTENT_LABEL_STYLE_NAME, StyleName::GROUPED_LIST_FOOTER_CONTENT);
}

// Keeps the paddings of the normal header but has an invisible background, since in an inset list
// the header stands outside the boxes.
void AppThemeBase::setInsetGroupedListHeaderRendererStyles(Control& renderer) {
    renderer.setStyleValue(StyleKey::BACKGROUND_SKIN, invisibleQuad(1, 1));
    renderer.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "left");
    headerOrFooterPaddings(renderer, smallGutterSize, gutterSize + smallGutterSize, gutterSize);
    // A minimum of 28 by 28; NAN leaves the touch area alone, as a header is not pressed.
    setMinSizes(renderer, controlSize, NAN);
}

void AppThemeBase::setInsetGroupedListFooterRendererStyles(Control& renderer) {
    setInsetGroupedListHeaderRendererStyles(renderer);
    renderer.setStyleValue(StyleKey::HORIZONTAL_ALIGN, "center");
}

// Puts the two buttons at the sides of the number field and gives each part its style name. The
// buttons are labelled with plain text and have no icons, so their look follows that of ordinary
// buttons.
void AppThemeBase::setNumericStepperStyles(Control& stepper) {
    stepper.setStyleValue(StyleKey::BUTTON_LAYOUT_MODE, "splitHorizontal");
    stepper.setStyleValue(StyleKey::DECREMENT_BUTTON_LABEL, "-");
    stepper.setStyleValue(StyleKey::INCREMENT_BUTTON_LABEL, "+");
    stepper.setStyleValue(StyleKey::DECREMENT_BUTTON_STYLE_NAME, StyleName::NUMERIC_STEPPER_DECREMENT_BUTTON);
    stepper.setStyleValue(StyleKey::INCREMENT_BUTTON_STYLE_NAME, StyleName::NUMERIC_STEPPER_INCREMENT_BUTTON);
    stepper.setStyleValue(StyleKey::TEXT_INPUT_STYLE_NAME, StyleName::NUMERIC_STEPPER_TEXT_INPUT);
}

// The formats are copied into the record when the style is applied. Bold light text is used, since
// the field has the dark background skin and not the light one of other inputs.
void AppThemeBase::setNumericStepperTextEditorStyles(Control& editor) {
    editor.setStyleValue(StyleKey::TEXT_FORMAT, lightUIElementFormat);
    editor.setStyleValue(StyleKey::DISABLED_TEXT_FORMAT, lightUIDisabledElementFormat);
    editor.setStyleValue(StyleKey::TEXT_ALIGN, "center");
}

// A framed container. As in an alert, the outer padding of 1 keeps the header and the content off
// the border, and the inner padding of 8 applies to the content.
void AppThemeBase::setPanelStyles(Control& panel) {
    setScrollerStyles(panel);
    panel.setStyleValue(StyleKey::BACKGROUND_SKIN,
                        gridImage("background-light-border-skin0000", SMALL_BACKGROUND_SCALE9_GRID));
    panel.setPadding(smallGutterSize);
    panel.setStyleValue(StyleKey::OUTER_PADDING, borderSize);
    panel.setStyleValue(StyleKey::HEADER_STYLE_NAME, StyleName::PANEL_HEADER);
}

// Decides how the choices appear. A tablet shows them in a callout next to the button; other
// devices, or a missing stage, open a drawer from the bottom with a spinner list.
void AppThemeBase::setPickerListStyles(Control& picker) {
    auto stage = StageReference::getStage();
    if (stage && DeviceCapabilities::isTablet(*stage)) {
        picker.setStyleValue(StyleKey::POP_UP_CONTENT_MANAGER, "callout");
    } else {
        picker.setStyleValue(StyleKey::POP_UP_CONTENT_MANAGER, "bottomDrawer");
        // Set just for the drawer. The callout names no kind, so it keeps the picker's own list.
        picker.setStyleValue(StyleKey::POP_UP_LIST_KIND, ControlKind::SPINNER_LIST);
    }
    picker.setStyleValue(StyleKey::BUTTON_STYLE_NAME, StyleName::PICKER_LIST_BUTTON);
}

void AppThemeBase::setScrollScreenStyles(Control& screen) {
    setScrollerStyles(screen);
}

// Uses two track parts that meet at the thumb, so each can have its own style name. The direction
// is read from the style record, so it must be stored before the slider is styled; if it is
// missing or is not VERTICAL, the slider is treated as horizontal.
void AppThemeBase::setSliderStyles(Control& slider) {
    slider.setStyleValue(StyleKey::TRACK_LAYOUT_MODE, "split");
    slider.setStyleValue(StyleKey::THUMB_STYLE_NAME, StyleName::SLIDER_THUMB);
    if (slider.styleRecord().text(StyleKey::DIRECTION) == StyleDirection::VERTICAL) {
        slider.setStyleValue(StyleKey::MINIMUM_TRACK_STYLE_NAME, StyleName::VERTICAL_SLIDER_MINIMUM_TRACK);
        slider.setStyleValue(StyleKey::MAXIMUM_TRACK_STYLE_NAME, StyleName::VERTICAL_SLIDER_MAXIMUM_TRACK);
        // Just the thickness gets a minimum of 28, which is the width of a vertical slider and the
        // height of a horizontal one. The length is left to the tracks and the layout.
        slider.setMinWidth(controlSize);
    } else {
        slider.setStyleValue(StyleKey::MINIMUM_TRACK_STYLE_NAME, StyleName::HORIZONTAL_SLIDER_MINIMUM_TRACK);
        slider.setStyleValue(StyleKey::MAXIMUM_TRACK_STYLE_NAME, StyleName::HORIZONTAL_SLIDER_MAXIMUM_TRACK);
        slider.setMinHeight(controlSize);
    }
}

// A dark framed list with an overlay that marks the chosen row. The rows are transparent, so both
// can be seen.
void AppThemeBase::setSpinnerListStyles(Control& list) {
    setScrollerStyles(list);
    list.setStyleValue(StyleKey::BACKGROUND_SKIN,
                       gridImage("background-dark-border-skin0000", SMALL_BACKGROUND_SCALE9_GRID));
    list.setStyleValue(
        StyleKey::SELECTION_OVERLAY_SKIN,
        gridImage("spinner-list-selection-overlay-skin0000", SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID));
    list.setStyleValue(StyleKey::ITEM_RENDERER_STYLE_NAME, StyleName::SPINNER_LIST_ITEM_RENDERER);
    // One unit at the top and the bottom keeps the rows from covering the border of the
    // background.
    list.setPaddingTop(borderSize);
    list.setPaddingBottom(borderSize);
}

void AppThemeBase::setDateTimeSpinnerListStyles(Control& list) {
    setSpinnerListStyles(list);
    // Overwrites the row style that setSpinnerListStyles has just recorded, so it must come after
    // that call.
    list.setStyleValue(StyleKey::ITEM_RENDERER_STYLE_NAME, StyleName::DATE_TIME_SPINNER_LIST_ITEM_RENDERER);
}

// All tabs get the same width whatever their texts. The tab style exists for toggle buttons, which
// is the kind the bar has to create.
void AppThemeBase::setTabBarStyles(Control& bar) {
    bar.setStyleValue(StyleKey::DISTRIBUTE_TAB_SIZES, true);
    bar.setStyleValue(StyleKey::TAB_STYLE_NAME, StyleName::TAB);
}

// A taller text input, 156 by 156, which scrolls. The skin changes with the state as in a
// single-line input, and the editor is chosen by kind and style name together.
void AppThemeBase::setTextAreaStyles(Control& area) {
    setScrollerStyles(area);
    area.setStyleValue(StyleKey::BACKGROUND_SKIN,
                       stateSkin("background-inset-light-skin0000",
                                 {{ControlState::DISABLED, "background-disabled-skin0000"},
                                  {ControlState::FOCUSED, "background-focused-light-skin0000"},
                                  {ControlState::ERROR, "background-inset-danger-skin0000"}},
                                 DEFAULT_BACKGROUND_SCALE9_GRID, wideControlSize, wideControlSize));
    area.setStyleValue(StyleKey::TEXT_EDITOR_KIND, ControlKind::TEXT_FIELD_TEXT_EDITOR_VIEW_PORT);
    area.setStyleValue(StyleKey::TEXT_EDITOR_STYLE_NAME, StyleName::TEXT_AREA_TEXT_EDITOR);
}

// Takes the formats of ScrollText, so text in an area has the same font and size as long text that
// is just displayed.
void AppThemeBase::setTextAreaTextEditorStyles(Control& editor) {
    editor.setStyleValue(StyleKey::TEXT_FORMAT, scrollTextTextFormat);
    editor.setStyleValue(StyleKey::DISABLED_TEXT_FORMAT, scrollTextDisabledTextFormat);
    editor.setPadding(smallGutterSize);
}

// The switch uses one track for both positions, which is why just the on track gets a style name.
// The texts for on and off have separate styles, and the on text uses the selected colour.
void AppThemeBase::setToggleSwitchStyles(Control& toggle) {
    toggle.setStyleValue(StyleKey::TRACK_LAYOUT_MODE, "single");
    toggle.setStyleValue(StyleKey::THUMB_STYLE_NAME, StyleName::TOGGLE_SWITCH_THUMB);
    toggle.setStyleValue(StyleKey::ON_TRACK_STYLE_NAME, StyleName::TOGGLE_SWITCH_TRACK);
    toggle.setStyleValue(StyleKey::OFF_LABEL_STYLE_NAME, StyleName::TOGGLE_SWITCH_OFF_LABEL);
    toggle.setStyleValue(StyleKey::ON_LABEL_STYLE_NAME, StyleName::TOGGLE_SWITCH_ON_LABEL);
}

namespace {

// An icon that shows one texture while off and another while on (selected), each with its down form.
struct OnOffIcons {
    // Filled by position: both up textures come first, off before on, and then both down textures
    // in the same order. All four are plain strings, so exchanging two would compile and show the
    // wrong icon.
    const char* offUp;
    const char* onUp;
    const char* offDown;
    const char* onDown;
};

// Gets the theme as an argument because it is a free function and needs skinTexture. The texture
// for on and pressed has to be given separately; with the off and pressed texture alone, a pressed
// control that is on would not have its own look.
std::shared_ptr<DisplayObject> onOffIcon(const AppThemeBase& theme, const OnOffIcons& names) {
    auto icon = std::make_shared<ImageSkin>(theme.skinTexture(names.offUp));
    icon->setSelectedTexture(theme.skinTexture(names.onUp));
    icon->setTextureForState(ControlState::DOWN, theme.skinTexture(names.offDown));
    icon->setTextureForState(ControlState::DOWN_AND_SELECTED, theme.skinTexture(names.onDown));
    return icon;
}

}  // namespace

// Off means paused, so the icon then offers play, and when on it offers pause. The icon shows what
// a touch will do and not the current state.
void AppThemeBase::setPlayPauseToggleButtonStyles(Control& button) {
    button.setStyleValue(StyleKey::DEFAULT_ICON,
                         onOffIcon(*this, {"play-pause-toggle-button-play-up-icon0000",
                                           "play-pause-toggle-button-pause-up-icon0000",
                                           "play-pause-toggle-button-play-down-icon0000",
                                           "play-pause-toggle-button-pause-down-icon0000"}));
    setNoLabel(button);
    setMinSizes(button, controlSize, gridSize);
}

// The large button over a video. It shows the play icon, also while hovered, and its pressed form.
// No minimum size is set here, so the button is not held to the 28 or 44 of the small media
// buttons.
void AppThemeBase::setOverlayPlayPauseToggleButtonStyles(Control& button) {
    auto icon = std::make_shared<ImageSkin>(skinTexture("overlay-play-pause-toggle-button-play-up-icon0000"));
    icon->setTextureForState(ControlState::HOVER,
                             skinTexture("overlay-play-pause-toggle-button-play-up-icon0000"));
    icon->setTextureForState(ControlState::DOWN,
                             skinTexture("overlay-play-pause-toggle-button-play-down-icon0000"));
    button.setStyleValue(StyleKey::DEFAULT_ICON, std::shared_ptr<DisplayObject>(icon));
    // A see-through colour behind the icon for the up and hover states. The two quads are separate
    // objects, as each belongs to one skin slot.
    button.setStyleValue(StyleKey::UP_SKIN, colorQuad(1, 1, VIDEO_OVERLAY_COLOR, VIDEO_OVERLAY_ALPHA));
    button.setStyleValue(StyleKey::HOVER_SKIN, colorQuad(1, 1, VIDEO_OVERLAY_COLOR, VIDEO_OVERLAY_ALPHA));
    setNoLabel(button);
}

// Off stands for the normal window and shows the icon to enter full screen; on shows the icon to
// leave it.
void AppThemeBase::setFullScreenToggleButtonStyles(Control& button) {
    button.setStyleValue(StyleKey::DEFAULT_ICON,
                         onOffIcon(*this, {"full-screen-toggle-button-enter-up-icon0000",
                                           "full-screen-toggle-button-exit-up-icon0000",
                                           "full-screen-toggle-button-enter-down-icon0000",
                                           "full-screen-toggle-button-exit-down-icon0000"}));
    setNoLabel(button);
    setMinSizes(button, controlSize, gridSize);
}

// Off shows the loudspeaker and on the muted one, so here the icon tells the current state. The
// slider that could open on hover is turned off, as hovering is no use on a touch screen.
void AppThemeBase::setMuteToggleButtonStyles(Control& button) {
    button.setStyleValue(
        StyleKey::DEFAULT_ICON,
        onOffIcon(*this,
                  {"mute-toggle-button-loud-up-icon0000", "mute-toggle-button-muted-up-icon0000",
                   "mute-toggle-button-loud-down-icon0000", "mute-toggle-button-muted-down-icon0000"}));
    setNoLabel(button);
    button.setStyleValue(StyleKey::SHOW_VOLUME_SLIDER_ON_HOVER, false);
    setMinSizes(button, controlSize, gridSize);
}

// A thin bar without a visible thumb: the line between the two tracks shows the position, and a
// progress skin can be drawn as well. The thumb still has a style name, although it is recorded as
// not shown.
void AppThemeBase::setSeekSliderStyles(Control& slider) {
    slider.setStyleValue(StyleKey::TRACK_LAYOUT_MODE, "split");
    slider.setStyleValue(StyleKey::SHOW_THUMB, false);
    slider.setStyleValue(StyleKey::THUMB_STYLE_NAME, StyleName::SEEK_SLIDER_THUMB);
    slider.setStyleValue(StyleKey::MINIMUM_TRACK_STYLE_NAME, StyleName::SEEK_SLIDER_MINIMUM_TRACK);
    slider.setStyleValue(StyleKey::MAXIMUM_TRACK_STYLE_NAME, StyleName::SEEK_SLIDER_MAXIMUM_TRACK);
    bool vertical = slider.styleRecord().text(StyleKey::DIRECTION) == StyleDirection::VERTICAL;
    // The minimum follows the direction: 12 by 28 when vertical, 28 by 12 when horizontal, which
    // is also taken when no direction is recorded. The touch area is enlarged by the tracks.
    slider.setMinWidth(vertical ? smallControlSize : controlSize);
    slider.setMinHeight(vertical ? controlSize : smallControlSize);
    slider.setStyleValue(StyleKey::PROGRESS_SKIN,
                         gridImage("seek-slider-progress-skin0000", DEFAULT_BACKGROUND_SCALE9_GRID,
                                   smallControlSize, smallControlSize));
}

// Always horizontal: the direction is written here and not read as for other sliders, because the
// track textures are pictures made for one direction.
void AppThemeBase::setVolumeSliderStyles(Control& slider) {
    slider.setStyleValue(StyleKey::DIRECTION, StyleDirection::HORIZONTAL);
    slider.setStyleValue(StyleKey::TRACK_LAYOUT_MODE, "split");
    slider.setStyleValue(StyleKey::SHOW_THUMB, false);
    slider.setStyleValue(StyleKey::THUMB_STYLE_NAME, StyleName::VOLUME_SLIDER_THUMB);
    slider.setStyleValue(StyleKey::MINIMUM_TRACK_STYLE_NAME, StyleName::VOLUME_SLIDER_MINIMUM_TRACK);
    slider.setStyleValue(StyleKey::MAXIMUM_TRACK_STYLE_NAME, StyleName::VOLUME_SLIDER_MAXIMUM_TRACK);
    // The slider is at least as large as its track picture, so the picture, which is not scaled,
    // fits in full. If the texture is missing, the minimum is left as it was.
    if (auto track = skinTexture("volume-slider-minimum-track-skin0000")) {
        slider.setMinWidth(track->width());
        slider.setMinHeight(track->height());
    }
}

}  // namespace tarsel
