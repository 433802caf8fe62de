#include "AppThemeFixture.h"
#include "base/skin/UISkinConstants.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/SimpleScrollBar.h"
#include "support/Screenshots.h"

namespace tarsel {
namespace {

class AppThemeScreenshot : public test::AppThemeFixture {
  protected:
    AppThemeScreenshot() : AppThemeFixture(480, 520, HeadlessDrawing::SOFTWARE) {}
};

// A sub-list screen as the app builds it: the main-menu header with back and log-off buttons, a form
// with labels, inputs and buttons, and a progress bar, all styled by the theme alone. The PNG goes to
// the build's screenshots folder for people to look at; the checks sample what tells each part is drawn.
TEST_F(AppThemeScreenshot, StyledPanelScreen) {
    backend.attach(vl.loop());
    applyMasterPage(R"(<ROOT><MASTERPAGE><HEADERBARDATA>
        <ELEMENTDATA backgroundColor="3366CC" alpha="1"/></HEADERBARDATA></MASTERPAGE></ROOT>)");
    auto icons = std::make_shared<test::FakeTextureSource>();
    icons->textures["backbutton_8"] = Texture::fromColor(32, 32, 0xFFFFFF);
    icons->textures["SignOutWhite_96x96"] = Texture::fromColor(48, 48, 0xDDDDDD);
    makeTheme(1, icons);

    auto nav = std::make_shared<ScreenNavigator>();
    backend.stage()->addChild(nav);
    auto screen = std::make_shared<PanelScreen>();
    screen->setCustomHeaderStyleName(UISkinConstants::CUSTOM_HEADER_MAINMENU);
    auto back = std::make_shared<Button>();
    back->addStyleName(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK);
    auto logOff = std::make_shared<Button>();
    logOff->addStyleName(UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF);
    screen->headerProperties.push_back([&](Header& h) {
        h.setTitle("Spring issue");
        h.setLeftItems({back});
        h.setRightItems({logOff});
    });

    auto label = std::make_shared<Label>();
    label->addStyleName(UISkinConstants::CUSTOM_LABEL_MEDIUMLARGEDARK);
    label->setText("E-mail address");
    label->setX(20), label->setY(120);
    auto email = std::make_shared<TextInput>();
    email->setX(20), email->setY(140), email->setWidth(280);
    auto password = std::make_shared<TextInput>();
    password->setX(20), password->setY(180), password->setWidth(280);
    password->setDisplayAsPassword(true);
    auto logIn = std::make_shared<Button>();
    logIn->addStyleName(UISkinConstants::CUSTOM_MENUBUTTON_GREEN);
    logIn->setLabel("Log in");
    logIn->setX(20), logIn->setY(230), logIn->setSize(130, 40);
    auto disabled = std::make_shared<Button>();
    disabled->setLabel("Register");
    disabled->setIsEnabled(false);
    disabled->setX(170), disabled->setY(230), disabled->setSize(130, 40);
    auto progress = std::make_shared<ProgressBar>();
    progress->setX(20), progress->setY(300), progress->setWidth(280);
    progress->setValue(0.6);
    auto list = std::make_shared<List>();
    list->setX(0), list->setY(330), list->setSize(480, 190);
    list->setDataProvider(std::make_shared<ListCollection>(std::vector<std::any>{
        std::string("Spring issue"), std::string("Summer issue"), std::string("Autumn issue"),
        std::string("Winter issue"), std::string("Archive"), std::string("Specials")}));
    for (std::shared_ptr<DisplayObject> c :
         std::vector<std::shared_ptr<DisplayObject>>{label, email, password, logIn, disabled, progress, list})
        screen->addChild(c);
    nav->addScreen("list", {screen, {}, {}});
    nav->showScreen("list");
    vl.advance(100);
    email->setText("reader@example.com");
    password->setText("secret");
    list->setSelectedIndex(1);
    vl.advance(50);
    // Caught while the list scrolls, so its bar shows.
    list->scrollToPosition(NAN, 20, 1);
    vl.advance(500);
    ASSERT_TRUE(list->isScrolling());
    backend.renderFrame();
    EXPECT_TRUE(backend.screenshot(test::screenshotPath("apptheme-panel-screen.png")));

    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pred(backend.pixel(x, y)) ? 1 : 0;
        return n;
    };
    auto isDark = [](uint32_t p) {
        return ((p >> 16) & 0xFF) < 0x70 && ((p >> 8) & 0xFF) < 0x70 && (p & 0xFF) < 0x70;
    };
    // The header: 100 high, the magazine's blue across the stage, the icons and the light title on it.
    EXPECT_DOUBLE_EQ(screen->header()->actualHeight(), 100);
    EXPECT_EQ(backend.pixel(200, 4), 0x3366CCu);
    EXPECT_EQ(backend.pixel(476, 96), 0x3366CCu);
    EXPECT_EQ(backend.pixel(8 + 32, 50), 0xFFFFFFu);  // back icon, 64 x 64 from the left padding
    EXPECT_GT(count(150, 30, 330, 70, [](uint32_t p) { return ((p >> 16) & 0xFF) > 0xB0; }), 40);  // title
    // The form: dark label text, white inset inputs with their border, typed text and bullets.
    EXPECT_GT(count(20, 118, 200, 138, isDark), 20);
    EXPECT_EQ(backend.pixel(290, 153), 0xFFFFFFu);
    EXPECT_NE(backend.pixel(20, 160), 0xFFFFFFu);  // left border of the inset skin
    EXPECT_GT(count(28, 142, 290, 170, isDark), 30);
    EXPECT_GT(count(28, 182, 120, 210, isDark), 8);
    // Buttons: the light face with a dark label; the disabled one paler with a grey label.
    uint32_t face = backend.pixel(30, 240);
    uint32_t paleFace = backend.pixel(180, 240);
    EXPECT_NE(face, 0xFFFFFFu);
    EXPECT_GT(paleFace & 0xFF, face & 0xFF);
    auto isBlack = [](uint32_t p) {
        return ((p >> 16) & 0xFF) < 0x20 && ((p >> 8) & 0xFF) < 0x20 && (p & 0xFF) < 0x20;
    };
    EXPECT_GT(count(40, 235, 140, 265, isBlack), 20);
    EXPECT_EQ(count(175, 235, 295, 265, isBlack), 0);  // 0x383430 at the darkest
    EXPECT_GT(count(175, 235, 295, 265, isDark), 20);
    // The list: white behind its rows; the rows show their skin's bottom line.
    EXPECT_EQ(backend.pixel(470, 510), 0xFFFFFFu);
    EXPECT_GT(count(0, 330, 480, 420, [](uint32_t p) { return p != 0xFFFFFF; }), 400);
    // The selected row: its label large and black. The vertical bar's thumb at the list's right edge.
    double rowTop = 330 + 44 - list->verticalScrollPosition();
    EXPECT_GT(count(0, int(rowTop) + 4, 200, int(rowTop) + 40, isBlack), 20);
    auto bar = list->verticalScrollBar();
    ASSERT_TRUE(bar && bar->visible());
    double thumbY = 330 + bar->y() + bar->thumb()->y() + bar->thumb()->height() / 2;
    EXPECT_NE(backend.pixel(475, int(thumbY)), backend.pixel(465, int(thumbY)));
    // Progress bar: its fill on the left, the track on the right.
    EXPECT_NE(backend.pixel(60, 306), backend.pixel(280, 306));
}

}  // namespace
}  // namespace tarsel
