/*
 * Builds a login form on a themed panel screen, runs it through a navigator on a virtual clock,
 * renders one frame and samples its pixels. The theme's colours and the controls' positions feed
 * the checks further down, so a change to a colour, size or coordinate in the setup needs the
 * matching sample changed too. The order matters: the slide has to end before the frame is
 * rendered, because the samples use stage coordinates.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Quad.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/SlideStackTransition.h"
#include "platform/ui/Theme.h"
#include "support/Screenshots.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A themed panel screen (header, label, text input, button) drawn by the software renderer; the PNG goes
// to the build's screenshots folder for people to look at, the test checks the pixels that tell each part
// is there.
TEST(PanelScreenshot, HeaderButtonLabelAndTextInputAreDrawn) {
    test::VirtualLoop vl;
    // No HeadlessDrawing::NONE here, unlike the scenes that test behaviour alone, since this test
    // reads pixels back.
    HeadlessBackend backend(400, 300);
    backend.attach(vl.loop());

    Theme theme;
    auto& styles = theme.styles();
    styles.setForName<Header>(Header::STYLE_KIND, PanelScreen::DEFAULT_CHILD_STYLE_NAME_HEADER,
                              [](Header& h) {
                                  h.setBackgroundSkin(std::make_shared<Quad>(10, 10, 0x1A5FB4));
                                  h.setPadding(8);
                              });
    styles.setForName<TextRenderer>(TextRenderer::STYLE_KIND, Header::DEFAULT_CHILD_STYLE_NAME_TITLE,
                                    [](TextRenderer& t) {
                                        t.setTextFormat({"_sans", 18, 0xFFFFFF, true});
                                    });
    styles.setDefault<Button>(Button::STYLE_KIND, [](Button& b) {
        auto skin = std::make_shared<ImageSkin>(Texture::fromColor(28, 28, 0xFF9900));
        skin->setTextureForState(ControlState::DOWN, Texture::fromColor(28, 28, 0xCC7700));
        // Columns 3 to 4 and rows 3 to 19 of the 28 x 28 texture stretch, the rest keeps its size.
        // At 120 x 40 the middle grows to 93 x 28: 120 - 3 - 24 and 40 - 3 - 9.
        skin->setScale9Grid(Rectangle{3, 3, 1, 16});
        b.setDefaultSkin(skin);
        b.setPadding(6);
    });
    styles.setForName<TextRenderer>(TextRenderer::STYLE_KIND, Button::DEFAULT_CHILD_STYLE_NAME_LABEL,
                                    [](TextRenderer& t) {
                                        t.setTextFormat({"_sans", 14, 0x000000, true});
                                    });
    styles.setDefault<TextInput>(TextInput::STYLE_KIND, [](TextInput& i) {
        i.setBackgroundSkin(std::make_shared<Quad>(156, 28, 0xEEEEEE));
        i.setPadding(6);
    });
    styles.setForName<TextEditor>(TextEditor::STYLE_KIND, TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR,
                                  [](TextEditor& e) {
                                      e.setFontSize(14);
                                      e.setColor(0x000000);
                                  });

    auto nav = std::make_shared<ScreenNavigator>();
    nav->setTransition(std::make_shared<SlideStackTransition>());
    backend.stage()->addChild(nav);
    auto screen = std::make_shared<PanelScreen>();
    screen->headerProperties.push_back([](Header& h) { h.setTitle("Sign in"); });
    auto label = std::make_shared<Label>();
    label->setText("E-mail address");
    label->setTextFormat(TextFormat{"_sans", 14, 0x333333});
    label->setX(20), label->setY(70);
    auto input = std::make_shared<TextInput>();
    input->setX(20), input->setY(95), input->setSize(240, 32);
    auto password = std::make_shared<TextInput>();
    password->setX(20), password->setY(140), password->setSize(240, 32);
    password->setDisplayAsPassword(true);
    auto button = std::make_shared<Button>();
    button->setLabel("Log in");
    button->setX(20), button->setY(190), button->setSize(120, 40);
    screen->addChild(label);
    screen->addChild(input);
    screen->addChild(password);
    screen->addChild(button);
    nav->addScreen("login", {screen, {}, {}});
    nav->showScreen("login");
    // Longer than the 0.4 s slide, so the screen rests at x 0 and a control's x and y are stage
    // pixels.
    vl.advance(600);
    input->setText("reader@example.com");
    password->setText("secret");
    vl.advance(50);
    backend.renderFrame();

    std::string path = test::screenshotPath("ui-panel-screen.png");
    EXPECT_TRUE(backend.screenshot(path));

    // Header across the top, its title in white on it.
    double hh = screen->headerHeight();
    // No height is set on the header, so its bottom edge is read from the screen and used in the
    // samples below.
    EXPECT_GT(hh, 18);
    EXPECT_EQ(backend.pixel(3, 3), 0x1A5FB4u);
    EXPECT_EQ(backend.pixel(396, int(hh) - 2), 0x1A5FB4u);
    // Counts matching pixels in a box whose right and bottom edges are excluded. The thresholds
    // are low on purpose: they tell text from no text without fixing glyph shapes.
    auto countInk = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pred(backend.pixel(x, y)) ? 1 : 0;
        return n;
    };
    auto isWhite = [](uint32_t p) { return p == 0xFFFFFF; };
    // Each channel must be below 128. The label's 0x333333 (51 each) passes, while the input's
    // 0xEEEEEE, the button's orange (red 255) and the header's blue (0xB4 is 180) do not.
    auto isDark = [](uint32_t p) {
        return ((p >> 16) & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80 && (p & 0xFF) < 0x80;
    };
    EXPECT_GT(countInk(150, 0, 250, int(hh), isWhite), 20);                    // title
    EXPECT_GT(countInk(20, 70, 200, 90, isDark), 20);                          // label text
    EXPECT_EQ(backend.pixel(22, 97), 0xEEEEEEu);                               // input background
    // The box starts at 26, the input's x of 20 plus its padding of 6.
    EXPECT_GT(countInk(26, 100, 250, 122, isDark), 40);                        // typed text, native stage
    EXPECT_GT(countInk(26, 145, 120, 167, isDark), 10);                        // bullets
    // One bullet for each of the six letters of "secret".
    EXPECT_EQ(password->textEditor()->nativeEditor()->drawnText(), "••••••");  // never the clear text
    EXPECT_EQ(backend.pixel(22, 192), 0xFF9900u);                              // button skin
    EXPECT_GT(countInk(40, 195, 120, 225, isDark), 20);                        // button label
    // The checks above are EXPECTs, which carry on after a failure, so a wrong pixel does not skip
    // this reset.
    ControlGlobals::reset();
}

}  // namespace
}  // namespace tarsel
