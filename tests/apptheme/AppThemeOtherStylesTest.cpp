#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AppThemeFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/native/NativeStage.h"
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
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/SimpleScrollBar.h"
#include "platform/ui/StyleNames.h"
#include "platform/ui/TextRenderer.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {
namespace {

using test::AppThemeFixture;
namespace K = ControlKind;
namespace N = StyleName;
// Has two uses. As an expected value it tells expectNear() to check nothing; as a result of
// gapOf() it means no gap was found. NaN equals no number, so a missing gap compared with an
// expected 6 fails instead of passing by accident.
constexpr double NONE = NAN;
// Marks a gap that takes all the free room, which is how an icon or accessory is pushed to the far
// edge. expectNear() has a branch of its own for it.
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

// A control of a kind the kit does not make: it only answers with its kind text.
class KindControl : public Control {
  public:
    // The kind is kept as text, so one class can stand for a check box, a slider or an alert. The
    // theme finds the style by this text and not by the C++ type.
    explicit KindControl(std::string kind) : _kind(std::move(kind)) {}
    // Style values without a matching property on Control, such as skins, icons and gaps, can be
    // read back only through styleRecord() here. Paddings and minimum sizes are properties of
    // Control itself and are read directly.
    std::string styleKind() const override { return _kind; }

  private:
    std::string _kind;
};

// Shared helpers for the tests below. They let a table row be checked the same way whether its
// control is a real class or a KindControl, so a row needs no more than the kind, the name and the
// values.
class AppThemeOtherStyles : public AppThemeFixture {
  protected:
    // A control of `kind` carrying `name`, styled; `before` runs first (what the control sets itself).
    std::shared_ptr<Control> styled(const std::string& kind, const std::string& name = {},
                                    const std::function<void(Control&)>& before = {}, bool draw = true) {
        // The classes that exist are made for their own kinds, so their real properties get
        // tested. Any other text falls through to KindControl: a toggle button, for example, is
        // not a Button here, and its skin has to be read from the record.
        std::shared_ptr<Control> c;
        if (kind == Button::STYLE_KIND)
            c = std::make_shared<Button>();
        else if (kind == DefaultListItemRenderer::STYLE_KIND)
            c = std::make_shared<DefaultListItemRenderer>();
        else if (kind == TextInput::STYLE_KIND)
            c = std::make_shared<TextInput>();
        else if (kind == List::STYLE_KIND)
            c = std::make_shared<List>();
        else
            c = std::make_shared<KindControl>(kind);
        // The name must be on the control before it is initialized below, because that is when the
        // theme picks the style. An empty name is not added, which leaves the control with the
        // default look of its kind.
        if (!name.empty()) c->addStyleName(name);
        // Runs before the styles are applied, so whatever it sets counts as the control's own
        // value and wins over the theme. It is also the place for labels and data that the first
        // layout has to include.
        if (before) before(*c);
        // Without drawing, skins keep the starting size the style gave them (a text input shows its
        // background only once drawn).
        if (draw || kind == TextInput::STYLE_KIND) {
            // Drawing lays the control out, so actual sizes, child positions and the current skin
            // can be read afterwards.
            c->validate();
        } else {
            // Applies the styles without a layout. Skins are then still unstretched, and a test
            // can set a width before the first validate().
            c->initializeNow();
        }
        return c;
    }
    // The look under `key`: the kit's own property where it has one, else the style record.
    static DisplayObject* skinOf(Control& c, const std::string& key) {
        // Rows are Buttons too, so this cast also serves DefaultListItemRenderer. A KindControl
        // fails the cast and falls through to the record at the end.
        if (key == StyleKey::DEFAULT_SKIN) {
            if (auto* b = dynamic_cast<Button*>(&c)) return b->defaultSkin().get();
        }
        if (key == StyleKey::BACKGROUND_SKIN) {
            // Lists are Scrollers, so their background comes from here. A text input answers with
            // the background now showing, which depends on its state and exists only after
            // drawing.
            if (auto* s = dynamic_cast<Scroller*>(&c)) return s->backgroundSkin().get();
            if (auto* i = dynamic_cast<TextInput*>(&c)) return i->currentBackground();
        }
        // The pointer does not own the skin. Callers keep the control alive for as long as they
        // use the result; a key the style never set is caught by their ASSERT_TRUE.
        return c.styleRecord().displayObject(key).get();
    }
    static double gapOf(Control& c) {
        // The record is asked first because it says whether a gap was set at all. A check box
        // finds its 6 here; a real Button has no entry and answers through gap() below. A control
        // with neither gives NaN.
        if (c.styleRecord().has(StyleKey::GAP)) return c.styleRecord().number(StyleKey::GAP, NONE);
        if (auto* b = dynamic_cast<Button*>(&c)) return b->gap();
        if (auto* i = dynamic_cast<TextInput*>(&c)) return i->gap();
        return NONE;
    }
    static std::shared_ptr<Texture> textureOf(const DisplayObject* skin,
                                              const std::string& state = ControlState::UP) {
        // An ImageSkin holds a texture for each state, so it is tried first and asked for the
        // state wanted. A plain Image has one texture and ignores the state. A Quad, or a null
        // skin, gives null, as both casts fail.
        if (auto* s = dynamic_cast<const ImageSkin*>(skin)) return s->textureForState(state);
        if (auto* i = dynamic_cast<const Image*>(skin)) return i->texture();
        return nullptr;
    }
    static std::shared_ptr<Texture> textureOf(const std::shared_ptr<DisplayObject>& skin,
                                              const std::string& state = ControlState::UP) {
        // Lets callers pass the shared pointer a property or the record returns without unwrapping
        // it. The state is handed on, so the default remains the up state.
        return textureOf(skin.get(), state);
    }
    static void expectNear(double actual, double expected, const char* what) {
        // An expected NaN means the table makes no claim about this value, so the check ends here
        // without a result. It has to come first, as NaN would fail any comparison below.
        if (std::isnan(expected)) return;
        // Infinity gets a test of its own because the double comparison counts neighbouring values
        // as equal, and the largest finite double is the neighbour of infinity. A huge but finite
        // gap must not pass as unbounded.
        if (std::isinf(expected)) {
            EXPECT_TRUE(std::isinf(actual)) << what << ": " << actual;
        } else {
            EXPECT_DOUBLE_EQ(actual, expected) << what;
        }
    }
};

// ---- The tables: kind and style name -> skin, grid, size, paddings, gap, minimum and touch sizes

TEST_F(AppThemeOtherStyles, SkinnedLooksByKindAndName) {
    // Scale 1 and no texture source of its own: expected textures are looked up in the same theme
    // that styled the controls, so the comparison is between shared texture objects and not
    // between pixels.
    auto& t = makeTheme();
    const auto BG = AppThemeBase::DEFAULT_BACKGROUND_SCALE9_GRID;
    const auto BTN = AppThemeBase::BUTTON_SCALE9_GRID;
    const auto SMALL = AppThemeBase::SMALL_BACKGROUND_SCALE9_GRID;
    // One row of the table. Paddings run top, right, bottom, left. A null texture is not compared,
    // an empty grid means that an image skin must have none, and NONE leaves a size or gap
    // unchecked.
    struct Case {
        const char* kind;
        const char* name;
        const char* skinKey;
        const char* texture;
        std::optional<Rectangle> grid;
        double skinW, skinH;
        double padT, padR, padB, padL;
        double gap;
        double minW, minH, touchW, touchH;
    };
    // Short names for the skin keys and kinds, so that a row of the table fits on two lines.
    const char* SKIN = StyleKey::DEFAULT_SKIN;
    const char* BACK = StyleKey::BACKGROUND_SKIN;
    const char* B = Button::STYLE_KIND;
    const char* TB = K::TOGGLE_BUTTON;
    const char* GR = K::GROUPED_LIST_ITEM_RENDERER;
    // Read a row in the order of the fields. The back button, for example, has a 28 x 28 skin,
    // paddings 6, 12, 6 and 20, a gap of 6, a minimum of 28 x 28 and a touch area of 44 x 44. Its
    // 20 is on the left, where the arrow is; the forward button has the same 20 on the right. A
    // control is thus drawn small but is still touched over 44.
    const std::vector<Case> cases = {
        {B, N::CALL_TO_ACTION_BUTTON, SKIN, "call-to-action-button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, 6,
         28, 28, 44, 44},
        {B, N::DANGER_BUTTON, SKIN, "danger-button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, 6, 28, 28, 44,
         44},
        {B, N::BACK_BUTTON, SKIN, "back-button-up-skin0000", AppThemeBase::BACK_BUTTON_SCALE9_GRID, 28, 28, 6,
         12, 6, 20, 6, 28, 28, 44, 44},
        {B, N::FORWARD_BUTTON, SKIN, "forward-button-up-skin0000", AppThemeBase::FORWARD_BUTTON_SCALE9_GRID,
         28, 28, 6, 20, 6, 12, 6, 28, 28, 44, 44},
        {B, N::BUTTON_GROUP_BUTTON, SKIN, "button-up-skin0000", BTN, 44, 44, 8, 12, 8, 12, 8, 44, 44, 44, 44},
        {TB, N::BUTTON_GROUP_BUTTON, SKIN, "button-up-skin0000", BTN, 44, 44, 8, 12, 8, 12, 8, 44, 44, 44,
         44},
        {B, N::ALERT_BUTTON_GROUP_BUTTON, SKIN, "button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, 6, 56, 28,
         44, 44},
        {B, N::NUMERIC_STEPPER_INCREMENT_BUTTON, SKIN, "button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, 6, 28,
         28, 44, 44},
        {B, N::PICKER_LIST_BUTTON, SKIN, "button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, UNBOUNDED, 28, 28,
         44, 44},
        {B, N::SLIDER_THUMB, SKIN, "button-up-skin0000", BTN, 28, 28, 0, 0, 0, 0, NONE, 28, 28, 44, 44},
        {TB, N::TOGGLE_SWITCH_THUMB, SKIN, "button-up-skin0000", BTN, 28, 28, 0, 0, 0, 0, NONE, 28, 28, 44,
         44},
        {B, N::HORIZONTAL_SLIDER_MINIMUM_TRACK, SKIN, "background-skin0000", BG, 156, 28, 0, 0, 0, 0, NONE, 0,
         0, 0, 0},
        {B, N::HORIZONTAL_SLIDER_MAXIMUM_TRACK, SKIN, "background-skin0000", BG, 156, 28, 0, 0, 0, 0, NONE, 0,
         0, 0, 0},
        {B, N::VERTICAL_SLIDER_MINIMUM_TRACK, SKIN, "background-skin0000", BG, 28, 156, 0, 0, 0, 0, NONE, 0,
         0, 0, 0},
        {B, N::VERTICAL_SLIDER_MAXIMUM_TRACK, SKIN, "background-skin0000", BG, 28, 156, 0, 0, 0, 0, NONE, 0,
         0, 0, 0},
        {B, N::TOGGLE_SWITCH_TRACK, SKIN, "background-skin0000", BG, 70, 28, 0, 0, 0, 0, NONE, 0, 0, 0, 0},
        {B, N::SEEK_SLIDER_MINIMUM_TRACK, SKIN, "button-up-skin0000", BTN, 156, 12, 0, 0, 0, 0, NONE, 0, 0, 0,
         44},
        {B, N::SEEK_SLIDER_MAXIMUM_TRACK, SKIN, "background-skin0000", BG, 156, 12, 0, 0, 0, 0, NONE, 0, 0, 0,
         44},
        {B, N::VOLUME_SLIDER_MINIMUM_TRACK, SKIN, "volume-slider-minimum-track-skin0000", std::nullopt, NONE,
         NONE, 0, 0, 0, 0, NONE, 0, 0, 0, 44},
        {B, N::VOLUME_SLIDER_MAXIMUM_TRACK, SKIN, "volume-slider-maximum-track-skin0000", std::nullopt, NONE,
         NONE, 0, 0, 0, 0, NONE, 0, 0, 0, 44},
        {TB, N::TAB, SKIN, "tab-up-skin0000", AppThemeBase::TAB_SCALE9_GRID, 44, 44, 8, 12, 8, 12, 8, 44, 44,
         44, 44},
        {TB, "", SKIN, "button-up-skin0000", BTN, 28, 28, 6, 12, 6, 12, 6, 28, 28, 44, 44},
        {DefaultListItemRenderer::STYLE_KIND, N::CHECK_ITEM_RENDERER, SKIN, "item-renderer-up-skin0000",
         AppThemeBase::ITEM_RENDERER_SCALE9_GRID, 44, 44, 8, 12, 8, 12, UNBOUNDED, 44, 44, 44, 44},
        {DefaultListItemRenderer::STYLE_KIND, N::SPINNER_LIST_ITEM_RENDERER, SKIN, nullptr, std::nullopt, 1,
         1, 8, 12, 8, 12, 12, 44, 44, 44, 44},
        {DefaultListItemRenderer::STYLE_KIND, N::DATE_TIME_SPINNER_LIST_ITEM_RENDERER, SKIN, nullptr,
         std::nullopt, 1, 1, 8, 12, 8, 12, 8, 44, 44, 44, 44},
        {GR, "", SKIN, "item-renderer-up-skin0000", AppThemeBase::ITEM_RENDERER_SCALE9_GRID, 44, 44, 0, 0, 0,
         0, NONE, 0, 0, 0, 0},
        {GR, N::CHECK_ITEM_RENDERER, SKIN, "item-renderer-up-skin0000",
         AppThemeBase::ITEM_RENDERER_SCALE9_GRID, 44, 44, 8, 12, 8, 12, UNBOUNDED, 44, 44, 44, 44},
        {GR, N::INSET_GROUPED_LIST_ITEM_RENDERER, SKIN, "inset-item-renderer-up-skin0000",
         AppThemeBase::INSET_ITEM_RENDERER_MIDDLE_SCALE9_GRID, 44, 44, 8, 12, 8, 20, 12, 44, 44, 44, 44},
        {GR, N::INSET_GROUPED_LIST_FIRST_ITEM_RENDERER, SKIN, "first-inset-item-renderer-up-skin0000",
         AppThemeBase::INSET_ITEM_RENDERER_FIRST_SCALE9_GRID, 44, 44, 8, 12, 8, 20, 12, 44, 44, 44, 44},
        {GR, N::INSET_GROUPED_LIST_LAST_ITEM_RENDERER, SKIN, "last-inset-item-renderer-up-skin0000",
         AppThemeBase::INSET_ITEM_RENDERER_LAST_SCALE9_GRID, 44, 44, 8, 12, 8, 20, 12, 44, 44, 44, 44},
        {GR, N::INSET_GROUPED_LIST_SINGLE_ITEM_RENDERER, SKIN, "single-inset-item-renderer-up-skin0000",
         AppThemeBase::INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID, 44, 44, 8, 12, 8, 20, 12, 44, 44, 44, 44},
        {TextInput::STYLE_KIND, N::NUMERIC_STEPPER_TEXT_INPUT, BACK, "background-skin0000", BG, 28, 28, 6, 8,
         6, 8, 6, 28, 28, 44, 44},
        {TextInput::STYLE_KIND, N::SEARCH_TEXT_INPUT, BACK, "background-inset-light-skin0000", BG, 156, 28, 6,
         8, 6, 8, 6, 28, 28, 44, 44},
        {K::ALERT, "", BACK, "background-light-border-skin0000", SMALL, NONE, NONE, 12, 12, 8, 12, 8, 0, 0, 0,
         0},
        {K::PANEL, "", BACK, "background-light-border-skin0000", SMALL, NONE, NONE, 8, 8, 8, 8, NONE, 0, 0, 0,
         0},
        {K::CALLOUT, "", BACK, "background-light-border-skin0000", SMALL, 12, 12, 8, 8, 8, 8, NONE, 0, 0, 0,
         0},
        {K::TEXT_CALLOUT, "", BACK, "background-light-border-skin0000", SMALL, 12, 12, 8, 8, 8, 8, NONE, 0, 0,
         0, 0},
        {K::TEXT_CALLOUT, N::TEXT_INPUT_ERROR_CALLOUT, BACK, "background-danger-border-skin0000", SMALL, 12,
         12, 8, 8, 8, 8, NONE, 0, 0, 0, 0},
        {K::TEXT_CALLOUT, N::TEXT_AREA_ERROR_CALLOUT, BACK, "background-danger-border-skin0000", SMALL, 12,
         12, 8, 8, 8, 8, NONE, 0, 0, 0, 0},
        {K::SPINNER_LIST, "", BACK, "background-dark-border-skin0000", SMALL, NONE, NONE, 1, 0, 1, 0, NONE, 0,
         0, 0, 0},
        {K::SPINNER_LIST, N::DATE_TIME_SPINNER_LIST, BACK, "background-dark-border-skin0000", SMALL, NONE,
         NONE, 1, 0, 1, 0, NONE, 0, 0, 0, 0},
        {K::TEXT_AREA, "", BACK, "background-inset-light-skin0000", BG, 156, 156, 0, 0, 0, 0, NONE, 0, 0, 0,
         0},
        {K::SEEK_SLIDER, "", StyleKey::PROGRESS_SKIN, "seek-slider-progress-skin0000", BG, 12, 12, 0, 0, 0, 0,
         NONE, 28, 12, 0, 0},
        {K::CHECK, "", StyleKey::DEFAULT_ICON, "check-up-icon0000", std::nullopt, NONE, NONE, 0, 0, 0, 0, 6,
         28, 28, 44, 44},
        {K::RADIO, "", StyleKey::DEFAULT_ICON, "check-up-icon0000", std::nullopt, NONE, NONE, 0, 0, 0, 0, 6,
         28, 28, 44, 44},
        {K::PLAY_PAUSE_TOGGLE_BUTTON, "", StyleKey::DEFAULT_ICON, "play-pause-toggle-button-play-up-icon0000",
         std::nullopt, NONE, NONE, 0, 0, 0, 0, NONE, 28, 28, 44, 44},
        {K::FULL_SCREEN_TOGGLE_BUTTON, "", StyleKey::DEFAULT_ICON,
         "full-screen-toggle-button-enter-up-icon0000", std::nullopt, NONE, NONE, 0, 0, 0, 0, NONE, 28, 28,
         44, 44},
        {K::MUTE_TOGGLE_BUTTON, "", StyleKey::DEFAULT_ICON, "mute-toggle-button-loud-up-icon0000",
         std::nullopt, NONE, NONE, 0, 0, 0, 0, NONE, 28, 28, 44, 44},
    };
    for (const Case& c : cases) {
        // Kind and name go into every failure message of the row. The default looks carry an empty
        // string and not null, as a null pointer could not be appended to a std::string.
        SCOPED_TRACE(std::string(c.kind) + " / " + c.name);
        // Drawing is turned off because a layout may stretch the skin to the control, and the
        // table lists the size the style gave it. Text inputs are drawn all the same, since their
        // background does not show before that.
        auto control = styled(c.kind, c.name, {}, false);
        // The skin belongs to the control, so the control stays in a local variable until the row
        // is done. A missing skin ends the whole test, because each check below needs it.
        auto skin = skinOf(*control, c.skinKey);
        ASSERT_TRUE(skin);
        // The spinner rows give no texture: their skin is checked by its 1 x 1 size alone.
        if (c.texture) {
            EXPECT_EQ(textureOf(skin), t.skinTexture(c.texture));
        }
        // Only images have a nine-slice grid. A skin that is a coloured Quad skips this check, so
        // the empty grid in its row asserts nothing.
        if (auto* image = dynamic_cast<Image*>(skin)) {
            EXPECT_EQ(image->scale9Grid(), c.grid);
        }
        expectNear(skin->width(), c.skinW, "skin width");
        expectNear(skin->height(), c.skinH, "skin height");
        expectNear(control->paddingTop(), c.padT, "padding top");
        expectNear(control->paddingRight(), c.padR, "padding right");
        expectNear(control->paddingBottom(), c.padB, "padding bottom");
        expectNear(control->paddingLeft(), c.padL, "padding left");
        // A row with UNBOUNDED, such as the picker-list button, needs an infinite gap here. NONE
        // skips the check, whatever gapOf() found.
        expectNear(gapOf(*control), c.gap, "gap");
        expectNear(control->minWidth(), c.minW, "min width");
        expectNear(control->minHeight(), c.minH, "min height");
        expectNear(control->minTouchWidth(), c.touchW, "touch width");
        expectNear(control->minTouchHeight(), c.touchH, "touch height");
    }
}

// ---- Edge cases of the looks above

TEST_F(AppThemeOtherStyles, TrackSizesDoNotFollowTheDevice) {
    // If the sizes followed the scale, the 70 wide track would be 98.4375 wide at 1.40625, and its
    // height of 28 would be 39.375. The expected values are the same on each pass.
    for (double m : {1.0, 1.40625, 2.109375}) {
        SCOPED_TRACE(m);
        // The recorded app scale and the theme's own scale are set to the same value, so neither
        // route can change the tracks unnoticed. The order matters: the theme is built after the
        // scale is recorded.
        StageReference::setAppScaleMobile(m);
        makeTheme(m);
        // Drawn, unlike in the table above, because the actual size is known only after a layout.
        auto toggleTrack = styled(Button::STYLE_KIND, N::TOGGLE_SWITCH_TRACK);
        auto sliderTrack = styled(Button::STYLE_KIND, N::HORIZONTAL_SLIDER_MINIMUM_TRACK);
        EXPECT_DOUBLE_EQ(toggleTrack->actualWidth(), 70);
        EXPECT_DOUBLE_EQ(toggleTrack->actualHeight(), 28);
        EXPECT_DOUBLE_EQ(sliderTrack->actualWidth(), 156);
        EXPECT_DOUBLE_EQ(sliderTrack->actualHeight(), 28);
    }
}

TEST_F(AppThemeOtherStyles, PickerListOpensInACalloutOnATabletAndInABottomDrawerElsewhere) {
    // One screen with its density and the answer expected for it. The flag selects which set of
    // expectations applies further down.
    struct Case {
        const char* what;
        int w, h;
        double dpi;
        bool tablet;
    };
    // The phone has more pixels than the tablet but is physically smaller: its longer side is 2400
    // / 400 = 6 inches against 1024 / 132, about 7.8. A decision by pixels alone would get these
    // two the wrong way round.
    const Case cases[] = {{"the simulator", 768, 1024, 132, true}, {"a phone", 1080, 2400, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Screen and full-screen size must be in place before the theme is built and the controls
        // are styled, because the picker's look depends on the kind of device. Both are set so
        // that they describe the same screen.
        DeviceInfo::setScreen(c.w, c.h, c.dpi);
        backend.nativeStage()->setFullScreenSize(c.w, c.h);
        auto& t = makeTheme();

        auto picker = styled(K::PICKER_LIST);
        const auto& r = picker->styleRecord();
        // The way of opening and the kind of list go together: a callout holds an ordinary list,
        // for which no kind is recorded and the text is empty, while the bottom drawer asks for a
        // spinner list.
        EXPECT_EQ(r.text(StyleKey::POP_UP_CONTENT_MANAGER), c.tablet ? "callout" : "bottomDrawer");
        EXPECT_EQ(r.text(StyleKey::POP_UP_LIST_KIND), c.tablet ? "" : K::SPINNER_LIST);
        EXPECT_EQ(r.text(StyleKey::BUTTON_STYLE_NAME), N::PICKER_LIST_BUTTON);

        // Ten choices: the rows are check rows.
        auto list = std::static_pointer_cast<List>(
            styled(List::STYLE_KIND, N::PICKER_LIST_POP_UP_LIST, [](Control& control) {
                // The choices are set before the list is drawn, so the single layout in styled()
                // already creates the row renderers that are looked at next.
                std::vector<std::any> items;
                for (int i = 0; i < 10; ++i)
                    items.emplace_back("choice " + std::to_string(i));
                static_cast<List&>(control).setDataProvider(std::make_shared<ListCollection>(items));
            }));
        // Ten renderers are expected on both devices, also on the tablet, where the list is too
        // low to show them all. The maximum scroll position below counts on the same ten rows.
        ASSERT_EQ(list->numItemRenderers(), 10);
        // The row is owned by the list, so this pointer holds only while the list keeps its
        // renderers.
        auto* row = dynamic_cast<DefaultListItemRenderer*>(list->itemRendererControlAt(0));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->hasStyleName(N::CHECK_ITEM_RENDERER));
        EXPECT_EQ(textureOf(row->selectedIcon()),
                  t.skinTexture("picker-list-item-renderer-selected-icon0000"));
        const double rowHeight = row->actualHeight();
        // 276 / 10 = 27.6, so only rows higher than this make the content exceed the height limit.
        // Without the check, the scroll range below could be zero and prove nothing.
        ASSERT_GT(rowHeight, 27.6);
        if (c.tablet) {
            // In the callout the list needs bounds but no background of its own. The same 276
            // serves as the least width and the greatest height.
            EXPECT_DOUBLE_EQ(list->minWidth(), 276);
            EXPECT_DOUBLE_EQ(list->maxHeight(), 276);
            EXPECT_FALSE(list->backgroundSkin());
        } else {
            // In the drawer the list sets no limits of its own, so the minimum stays 0 and the
            // maximum unbounded. It does bring a background, a padding of 8 and rows stretched
            // over the full width.
            EXPECT_DOUBLE_EQ(list->minWidth(), 0);
            EXPECT_TRUE(std::isinf(list->maxHeight()));
            EXPECT_EQ(textureOf(list->backgroundSkin()), t.skinTexture("background-skin0000"));
            EXPECT_DOUBLE_EQ(list->paddingLeft(), 8);
            EXPECT_DOUBLE_EQ(list->paddingTop(), 8);
            auto layout = std::dynamic_pointer_cast<VerticalLayout>(list->layout());
            ASSERT_TRUE(layout);
            EXPECT_EQ(layout->horizontalAlign(), HorizontalAlign::JUSTIFY);
            // The wish for four visible rows is kept in the record. The fallback of 0 would show
            // up as a failure if the style did not set it.
            EXPECT_DOUBLE_EQ(list->styleRecord().number(StyleKey::REQUESTED_ROW_COUNT, 0), 4);
        }
        if (c.tablet) {
            // At most 276 high: the ten rows scroll.
            EXPECT_DOUBLE_EQ(list->actualHeight(), 276);
            // The scroll range is the content height less the visible height. With rows 44 high,
            // for example, it would be 440 - 276 = 164.
            EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 10 * rowHeight - 276);
        }
    }
    // The screen description is shared by the whole process, so the default one is put back for
    // the tests that follow.
    DeviceInfo::setScreen(DeviceInfo::DEFAULT_WIDTH, DeviceInfo::DEFAULT_HEIGHT, DeviceInfo::DEFAULT_DPI);
}

// Icons per state: the radio shows the check box's icons until it is selected.
TEST_F(AppThemeOtherStyles, IconsPerState) {
    auto& t = makeTheme();
    namespace S = ControlState;
    // Each pair is a control state and the name of the icon texture expected for it. States that
    // are not listed are not checked.
    struct Case {
        const char* kind;
        const char* name;
        std::vector<std::pair<const char*, const char*>> states;
    };
    // A toggle changes both picture and state: the play button shows the pause icon once it is
    // selected. The overlay variant has no separate hover icon and must answer with the up icon
    // there.
    const std::vector<Case> cases = {
        {K::CHECK,
         "",
         {{S::UP, "check-up-icon0000"},
          {S::DOWN, "check-down-icon0000"},
          {S::DISABLED, "check-disabled-icon0000"},
          {S::UP_AND_SELECTED, "check-selected-up-icon0000"},
          {S::DOWN_AND_SELECTED, "check-selected-down-icon0000"},
          {S::DISABLED_AND_SELECTED, "check-selected-disabled-icon0000"}}},
        {K::RADIO,
         "",
         {{S::UP, "check-up-icon0000"},
          {S::DOWN, "check-down-icon0000"},
          {S::DISABLED, "check-disabled-icon0000"},
          {S::UP_AND_SELECTED, "radio-selected-up-icon0000"},
          {S::DOWN_AND_SELECTED, "radio-selected-down-icon0000"},
          {S::DISABLED_AND_SELECTED, "radio-selected-disabled-icon0000"}}},
        {K::PLAY_PAUSE_TOGGLE_BUTTON,
         "",
         {{S::UP, "play-pause-toggle-button-play-up-icon0000"},
          {S::UP_AND_SELECTED, "play-pause-toggle-button-pause-up-icon0000"},
          {S::DOWN, "play-pause-toggle-button-play-down-icon0000"},
          {S::DOWN_AND_SELECTED, "play-pause-toggle-button-pause-down-icon0000"}}},
        {K::PLAY_PAUSE_TOGGLE_BUTTON,
         N::OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON,
         {{S::UP, "overlay-play-pause-toggle-button-play-up-icon0000"},
          {S::HOVER, "overlay-play-pause-toggle-button-play-up-icon0000"},
          {S::DOWN, "overlay-play-pause-toggle-button-play-down-icon0000"}}},
        {K::FULL_SCREEN_TOGGLE_BUTTON,
         "",
         {{S::UP, "full-screen-toggle-button-enter-up-icon0000"},
          {S::UP_AND_SELECTED, "full-screen-toggle-button-exit-up-icon0000"},
          {S::DOWN, "full-screen-toggle-button-enter-down-icon0000"},
          {S::DOWN_AND_SELECTED, "full-screen-toggle-button-exit-down-icon0000"}}},
        {K::MUTE_TOGGLE_BUTTON,
         "",
         {{S::UP, "mute-toggle-button-loud-up-icon0000"},
          {S::UP_AND_SELECTED, "mute-toggle-button-muted-up-icon0000"},
          {S::DOWN, "mute-toggle-button-loud-down-icon0000"},
          {S::DOWN_AND_SELECTED, "mute-toggle-button-muted-down-icon0000"}}},
    };
    for (const Case& c : cases) {
        auto control = styled(c.kind, c.name);
        // One icon object serves all the states of a control, so it is fetched once and then asked
        // for the texture of each state. The control itself never has to be pressed or disabled.
        auto icon = control->styleRecord().displayObject(StyleKey::DEFAULT_ICON);
        ASSERT_TRUE(icon) << c.kind;
        for (const auto& [state, texture] : c.states) {
            SCOPED_TRACE(std::string(c.kind) + " " + c.name + " " + state);
            // Guards the comparison below: if the texture were missing from the theme and from the
            // icon as well, two null pointers would compare equal and the row would pass.
            ASSERT_TRUE(t.skinTexture(texture));
            EXPECT_EQ(textureOf(icon, state), t.skinTexture(texture));
        }
    }
    // The media buttons show no label; the mute button opens no volume slider on hover.
    for (const char* kind :
         {K::PLAY_PAUSE_TOGGLE_BUTTON, K::FULL_SCREEN_TOGGLE_BUTTON, K::MUTE_TOGGLE_BUTTON}) {
        // The fallback is the opposite of what is expected. If the style left the flag out, true
        // would come back and the check would fail, so a pass proves the value was really set. The
        // other flag checks in these tests do the same.
        EXPECT_FALSE(styled(kind)->styleRecord().flag(StyleKey::HAS_LABEL_TEXT_RENDERER, true)) << kind;
    }
    EXPECT_FALSE(
        styled(K::MUTE_TOGGLE_BUTTON)->styleRecord().flag(StyleKey::SHOW_VOLUME_SLIDER_ON_HOVER, true));
    // The overlay button's up and hover skins are the video overlay's translucent quads.
    auto overlay = styled(K::PLAY_PAUSE_TOGGLE_BUTTON, N::OVERLAY_PLAY_PAUSE_TOGGLE_BUTTON);
    for (const char* key : {StyleKey::UP_SKIN, StyleKey::HOVER_SKIN}) {
        // The cast to Quad is part of the check: these skins are flat colours and not textures,
        // and color() and alpha() are read from that type.
        auto quad = std::dynamic_pointer_cast<Quad>(overlay->styleRecord().displayObject(key));
        ASSERT_TRUE(quad) << key;
        EXPECT_EQ(quad->color(), 0x1A1816u);
        EXPECT_DOUBLE_EQ(quad->alpha(), 0.2);
    }
}

TEST_F(AppThemeOtherStyles, QuietButtonShowsNothingUpButKeepsItsAreaAndTouchArea) {
    auto& t = makeTheme();
    // This is a real Button, so the quad, the hit area and the current skin can all be checked on
    // a drawn control.
    auto button = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::QUIET_BUTTON));
    // The up look is an invisible quad and not a missing skin. It gives the button its 28 x 28
    // size, which a null skin could not do; alpha 0 alone keeps it from being seen.
    auto up = std::dynamic_pointer_cast<Quad>(button->defaultSkin());
    ASSERT_TRUE(up);
    EXPECT_FALSE(std::dynamic_pointer_cast<Image>(button->defaultSkin()));
    EXPECT_DOUBLE_EQ(up->alpha(), 0);
    // The invisible quad is really the skin in use, and not merely one the style stored. Both
    // sides are compared as plain pointers.
    EXPECT_EQ(button->currentSkin(), up.get());
    EXPECT_DOUBLE_EQ(button->actualWidth(), 28);
    EXPECT_DOUBLE_EQ(button->actualHeight(), 28);
    // The touch area grows to 44 x 44 around the centre (14, 14): from -8 to 36.
    EXPECT_EQ(button->hitTest({-7, 14}), button.get());
    // The enlargement applies to both axes: 35 is beyond the drawn 28 to the right and below, but
    // still under 36. The (44 - 28) / 2 = 8 extra on each side leaves -9 in the next check
    // outside.
    EXPECT_EQ(button->hitTest({35, 35}), button.get());
    EXPECT_EQ(button->hitTest({-9, 14}), nullptr);
    EXPECT_DOUBLE_EQ(button->paddingLeft(), 8);
    EXPECT_DOUBLE_EQ(button->paddingTop(), 6);

    // Pressed and disabled, the default skins show; a quiet toggle keeps the selected skin as well.
    button->setIsEnabled(false);
    // The skin is switched during validation, so without this call the current skin would still be
    // the invisible quad.
    button->validate();
    EXPECT_EQ(textureOf(button->currentSkin()), t.skinTexture("button-disabled-skin0000"));
    // A toggle button is a KindControl here and never draws a pressed look, so its down and
    // selected skins are read from the record by their own keys.
    auto toggle = styled(K::TOGGLE_BUTTON, N::QUIET_BUTTON);
    EXPECT_EQ(textureOf(toggle->styleRecord().displayObject(StyleKey::DOWN_SKIN)),
              t.skinTexture("button-down-skin0000"));
    EXPECT_EQ(textureOf(toggle->styleRecord().displayObject(StyleKey::SELECTED_SKIN)),
              t.skinTexture("toggle-button-selected-up-skin0000"));
}

TEST_F(AppThemeOtherStyles, SeekAndVolumeThumbsAreNotShown) {
    makeTheme();
    auto volumeThumb = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::VOLUME_SLIDER_THUMB));
    // The thumb has a skin of size 0 x 0 and not a null one. The actual size below shows that no
    // minimum size of the style makes the button larger again.
    auto skin = volumeThumb->defaultSkin();
    ASSERT_TRUE(skin);
    EXPECT_DOUBLE_EQ(skin->width(), 0);
    EXPECT_DOUBLE_EQ(skin->height(), 0);
    EXPECT_DOUBLE_EQ(volumeThumb->actualWidth(), 0);
    EXPECT_DOUBLE_EQ(volumeThumb->actualHeight(), 0);
    auto seekThumb = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::SEEK_SLIDER_THUMB));
    // The seek thumb does have a width, 6, and a full touch width. It stays out of sight because
    // the slider's own SHOW_THUMB flag, checked below, is off.
    EXPECT_DOUBLE_EQ(seekThumb->defaultSkin()->width(), 6);
    EXPECT_DOUBLE_EQ(seekThumb->minTouchWidth(), 44);
    for (const char* kind : {K::SEEK_SLIDER, K::VOLUME_SLIDER}) {
        auto slider = styled(kind);
        EXPECT_FALSE(slider->styleRecord().flag(StyleKey::SHOW_THUMB, true)) << kind;
        // With the split layout the slider uses two tracks, a minimum and a maximum one, and so
        // shows its position without a thumb.
        EXPECT_EQ(slider->styleRecord().text(StyleKey::TRACK_LAYOUT_MODE), "split") << kind;
    }
}

TEST_F(AppThemeOtherStyles, SlidersFollowTheirDirection) {
    auto& t = makeTheme();
    // Passed to styled() as the step that runs before the styles. The direction has to be known by
    // then, because the theme chooses track names and minimum sizes by it.
    auto vertical = [](Control& c) { c.setStyleValue(StyleKey::DIRECTION, StyleDirection::VERTICAL); };
    struct Case {
        const char* kind;
        bool vertical;
        double minW, minH;
        const char* minTrack;
        const char* maxTrack;
    };
    // Turning an ordinary slider swaps its minimum size and both track names. Turning a seek
    // slider swaps 28 x 12 into 12 x 28 but keeps the names, as the same tracks serve both
    // directions.
    const Case cases[] = {
        {K::SLIDER, false, 0, 28, N::HORIZONTAL_SLIDER_MINIMUM_TRACK, N::HORIZONTAL_SLIDER_MAXIMUM_TRACK},
        {K::SLIDER, true, 28, 0, N::VERTICAL_SLIDER_MINIMUM_TRACK, N::VERTICAL_SLIDER_MAXIMUM_TRACK},
        {K::SEEK_SLIDER, false, 28, 12, N::SEEK_SLIDER_MINIMUM_TRACK, N::SEEK_SLIDER_MAXIMUM_TRACK},
        {K::SEEK_SLIDER, true, 12, 28, N::SEEK_SLIDER_MINIMUM_TRACK, N::SEEK_SLIDER_MAXIMUM_TRACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.vertical ? " vertical" : " horizontal"));
        // The lambda is wrapped so that both branches have the common type std::function; a bare
        // lambda and nullptr have none. The null branch gives an empty function, which styled()
        // does not call.
        auto slider = styled(c.kind, {}, c.vertical ? std::function<void(Control&)>(vertical) : nullptr);
        EXPECT_DOUBLE_EQ(slider->minWidth(), c.minW);
        EXPECT_DOUBLE_EQ(slider->minHeight(), c.minH);
        EXPECT_EQ(slider->styleRecord().text(StyleKey::MINIMUM_TRACK_STYLE_NAME), c.minTrack);
        EXPECT_EQ(slider->styleRecord().text(StyleKey::MAXIMUM_TRACK_STYLE_NAME), c.maxTrack);
        // For a horizontal slider the style records no direction, so the text is empty and not
        // "horizontal". The volume slider below is different: its style does record one.
        EXPECT_EQ(slider->styleRecord().text(StyleKey::DIRECTION), c.vertical ? "vertical" : "");
    }
    EXPECT_EQ(styled(K::SLIDER)->styleRecord().text(StyleKey::THUMB_STYLE_NAME), N::SLIDER_THUMB);

    // The volume slider is always horizontal, at least the size of its minimum-track texture.
    auto volume = styled(K::VOLUME_SLIDER, {}, vertical);
    auto track = t.skinTexture("volume-slider-minimum-track-skin0000");
    ASSERT_TRUE(track);
    // The placeholder of a missing texture has a size as well, but a zero size would make the two
    // comparisons below hold for a slider that got no minimum at all.
    EXPECT_GT(track->width(), 0);
    // The slider was made with a vertical direction, yet its minimum is the texture's width and
    // height without a swap.
    EXPECT_DOUBLE_EQ(volume->minWidth(), track->width());
    EXPECT_DOUBLE_EQ(volume->minHeight(), track->height());
    // The direction the control set itself wins over the style's.
    EXPECT_EQ(volume->styleRecord().text(StyleKey::DIRECTION), "vertical");
    EXPECT_EQ(styled(K::VOLUME_SLIDER)->styleRecord().text(StyleKey::DIRECTION), "horizontal");
    // Its tracks keep their textures' size; the maximum one sits at the right.
    auto maxTrack = styled(Button::STYLE_KIND, N::VOLUME_SLIDER_MAXIMUM_TRACK);
    // The true fallback would let the skin scale with the track. The volume slider's shape is in
    // its texture, so the skin keeps its size and the alignment decides which end stays visible.
    EXPECT_FALSE(maxTrack->styleRecord().flag(StyleKey::SKIN_SCALES_CONTENT, true));
    EXPECT_EQ(maxTrack->styleRecord().text(StyleKey::SKIN_HORIZONTAL_ALIGN), "right");

    auto toggle = styled(K::TOGGLE_SWITCH);
    // A toggle switch has one track under its thumb, unlike the split sliders. That is why a name
    // for the on track is all that is checked here.
    EXPECT_EQ(toggle->styleRecord().text(StyleKey::TRACK_LAYOUT_MODE), "single");
    EXPECT_EQ(toggle->styleRecord().text(StyleKey::ON_TRACK_STYLE_NAME), N::TOGGLE_SWITCH_TRACK);
    EXPECT_EQ(toggle->styleRecord().text(StyleKey::THUMB_STYLE_NAME), N::TOGGLE_SWITCH_THUMB);
}

TEST_F(AppThemeOtherStyles, TextOfTheParts) {
    auto& t = makeTheme();
    namespace S = ControlState;
    // The formats are references and pointers into the theme, so the theme must not be rebuilt
    // while the table is in use. A null pointer means that the label has no format for that state.
    struct Case {
        const char* name;
        const TextFormat& format;
        const TextFormat* disabled;
        const TextFormat* selected;
        const TextFormat* down;
        bool wordWrap;
    };
    // Compare the tab label with the check-row label: the tab turns dark when selected but has no
    // pressed format, while the check row turns dark when pressed but has none for selected. This
    // fits the skins, as a selected check row keeps its light-on-dark up look.
    const Case cases[] = {
        {N::ALERT_MESSAGE, t.lightElementFormat, nullptr, nullptr, nullptr, true},
        {N::QUIET_BUTTON_LABEL, t.lightUIElementFormat, &t.lightUIDisabledElementFormat,
         &t.darkUIElementFormat, &t.darkUIElementFormat, false},
        {N::BUTTON_GROUP_BUTTON_LABEL, t.largeUIDarkElementFormat, &t.largeUIDarkDisabledElementFormat,
         nullptr, nullptr, false},
        {N::CHECK_LABEL, t.lightUIElementFormat, &t.lightUIDisabledElementFormat, nullptr, nullptr, false},
        {N::RADIO_LABEL, t.lightUIElementFormat, &t.lightUIDisabledElementFormat, nullptr, nullptr, false},
        {N::GROUPED_LIST_HEADER_CONTENT, t.lightUIElementFormat, &t.lightUIDisabledElementFormat, nullptr,
         nullptr, false},
        {N::GROUPED_LIST_FOOTER_CONTENT, t.lightElementFormat, &t.disabledElementFormat, nullptr, nullptr,
         false},
        {N::HEADING_TEXT, t.largeLightElementFormat, &t.largeDisabledElementFormat, nullptr, nullptr, false},
        {N::DETAIL_TEXT, t.smallLightElementFormat, &t.smallDisabledElementFormat, nullptr, nullptr, false},
        {N::ITEM_RENDERER_ICON_LABEL, t.lightElementFormat, &t.disabledElementFormat, &t.darkElementFormat,
         &t.darkElementFormat, false},
        {N::ITEM_RENDERER_ACCESSORY_LABEL, t.lightElementFormat, &t.disabledElementFormat,
         &t.darkElementFormat, &t.darkElementFormat, false},
        {N::CHECK_ITEM_RENDERER_LABEL, t.largeLightElementFormat, &t.largeDisabledElementFormat, nullptr,
         &t.largeDarkElementFormat, false},
        {N::CHECK_ITEM_RENDERER_ICON_LABEL, t.lightElementFormat, &t.disabledElementFormat, nullptr, nullptr,
         false},
        {N::CHECK_ITEM_RENDERER_ACCESSORY_LABEL, t.lightElementFormat, &t.disabledElementFormat, nullptr,
         nullptr, false},
        {N::SPINNER_LIST_ITEM_RENDERER_LABEL, t.largeLightElementFormat, &t.largeDisabledElementFormat,
         nullptr, nullptr, false},
        {N::SPINNER_LIST_ITEM_RENDERER_ICON_LABEL, t.lightElementFormat, &t.disabledElementFormat, nullptr,
         nullptr, false},
        {N::SPINNER_LIST_ITEM_RENDERER_ACCESSORY_LABEL, t.lightElementFormat, &t.disabledElementFormat,
         nullptr, nullptr, false},
        {N::TAB_LABEL, t.lightUIElementFormat, &t.lightUIDisabledElementFormat, &t.darkUIElementFormat,
         nullptr, false},
        {N::TEXT_CALLOUT_TEXT, t.lightElementFormat, nullptr, nullptr, nullptr, false},
        {N::TOGGLE_SWITCH_OFF_LABEL, t.lightUIElementFormat, &t.lightUIDisabledElementFormat, nullptr,
         nullptr, false},
        {N::TOGGLE_SWITCH_ON_LABEL, t.selectedUIElementFormat, &t.lightUIDisabledElementFormat, nullptr,
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made directly and not through styled(), which would return a KindControl for this kind.
        // The formats, the state and the word wrap are properties of TextRenderer.
        auto r = std::make_shared<TextRenderer>();
        r->addStyleName(c.name);
        r->validate();
        // The three formats are compared before the state is changed. For disabled and selected, a
        // null in the table must match an empty optional, so a format the style sets by mistake is
        // noticed as well.
        EXPECT_EQ(r->textFormat(), c.format);
        EXPECT_EQ(r->disabledTextFormat(),
                  c.disabled ? std::optional<TextFormat>(*c.disabled) : std::nullopt);
        EXPECT_EQ(r->selectedTextFormat(),
                  c.selected ? std::optional<TextFormat>(*c.selected) : std::nullopt);
        r->setCurrentState(S::DOWN);
        // A label without a pressed format must fall back to its normal one. The quiet button's
        // label changes to the dark format here; the tab's label stays light.
        EXPECT_EQ(r->currentFormat(), c.down ? *c.down : c.format);
        EXPECT_EQ(r->wordWrap(), c.wordWrap);
    }
    // The on label of a toggle switch is the selected colour.
    EXPECT_EQ(t.selectedUIElementFormat.color, 0xFF9900u);

    // Editors the kit makes only for steppers and text areas keep their formats in the record.
    auto stepperEditor = styled(K::TEXT_BLOCK_TEXT_EDITOR, N::NUMERIC_STEPPER_TEXT_EDITOR);
    EXPECT_EQ(*stepperEditor->styleRecord().get<TextFormat>(StyleKey::TEXT_FORMAT), t.lightUIElementFormat);
    EXPECT_EQ(*stepperEditor->styleRecord().get<TextFormat>(StyleKey::DISABLED_TEXT_FORMAT),
              t.lightUIDisabledElementFormat);
    EXPECT_EQ(stepperEditor->styleRecord().text(StyleKey::TEXT_ALIGN), "center");
    auto areaEditor = styled(K::TEXT_FIELD_TEXT_EDITOR_VIEW_PORT, N::TEXT_AREA_TEXT_EDITOR);
    EXPECT_EQ(*areaEditor->styleRecord().get<TextFormat>(StyleKey::TEXT_FORMAT), t.scrollTextTextFormat);
    EXPECT_EQ(*areaEditor->styleRecord().get<TextFormat>(StyleKey::DISABLED_TEXT_FORMAT),
              t.scrollTextDisabledTextFormat);
    // The padding is the exception: it belongs to every Control and is read directly, also on a
    // KindControl.
    EXPECT_DOUBLE_EQ(areaEditor->paddingLeft(), 8);
    EXPECT_DOUBLE_EQ(areaEditor->paddingTop(), 8);
}

TEST_F(AppThemeOtherStyles, ContainersAndTheirParts) {
    auto& t = makeTheme();
    // Shortens the many record reads below. It returns a reference into the control, so a control
    // made inside the same expression must be used before that expression ends, or be kept in a
    // variable.
    const auto& record = [](const std::shared_ptr<Control>& c) -> const StyleRecord& {
        return c->styleRecord();
    };

    // Scrolling kinds the kit does not make carry the simple scroll bar factories, a new bar per call.
    for (const char* kind :
         {K::ALERT, K::GROUPED_LIST, K::PANEL, K::SCROLL_SCREEN, K::SPINNER_LIST, K::TEXT_AREA}) {
        SCOPED_TRACE(kind);
        auto c = styled(kind);
        // Reading by type gives a pointer, null when the key is missing or holds something else.
        // The check after it also rejects a factory that is present but empty.
        const auto* factory = record(c).get<StyleRecord::Factory>(StyleKey::VERTICAL_SCROLL_BAR_FACTORY);
        ASSERT_TRUE(factory && *factory);
        // The factory is called twice to show that it does not hand out one shared bar. A display
        // object can have only one parent, so two lists cannot use the same bar.
        auto a = (*factory)(), b = (*factory)();
        EXPECT_TRUE(std::dynamic_pointer_cast<SimpleScrollBar>(a));
        EXPECT_NE(a, b);
        EXPECT_TRUE(record(c).get<StyleRecord::Factory>(StyleKey::HORIZONTAL_SCROLL_BAR_FACTORY));
    }

    auto alert = styled(K::ALERT);
    // The same 276 limits width and height, so a long message has to scroll or wrap and cannot
    // enlarge the alert beyond that.
    EXPECT_DOUBLE_EQ(alert->maxWidth(), 276);
    EXPECT_DOUBLE_EQ(alert->maxHeight(), 276);
    EXPECT_DOUBLE_EQ(record(alert).number(StyleKey::OUTER_PADDING, 0), 1);
    // A container does not style its parts itself. It records the style names they shall get, and
    // the looks belonging to these names are checked on the parts: the header just below, the
    // message among the text formats.
    EXPECT_EQ(record(alert).text(StyleKey::HEADER_STYLE_NAME), N::ALERT_HEADER);
    EXPECT_EQ(record(alert).text(StyleKey::MESSAGE_STYLE_NAME), N::ALERT_MESSAGE);
    auto panel = styled(K::PANEL);
    EXPECT_EQ(record(panel).text(StyleKey::HEADER_STYLE_NAME), N::PANEL_HEADER);
    EXPECT_DOUBLE_EQ(record(panel).number(StyleKey::OUTER_PADDING, 0), 1);

    // Alerts and panels name their header for the pop-up header style.
    for (const char* name : {N::ALERT_HEADER, N::PANEL_HEADER}) {
        // Header is a class of the kit, so its look is read from properties after a real layout.
        // Both names must lead to the same look.
        auto header = std::make_shared<Header>();
        header->addStyleName(name);
        header->validate();
        auto bg = std::dynamic_pointer_cast<Image>(header->backgroundSkin());
        ASSERT_TRUE(bg) << name;
        EXPECT_EQ(bg->texture(), t.skinTexture("header-popup-background-skin0000"));
        EXPECT_EQ(bg->tileGrid(), Rectangle{});
        EXPECT_DOUBLE_EQ(header->minHeight(), 44);
        EXPECT_DOUBLE_EQ(header->gap(), 8);
        EXPECT_DOUBLE_EQ(header->titleGap(), 8);
        EXPECT_DOUBLE_EQ(header->paddingLeft(), 8);
    }

    auto group = styled(K::BUTTON_GROUP);
    EXPECT_DOUBLE_EQ(group->minWidth(), 276);
    EXPECT_DOUBLE_EQ(record(group).number(StyleKey::GAP, 0), 8);
    auto alertGroup = styled(K::BUTTON_GROUP, N::ALERT_BUTTON_GROUP);
    // The buttons of an alert stand in a centred row and share its height. With the distribution
    // switched off they keep their own widths, for which the alert button's minimum of 56 in the
    // table above applies.
    EXPECT_EQ(record(alertGroup).text(StyleKey::DIRECTION), "horizontal");
    EXPECT_EQ(record(alertGroup).text(StyleKey::HORIZONTAL_ALIGN), "center");
    EXPECT_EQ(record(alertGroup).text(StyleKey::VERTICAL_ALIGN), "justify");
    EXPECT_FALSE(record(alertGroup).flag(StyleKey::DISTRIBUTE_BUTTON_SIZES, true));
    EXPECT_DOUBLE_EQ(alertGroup->paddingBottom(), 8);
    EXPECT_EQ(record(alertGroup).text(StyleKey::BUTTON_STYLE_NAME), N::ALERT_BUTTON_GROUP_BUTTON);

    // Callouts: four arrows overlapping the edge by 2; the error look in the danger colours, left and top.
    struct CalloutCase {
        // The alignment is an empty string for the plain callout, which means that its style
        // records none.
        const char* name;
        const char* topArrow;
        const char* align;
    };
    // The element type is written out because a range loop cannot work out a type from nested
    // braces alone.
    for (const CalloutCase& c :
         {CalloutCase{"", "callout-arrow-top-skin0000", ""},
          CalloutCase{N::TEXT_INPUT_ERROR_CALLOUT, "danger-callout-arrow-top-skin0000", "left"}}) {
        // An empty name is skipped by styled(), so the first pass tests the default callout and
        // the second the error look.
        auto callout = styled(K::TEXT_CALLOUT, c.name);
        // The top arrow stands for the set of four here: its texture shows whether the plain or
        // the danger colours were used. The left arrow is checked only for being there.
        EXPECT_EQ(textureOf(record(callout).displayObject(StyleKey::TOP_ARROW_SKIN)),
                  t.skinTexture(c.topArrow));
        for (const char* gap : {StyleKey::TOP_ARROW_GAP, StyleKey::RIGHT_ARROW_GAP,
                                StyleKey::BOTTOM_ARROW_GAP, StyleKey::LEFT_ARROW_GAP})
            EXPECT_DOUBLE_EQ(record(callout).number(gap, 0), -2) << gap;
        EXPECT_TRUE(record(callout).displayObject(StyleKey::LEFT_ARROW_SKIN));
        EXPECT_EQ(record(callout).text(StyleKey::HORIZONTAL_ALIGN), c.align);
        EXPECT_EQ(record(callout).text(StyleKey::TEXT_RENDERER_STYLE_NAME), N::TEXT_CALLOUT_TEXT);
    }

    // Drawers: a translucent overlay and four opaque 1 x 1 dividers in the overlay colour.
    auto drawers = styled(K::DRAWERS);
    // The cast shows that the overlay is a plain coloured quad. The dividers share its colour, but
    // at full alpha, so they stay visible where the overlay lets the content through.
    auto overlay = std::dynamic_pointer_cast<Quad>(record(drawers).displayObject(StyleKey::OVERLAY_SKIN));
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->color(), 0x29241Eu);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0.4);
    EXPECT_DOUBLE_EQ(overlay->width(), 10);
    for (const char* key : {StyleKey::TOP_DRAWER_DIVIDER, StyleKey::RIGHT_DRAWER_DIVIDER,
                            StyleKey::BOTTOM_DRAWER_DIVIDER, StyleKey::LEFT_DRAWER_DIVIDER}) {
        auto divider = std::dynamic_pointer_cast<Quad>(record(drawers).displayObject(key));
        ASSERT_TRUE(divider) << key;
        EXPECT_EQ(divider->color(), 0x29241Eu);
        EXPECT_DOUBLE_EQ(divider->alpha(), 1);
        EXPECT_DOUBLE_EQ(divider->width(), 1);
    }

    // Grouped lists: a dark background; the inset variant names its rows and lays them out stretched.
    auto groupedBg = std::dynamic_pointer_cast<Quad>(
        record(styled(K::GROUPED_LIST)).displayObject(StyleKey::BACKGROUND_SKIN));
    ASSERT_TRUE(groupedBg);
    EXPECT_EQ(groupedBg->color(), 0x36322Eu);
    EXPECT_DOUBLE_EQ(groupedBg->width(), 44);
    // The inset variant has separate looks for the first, middle, last and single row, so the list
    // must record a name for each position. The first row and the footer are checked as samples.
    auto inset = styled(K::GROUPED_LIST, N::INSET_GROUPED_LIST);
    EXPECT_EQ(record(inset).text(StyleKey::FIRST_ITEM_RENDERER_STYLE_NAME),
              N::INSET_GROUPED_LIST_FIRST_ITEM_RENDERER);
    EXPECT_EQ(record(inset).text(StyleKey::FOOTER_RENDERER_STYLE_NAME),
              N::INSET_GROUPED_LIST_FOOTER_RENDERER);
    // The record finds a value by its exact type, so the layout is asked for as the base type it
    // is stored under and cast to the vertical one afterwards. Asking for a VerticalLayout pointer
    // directly would find nothing.
    auto* insetLayout = record(inset).get<std::shared_ptr<Layout>>(StyleKey::LAYOUT);
    ASSERT_TRUE(insetLayout);
    auto vertical = std::dynamic_pointer_cast<VerticalLayout>(*insetLayout);
    ASSERT_TRUE(vertical);
    EXPECT_DOUBLE_EQ(vertical->paddingTop(), 8);
    EXPECT_DOUBLE_EQ(vertical->gap(), 0);
    EXPECT_EQ(vertical->horizontalAlign(), HorizontalAlign::JUSTIFY);
    // The false fallback makes this fail when the style does not set the flag.
    EXPECT_TRUE(record(inset).flag(StyleKey::USE_VIRTUAL_LAYOUT, false));

    struct HeaderFooterCase {
        // The fields that differ between headers and footers. What they share, such as the
        // paddings and the quad's width of 1, is written out in the loop.
        const char* name;
        uint32_t color;
        double alpha;
        const char* align;
        double minHeight;
    };
    // The two inset rows expect alpha 0, so their background is there but cannot be seen and its
    // colour has no effect on the screen. They alone have a minimum height of 28.
    const HeaderFooterCase headerFooters[] = {
        {"", 0x292523, 1, "left", 0},
        {N::GROUPED_LIST_FOOTER_RENDERER, 0x292523, 1, "center", 0},
        {N::INSET_GROUPED_LIST_HEADER_RENDERER, 0xFF00FF, 0, "left", 28},
        {N::INSET_GROUPED_LIST_FOOTER_RENDERER, 0xFF00FF, 0, "center", 28},
    };
    for (const auto& c : headerFooters) {
        SCOPED_TRACE(c.name);
        // The empty name gives the default of the kind, which is the header look; the footer is a
        // named style of the same kind.
        auto renderer = styled(K::GROUPED_LIST_HEADER_OR_FOOTER_RENDERER, c.name);
        auto bg = std::dynamic_pointer_cast<Quad>(record(renderer).displayObject(StyleKey::BACKGROUND_SKIN));
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->color(), c.color);
        EXPECT_DOUBLE_EQ(bg->alpha(), c.alpha);
        EXPECT_DOUBLE_EQ(bg->width(), 1);
        EXPECT_EQ(record(renderer).text(StyleKey::HORIZONTAL_ALIGN), c.align);
        EXPECT_DOUBLE_EQ(renderer->paddingTop(), 8);
        EXPECT_DOUBLE_EQ(renderer->paddingLeft(), 20);
        EXPECT_DOUBLE_EQ(renderer->paddingRight(), 12);
        EXPECT_DOUBLE_EQ(renderer->minHeight(), c.minHeight);
    }
    // The control is a temporary and lives until the whole comparison is done, so the record may
    // be read from it without a variable.
    EXPECT_EQ(record(styled(K::GROUPED_LIST_HEADER_OR_FOOTER_RENDERER, N::GROUPED_LIST_FOOTER_RENDERER))
                  .text(StyleKey::CONTENT_LABEL_STYLE_NAME),
              N::GROUPED_LIST_FOOTER_CONTENT);

    // Spinner lists: selection overlay, rows by name.
    auto spinner = styled(K::SPINNER_LIST);
    // The overlay marks the chosen row of the spinner. The rows cannot show the selection
    // themselves: their skin has no selected texture in the table, and their label no selected
    // format.
    EXPECT_EQ(textureOf(record(spinner).displayObject(StyleKey::SELECTION_OVERLAY_SKIN)),
              t.skinTexture("spinner-list-selection-overlay-skin0000"));
    EXPECT_EQ(record(spinner).text(StyleKey::ITEM_RENDERER_STYLE_NAME), N::SPINNER_LIST_ITEM_RENDERER);
    EXPECT_EQ(
        record(styled(K::SPINNER_LIST, N::DATE_TIME_SPINNER_LIST)).text(StyleKey::ITEM_RENDERER_STYLE_NAME),
        N::DATE_TIME_SPINNER_LIST_ITEM_RENDERER);

    // Tab bars distribute their tabs; numeric steppers split their buttons.
    auto tabs = styled(K::TAB_BAR);
    // This and the next lines check names and flags only, since neither tab bar nor stepper exists
    // as a class. The tab look behind the recorded name has its own row in the first table.
    EXPECT_TRUE(record(tabs).flag(StyleKey::DISTRIBUTE_TAB_SIZES, false));
    EXPECT_EQ(record(tabs).text(StyleKey::TAB_STYLE_NAME), N::TAB);
    auto stepper = styled(K::NUMERIC_STEPPER);
    EXPECT_EQ(record(stepper).text(StyleKey::BUTTON_LAYOUT_MODE), "splitHorizontal");
    EXPECT_EQ(record(stepper).text(StyleKey::DECREMENT_BUTTON_LABEL), "-");
    EXPECT_EQ(record(stepper).text(StyleKey::INCREMENT_BUTTON_LABEL), "+");
    auto stepperInput =
        std::static_pointer_cast<TextInput>(styled(TextInput::STYLE_KIND, N::NUMERIC_STEPPER_TEXT_INPUT));
    // The number is changed by the two buttons and cannot be typed or marked. isEditable() is a
    // property of TextInput, while the flag for selecting text is in the record.
    EXPECT_FALSE(stepperInput->isEditable());
    EXPECT_FALSE(stepperInput->styleRecord().flag(StyleKey::IS_SELECTABLE, true));
    EXPECT_EQ(stepperInput->styleRecord().text(StyleKey::TEXT_EDITOR_STYLE_NAME),
              N::NUMERIC_STEPPER_TEXT_EDITOR);
    auto search = styled(TextInput::STYLE_KIND, N::SEARCH_TEXT_INPUT);
    // One icon object serves both states: without a state textureOf() asks for the up texture, and
    // the line after it for the disabled one.
    auto searchIcon = search->styleRecord().displayObject(StyleKey::DEFAULT_ICON);
    EXPECT_EQ(textureOf(searchIcon), t.skinTexture("search-icon0000"));
    EXPECT_EQ(textureOf(searchIcon, ControlState::DISABLED), t.skinTexture("search-disabled-icon0000"));
}

TEST_F(AppThemeOtherStyles, KitKindsTakeTheirNamedLooksInTheirOwnProperties) {
    auto& t = makeTheme();
    // Toolbars: a row centred vertically over the header texture, unless the group has its own layout.
    auto toolbar = std::make_shared<LayoutGroup>();
    toolbar->addStyleName(N::TOOLBAR);
    toolbar->validate();
    auto row = std::dynamic_pointer_cast<HorizontalLayout>(toolbar->layout());
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->gap(), 8);
    EXPECT_DOUBLE_EQ(row->paddingLeft(), 8);
    EXPECT_EQ(row->verticalAlign(), VerticalAlign::MIDDLE);
    EXPECT_DOUBLE_EQ(toolbar->minHeight(), 44);
    auto bg = std::dynamic_pointer_cast<Image>(toolbar->backgroundSkin());
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->texture(), t.skinTexture("header-background-skin0000"));
    EXPECT_EQ(bg->tileGrid(), Rectangle{});
    auto own = std::make_shared<LayoutGroup>();
    auto ownLayout = std::make_shared<VerticalLayout>();
    // Set before the first validate(), so the theme meets a group that already has a layout. The
    // theme must fill in its row only where there is none.
    own->setLayout(ownLayout);
    own->addStyleName(N::TOOLBAR);
    own->validate();
    EXPECT_EQ(own->layout(), ownLayout);
    // A layout group without the name stays unstyled.
    auto plain = std::make_shared<LayoutGroup>();
    // Shows that the toolbar look depends on the name: the kind has no default style, so layout
    // and background stay null.
    plain->validate();
    EXPECT_FALSE(plain->layout());
    EXPECT_FALSE(plain->backgroundSkin());

    // The same name is registered for a second kind. Only the presence of layout and background is
    // checked, as the details were covered by the group above.
    auto scrollingToolbar = std::make_shared<ScrollContainer>();
    scrollingToolbar->addStyleName(N::TOOLBAR);
    scrollingToolbar->validate();
    EXPECT_TRUE(std::dynamic_pointer_cast<HorizontalLayout>(scrollingToolbar->layout()));
    EXPECT_TRUE(scrollingToolbar->backgroundSkin());

    // Picker-list buttons put their icon at the far right: an unbounded gap, never under 12.
    auto picker = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::PICKER_LIST_BUTTON));
    EXPECT_EQ(picker->iconPosition(), IconPosition::RIGHT);
    // The infinite gap pushes the icon to the edge when the button has spare width. The minimum
    // gap of 12 applies when it has none, for example when the button is measured by its content.
    EXPECT_TRUE(std::isinf(picker->gap()));
    EXPECT_DOUBLE_EQ(picker->minGap(), 12);
    EXPECT_EQ(textureOf(picker->defaultIcon()), t.skinTexture("picker-list-button-icon0000"));
    EXPECT_EQ(textureOf(picker->defaultIcon(), ControlState::UP_AND_SELECTED),
              t.skinTexture("picker-list-button-selected-icon0000"));

    // Drill-down rows: the default row with the drill-down accessory; check rows: the mark when selected.
    auto drill = std::static_pointer_cast<DefaultListItemRenderer>(
        styled(DefaultListItemRenderer::STYLE_KIND, N::DRILL_DOWN_ITEM_RENDERER));
    EXPECT_EQ(textureOf(drill->defaultSkin()), t.skinTexture("item-renderer-up-skin0000"));
    EXPECT_EQ(drill->horizontalAlign(), HorizontalAlign::LEFT);
    auto check = std::static_pointer_cast<DefaultListItemRenderer>(
        styled(DefaultListItemRenderer::STYLE_KIND, N::CHECK_ITEM_RENDERER));
    auto mark = t.skinTexture("picker-list-item-renderer-selected-icon0000");
    // The unselected check row has a transparent quad as its icon. It is as wide as the mark, so
    // the label does not move when the row becomes selected and the mark takes the quad's place.
    auto blank = std::dynamic_pointer_cast<Quad>(check->defaultIcon());
    ASSERT_TRUE(blank);
    EXPECT_DOUBLE_EQ(blank->alpha(), 0);
    EXPECT_DOUBLE_EQ(blank->width(), mark->width());
    EXPECT_EQ(check->iconPosition(), IconPosition::RIGHT);
    // Pressed, a check row shows the selected skin; selected alone, it keeps the up skin.
    EXPECT_EQ(textureOf(check->defaultSkin(), ControlState::DOWN),
              t.skinTexture("item-renderer-selected-up-skin0000"));
    // This differs from an ordinary toggle: the selection is shown by the mark alone. If the
    // selected skin were used here, a picked row would look as if it were being pressed.
    EXPECT_EQ(textureOf(check->defaultSkin(), ControlState::UP_AND_SELECTED),
              t.skinTexture("item-renderer-up-skin0000"));
}

// The parts the styles name reach the kit's controls: what they draw and where.
TEST_F(AppThemeOtherStyles, NamedLabelsDrawInTheirOwnTextStyles) {
    auto& t = makeTheme();
    // Up and down are the label formats expected at rest and while pressed. They refer to the
    // theme's fields, so the theme must live as long as the table.
    struct Case {
        const char* kind;
        const char* name;
        const char* labelName;  // the label renderer's style name
        const TextFormat& up;
        const TextFormat& down;
    };
    // The plain button comes first, since its label height is the measure for the rows after it.
    // The spinner row has the same format twice: it must not react to a press, while the other two
    // row kinds turn dark.
    const Case cases[] = {
        {Button::STYLE_KIND, "", Button::DEFAULT_CHILD_STYLE_NAME_LABEL, t.darkUIElementFormat,
         t.darkUIElementFormat},
        {Button::STYLE_KIND, N::QUIET_BUTTON, N::QUIET_BUTTON_LABEL, t.lightUIElementFormat,
         t.darkUIElementFormat},
        {Button::STYLE_KIND, N::BUTTON_GROUP_BUTTON, N::BUTTON_GROUP_BUTTON_LABEL, t.largeUIDarkElementFormat,
         t.largeUIDarkElementFormat},
        {DefaultListItemRenderer::STYLE_KIND, "", DefaultListItemRenderer::DEFAULT_CHILD_STYLE_NAME_LABEL,
         t.largeLightElementFormat, t.largeDarkElementFormat},
        {DefaultListItemRenderer::STYLE_KIND, N::CHECK_ITEM_RENDERER, N::CHECK_ITEM_RENDERER_LABEL,
         t.largeLightElementFormat, t.largeDarkElementFormat},
        {DefaultListItemRenderer::STYLE_KIND, N::SPINNER_LIST_ITEM_RENDERER,
         N::SPINNER_LIST_ITEM_RENDERER_LABEL, t.largeLightElementFormat, t.largeLightElementFormat},
    };
    // Drawn at its format's size: a larger format than the plain button's makes a taller label.
    double plainHeight = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.name);
        // The cast holds for the list rows as well, because they are Buttons. The label text is
        // set before the first layout, so the label renderer exists when styled() returns.
        auto button = std::static_pointer_cast<Button>(
            styled(c.kind, c.name, [](Control& b) { static_cast<Button&>(b).setLabel("Label"); }));
        const auto& label = *button->labelRenderer();
        EXPECT_TRUE(label.hasStyleName(c.labelName));
        EXPECT_EQ(label.parent(), button.get());
        EXPECT_EQ(label.currentFormat(), c.up);
        // Zero means not measured yet, so only the first row of the table stores its height here.
        if (plainHeight == 0) plainHeight = label.actualHeight();
        if (c.up.size > t.darkUIElementFormat.size) {
            EXPECT_GT(label.actualHeight(), plainHeight);
        }
        // Touches are found through the stage, so the button has to be on it. The point 5, 5 lies
        // inside even the smallest button of 28 x 28.
        backend.stage()->addChild(button);
        backend.input().touchBegin(button->x() + 5, button->y() + 5);
        // The press changes the state at once, but the validation passes it on to the label, whose
        // format is read below.
        button->validate();
        EXPECT_EQ(button->currentState(), ControlState::DOWN);
        EXPECT_EQ(button->labelRenderer()->currentFormat(), c.down);
        // The touch is ended before the button leaves the stage, so the next row starts with no
        // press pending.
        backend.input().touchEnd(button->x() + 5, button->y() + 5);
        button->removeFromParent();
    }
    // Headings and details: a label's text by its own name.
    struct LabelCase {
        const char* name;
        const char* textName;
        const TextFormat& format;
    };
    const LabelCase labels[] = {{"", Label::DEFAULT_CHILD_STYLE_NAME_TEXT_RENDERER, t.lightElementFormat},
                                {N::HEADING_LABEL, N::HEADING_TEXT, t.largeLightElementFormat},
                                {N::DETAIL_LABEL, N::DETAIL_TEXT, t.smallLightElementFormat}};
    // Filled in the order of the table: 0 is the plain label, 1 the heading and 2 the detail. The
    // comparisons after the loop depend on that order.
    std::vector<double> heights;
    for (const auto& c : labels) {
        SCOPED_TRACE(c.textName);
        auto label = std::make_shared<Label>();
        if (*c.name) label->addStyleName(c.name);
        label->setText("Text");
        label->validate();
        const auto& text = *label->textRenderer();
        EXPECT_TRUE(text.hasStyleName(c.textName));
        EXPECT_EQ(text.parent(), label.get());
        // The label must keep a single text renderer, so naming its style must not leave a second
        // one behind.
        EXPECT_EQ(label->numChildren(), 1);
        EXPECT_EQ(text.currentFormat(), c.format);
        EXPECT_EQ(text.text(), "Text");
        heights.push_back(label->actualHeight());
    }
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_LT(heights[2], heights[0]);
}

TEST_F(AppThemeOtherStyles, RowPartsAndUnboundedGapsAreLaidOut) {
    auto& t = makeTheme();
    // Picker-list button: the icon at the far right edge, the label at the left padding.
    auto picker = std::static_pointer_cast<Button>(styled(
        Button::STYLE_KIND, N::PICKER_LIST_BUTTON,
        [](Control& c) { static_cast<Button&>(c).setLabel("Pick"); }, false));
    // The width is set between initialization and the first layout, which is why styled() was told
    // not to draw. The unbounded gap has room to fill only when the button is wider than its
    // content.
    picker->setWidth(300);
    picker->validate();
    auto* pickerIcon = picker->defaultIcon().get();
    ASSERT_EQ(pickerIcon->parent(), picker.get());
    // The right padding is 12, so the icon should end at 300 - 12 = 288. The tolerance of 1 allows
    // for positions rounded to whole pixels.
    EXPECT_NEAR(pickerIcon->x() + pickerIcon->width(), 300 - picker->paddingRight(), 1);
    EXPECT_LT(picker->labelRenderer()->x() + picker->labelRenderer()->width(), pickerIcon->x() - 12);
    // Measured without a width, the icon stands the minimum gap from the label.
    auto measured =
        std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::PICKER_LIST_BUTTON, [](Control& c) {
            // The same button without a width. An infinite gap cannot be measured, so the minimum
            // of 12 has to stand in for it; otherwise the button would be infinitely wide.
            static_cast<Button&>(c).setLabel("Pick");
        }));
    EXPECT_NEAR(measured->defaultIcon()->x(),
                measured->labelRenderer()->x() + measured->labelRenderer()->width() + 12, 1);

    // Drill-down row: the accessory shown after the label, following the row's state.
    auto drill = std::static_pointer_cast<DefaultListItemRenderer>(
        styled(DefaultListItemRenderer::STYLE_KIND, N::DRILL_DOWN_ITEM_RENDERER,
               [](Control& c) { static_cast<DefaultListItemRenderer&>(c).setLabel("Open"); }));
    auto* accessory = dynamic_cast<ImageSkin*>(drill->accessory().get());
    ASSERT_TRUE(accessory);
    EXPECT_EQ(accessory->parent(), drill.get());
    // An accessory that took touches would keep them from the row, and a tap on the arrow would
    // not select it.
    EXPECT_FALSE(accessory->touchable());
    EXPECT_EQ(accessory->texture(), t.skinTexture("item-renderer-drill-down-accessory-icon0000"));
    EXPECT_NEAR(accessory->x(), drill->labelRenderer()->x() + drill->labelRenderer()->width(), 1);
    drill->setIsSelected(true);
    drill->validate();
    // The same accessory object is still in place and only its texture has changed, so the pointer
    // taken before the selection may be used again.
    EXPECT_EQ(accessory->texture(), t.skinTexture("item-renderer-drill-down-accessory-selected-icon0000"));

    // Check row: the blank until selected, then the mark, at the far right; with an accessory of its own
    // the accessory goes under the label (label, accessory, then the icon against both).
    auto extra = std::make_shared<Quad>(20, 10);
    auto check = std::static_pointer_cast<DefaultListItemRenderer>(styled(
        DefaultListItemRenderer::STYLE_KIND, N::CHECK_ITEM_RENDERER,
        [extra](Control& c) {
            // The accessory is set before the styles are applied, as an application would do it.
            // The lambda holds its own reference to the quad, and the test reads its position
            // through the outer one.
            auto& row = static_cast<DefaultListItemRenderer&>(c);
            row.setLabel("Choice");
            row.setAccessory(extra);
        },
        false));
    check->setWidth(300);
    check->validate();
    auto blank = check->defaultIcon();
    auto mark = check->selectedIcon();
    ASSERT_TRUE(mark);
    EXPECT_EQ(textureOf(mark), t.skinTexture("picker-list-item-renderer-selected-icon0000"));
    // Only the icon in use is a child of the row. The mark exists from the start but has no parent
    // until the row is selected; the lines below show the two changing places.
    EXPECT_EQ(blank->parent(), check.get());
    EXPECT_EQ(mark->parent(), nullptr);
    check->setIsSelected(true);
    check->validate();
    EXPECT_EQ(blank->parent(), nullptr);
    ASSERT_EQ(mark->parent(), check.get());
    // As with the picker button, 300 - 12 = 288 is the expected right edge.
    EXPECT_NEAR(mark->x() + mark->width(), 300 - check->paddingRight(), 1);
    auto& label = *check->labelRenderer();
    // The accessory, 20 x 10, stands 8 below the label and is centred on it, which is what the
    // next check computes with its width of 20.
    EXPECT_NEAR(extra->y(), label.y() + label.height() + 8, 1);
    EXPECT_NEAR(extra->x(), label.x() + (label.width() - 20) / 2, 1);
    // The mark is centred against label and accessory together. With a label 20 high the stack is
    // 20 + 8 + 10 = 38, so a mark 14 high would start (38 - 14) / 2 = 12 below the top of the
    // label.
    EXPECT_NEAR(mark->y(), label.y() + (label.height() + 8 + 10 - mark->height()) / 2, 1);
}

TEST_F(AppThemeOtherStyles, StepperButtonsStayDownWhenThePressMovesOff) {
    makeTheme();
    // The empty name is the plain button and serves as the counter-example: it must go up when the
    // press leaves it, while the stepper button stays down.
    for (const char* name : {"", N::NUMERIC_STEPPER_DECREMENT_BUTTON}) {
        SCOPED_TRACE(name);
        auto button = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, name));
        button->setSize(60, 44);
        backend.stage()->addChild(button);
        button->validate();
        int triggered = 0;
        button->onTriggered = [&](Button&) { ++triggered; };
        auto& input = backend.input();
        // The press starts in the middle of the 60 x 44 button and moves to a point far outside,
        // beyond the enlarged touch area as well.
        input.touchBegin(30, 22);
        input.touchMove(300, 300);
        // The first character tells the two cases apart: an empty name stops at its terminating
        // zero and expects the up state.
        EXPECT_EQ(button->currentState(), *name ? ControlState::DOWN : ControlState::UP);
        input.touchEnd(300, 300);
        EXPECT_EQ(button->currentState(), ControlState::UP);
        // Staying down changes only the look. A release outside the button must not count as a
        // click in either case.
        EXPECT_EQ(triggered, 0);
        button->removeFromParent();
    }
}

TEST_F(AppThemeOtherStyles, ToggleButtonsAddTheSelectedSkinsToTheButtonLook) {
    auto& t = makeTheme();
    auto toggle = styled(K::TOGGLE_BUTTON);
    auto skin = toggle->styleRecord().displayObject(StyleKey::DEFAULT_SKIN);
    EXPECT_EQ(textureOf(skin, ControlState::UP_AND_SELECTED),
              t.skinTexture("toggle-button-selected-up-skin0000"));
    // There is no separate texture for pressed while selected, so the selected up texture is
    // expected a second time.
    EXPECT_EQ(textureOf(skin, ControlState::DOWN_AND_SELECTED),
              t.skinTexture("toggle-button-selected-up-skin0000"));
    EXPECT_EQ(textureOf(skin, ControlState::DISABLED_AND_SELECTED),
              t.skinTexture("toggle-button-selected-disabled-skin0000"));
    EXPECT_DOUBLE_EQ(toggle->styleRecord().number(StyleKey::MIN_GAP, 0), 6);
    // A plain button has no selected skins.
    auto button = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND));
    // A skin without a texture for the state asked must fall back to the up texture and not answer
    // null.
    EXPECT_EQ(textureOf(button->defaultSkin(), ControlState::UP_AND_SELECTED),
              t.skinTexture("button-up-skin0000"));
    // All that the theme sets on a plain Button fits its own properties, so nothing is left for
    // the record. The helpers rely on this when they read a real Button through its getters.
    EXPECT_TRUE(button->styleRecord().empty());
    // Tabs: selected and disabled-selected textures of their own.
    auto tab = styled(K::TOGGLE_BUTTON, N::TAB);
    auto tabSkin = tab->styleRecord().displayObject(StyleKey::DEFAULT_SKIN);
    // A tab does not inherit the toggle button's selected textures, although both are the same
    // kind: the named style takes the place of the default one.
    EXPECT_EQ(textureOf(tabSkin, ControlState::UP_AND_SELECTED), t.skinTexture("tab-selected-up-skin0000"));
    EXPECT_EQ(textureOf(tabSkin, ControlState::DISABLED_AND_SELECTED),
              t.skinTexture("tab-selected-disabled-skin0000"));
    EXPECT_EQ(tab->styleRecord().text(StyleKey::LABEL_STYLE_NAME), N::TAB_LABEL);
}

// The user's values win over the theme's, in the record as in every property.
TEST_F(AppThemeOtherStyles, ValuesTheControlSetItselfWin) {
    makeTheme();
    auto check = styled(K::CHECK, {}, [](Control& c) {
        // The theme would set a gap of 6 and a minimum width of 28 here. The gap is given as an
        // int but is read back as a double further down, so numbers must be stored in one type.
        c.setStyleValue(StyleKey::GAP, 20);
        c.setMinWidth(50);
    });
    EXPECT_DOUBLE_EQ(check->styleRecord().number(StyleKey::GAP, 0), 20);
    EXPECT_DOUBLE_EQ(check->minWidth(), 50);
    // The control did not set its height, so the theme's 28 still applies. Own values win one by
    // one and do not switch the style off.
    EXPECT_DOUBLE_EQ(check->minHeight(), 28);
    EXPECT_EQ(check->styleRecord().text(StyleKey::LABEL_STYLE_NAME), N::CHECK_LABEL);
    // Numbers, flags and texts each keep their own type.
    EXPECT_TRUE(check->styleRecord().get<double>(StyleKey::GAP));
    EXPECT_TRUE(check->styleRecord().get<std::string>(StyleKey::HORIZONTAL_ALIGN));
    // A string literal converts to bool more readily than to std::string in C++, so an overload
    // could store a text as a flag by mistake. The null answer here shows that this does not
    // happen.
    EXPECT_FALSE(check->styleRecord().get<bool>(StyleKey::HORIZONTAL_ALIGN));
}

// Every kind has its default, and every name its function, under the kind it is registered for.
TEST_F(AppThemeOtherStyles, Registrations) {
    // The registry belongs to the theme held by the fixture, so this reference is good only until
    // the theme is replaced.
    auto& reg = makeTheme().styles();
    for (const char* kind : {K::TOGGLE_BUTTON,
                             K::ALERT,
                             K::BUTTON_GROUP,
                             K::CALLOUT,
                             K::TEXT_CALLOUT,
                             K::CHECK,
                             K::RADIO,
                             K::DRAWERS,
                             K::GROUPED_LIST,
                             K::GROUPED_LIST_ITEM_RENDERER,
                             K::GROUPED_LIST_HEADER_OR_FOOTER_RENDERER,
                             K::NUMERIC_STEPPER,
                             K::PANEL,
                             K::PICKER_LIST,
                             K::SCROLL_SCREEN,
                             K::SLIDER,
                             K::SPINNER_LIST,
                             K::TAB_BAR,
                             K::TEXT_AREA,
                             K::TOGGLE_SWITCH,
                             K::PLAY_PAUSE_TOGGLE_BUTTON,
                             K::FULL_SCREEN_TOGGLE_BUTTON,
                             K::MUTE_TOGGLE_BUTTON,
                             K::SEEK_SLIDER,
                             K::VOLUME_SLIDER,
                             PageIndicator::STYLE_KIND})
        EXPECT_TRUE(reg.hasDefault(kind)) << kind;
    // The editors and the layout group have named styles only.
    for (const char* kind : {K::TEXT_BLOCK_TEXT_EDITOR, K::TEXT_FIELD_TEXT_EDITOR_VIEW_PORT,
                             LayoutGroup::STYLE_KIND, Label::STYLE_KIND, TextRenderer::STYLE_KIND})
        EXPECT_FALSE(reg.hasDefault(kind)) << kind;
    // Names shared by the button and the toggle-button kinds.
    for (const char* name : {N::QUIET_BUTTON, N::BUTTON_GROUP_BUTTON, N::PICKER_LIST_BUTTON, N::SLIDER_THUMB,
                             N::TOGGLE_SWITCH_THUMB}) {
        // A name is registered for each kind separately. The button classes and the toggle kind
        // share these looks but not their entries, so both have to be asked.
        EXPECT_TRUE(reg.hasName(Button::STYLE_KIND, name)) << name;
        EXPECT_TRUE(reg.hasName(K::TOGGLE_BUTTON, name)) << name;
    }
    // Item-renderer names shared by plain and grouped lists; a name of one kind means nothing to another.
    for (const char* name : {N::DRILL_DOWN_ITEM_RENDERER, N::CHECK_ITEM_RENDERER}) {
        EXPECT_TRUE(reg.hasName(DefaultListItemRenderer::STYLE_KIND, name)) << name;
        EXPECT_TRUE(reg.hasName(K::GROUPED_LIST_ITEM_RENDERER, name)) << name;
    }
    EXPECT_FALSE(reg.hasName(DefaultListItemRenderer::STYLE_KIND, N::INSET_GROUPED_LIST_ITEM_RENDERER));
    EXPECT_FALSE(reg.hasName(K::GROUPED_LIST_ITEM_RENDERER, N::SPINNER_LIST_ITEM_RENDERER));
    // The tab look belongs to the toggle-button kind alone. A plain Button with this name would
    // find no function for it.
    EXPECT_FALSE(reg.hasName(Button::STYLE_KIND, N::TAB));
    // A name from another kind is no error: the button takes the default look of its own kind, as
    // the texture below shows.
    auto wrongKind = std::static_pointer_cast<Button>(styled(Button::STYLE_KIND, N::INSET_GROUPED_LIST));
    EXPECT_EQ(textureOf(wrongKind->defaultSkin()), theme->skinTexture("button-up-skin0000"));
}

}  // namespace
}  // namespace tarsel
