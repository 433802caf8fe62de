/*
 * Feeds touches through a headless backend and checks when a Button triggers, which state it
 * shows, and how skins and label formats follow that state. State changes are visible right after
 * a touch, while sizes, skin textures and formats are read after validate(). ButtonScene wires
 * loop, backend, stage and button together for the touch tests; the measuring and label tests set
 * up just what they need. The last test uses DefaultListItemRenderer to add selection to the
 * states.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/ImageSkin.h"
#include "support/EventRecorder.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A 100 x 40 button at (50, 50) on a 400 x 400 stage.
struct ButtonScene {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    std::shared_ptr<Stage> stage = backend.stage();
    std::shared_ptr<Button> button = std::make_shared<Button>();
    // Takes the backend's input and the loop, so both must be declared above it.
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;
    // Counted apart from the recorded events, so a test can see that the onTriggered slot and the
    // TRIGGERED event agree.
    int slotCalls = 0;

    ButtonScene() {
        backend.attach(vl.loop());
        button->setSize(100, 40);
        button->setX(50);
        button->setY(50);
        button->onTriggered = [this](Button&) { ++slotCalls; };
        stage->addChild(button);
        button->validate();
        events.listen(button, {Event::TRIGGERED});
    }
};

// The button covers x 50 to 150 and y 50 to 90, so (100, 70) is its centre and (300, 70) lies
// outside. What counts is that the touch both began and ended on the button; leaving it in between
// does not spoil the tap.
TEST(Button, TriggersOnATapAndNotOnADragThatEndsOutside) {
    struct Case {
        const char* what;
        std::function<void(test::TouchDriver&)> gesture;
        int triggered;
    };
    std::vector<Case> cases = {
        {"tap inside", [](auto& t) { t.tap(100, 70); }, 1},
        {"tap outside", [](auto& t) { t.tap(300, 300); }, 0},
        {"drag out and release outside", [](auto& t) { t.drag(100, 70, 300, 70); }, 0},
        {"drag out and back in",
         [](auto& t) {
             t.down(100, 70);
             t.move(300, 70);
             t.move(110, 60);
             t.up(110, 60);
         },
         1},
        {"began outside, released inside", [](auto& t) { t.drag(300, 70, 100, 70); }, 0},
        {"small move inside", [](auto& t) { t.drag(60, 55, 140, 85); }, 1},
    };
    for (auto& c : cases) {
        // A new scene per case starts both counters at zero.
        ButtonScene s;
        c.gesture(s.touch);
        EXPECT_EQ(s.events.count(Event::TRIGGERED), c.triggered) << c.what;
        EXPECT_EQ(s.slotCalls, c.triggered) << c.what;
        EXPECT_EQ(s.button->currentState(), "up") << c.what;
    }
}

TEST(Button, StateFollowsTheTouchAndDisabledNeverTriggers) {
    ButtonScene s;
    s.touch.down(100, 70);
    EXPECT_EQ(s.button->currentState(), "down");
    s.touch.move(300, 70);
    // Leaving the button while still pressed shows it as up, and coming back shows it as down
    // again.
    EXPECT_EQ(s.button->currentState(), "up");
    s.touch.move(100, 70);
    EXPECT_EQ(s.button->currentState(), "down");
    s.touch.up(100, 70);

    s.button->setIsEnabled(false);
    s.touch.tap(100, 70);
    EXPECT_EQ(s.button->currentState(), "disabled");
    // The one trigger comes from the release inside at the start; the tap on the disabled button
    // adds none.
    EXPECT_EQ(s.events.count(Event::TRIGGERED), 1);
}

TEST(Button, MinTouchSizeGrowsTheTouchAreaAroundTheButton) {
    ButtonScene s;
    s.button->setSize(20, 20);
    // The 20 px button grows to 44 px by (44 - 20) / 2 = 12 px on each side, so its touch area
    // ends at x = 82. The taps at 80 and 83 fall on either side of that edge.
    s.button->setMinTouchWidth(44);
    s.button->setMinTouchHeight(44);
    s.button->validate();
    s.touch.tap(50 + 20 + 10, 50 + 10);  // 10 px right of the skin, inside the 44 px area
    s.touch.tap(50 + 20 + 13, 50 + 10);  // outside it
    EXPECT_EQ(s.events.count(Event::TRIGGERED), 1);
}

TEST(Button, SkinsFollowTheStateAndStretchToTheButton) {
    ButtonScene s;
    auto up = Texture::fromColor(28, 28, 0xFF0000);
    auto down = Texture::fromColor(28, 28, 0x00FF00);
    auto skin = std::make_shared<ImageSkin>(up);
    skin->setTextureForState(ControlState::DOWN, down);
    skin->setScale9Grid(Rectangle{3, 3, 1, 16});
    s.button->setDefaultSkin(skin);
    s.button->validate();
    EXPECT_EQ(s.button->currentSkin(), skin.get());
    // The 28 x 28 texture must be stretched to the size set on the button.
    EXPECT_EQ(skin->width(), 100);
    EXPECT_EQ(skin->height(), 40);
    s.touch.down(100, 70);
    // The texture is switched during validation, so it is checked after this call and not straight
    // after the touch.
    s.button->validate();
    EXPECT_EQ(skin->texture(), down);
    s.touch.up(100, 70);
    s.button->validate();
    EXPECT_EQ(skin->texture(), up);
}

TEST(Button, MeasuresLabelWithinPaddingsButNeverBelowTheSkin) {
    test::VirtualLoop vl;
    auto b = std::make_shared<Button>();
    b->setDefaultSkin(std::make_shared<Image>(Texture::fromColor(28, 28, 0xFFFFFF)));
    b->validate();
    EXPECT_EQ(b->actualWidth(), 28);
    EXPECT_EQ(b->actualHeight(), 28);
    b->setLabel("A rather long label");
    b->setPadding(6);
    b->validate();
    double labelW = b->labelRenderer()->actualWidth();
    // A label wider than 60 px exceeds the 28 px skin, so the width checked next must come from
    // the label plus 6 px of padding on each side.
    EXPECT_GT(labelW, 60);
    EXPECT_EQ(b->actualWidth(), labelW + 12);
    EXPECT_GE(b->actualHeight(), 28);
    // Shrinks back when the label goes: the skin's starting size is remembered, not its stretched size.
    b->setLabel("");
    b->validate();
    // The padding is still set, but its 12 px are less than the skin's 28, so the skin decides the
    // width.
    EXPECT_EQ(b->actualWidth(), 28);
}

TEST(Button, LabelFormatsFollowTheStateAndTheSelection) {
    test::VirtualLoop vl;
    HeadlessBackend backend{400, 400, HeadlessDrawing::NONE};
    backend.attach(vl.loop());
    test::TouchDriver touch{backend.input(), &vl.loop()};
    auto format = [](uint32_t color, double size = 14) { return TextFormat{"_sans", size, color}; };
    const TextFormat plain = format(0xE5E5E5), dark = format(0x000000), hover = format(0x0000FF),
                     disabled = format(0x8A8A8A), small = format(0x00FF00, 10);

    auto r = std::make_shared<DefaultListItemRenderer>();
    r->setSize(200, 44);
    r->setLabelFormat(plain);
    r->setDisabledLabelFormat(disabled);
    r->setSelectedLabelFormat(dark);
    // The same dark format serves the pressed and the selected case. They are told apart below by
    // checking the pressed one before the renderer is selected.
    r->setLabelFormatForState(ControlState::DOWN, dark);
    r->setLabelFormatForState(ControlState::HOVER, hover);
    r->setLabelFormatForState(ControlState::DOWN_AND_SELECTED, small);
    r->setData(std::any(std::string("Spring issue")));
    backend.stage()->addChild(r);
    // Validates first, because a change of state reaches the label's format only then.
    auto shown = [&] {
        r->validate();
        return r->labelRenderer()->currentFormat();
    };
    // The renderer replaces the label style name of Button with its own, so a style meant for
    // button labels does not apply to list items.
    EXPECT_TRUE(r->labelRenderer()->hasStyleName(DefaultListItemRenderer::DEFAULT_CHILD_STYLE_NAME_LABEL));
    EXPECT_FALSE(r->labelRenderer()->hasStyleName(Button::DEFAULT_CHILD_STYLE_NAME_LABEL));

    EXPECT_EQ(shown(), plain);
    // Kept from the 14-point format so that the 10-point one can be shown to give a lower label.
    double plainHeight = r->labelRenderer()->actualHeight();
    touch.hover(100, 20);
    EXPECT_EQ(shown(), hover);
    touch.down(100, 20);
    EXPECT_EQ(shown(), dark);  // pressed
    touch.up(100, 20);         // the tap selects it
    ASSERT_TRUE(r->isSelected());
    EXPECT_EQ(r->skinState(), ControlState::UP_AND_SELECTED);
    EXPECT_EQ(shown(), dark);  // selected, through the selected format
    touch.down(100, 20);
    EXPECT_EQ(shown(), small);  // a state's own format beats the selected one
    // The label is measured and drawn again in the format of the state.
    EXPECT_LT(r->labelRenderer()->actualHeight(), plainHeight);
    touch.up(100, 20);
    // The touch just released may have changed the selection, so it is set explicitly before the
    // plain format is expected.
    r->setIsSelected(false);
    EXPECT_EQ(shown(), plain);
    r->setIsEnabled(false);
    EXPECT_EQ(shown(), disabled);
    r->setIsSelected(true);
    EXPECT_EQ(shown(), disabled);  // disabled wins over selected
}

}  // namespace
}  // namespace tarsel
