#include "apptheme/AppThemeBase.h"

#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/FontRegistry.h"
#include "platform/ui/Header.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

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

std::shared_ptr<Image> plainImage(const std::shared_ptr<Texture>& texture, const Rectangle& grid) {
    auto image = std::make_shared<Image>(texture);
    image->setScale9Grid(grid);
    return image;
}

}  // namespace

AppThemeBase::AppThemeBase() = default;
AppThemeBase::~AppThemeBase() = default;

TextFormat AppThemeBase::elementFormat(const FontDescription& desc, double size, uint32_t color) {
    TextFormat f;
    f.font = desc.fontName;
    f.bold = desc.bold;
    f.size = size;
    f.color = color;
    return f;
}

std::shared_ptr<Texture> AppThemeBase::skinTexture(const std::string& name) const {
    auto it = _skins.find(name);
    return it == _skins.end() ? nullptr : it->second;
}

void AppThemeBase::dispose() {
    if (_atlas) {
        if (auto& t = _atlas->texture()) t->setRestoreHandler(nullptr);
        _atlas->dispose();
        _atlas.reset();
    }
    Theme::dispose();
}

// ---- Construction
// ------------------------------------------------------------------------------------------------------

void AppThemeBase::initialize() {
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void AppThemeBase::initializeDimensions() {
    gridSize = 44;
    gutterSize = 12;
    smallGutterSize = 8;
    smallControlGutterSize = 6;
    controlSize = 28;
    smallControlSize = 12;
    wideControlSize = gridSize * 3 + gutterSize * 2;
    popUpFillSize = 276;
    borderSize = 1;
    calloutBackgroundMinSize = 12;
    calloutArrowOverlapGap = -2;
    scrollBarGutterSize = 2;
}

void AppThemeBase::initializeFonts() {
    double m = StageReference::appScaleMobile();
    smallFontSize = static_cast<int>(10 * m);
    regularFontSize = static_cast<int>(12 * m);
    largeFontSize = static_cast<int>(14 * m);
    extraLargeFontSize = static_cast<int>(18 * m);

    scrollTextTextFormat = TextFormat{"_sans", double(regularFontSize), LIGHT_TEXT_COLOR};
    scrollTextDisabledTextFormat = TextFormat{"_sans", double(regularFontSize), DISABLED_TEXT_COLOR};

    regularFontDescription = {FONT_NAME, false};
    boldFontDescription = {FONT_NAME, true};
    const auto& r = regularFontDescription;
    const auto& b = boldFontDescription;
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

void AppThemeBase::initializeTextures() {
    _skins.clear();
    if (!_atlas) return;
    for (const char* name : SKIN_TEXTURE_NAMES)
        _skins[name] = _atlas->getTexture(name);
    for (const char* tab : {"tab-up-skin0000", "tab-down-skin0000", "tab-disabled-skin0000",
                            "tab-selected-up-skin0000", "tab-selected-disabled-skin0000"}) {
        if (auto& t = _skins[tab]) t = Texture::fromTexture(t, TAB_REGION);
    }
    for (const char* header : {"header-background-skin0000", "header-popup-background-skin0000"}) {
        if (auto& t = _skins[header]) t = Texture::fromTexture(t, HEADER_REGION);
    }
    radioUpIconTexture = _skins["check-up-icon0000"];
    radioDownIconTexture = _skins["check-down-icon0000"];
    radioDisabledIconTexture = _skins["check-disabled-icon0000"];
}

void AppThemeBase::initializeGlobals() {
    ControlGlobals::defaultTextRenderer = [] { return std::make_shared<TextRenderer>(); };
    ControlGlobals::defaultTextEditor = [] { return std::make_shared<TextEditor>(); };
    ControlGlobals::popUpOverlayFactory = [] {
        auto quad = std::make_shared<Quad>(100, 100, MODAL_OVERLAY_COLOR);
        quad->setAlpha(MODAL_OVERLAY_ALPHA);
        return quad;
    };
    ControlGlobals::calloutStagePadding = smallGutterSize;
}

void AppThemeBase::initializeStage() {
    if (auto stage = StageReference::getGpuStage()) stage->setColor(PRIMARY_BACKGROUND_COLOR);
    if (auto native = StageReference::getStage()) native->setColor(PRIMARY_BACKGROUND_COLOR);
}

void AppThemeBase::initializeStyleProviders() {
    setDefaultStyle<Button>([this](Button& b) { setButtonStyles(b); });
    setNamedStyle<TextRenderer>(Button::DEFAULT_CHILD_STYLE_NAME_LABEL,
                                [this](TextRenderer& t) { setButtonLabelStyles(t); });

    setDefaultStyle<TextInput>([this](TextInput& i) { setTextInputStyles(i); });
    setNamedStyle<TextEditor>(TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR,
                              [this](TextEditor& e) { setTextInputTextEditorStyles(e); });
    setNamedStyle<TextRenderer>(TextInput::DEFAULT_CHILD_STYLE_NAME_PROMPT,
                                [this](TextRenderer& t) { setTextInputPromptStyles(t); });

    setDefaultStyle<Header>([this](Header& h) { setHeaderStyles(h); });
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
    setNamedStyle<Button>(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
                          [this](Button& b) { setHorizontalSimpleScrollBarThumbStyles(b); });
    setNamedStyle<Button>(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB,
                          [this](Button& b) { setVerticalSimpleScrollBarThumbStyles(b); });
}

// ---- Styles
// ------------------------------------------------------------------------------------------------------

void AppThemeBase::setScrollerStyles(Scroller& scroller) {
    scroller.setHorizontalScrollBarFactory([] { return std::make_shared<SimpleScrollBar>(); });
    scroller.setVerticalScrollBarFactory([] { return std::make_shared<SimpleScrollBar>(); });
}

void AppThemeBase::setSimpleScrollBarStyles(SimpleScrollBar& bar) {
    if (bar.direction() == SimpleScrollBar::Direction::HORIZONTAL) {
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

void AppThemeBase::setHorizontalSimpleScrollBarThumbStyles(Button& thumb) {
    auto skin = plainImage(skinTexture("horizontal-simple-scroll-bar-thumb-skin0000"),
                           HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    skin->setWidth(smallGutterSize);
    thumb.setDefaultSkin(skin);
    thumb.setLabel("");
}

void AppThemeBase::setVerticalSimpleScrollBarThumbStyles(Button& thumb) {
    auto skin = plainImage(skinTexture("vertical-simple-scroll-bar-thumb-skin0000"),
                           VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID);
    skin->setHeight(smallGutterSize);
    thumb.setDefaultSkin(skin);
    thumb.setLabel("");
}

void AppThemeBase::setPanelScreenStyles(PanelScreen& screen) {
    setScrollerStyles(screen);
}

void AppThemeBase::setScrollContainerStyles(ScrollContainer& container) {
    setScrollerStyles(container);
}

void AppThemeBase::setButtonStyles(Button& button) {
    auto skin = std::make_shared<ImageSkin>(skinTexture("button-up-skin0000"));
    skin->setTextureForState(ControlState::DOWN, skinTexture("button-down-skin0000"));
    skin->setTextureForState(ControlState::DISABLED, skinTexture("button-disabled-skin0000"));
    skin->setScale9Grid(BUTTON_SCALE9_GRID);
    skin->setWidth(controlSize);
    skin->setHeight(controlSize);
    button.setDefaultSkin(skin);
    setBaseButtonStyles(button);
}

void AppThemeBase::setBaseButtonStyles(Button& button) {
    button.setPaddingTop(smallControlGutterSize);
    button.setPaddingBottom(smallControlGutterSize);
    button.setPaddingLeft(gutterSize);
    button.setPaddingRight(gutterSize);
    button.setGap(smallControlGutterSize);
    button.setMinGap(smallControlGutterSize);
    button.setMinWidth(controlSize);
    button.setMinHeight(controlSize);
    button.setMinTouchWidth(gridSize);
    button.setMinTouchHeight(gridSize);
}

void AppThemeBase::setButtonLabelStyles(TextRenderer& label) {
    label.setTextFormat(darkUIElementFormat);
    label.setDisabledTextFormat(darkUIDisabledElementFormat);
}

void AppThemeBase::setTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
}

void AppThemeBase::setBaseTextInputStyles(TextInput& input) {
    auto skin = std::make_shared<ImageSkin>(skinTexture("background-inset-light-skin0000"));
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

void AppThemeBase::setTextInputTextEditorStyles(TextEditor& editor) {
    editor.setFontFamily(regularFontDescription.fontName);
    editor.setFontSize(regularFontSize);
    editor.setColor(DARK_TEXT_COLOR);
    editor.setDisabledColor(DISABLED_TEXT_COLOR);
}

void AppThemeBase::setTextInputPromptStyles(TextRenderer& prompt) {
    prompt.setTextFormat(lightElementFormat);
    prompt.setDisabledTextFormat(disabledElementFormat);
}

void AppThemeBase::setHeaderStyles(Header& header) {
    header.setMinWidth(gridSize);
    header.setMinHeight(gridSize);
    header.setPadding(smallGutterSize);
    header.setGap(smallGutterSize);
    header.setTitleGap(smallGutterSize);
    auto background = std::make_shared<Image>(skinTexture("header-background-skin0000"));
    background->setTileGrid(Rectangle{});
    background->setWidth(gridSize);
    background->setHeight(gridSize);
    header.setBackgroundSkin(background);
}

void AppThemeBase::setPanelScreenHeaderStyles(Header& header) {
    setHeaderStyles(header);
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

void AppThemeBase::setProgressBarStyles(ProgressBar& bar) {
    bool vertical = bar.direction() == ProgressBar::Direction::VERTICAL;
    auto background = plainImage(skinTexture("background-skin0000"), DEFAULT_BACKGROUND_SCALE9_GRID);
    auto backgroundDisabled =
        plainImage(skinTexture("background-disabled-skin0000"), DEFAULT_BACKGROUND_SCALE9_GRID);
    for (auto& b : {background, backgroundDisabled}) {
        b->setWidth(vertical ? smallControlSize : wideControlSize);
        b->setHeight(vertical ? wideControlSize : smallControlSize);
    }
    bar.setBackgroundSkin(background);
    bar.setBackgroundDisabledSkin(backgroundDisabled);
    auto fill = plainImage(skinTexture("button-up-skin0000"), BUTTON_SCALE9_GRID);
    auto fillDisabled = plainImage(skinTexture("button-disabled-skin0000"), BUTTON_SCALE9_GRID);
    for (auto& f : {fill, fillDisabled}) {
        f->setWidth(smallControlSize);
        f->setHeight(smallControlSize);
    }
    bar.setFillSkin(fill);
    bar.setFillDisabledSkin(fillDisabled);
}

void AppThemeBase::setPageIndicatorStyles(PageIndicator& indicator) {
    // Each mark is a new image of the shared texture, shown at the texture's own size.
    auto normal = skinTexture("page-indicator-symbol0000");
    auto selected = skinTexture("page-indicator-selected-symbol0000");
    indicator.setNormalSymbolFactory([normal] { return std::make_shared<Image>(normal); });
    indicator.setSelectedSymbolFactory([selected] { return std::make_shared<Image>(selected); });
    indicator.setGap(smallGutterSize);
    indicator.setPadding(smallGutterSize);
    indicator.setMinTouchWidth(smallControlSize * 2);
    indicator.setMinTouchHeight(smallControlSize * 2);
}

void AppThemeBase::setListStyles(List& list) {
    setScrollerStyles(list);
    auto background = std::make_shared<Quad>(gridSize, gridSize, LIST_BACKGROUND_COLOR);
    list.setBackgroundSkin(background);
}

void AppThemeBase::setItemRendererStyles(DefaultListItemRenderer& renderer) {
    auto skin = std::make_shared<ImageSkin>(skinTexture("item-renderer-up-skin0000"));
    auto selected = skinTexture("item-renderer-selected-up-skin0000");
    skin->setSelectedTexture(selected);
    skin->setTextureForState(ControlState::DOWN, selected);
    skin->setScale9Grid(ITEM_RENDERER_SCALE9_GRID);
    skin->setWidth(gridSize);
    skin->setHeight(gridSize);
    renderer.setDefaultSkin(skin);
    renderer.setHorizontalAlign(HorizontalAlign::LEFT);
}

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
    text.setPaddingRight(gutterSize + smallGutterSize);
}

}  // namespace tarsel
