/*
 * Checks the look that the theme gives to real controls: which style applies to a kind of control
 * and a style name, and the skins, paddings, sizes and text formats that result. A test builds a
 * theme, creates a control, adds a style name if needed and validates it, which is the moment the
 * style is applied; whatever the style reads, such as the scale m, app textures or the magazine
 * theme, must therefore be in place before that. Skins are mostly compared by texture pointer
 * against skinTexture, so an equal-looking copy would not pass.
 */
#include "AppThemeFixture.h"
#include "base/skin/UISkinConstants.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/native/TextEditor.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/Header.h"
#include "platform/ui/ImageSkin.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/TextRenderer.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::AppThemeFixture;

class AppThemeStyles : public AppThemeFixture {
  protected:
    template <class T>
    std::shared_ptr<T> styled(const std::string& styleName = {}) {
        // The style name has to be added before validate, because validation applies the style and
        // picks it by that name. An empty string adds no name, which selects the default of the
        // kind.
        auto c = std::make_shared<T>();
        if (!styleName.empty()) c->addStyleName(styleName);
        c->validate();
        return c;
    }
    // The up texture of an image skin, or nullptr for anything else.
    static std::shared_ptr<Texture> upTexture(const std::shared_ptr<DisplayObject>& skin) {
        // A plain Image or Quad fails this cast and gives nullptr, so comparing the result with a
        // themed texture also checks that the skin is an ImageSkin.
        auto s = std::dynamic_pointer_cast<ImageSkin>(skin);
        return s ? s->textureForState(ControlState::UP) : nullptr;
    }
};

// ---- Registry rule through real controls

TEST_F(AppThemeStyles, RegistryRules) {
    auto& t = makeTheme();
    auto buttonUp = t.skinTexture("button-up-skin0000");

    // No name, and names nothing registers: the kind's default.
    for (const char* name : {"", "customMenuButtonGreen", "noSuchStyle"}) {
        SCOPED_TRACE(name);
        auto b = styled<Button>(name);
        EXPECT_EQ(upTexture(b->defaultSkin()), buttonUp);
        // These are the same values as the theme's gutter (12), small control gutter (6) and grid
        // size (44). Together they identify the default button style, which the back button below
        // is shown not to receive.
        EXPECT_DOUBLE_EQ(b->paddingLeft(), 12);
        EXPECT_DOUBLE_EQ(b->paddingTop(), 6);
        EXPECT_DOUBLE_EQ(b->gap(), 6);
        EXPECT_DOUBLE_EQ(b->minTouchHeight(), 44);
    }
    // A named match beats the default: the back button gets its image and none of the default layout.
    auto source = std::make_shared<test::FakeTextureSource>();
    auto backIcon = Texture::fromColor(16, 16, 0x333333);
    source->textures["backbutton_8"] = backIcon;
    // The manager has to be handed over before the button is styled, because the style function
    // looks up its texture at that moment.
    t.initAppTextures(source);
    auto back = styled<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK);
    auto backSkin = std::dynamic_pointer_cast<Image>(back->defaultSkin());
    ASSERT_TRUE(backSkin);
    EXPECT_EQ(backSkin->texture(), backIcon);
    // The default style would have left 12 here and 44 as the touch width. Zeros show that a named
    // style replaces the default and is not laid on top of it.
    EXPECT_DOUBLE_EQ(back->paddingLeft(), 0);
    EXPECT_DOUBLE_EQ(back->minTouchWidth(), 0);

    // A name given to the wrong kind means nothing there.
    auto wrong = styled<Button>(UISkinConstants::CUSTOM_HEADER_MAINMENU);
    // The header's name is unknown among button styles, so the lookup ends at the button default,
    // just as it does for a made-up name.
    EXPECT_EQ(upTexture(wrong->defaultSkin()), buttonUp);
    auto wrongList = styled<Button>(UISkinConstants::CUSTOM_LIST_NO_SKIN);
    EXPECT_EQ(upTexture(wrongList->defaultSkin()), buttonUp);

    // The label kind has no default: a label stays unstyled, its text takes the label-text style.
    for (const char* name : {"", "customLabelMediumWhite"}) {
        SCOPED_TRACE(name);
        auto l = styled<Label>(name);
        // The label itself carries no format. The light format checked below sits on its inner
        // text renderer, which is a control of its own kind and is styled separately.
        EXPECT_FALSE(l->textFormat());
        EXPECT_FALSE(l->wordWrap());
        EXPECT_EQ(l->textRenderer()->textFormat(), t.lightElementFormat);
        EXPECT_EQ(l->textRenderer()->textFormat().color, 0xE5E5E5u);
        EXPECT_FALSE(l->textRenderer()->textFormat().bold);
        EXPECT_EQ(l->textRenderer()->disabledTextFormat(), t.disabledElementFormat);
    }
    // This registered name sets the format on the label itself, so here textFormat is no longer
    // empty.
    auto dark = styled<Label>(UISkinConstants::CUSTOM_LABEL_MEDIUMLARGEDARK);
    EXPECT_EQ(dark->textFormat(), t.darkElementFormat);
    EXPECT_EQ(dark->wordWrap(), true);
}

// ---- Buttons

TEST_F(AppThemeStyles, DefaultButtonSkinsAndLabelFormats) {
    // m and s are equal here, as on a landscape phone: the regular size is int(12 x 1.40625) = 16
    // and the label size 16 x 1.40625 = 22.5.
    StageReference::setAppScaleMobile(1.40625);
    auto& t = makeTheme(1.40625);
    auto b = styled<Button>();
    auto skin = std::dynamic_pointer_cast<ImageSkin>(b->defaultSkin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->textureForState(ControlState::DOWN), t.skinTexture("button-down-skin0000"));
    EXPECT_EQ(skin->textureForState(ControlState::DISABLED), t.skinTexture("button-disabled-skin0000"));
    EXPECT_EQ(skin->scale9Grid(), AppTheme::BUTTON_SCALE9_GRID);

    // The label is set after the first validation, so a second one is needed to bring its text
    // renderer up to date.
    b->setLabel("Register");
    b->validate();
    TextFormat label = b->labelRenderer()->textFormat();
    EXPECT_EQ(label.font, "SourceSansPro");
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.color, 0x000000u);
    EXPECT_DOUBLE_EQ(label.size, 22.5);
    // The disabled format is a separate optional value with its own colour. It must be scaled by s
    // as well, or the text would change size when the button is disabled.
    auto disabled = b->labelRenderer()->disabledTextFormat();
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->color, 0x383430u);
    EXPECT_DOUBLE_EQ(disabled->size, 22.5);
}

TEST_F(AppThemeStyles, MainMenuBackAndLogOffButtonsFollowM) {
    // The sizes are 64 x m and 56 x m with the fraction kept: 56 x 1.40625 is expected as 78.75,
    // whereas font sizes are cut to whole pixels.
    struct Case {
        double m;
        double back, logOff;
    };
    for (const Case& c : {Case{1, 64, 56}, Case{1.40625, 90, 78.75}}) {
        SCOPED_TRACE(c.m);
        StageReference::setAppScaleMobile(c.m);
        // The textures measure 48 and 32, which matches none of the expected sizes, so the result
        // must come from the style and not from the image's natural size.
        auto source = std::make_shared<test::FakeTextureSource>();
        source->textures["SignOutWhite_96x96"] = Texture::fromColor(48, 48, 0xFFFFFF);
        source->textures["backbutton_8"] = Texture::fromColor(32, 32, 0x000000);
        // s stays at 1 in both rounds, so the growth from 64 to 90 can be due only to m. A new
        // theme is built in each round, after m has been set.
        makeTheme(1, source);
        auto back = styled<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK);
        auto logOff = styled<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF);
        EXPECT_DOUBLE_EQ(back->defaultSkin()->width(), c.back);
        EXPECT_DOUBLE_EQ(back->defaultSkin()->height(), c.back);
        EXPECT_DOUBLE_EQ(logOff->defaultSkin()->width(), c.logOff);
        // The button is given no size of its own, so it measures its skin. This is how the scaled
        // image determines the room the button takes up.
        EXPECT_DOUBLE_EQ(back->actualWidth(), c.back);
        EXPECT_DOUBLE_EQ(logOff->actualHeight(), c.logOff);
        EXPECT_EQ(std::dynamic_pointer_cast<Image>(logOff->defaultSkin())->texture(),
                  source->textures["SignOutWhite_96x96"]);
    }
}

TEST_F(AppThemeStyles, ACustomButtonWithoutItsTextureStillGetsItsSize) {
    auto source = std::make_shared<test::FakeTextureSource>();
    makeTheme(1, source);
    auto back = styled<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK);
    auto skin = std::dynamic_pointer_cast<Image>(back->defaultSkin());
    // The fake source holds no texture under the wanted name and returns its placeholder. The
    // style accepts that and still sets the size, so the layout does not depend on the texture
    // being found.
    EXPECT_EQ(skin->texture(), source->placeholder);
    EXPECT_DOUBLE_EQ(skin->width(), 64);

    // Before initAppTextures there is no manager at all: an empty image and a diagnostic.
    test::TraceCapture traces;
    // Built without a source, so the theme has no manager. The capture is already running at this
    // point because the message is written while the button is styled.
    makeTheme();
    auto early = styled<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF);
    EXPECT_TRUE(traces.contains("SignOutWhite_96x96"));
    EXPECT_DOUBLE_EQ(early->defaultSkin()->width(), 56);
}

// ---- Text inputs

TEST_F(AppThemeStyles, TextInputSkinsPaddingsAndEditorFormat) {
    // With m and s both 2, a size scaled by only one of them would be 24 and would fail the check
    // for 48 further down.
    StageReference::setAppScaleMobile(2);
    auto& t = makeTheme(2);
    auto input = styled<TextInput>();
    EXPECT_DOUBLE_EQ(input->paddingTop(), 6);
    EXPECT_DOUBLE_EQ(input->paddingLeft(), 8);
    EXPECT_DOUBLE_EQ(input->gap(), 6);
    EXPECT_DOUBLE_EQ(input->minHeight(), 28);
    EXPECT_DOUBLE_EQ(input->minTouchWidth(), 44);
    // 156 is the theme's wide control size, which an input takes when it is given no width.
    EXPECT_DOUBLE_EQ(input->actualWidth(), 156);
    EXPECT_GE(input->actualHeight(), 28);  // the 48 px line needs more than the skin's 28
    // currentBackground returns a raw pointer. The two-argument shared_ptr shares ownership with
    // the input and merely points at the background, so the cast works without creating a second
    // owner that would delete the skin.
    auto bg = std::dynamic_pointer_cast<ImageSkin>(
        std::shared_ptr<DisplayObject>(input, input->currentBackground()));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->textureForState(ControlState::UP), t.skinTexture("background-inset-light-skin0000"));
    EXPECT_EQ(bg->textureForState(ControlState::FOCUSED), t.skinTexture("background-focused-light-skin0000"));
    EXPECT_EQ(bg->textureForState(ControlState::DISABLED),
              t.skinTexture("background-inset-disabled-skin0000"));
    // One skin object serves the four states, so an input in error changes its texture but keeps
    // its grid and its size.
    EXPECT_EQ(bg->textureForState(ControlState::ERROR), t.skinTexture("background-inset-danger-skin0000"));
    EXPECT_EQ(bg->scale9Grid(), AppTheme::DEFAULT_BACKGROUND_SCALE9_GRID);

    const auto& editor = *input->textEditor();
    EXPECT_EQ(editor.format().font, "Helvetica");
    EXPECT_DOUBLE_EQ(editor.format().size, 48);  // regular 24 x s 2
    EXPECT_EQ(editor.format().color, 0x000000u);
    EXPECT_EQ(editor.disabledColor(), 0x8A8A8Au);

    // The prompt is drawn by a renderer of its own, which is read only after a prompt has been set
    // and the input validated again.
    input->setPrompt("E-mail");
    input->validate();
    // The prompt takes the plain dark format, unlike the typed text, which has the Helvetica
    // format scaled by s.
    EXPECT_EQ(input->promptRenderer()->textFormat(), t.darkElementFormat);
    EXPECT_EQ(input->promptRenderer()->disabledTextFormat(), t.disabledElementFormat);
}

// ---- Headers

TEST_F(AppThemeStyles, DefaultHeaderSetsNothingAndPanelHeadersAddStatusBarPadding) {
    makeTheme();
    // Starts after makeTheme, so it records only what styling the header writes. That message is
    // the evidence that the default style ran at all, since it leaves every property checked below
    // untouched.
    test::TraceCapture traces;
    auto header = styled<Header>();
    EXPECT_TRUE(traces.contains("setHeaderStyles!"));
    EXPECT_FALSE(header->backgroundSkin());
    EXPECT_DOUBLE_EQ(header->minHeight(), 0);
    EXPECT_DOUBLE_EQ(header->paddingTop(), 0);
    EXPECT_FALSE(header->useExtraPaddingForOSStatusBar());

    // A panel screen creates its own header while it validates. That header is styled differently
    // from a free-standing one, which is why the status bar padding is on here and off above.
    auto screen = std::make_shared<PanelScreen>();
    screen->setSize(768, 1024);
    screen->validate();
    ASSERT_TRUE(screen->header());
    EXPECT_TRUE(screen->header()->useExtraPaddingForOSStatusBar());
    EXPECT_FALSE(screen->header()->backgroundSkin());
    EXPECT_DOUBLE_EQ(screen->header()->paddingLeft(), 0);
}

TEST_F(AppThemeStyles, HeaderTitleFormat) {
    StageReference::setAppScaleMobile(2);
    auto& t = makeTheme(2);
    auto header = styled<Header>();
    header->setTitle("Magazines");
    header->validate();
    // The title is int(18 x 2) = 36 and is not multiplied by s. If it followed the button label
    // rule it would be 72.
    const auto& f = header->titleRenderer()->textFormat();
    EXPECT_EQ(f, t.headerElementFormat);
    EXPECT_TRUE(f.bold);
    EXPECT_DOUBLE_EQ(f.size, 36);
    EXPECT_EQ(f.color, 0xE5E5E5u);
}

// The sub-list header takes the magazine theme's header bar as it is when the header is styled.
TEST_F(AppThemeStyles, MainMenuHeaderTintFromTheMagazineTheme) {
    StageReference::setAppScaleMobile(1.40625);
    // The container width has to be known before a header is styled: the style takes the header's
    // width of 960 from it.
    StageReference::setContainerWidth(960);
    makeTheme(1.40625);
    auto tintOf = [](const Header& h) {
        // A failed EXPECT does not leave the function, and ASSERT cannot be used in a lambda that
        // returns a value. The alpha of -1 therefore stands for a missing image and matches no
        // expected pair.
        auto image = std::dynamic_pointer_cast<Image>(h.backgroundSkin());
        EXPECT_TRUE(image);
        return image ? std::make_pair(image->color(), image->alpha()) : std::make_pair(0u, -1.0);
    };

    // No magazine theme yet: opaque black.
    auto none = styled<Header>(UISkinConstants::CUSTOM_HEADER_MAINMENU);
    EXPECT_EQ(tintOf(*none), std::make_pair(0x000000u, 1.0));
    EXPECT_DOUBLE_EQ(none->actualHeight(), 140);  // int(100 x 1.40625)
    EXPECT_DOUBLE_EQ(none->actualWidth(), 960);
    EXPECT_DOUBLE_EQ(none->paddingTop(), 8);
    EXPECT_DOUBLE_EQ(none->gap(), 8);
    EXPECT_DOUBLE_EQ(none->titleGap(), 8);
    EXPECT_DOUBLE_EQ(none->minWidth(), 44);
    EXPECT_DOUBLE_EQ(none->minHeight(), 0);

    // A master page without header-bar data: a theme, still no header bar.
    applyMasterPage(R"(<ROOT><MASTERPAGE><LISTITEMRENDERERDATA/></MASTERPAGE></ROOT>)");
    // These two fatal checks confirm the setup itself: a current theme exists but its header bar
    // is null. Without them this case could silently repeat the one above, where there is no theme
    // at all.
    ASSERT_TRUE(ThemeManager::getInstance().getCurrentTheme());
    ASSERT_FALSE(ThemeManager::getInstance().getCurrentTheme()->headerBar());
    auto bare = styled<Header>(UISkinConstants::CUSTOM_HEADER_MAINMENU);
    EXPECT_EQ(tintOf(*bare), std::make_pair(0x000000u, 1.0));

    applyMasterPage(R"(<ROOT><MASTERPAGE><HEADERBARDATA>
        <ELEMENTDATA backgroundColor="3366CC" alpha="0.5"/></HEADERBARDATA></MASTERPAGE></ROOT>)");
    // A new header is needed to see the new tint, because the colour is read once, during styling.
    // The text 3366CC is taken as a hexadecimal colour and 0.5 becomes the alpha of the background
    // image.
    auto tinted = styled<Header>(UISkinConstants::CUSTOM_HEADER_MAINMENU);
    EXPECT_EQ(tintOf(*tinted), std::make_pair(0x3366CCu, 0.5));
    // The header made before the master page keeps its colour.
    EXPECT_EQ(tintOf(*none), std::make_pair(0x000000u, 1.0));
}

// ---- Progress bar

TEST_F(AppThemeStyles, ProgressBarSkins) {
    auto& t = makeTheme();
    auto bar = std::make_shared<ProgressBar>();
    // Half full, so that the bar has a fill to show beside its background when both are fetched
    // below.
    bar->setValue(0.5);
    bar->validate();
    // Both parts come back as raw pointers, so they are wrapped to share ownership with the bar,
    // as in the text input test.
    auto bg = std::dynamic_pointer_cast<Image>(std::shared_ptr<DisplayObject>(bar, bar->currentBackground()));
    auto fill = std::dynamic_pointer_cast<Image>(std::shared_ptr<DisplayObject>(bar, bar->currentFill()));
    ASSERT_TRUE(bg && fill);
    EXPECT_EQ(bg->texture(), t.skinTexture("background-skin0000"));
    EXPECT_EQ(bg->scale9Grid(), AppTheme::DEFAULT_BACKGROUND_SCALE9_GRID);
    // The fill borrows the button's texture together with the button's grid. The two belong
    // together, because a grid is measured for one texture.
    EXPECT_EQ(fill->texture(), t.skinTexture("button-up-skin0000"));
    EXPECT_EQ(fill->scale9Grid(), AppTheme::BUTTON_SCALE9_GRID);
    // Wide control size by small control size, 156 x 12, since the bar is given no size of its
    // own.
    EXPECT_DOUBLE_EQ(bar->actualWidth(), 156);
    EXPECT_DOUBLE_EQ(bar->actualHeight(), 12);

    bar->setIsEnabled(false);
    bar->validate();
    // The fill is fetched again after validation and not reused from above, because the disabled
    // bar may show a different object.
    auto disabled = std::dynamic_pointer_cast<Image>(std::shared_ptr<DisplayObject>(bar, bar->currentFill()));
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->texture(), t.skinTexture("button-disabled-skin0000"));
}

// ---- Page indicator

TEST_F(AppThemeStyles, PageIndicatorMarksAreImagesOfItsTwoTexturesWithSmallGaps) {
    auto& t = makeTheme();
    auto normal = t.skinTexture("page-indicator-symbol0000");
    auto selected = t.skinTexture("page-indicator-selected-symbol0000");
    ASSERT_TRUE(normal && selected);
    // If both names gave the same texture, the loop below could not tell the selected mark from
    // the others.
    ASSERT_NE(normal, selected);

    auto p = std::make_shared<PageIndicator>();
    p->setPageCount(3);
    // With index 1 of 3 selected, the marks must read normal, selected, normal, so a mark is
    // checked on either side of the selected one.
    p->setSelectedIndex(1);
    p->validate();
    EXPECT_DOUBLE_EQ(p->gap(), 8);
    for (double padding : {p->paddingTop(), p->paddingRight(), p->paddingBottom(), p->paddingLeft()})
        EXPECT_DOUBLE_EQ(padding, 8);
    EXPECT_DOUBLE_EQ(p->minTouchWidth(), 24);
    EXPECT_DOUBLE_EQ(p->minTouchHeight(), 24);
    ASSERT_EQ(p->symbols().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto image = std::dynamic_pointer_cast<Image>(p->symbols()[size_t(i)]);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->texture(), i == 1 ? selected : normal);
        // At the texture's own size.
        EXPECT_DOUBLE_EQ(image->width(), image->texture()->width());
    }
    // Each mark is an image of its own.
    EXPECT_NE(p->symbols()[0], p->symbols()[2]);

    // What the user sets wins over the style.
    auto own = std::make_shared<PageIndicator>();
    // Set before the first validation, so the style runs afterwards and has to leave this gap
    // alone. The padding was not set by the user and still becomes 8, so the rule holds for each
    // property and not for the control as a whole.
    own->setGap(3);
    own->validate();
    EXPECT_DOUBLE_EQ(own->gap(), 3);
    EXPECT_DOUBLE_EQ(own->paddingLeft(), 8);
}

// ---- Lists and scrolling text

TEST_F(AppThemeStyles, DefaultListIsWhiteAndTheNoSkinListHasNoBackground) {
    makeTheme();
    auto plain = std::make_shared<List>();
    // Sized before it is validated, because the background is checked for having been stretched to
    // the list's width.
    plain->setSize(300, 200);
    plain->validate();
    auto quad = std::dynamic_pointer_cast<Quad>(plain->backgroundSkin());
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(quad->width(), 300);  // stretched over the list
    auto noSkin = styled<List>(UISkinConstants::CUSTOM_LIST_NO_SKIN);
    // The named style replaces the default, so the white background is not applied first and then
    // removed.
    EXPECT_FALSE(noSkin->backgroundSkin());
}

TEST_F(AppThemeStyles, DefaultItemRendererSkinAndLabel) {
    auto& t = makeTheme();
    auto r = styled<DefaultListItemRenderer>();
    auto skin = std::dynamic_pointer_cast<ImageSkin>(r->defaultSkin());
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->textureForState(ControlState::UP), t.skinTexture("item-renderer-up-skin0000"));
    auto selected = t.skinTexture("item-renderer-selected-up-skin0000");
    // Pressed and selected share one texture, so a row looks the same under the finger as it does
    // once selected.
    EXPECT_EQ(skin->textureForState(ControlState::DOWN), selected);
    EXPECT_EQ(skin->textureForState(ControlState::UP_AND_SELECTED), selected);
    EXPECT_EQ(skin->scale9Grid(), AppTheme::ITEM_RENDERER_SCALE9_GRID);
    EXPECT_EQ(r->horizontalAlign(), HorizontalAlign::LEFT);
    EXPECT_DOUBLE_EQ(r->minTouchWidth(), 0);  // the kit's own sizes stay
    // The row's data is a plain string wrapped in std::any. After validation the renderer has a
    // label for it, and the checks below work on that label.
    r->setData(std::any(std::string("Spring issue")));
    r->validate();
    // The label is large and light; large and black while selected or pressed.
    auto label = r->labelRenderer();
    // This style name separates a row's label from a button's label. Without it the row would get
    // the dark bold button format, which the last check of this test finds on a real button.
    EXPECT_TRUE(label->hasStyleName(DefaultListItemRenderer::DEFAULT_CHILD_STYLE_NAME_LABEL));
    // The formats are held by reference to the theme's members, which is fine as long as the theme
    // built above stays alive for the whole test.
    struct Case {
        const char* state;
        const TextFormat& format;
    };
    const Case cases[] = {
        {ControlState::UP, t.largeLightElementFormat},
        {ControlState::HOVER, t.largeLightElementFormat},
        {ControlState::DOWN, t.largeDarkElementFormat},
        {ControlState::UP_AND_SELECTED, t.largeDarkElementFormat},
        {ControlState::DOWN_AND_SELECTED, t.largeDarkElementFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is set on the label directly, to cover each state without simulating touches.
        // currentFormat follows at once, with no validation in between.
        label->setCurrentState(c.state);
        EXPECT_EQ(label->currentFormat(), c.format);
    }
    // Now the state goes through the row itself: selecting it has to pass UP_AND_SELECTED on to
    // the label, replacing the state left by the loop.
    r->setIsSelected(true);
    r->validate();
    EXPECT_EQ(label->currentState(), ControlState::UP_AND_SELECTED);
    EXPECT_EQ(label->currentFormat().color, 0x000000u);
    EXPECT_DOUBLE_EQ(label->currentFormat().size, t.largeFontSize);
    // The row is still selected at this point, so this also shows that the disabled format wins
    // over the selected one.
    r->setIsEnabled(false);
    r->validate();
    EXPECT_EQ(label->currentFormat(), t.largeDisabledElementFormat);
    // Button labels keep their own style.
    auto b = styled<Button>();
    EXPECT_EQ(b->labelRenderer()->textFormat(), t.darkUIElementFormat);
}

TEST_F(AppThemeStyles, EveryScrollingStyleGetsSimpleScrollBarsWithThemedThumbs) {
    auto& t = makeTheme();
    // The controls are kept through their common base Scroller, which is where the two scroll bar
    // factories live.
    std::vector<std::pair<std::string, std::shared_ptr<Scroller>>> scrollers = {
        {"list", styled<List>()},
        {"customListNoSkin", styled<List>(UISkinConstants::CUSTOM_LIST_NO_SKIN)},
        {"scroll container", styled<ScrollContainer>()},
        {"scroll text", styled<ScrollText>()},
        {"panel screen", styled<PanelScreen>()},
    };
    for (auto& [what, scroller] : scrollers) {
        SCOPED_TRACE(what);
        // The factories are called right below, so an empty one has to stop the test here.
        ASSERT_TRUE(scroller->horizontalScrollBarFactory());
        ASSERT_TRUE(scroller->verticalScrollBarFactory());
        // A new bar at every call.
        EXPECT_NE(scroller->verticalScrollBarFactory()(), scroller->verticalScrollBarFactory()());
    }

    struct Case {
        SimpleScrollBar::Direction direction;
        double top, right, bottom, left;
        const char* thumbName;
        const char* texture;
        Rectangle grid;
        double thumbWidth, thumbHeight;
    };
    // The side facing the content has no padding: the top of a horizontal bar and the left of a
    // vertical one. With the thumb sizes given here, the horizontal bar measures 8 + 2 + 2 = 12 by
    // 5 + 0 + 2 = 7, and the vertical one 7 by 12.
    const Case cases[] = {
        {SimpleScrollBar::Direction::HORIZONTAL, 0, 2, 2, 2,
         AppTheme::THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
         "horizontal-simple-scroll-bar-thumb-skin0000", AppTheme::HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID, 8,
         5},
        {SimpleScrollBar::Direction::VERTICAL, 2, 2, 2, 0,
         AppTheme::THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB,
         "vertical-simple-scroll-bar-thumb-skin0000", AppTheme::VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID, 5, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thumbName);
        auto bar = std::make_shared<SimpleScrollBar>();
        // The direction has to be set before validate, because the style chooses the paddings and
        // the thumb's style name from it.
        bar->setDirection(c.direction);
        bar->validate();
        EXPECT_DOUBLE_EQ(bar->paddingTop(), c.top);
        EXPECT_DOUBLE_EQ(bar->paddingRight(), c.right);
        EXPECT_DOUBLE_EQ(bar->paddingBottom(), c.bottom);
        EXPECT_DOUBLE_EQ(bar->paddingLeft(), c.left);
        auto thumb = bar->thumb();
        ASSERT_TRUE(thumb);
        // The bar puts this name on its thumb, which is itself a button. The name leads to the
        // thumb style and keeps the default button skin away.
        EXPECT_TRUE(thumb->hasStyleName(c.thumbName));
        auto skin = std::dynamic_pointer_cast<Image>(thumb->defaultSkin());
        ASSERT_TRUE(skin);
        EXPECT_FALSE(std::dynamic_pointer_cast<ImageSkin>(skin));  // a plain image
        EXPECT_EQ(skin->texture(), t.skinTexture(c.texture));
        EXPECT_EQ(skin->scale9Grid(), c.grid);
        // No label, and none of the default button's layout.
        EXPECT_TRUE(thumb->label().empty());
        EXPECT_DOUBLE_EQ(thumb->minTouchWidth(), 0);
        // The bar at rest measures its thumb's starting size within its paddings.
        EXPECT_DOUBLE_EQ(bar->actualWidth(), c.thumbWidth + c.left + c.right);
        EXPECT_DOUBLE_EQ(bar->actualHeight(), c.thumbHeight + c.top + c.bottom);
    }
}

TEST_F(AppThemeStyles, AStyledListShowsItsThemedBarWhileScrolling) {
    auto& t = makeTheme();
    // Ties the backend to the virtual loop, so that the scroll and the hiding of the bar move on
    // only when the test calls advance.
    backend.attach(vl.loop());
    auto list = std::make_shared<List>();
    auto items = std::make_shared<ListCollection>();
    // Twenty rows must overflow the height of 200. The fatal check on the maximum scroll position
    // makes sure of it, since otherwise there would be nothing to scroll.
    for (int i = 0; i < 20; ++i)
        items->addItem(std::any(std::string("Row ") + std::to_string(i)));
    list->setDataProvider(items);
    list->setSize(300, 200);
    backend.stage()->addChild(list);
    list->validate();
    ASSERT_GT(list->maxVerticalScrollPosition(), 0);
    // Only the vertical target is a number, with NAN given for the horizontal one. The scroll
    // lasts 0.3 seconds, and the bar has to be visible as soon as it starts, before any time has
    // passed.
    list->scrollToPosition(NAN, list->maxVerticalScrollPosition(), 0.3);
    auto bar = list->verticalScrollBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->visible());
    auto thumbSkin = std::dynamic_pointer_cast<Image>(bar->thumb()->defaultSkin());
    ASSERT_TRUE(thumbSkin);
    EXPECT_EQ(thumbSkin->texture(), t.skinTexture("vertical-simple-scroll-bar-thumb-skin0000"));
    // At the right edge, 2 in from the top, the right and the bottom.
    EXPECT_DOUBLE_EQ(bar->x() + bar->width(), 300);
    // The 2 is the right padding of the vertical bar. It lies inside the bar, so the bar touches
    // the list's edge while its thumb stays clear of it.
    EXPECT_DOUBLE_EQ(bar->thumb()->x() + bar->thumb()->width(), bar->width() - 2);
    // 400 milliseconds outlast the 0.3 second scroll. The list then stands at its end and the
    // thumb's lower edge at 200 - 2 = 198.
    vl.advance(400);
    EXPECT_DOUBLE_EQ(bar->y() + bar->thumb()->y() + bar->thumb()->height(), 200 - 2);
    vl.advance(1000);
    // Once the scroll has ended and another second has gone by, the bar must have hidden itself
    // again.
    EXPECT_FALSE(bar->visible());
}

TEST_F(AppThemeStyles, ScrollTextFormatsAndPaddingsOnEveryDevice) {
    // s is given the same value as m here, yet the text keeps the plain regular size: for 2.109375
    // that is int(25.31) = 25, without the further multiplication by s that typed text gets.
    for (double m : {1.0, 2.109375}) {
        SCOPED_TRACE(m);
        StageReference::setAppScaleMobile(m);
        auto& t = makeTheme(m);
        // The second name has to produce the same look as no name at all, so both run through the
        // same checks.
        for (const char* name : {"", "customScrollText"}) {
            SCOPED_TRACE(name);
            auto text = styled<ScrollText>(name);
            EXPECT_EQ(text->textFormat(), t.scrollTextTextFormat);
            EXPECT_EQ(text->textFormat()->font, "_sans");
            EXPECT_DOUBLE_EQ(text->textFormat()->size, t.regularFontSize);
            EXPECT_EQ(text->disabledTextFormat()->color, 0x8A8A8Au);
            EXPECT_DOUBLE_EQ(text->paddingTop(), 12);
            EXPECT_DOUBLE_EQ(text->paddingBottom(), 12);
            EXPECT_DOUBLE_EQ(text->paddingLeft(), 12);
            // The right padding is wider than the 12 on the other three sides, so it needs a value
            // of its own and cannot be folded into a shared one.
            EXPECT_DOUBLE_EQ(text->paddingRight(), 20);
        }
    }
}

}  // namespace
}  // namespace tarsel
