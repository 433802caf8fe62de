// The log-in screen as the simulator shows it, drawn by the software renderer; the picture goes to
// the build's screenshots folder for people to look at.
#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "front/pagebase/PageMainController.h"
#include "support/Screenshots.h"

namespace tarsel {
namespace {

TEST(LoginScreenshotTest, TheFirstStartShowsTheLogInFormOverItsPicture) {
    test::TestApp app;
    app.launch(HeadlessDrawing::SOFTWARE);
    ASSERT_NE(app.root(), nullptr);
    ASSERT_NE(app.root()->controller, nullptr);
    EXPECT_EQ(app.root()->controller->navigator()->activeScreenID(), "LoginScreen");
    app.backend().renderFrame();
    EXPECT_TRUE(app.backend().screenshot(test::screenshotPath("login-screen.png")));
    // The picture covers the stage: the top of the window is not the stage's plain white.
    int nonWhite = 0;
    for (int y = 0; y < 500; y += 50)
        for (int x = 0; x < 768; x += 64)
            if (app.backend().pixel(x, y) != 0xFFFFFF) ++nonWhite;
    EXPECT_GT(nonWhite, 20);
}

}  // namespace
}  // namespace tarsel
