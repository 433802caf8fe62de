
/*
 * Checks what constructing the theme sets up: font sizes, fixed dimensions, atlas textures and
 * nine-slice grids, stage colours, kit-wide factories and font faces, and what becomes of the
 * atlas after a device reset or a dispose. Each test builds its theme through makeTheme; where
 * sizes matter, the scale m is set on StageReference first, because the theme reads it during
 * construction, while s is passed as the argument. Controls made afterwards are styled when they
 * are validated, so the tests call validate before reading them. The tests for context loss use a
 * second fixture that draws in software.
 */
#include "AppThemeFixture.h"
#include "apptheme/SkinAtlasData.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/native/NativeStage.h"
#include "platform/native/TextEditor.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontRegistry.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {
namespace {

using test::AppThemeFixture;

class AppThemeSetup : public AppThemeFixture {};

// The font sizes follow m (cut to whole pixels); button labels and typed text take regular x s uncut.
TEST_F(AppThemeSetup, FontSizesForFourStages) {
    // The four int columns are 10, 12, 14 and 18 times m with the fraction dropped. For m 2.109375
    // that gives 21.09, 25.31, 29.53 and 37.97, hence 21, 25, 29 and 37. labelSize multiplies the
    // already cut regular size by s, so the same row expects 25 x 1.40625 = 35.15625.
    struct Case {
        const char* device;
        double m, s;
        int small, regular, large, extraLarge;
        double labelSize;
    };
    const Case cases[] = {
        {"simulator", 1, 1, 10, 12, 14, 18, 12},
        {"phone 960 wide landscape", 1.40625, 1.40625, 14, 16, 19, 25, 22.5},
        {"phone 1080 wide portrait", 2.109375, 1.40625, 21, 25, 29, 37, 35.15625},
        {"tablet 2048 wide", 2, 2, 20, 24, 28, 36, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Must come before makeTheme, since the sizes are computed once, while the theme is
        // constructed.
        StageReference::setAppScaleMobile(c.m);
        auto& t = makeTheme(c.s);
        EXPECT_EQ(t.smallFontSize, c.small);
        EXPECT_EQ(t.regularFontSize, c.regular);
        EXPECT_EQ(t.largeFontSize, c.large);
        EXPECT_EQ(t.extraLargeFontSize, c.extraLarge);
        EXPECT_DOUBLE_EQ(t.darkUIElementFormat.size, c.labelSize);
        EXPECT_DOUBLE_EQ(t.darkUIDisabledElementFormat.size, c.labelSize);
        // The other formats keep the plain regular size.
        EXPECT_DOUBLE_EQ(t.lightUIElementFormat.size, c.regular);
        // s plays no part here: on the tablet the title stays at 36, where a button label doubles
        // from 24 to 48.
        EXPECT_DOUBLE_EQ(t.headerElementFormat.size, c.extraLarge);

        // Through real controls: a button label and the text typed into an input.
        auto button = std::make_shared<Button>();
        button->setLabel("Log in");
        // The button is on no stage, so nothing else would validate it. The label renderer is read
        // only after this call.
        button->validate();
        const auto& f = button->labelRenderer()->textFormat();
        EXPECT_DOUBLE_EQ(f.size, c.labelSize);
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(f.color, 0x000000u);
        EXPECT_EQ(f.font, AppTheme::FONT_NAME);
        auto input = std::make_shared<TextInput>();
        input->validate();
        // The typed text has a size of its own in the editor, so it is checked apart from the
        // label, although both must come out equal.
        EXPECT_DOUBLE_EQ(input->textEditor()->format().size, c.labelSize);

        // The fixed sizes never follow the device.
        EXPECT_EQ(t.controlSize, 28);
        EXPECT_EQ(t.gridSize, 44);
        EXPECT_DOUBLE_EQ(button->minTouchWidth(), 44);
        EXPECT_DOUBLE_EQ(button->minWidth(), 28);
        // With neither a label nor a size of its own, the button falls back to its themed minimum,
        // which is the control size in both directions.
        auto bare = std::make_shared<Button>();
        bare->validate();
        EXPECT_DOUBLE_EQ(bare->actualWidth(), 28);
        EXPECT_DOUBLE_EQ(bare->actualHeight(), 28);
    }
}

// Guards the moment at which m is read. If the theme looked it up again after the rescale, the
// regular size would be int(12 x 1.5) = 18 and the label 18 x 1.40625 = 25.3125, instead of 16 and
// 22.5.
TEST_F(AppThemeSetup, ALaterRescaleOfTheStageChangesNoFontSize) {
    StageReference::setAppScaleMobile(1.40625);
    auto& t = makeTheme(1.40625);
    StageReference::setAppScaleMobile(1.5);  // the 800 x 1200 rescale of some screen proportions
    auto button = std::make_shared<Button>();
    button->setLabel("OK");
    button->validate();
    EXPECT_EQ(t.regularFontSize, 16);
    EXPECT_DOUBLE_EQ(button->labelRenderer()->textFormat().size, 22.5);
}

TEST_F(AppThemeSetup, FixedDimensions) {
    auto& t = makeTheme();
    EXPECT_EQ(t.gutterSize, 12);
    EXPECT_EQ(t.smallGutterSize, 8);
    EXPECT_EQ(t.smallControlGutterSize, 6);
    EXPECT_EQ(t.smallControlSize, 12);
    EXPECT_EQ(t.wideControlSize, 156);
    EXPECT_EQ(t.popUpFillSize, 276);
    EXPECT_EQ(t.borderSize, 1);
    EXPECT_EQ(t.calloutBackgroundMinSize, 12);
    EXPECT_EQ(t.calloutArrowOverlapGap, -2);
    EXPECT_EQ(t.scrollBarGutterSize, 2);
}

// Every name the theme looks up is in the generated atlas, so the generator and the theme cannot drift.
TEST_F(AppThemeSetup, EveryNamedRegionResolvesInTheBuiltAtlas) {
    auto& t = makeTheme();
    ASSERT_TRUE(t.atlas());
    // The count declared by the generated data and the number of names the atlas offers are pinned
    // separately, so adding or removing a region means changing both numbers here.
    EXPECT_EQ(skinatlas::REGION_COUNT, 88);
    EXPECT_EQ(t.atlas()->names().size(), 88u);
    for (const char* name : AppTheme::SKIN_TEXTURE_NAMES) {
        SCOPED_TRACE(name);
        auto region = t.atlas()->getTexture(name);
        // Fatal rather than a plain expectation, because the next line dereferences the region.
        ASSERT_TRUE(region);
        EXPECT_GT(region->width(), 0);
        ASSERT_TRUE(t.skinTexture(name));
        // Roots are compared instead of the textures themselves: some skins are cut out of their
        // region and are therefore different objects, yet they must still draw from the one atlas
        // upload.
        EXPECT_EQ(t.skinTexture(name)->root(), t.atlas()->texture()->root());
    }
    EXPECT_DOUBLE_EQ(t.atlas()->texture()->scale(), AppTheme::ATLAS_SCALE_FACTOR);
    // A region of 2n image pixels measures n stage points.
    auto button = t.atlas()->getTexture("button-up-skin0000");
    EXPECT_DOUBLE_EQ(button->nativeWidth(), 2 * button->width());
}

TEST_F(AppThemeSetup, TabAndHeaderSkinsAreCutAndRadioIconsAreTheCheckIcons) {
    auto& t = makeTheme();
    for (const char* tab : {"tab-up-skin0000", "tab-down-skin0000", "tab-disabled-skin0000",
                            "tab-selected-up-skin0000", "tab-selected-disabled-skin0000"}) {
        SCOPED_TRACE(tab);
        // skinTexture hands out the cut piece, while the atlas still returns the full region under
        // the same name. The last check of this loop compares pointers to show that the two
        // differ.
        auto cut = t.skinTexture(tab);
        EXPECT_DOUBLE_EQ(cut->width(), 22);
        EXPECT_DOUBLE_EQ(cut->height(), 44);
        EXPECT_NE(cut, t.atlas()->getTexture(tab));
    }
    for (const char* header : {"header-background-skin0000", "header-popup-background-skin0000"}) {
        SCOPED_TRACE(header);
        EXPECT_DOUBLE_EQ(t.skinTexture(header)->width(), 128);
        EXPECT_DOUBLE_EQ(t.skinTexture(header)->height(), 64);
    }
    // These compare pointers, so the radio icons must be the very same texture objects as the
    // check icons, not copies that look alike.
    EXPECT_EQ(t.radioUpIconTexture, t.skinTexture("check-up-icon0000"));
    EXPECT_EQ(t.radioDownIconTexture, t.skinTexture("check-down-icon0000"));
    EXPECT_EQ(t.radioDisabledIconTexture, t.skinTexture("check-disabled-icon0000"));
}

// A nine-slice grid outside its region would stretch the wrong pixels.
TEST_F(AppThemeSetup, EveryGridLiesInsideTheRegionsItIsAppliedTo) {
    auto& t = makeTheme();
    // The grid is in stage points, the unit of Texture::width and height, not in the image pixels
    // of the atlas, of which there are two to a point.
    struct Case {
        Rectangle grid;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {AppTheme::BUTTON_SCALE9_GRID,
         {"button-up-skin0000", "button-down-skin0000", "button-disabled-skin0000",
          "toggle-button-selected-up-skin0000", "toggle-button-selected-disabled-skin0000",
          "call-to-action-button-up-skin0000", "call-to-action-button-down-skin0000",
          "danger-button-up-skin0000", "danger-button-down-skin0000"}},
        {AppTheme::DEFAULT_BACKGROUND_SCALE9_GRID,
         {"background-skin0000", "background-disabled-skin0000", "background-inset-light-skin0000",
          "background-inset-disabled-skin0000", "background-focused-light-skin0000",
          "background-inset-danger-skin0000", "seek-slider-progress-skin0000"}},
        {AppTheme::SMALL_BACKGROUND_SCALE9_GRID,
         {"background-light-border-skin0000", "background-dark-border-skin0000",
          "background-danger-border-skin0000"}},
        {AppTheme::TAB_SCALE9_GRID, {"tab-up-skin0000", "tab-selected-up-skin0000"}},
        {AppTheme::BACK_BUTTON_SCALE9_GRID, {"back-button-up-skin0000", "back-button-down-skin0000"}},
        {AppTheme::FORWARD_BUTTON_SCALE9_GRID,
         {"forward-button-up-skin0000", "forward-button-down-skin0000"}},
        {AppTheme::ITEM_RENDERER_SCALE9_GRID,
         {"item-renderer-up-skin0000", "item-renderer-selected-up-skin0000"}},
        {AppTheme::INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID, {"inset-item-renderer-up-skin0000"}},
        {AppTheme::INSET_ITEM_RENDERER_FIRST_SCALE9_GRID, {"first-inset-item-renderer-up-skin0000"}},
        {AppTheme::INSET_ITEM_RENDERER_LAST_SCALE9_GRID, {"last-inset-item-renderer-up-skin0000"}},
        {AppTheme::INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID, {"single-inset-item-renderer-up-skin0000"}},
        {AppTheme::SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID, {"spinner-list-selection-overlay-skin0000"}},
        {AppTheme::HORIZONTAL_SCROLL_BAR_THUMB_SCALE9_GRID, {"horizontal-simple-scroll-bar-thumb-skin0000"}},
        {AppTheme::VERTICAL_SCROLL_BAR_THUMB_SCALE9_GRID, {"vertical-simple-scroll-bar-thumb-skin0000"}},
    };
    for (const auto& c : cases)
        for (const char* name : c.names) {
            SCOPED_TRACE(name);
            // Taken from the theme and not from the atlas, since the grid is applied to the cut
            // texture. A tab grid, for example, has to fit into 22 x 44.
            auto tex = t.skinTexture(name);
            ASSERT_TRUE(tex);
            EXPECT_LE(c.grid.x + c.grid.width, tex->width());
            EXPECT_LE(c.grid.y + c.grid.height, tex->height());
        }
}

TEST_F(AppThemeSetup, BothStagesAreWhiteAfterConstruction) {
    // The stage has to start out in another colour, or the white found after construction would
    // prove nothing. The native stage gets a different non-white colour on the next line for the
    // same reason.
    ASSERT_EQ(backend.stage()->color(), 0x000000u);
    backend.nativeStage()->setColor(0xEEEEEE);  // what the entry object sets
    makeTheme();
    EXPECT_EQ(backend.stage()->color(), 0xFFFFFFu);
    EXPECT_EQ(backend.nativeStage()->color(), 0xFFFFFFu);
}

TEST_F(AppThemeSetup, KitWideDefaults) {
    makeTheme();
    // The factories are std::function-like values called further down, so an unset one has to end
    // the test here before it is called.
    ASSERT_TRUE(ControlGlobals::defaultTextRenderer);
    ASSERT_TRUE(ControlGlobals::defaultTextEditor);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextRenderer>(ControlGlobals::defaultTextRenderer()));
    EXPECT_TRUE(ControlGlobals::defaultTextEditor());
    ASSERT_TRUE(ControlGlobals::popUpOverlayFactory);
    auto overlay = std::dynamic_pointer_cast<Quad>(ControlGlobals::popUpOverlayFactory());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->color(), 0x29241Eu);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0.8);
    EXPECT_DOUBLE_EQ(overlay->width(), 100);
    EXPECT_NE(ControlGlobals::popUpOverlayFactory(), overlay);  // a new one at every call
    EXPECT_DOUBLE_EQ(ControlGlobals::calloutStagePadding, 8);
}

// The theme's families resolve to free faces of the machine, not to the registry's fallback.
TEST_F(AppThemeSetup, FamiliesMapToRegisteredFaces) {
    makeTheme();
    auto& fonts = FontRegistry::getInstance();
    for (const char* family : {AppTheme::FONT_NAME, "Helvetica", "_sans"}) {
        SCOPED_TRACE(family);
        // Asked before resolve, because resolve can answer with a fallback face, and a path that
        // is not empty would then say nothing about the family.
        EXPECT_TRUE(fonts.isRegistered(family));
        auto regular = fonts.resolve(family, FontStyle::REGULAR);
        auto bold = fonts.resolve(family, FontStyle::BOLD);
        EXPECT_FALSE(regular.path.empty());
        // A separate file, together with syntheticBold being false, shows that bold has a face of
        // its own and is not the regular one thickened.
        EXPECT_NE(regular.path, bold.path);
        EXPECT_FALSE(bold.syntheticBold);
    }
    // The bold style of the theme's own family is served by the Semibold face, so a rename of that
    // font file has to be followed here.
    EXPECT_NE(fonts.resolve(AppTheme::FONT_NAME, FontStyle::BOLD).path.find("Semibold"), std::string::npos);
}

TEST_F(AppThemeSetup, InitAppTexturesOnlyRecordsTheManager) {
    auto& t = makeTheme(1.5);
    EXPECT_DOUBLE_EQ(t.appScale(), 1.5);
    EXPECT_FALSE(t.contentAssetsManager());
    auto source = std::make_shared<test::FakeTextureSource>();
    // auto makes a copy here. A reference would be compared with itself at the end and could not
    // reveal a format that initAppTextures had changed.
    auto formatBefore = t.darkUIElementFormat;
    t.initAppTextures(source);
    EXPECT_EQ(t.contentAssetsManager(), source);
    EXPECT_EQ(t.darkUIElementFormat, formatBefore);
}

// ---- Loss of the GPU context

class AppThemeRestore : public AppThemeFixture {
  protected:
    // The tests below read back drawn pixels, so this fixture asks for software drawing, on a
    // small 200 x 120 stage.
    AppThemeRestore() : AppThemeFixture(200, 120, HeadlessDrawing::SOFTWARE) {}
};

TEST_F(AppThemeRestore, SkinsShowAgainAfterADeviceResetWithoutASecondConstruction) {
    auto& t = makeTheme();
    auto button = std::make_shared<Button>();
    // The button covers x 10 to 130 and y 10 to 50, so the pixel sampled at (60, 30) lies well
    // inside it. It has no label, so no glyph can fall on that spot.
    button->setX(10), button->setY(10), button->setSize(120, 40);
    backend.stage()->addChild(button);
    button->validate();
    auto* root = t.atlas()->texture()->root();
    EXPECT_FALSE(root->hasPixels());  // the decoded atlas is not kept on the CPU

    backend.renderFrame();
    uint32_t face = backend.pixel(60, 30);
    EXPECT_NE(face, 0xFFFFFFu);  // the skin is drawn, not the white stage
    EXPECT_NE(face, 0x000000u);
    EXPECT_EQ(t.atlasRestoreCount(), 1);  // the first upload decoded it

    // Drops any decoded copy on the CPU side, so that the frame after the reset can get its pixels
    // only by decoding the atlas again, which raises the count from 1 to 2.
    root->releasePixels();
    backend.deviceReset();
    backend.renderFrame();
    EXPECT_EQ(t.atlasRestoreCount(), 2);
    // The same colour as before the reset shows that the new upload holds the same picture and
    // that the button's skin still points at a live texture.
    EXPECT_EQ(backend.pixel(60, 30), face);
    EXPECT_EQ(button->currentSkin(), button->defaultSkin().get());  // not restyled
}

TEST_F(AppThemeRestore, DisposeReleasesTheAtlasAndItsHandler) {
    auto& t = makeTheme();
    // Holds a reference of its own, because the theme gives up its atlas in dispose and the
    // texture could not be reached through it afterwards.
    auto texture = t.atlas()->texture();
    t.dispose();
    EXPECT_FALSE(t.atlas());
    EXPECT_TRUE(texture->isDisposed());
    // A handler left on the root could still be called on a later device reset and would then
    // reach into a theme that has been disposed.
    EXPECT_FALSE(texture->root()->restoreHandler);
    EXPECT_EQ(Theme::current(), nullptr);
}

}  // namespace
}  // namespace tarsel
