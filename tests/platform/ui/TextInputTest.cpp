/*
 * Drives a text input on a headless window from the outside and checks what comes back. Text and
 * keys enter through the native stage, taps and mouse clicks through the backend's input, and the
 * outcome is read from the control's text, focus, state name and recorded events. Each test builds
 * its own scene, which puts one input on the stage and starts recording before anything is
 * focused. The native stage pointer and the clipboard hooks are shared by the whole process, so
 * scenes and tests have to put them back.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "support/EventRecorder.h"
#include "support/ProcessStateGuard.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// A 200 x 30 text input at (20, 20) on a 300 x 200 window with both stages.
struct InputScene {
    // Members are built from top to bottom and destroyed in reverse, so this guard outlives the
    // rest. The touch driver needs the loop and the backend, which therefore stand above it.
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    HeadlessBackend backend{300, 200};
    std::shared_ptr<TextInput> input = std::make_shared<TextInput>();
    test::TouchDriver touch{backend.input(), &vl.loop()};
    test::EventRecorder events;

    InputScene() {
        ControlGlobals::nativeStage = backend.nativeStage();
        backend.attach(vl.loop());
        input->setX(20);
        input->setY(20);
        input->setSize(200, 30);
        // Padding moves the native editor inwards on both sides: x becomes 20 + 4 = 24 and the
        // width 200 - 2 * 4 = 192.
        input->setPadding(4);
        backend.stage()->addChild(input);
        input->validate();
        events.listen(input, {Event::CHANGE, TextInput::ENTER, TextInput::FOCUS_IN, TextInput::FOCUS_OUT});
    }
    // The body of a destructor runs before its members go, so the reset happens while the stage,
    // loop and input still exist.
    ~InputScene() { ProcessState::resetAll(); }
    void type(const std::string& text) { backend.nativeStage()->handleTextInput(text); }
    void key(NativeKey k, bool shift = false, bool control = false, int code = 0) {
        NativeKeyEvent e;
        e.key = k, e.shift = shift, e.control = control, e.code = code;
        backend.nativeStage()->handleKey(KeyAction::DOWN, e);
    }
    NativeTextEditor& native() { return *input->textEditor()->nativeEditor(); }
};

TEST(TextInput, ATapFocusesAndTypedTextArrivesThroughTheNativeStage) {
    InputScene s;
    s.type("ignored");  // not focused yet
    EXPECT_EQ(s.input->text(), "");
    // The input covers x 20 to 220 and y 20 to 50, so (100, 35) lies inside it.
    s.touch.tap(100, 35);
    EXPECT_TRUE(s.input->hasFocus());
    EXPECT_EQ(s.input->currentState(), "focused");
    s.type("Hallo");
    s.type(" Welt");
    EXPECT_EQ(s.input->text(), "Hallo Welt");
    s.key(NativeKey::ENTER);
    // Each typed piece gives one change event however long it is; the text typed before the focus
    // gives none.
    EXPECT_EQ(s.events.types(), (Strings{"focusIn", "change", "change", "enter"}));
    // The native editor lies over the input's content area.
    EXPECT_EQ(s.native().x(), 24);
    EXPECT_EQ(s.native().viewportWidth(), 192);
}

TEST(TextInput, KeyboardEditingCaretSelectionAndPaste) {
    InputScene s;
    // This hook is static and serves every editor, so it is cleared at the end lest a later test
    // paste this text.
    NativeTextEditor::clipboardReader = [] { return std::string("ü-Paste\n"); };
    s.input->setFocus();
    s.type("abcd");
    // The caret moves from behind "d" to between "c" and "d", so the backspace takes "c" and not
    // the last letter.
    s.key(NativeKey::LEFT);
    s.key(NativeKey::BACKSPACE);  // removes "c"
    EXPECT_EQ(s.input->text(), "abd");
    s.key(NativeKey::HOME);
    s.key(NativeKey::RIGHT, /*shift*/ true);
    s.key(NativeKey::RIGHT, true);
    EXPECT_EQ(s.native().selectionBegin(), 0);
    EXPECT_EQ(s.native().selectionEnd(), 2);
    s.type("X");  // replaces "ab"
    EXPECT_EQ(s.input->text(), "Xd");
    s.key(NativeKey::END);
    s.key(NativeKey::OTHER, false, /*control*/ true, 'v');  // the line break is dropped
    EXPECT_EQ(s.input->text(), "Xdü-Paste");
    // "Xdü-Paste" has nine characters and the caret stands at the end. Six steps left pass
    // "-Paste" and stop right behind "ü". Removing a single byte there would leave half a UTF-8
    // sequence.
    s.key(NativeKey::LEFT);
    s.key(NativeKey::LEFT);
    s.key(NativeKey::LEFT);
    s.key(NativeKey::LEFT);
    s.key(NativeKey::LEFT);
    s.key(NativeKey::LEFT);
    s.key(NativeKey::BACKSPACE);  // a two-byte character goes whole
    EXPECT_EQ(s.input->text(), "Xd-Paste");
    // Delete takes the character after the caret, here the hyphen, where backspace took the one
    // before it.
    s.key(NativeKey::DELETE_KEY);
    EXPECT_EQ(s.input->text(), "XdPaste");
    NativeTextEditor::clipboardReader = nullptr;
}

TEST(TextInput, PasswordIsMaskedBeforeAnyCharacterIsDrawnAndNeverCopied) {
    InputScene s;
    std::string copied = "untouched";
    // The lambda holds a reference to the local string, so the hook must be cleared before this
    // test returns.
    NativeTextEditor::clipboardWriter = [&](const std::string& t) { copied = t; };
    s.input->setDisplayAsPassword(true);
    s.input->setFocus();
    s.type("geheim");
    s.backend.renderFrame();
    EXPECT_EQ(s.input->text(), "geheim");
    EXPECT_EQ(s.native().drawnText(), "••••••");
    // Everything is selected first; a copy without a selection would leave the string untouched
    // for a password or not.
    s.key(NativeKey::OTHER, false, true, 'a');
    s.key(NativeKey::OTHER, false, true, 'c');
    EXPECT_EQ(copied, "untouched");

    // Switched on after the text was set, before any frame: still never drawn in the clear.
    InputScene t;
    t.input->setText("secret");
    t.input->setDisplayAsPassword(true);
    t.backend.renderFrame();
    EXPECT_EQ(t.native().drawnText(), "••••••");
    NativeTextEditor::clipboardWriter = nullptr;
}

TEST(TextInput, NotEditableOrDisabledInputsTakeNoText) {
    InputScene s;
    s.input->setIsEditable(false);
    s.input->setFocus();
    s.type("x");
    EXPECT_EQ(s.input->text(), "");
    // Made editable again, so that from here on only the disabled flag can explain why text is
    // refused.
    s.input->setIsEditable(true);
    s.input->setIsEnabled(false);
    EXPECT_FALSE(s.input->hasFocus());
    s.touch.tap(100, 35);
    s.type("y");
    EXPECT_EQ(s.input->text(), "");
    EXPECT_EQ(s.input->currentState(), "disabled");
}

TEST(TextInput, OneEditorHasTheKeyboardAtATime) {
    InputScene s;
    auto other = std::make_shared<TextInput>();
    other->setY(100);
    other->setSize(200, 30);
    s.backend.stage()->addChild(other);
    other->validate();
    s.input->setFocus();
    other->setFocus();
    EXPECT_FALSE(s.input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    s.type("z");
    EXPECT_EQ(other->text(), "z");
    // The recorder listens to the first input alone, so the change that "z" causes in the other
    // one is not in the list.
    EXPECT_EQ(s.events.types(), (Strings{"focusIn", "focusOut"}));
    // Leaving the stage takes the editor off the native stage and its focus with it.
    s.backend.stage()->removeChild(other);
    EXPECT_FALSE(other->hasFocus());
    EXPECT_EQ(other->textEditor()->nativeEditor()->stage(), nullptr);
}

TEST(TextInput, PromptShowsOnlyWhileEmpty) {
    InputScene s;
    s.input->setPrompt("E-Mail");
    // No frame is rendered here, so validate() is called by hand after each change before the
    // visibility is read.
    s.input->validate();
    EXPECT_TRUE(s.input->promptRenderer()->visible());
    s.input->setText("a@b.c");
    s.input->validate();
    EXPECT_FALSE(s.input->promptRenderer()->visible());
}

// A tap outside a focused input ends the editing and reaches what it landed on, on the same tap, whether
// the pointer is a finger or the desktop's mouse.
TEST(TextInput, ATapOnAButtonEndsTheEditingAndTriggersTheButtonAtOnce) {
    struct Case {
        const char* what;
        std::function<void(InputScene&, double, double)> tap;
    };
    const Case cases[] = {
        {"touch", [](InputScene& s, double x, double y) { s.touch.tap(x, y); }},
        {"mouse",
         [](InputScene& s, double x, double y) {
             s.backend.input().mouseDown(x, y);
             s.backend.input().mouseUp(x, y);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InputScene s;
        auto button = std::make_shared<Button>();
        button->setX(20);
        button->setY(100);
        button->setSize(200, 40);
        s.backend.stage()->addChild(button);
        button->validate();
        // One recorder hears both controls, which makes the order between the input's focusOut and
        // the button's triggered visible.
        s.events.listen(button, {Event::TRIGGERED});
        // What a log-in form reads in its "triggered" handler.
        std::string textWhenTriggered;
        // Starts as true, so the check below also fails if the handler never runs.
        bool focusedWhenTriggered = true;
        button->addEventListener(Event::TRIGGERED, [&](Event&) {
            textWhenTriggered = s.input->text();
            focusedWhenTriggered = s.input->hasFocus();
        });

        c.tap(s, 100, 35);
        ASSERT_TRUE(s.input->hasFocus());
        s.type("geheim");
        s.backend.renderFrame();
        c.tap(s, 100, 120);
        EXPECT_FALSE(s.input->hasFocus());
        EXPECT_EQ(s.input->currentState(), "up");
        EXPECT_EQ(s.events.types(), (Strings{"focusIn", "change", "focusOut", "triggered"}));
        EXPECT_EQ(textWhenTriggered, "geheim");
        EXPECT_FALSE(focusedWhenTriggered);

        // A tap on nothing only ends the editing; a tap back on the input takes the focus again.
        c.tap(s, 100, 35);
        EXPECT_TRUE(s.input->hasFocus());
        // The point lies right of x 220, where both controls end, so the trigger count must stay
        // at one.
        c.tap(s, 280, 180);
        EXPECT_FALSE(s.input->hasFocus());
        EXPECT_EQ(s.events.count(Event::TRIGGERED), 1);
    }
}

}  // namespace
}  // namespace tarsel
