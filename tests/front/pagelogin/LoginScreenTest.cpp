#include <gtest/gtest.h>

#include <memory>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "front/pagelist/FrontScene.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/display/Image.h"

namespace tarsel {
namespace {

class LoginScreenTest : public test::FrontScene {
  protected:
    LoginScreenTest() { TextureManager::purge(); }
    ~LoginScreenTest() override { TextureManager::purge(); }
};

TEST_F(LoginScreenTest, TheBackgroundIsTheStartUpPictureOrTheManagersPlaceholder) {
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered" : "missing");
        TextureManager::purge();
        if (registered) registerTexture("loginbackground");
        test::TraceCapture traces;
        auto controller =
            std::make_shared<LoginController>(nullptr, std::make_shared<LoginModel>(), nullptr, nullptr);
        controller->init();
        const std::shared_ptr<LoginFormScreen> screens[] = {controller->loginScreen(),
                                                            controller->registerScreen()};
        for (const auto& screen : screens) {
            stage().addChild(screen);
            screen->validate();
            const auto& background = screen->background();
            ASSERT_TRUE(background);
            EXPECT_EQ(background->texture(), registered ? TextureManager::getTexture("loginbackground")
                                                        : ContentAssetsManager::fallbackTexture());
            EXPECT_EQ(background->width(), 768);
            EXPECT_EQ(background->height(), 1024);
            EXPECT_EQ(screen->getChildIndex(background.get()), 0);
            screen->removeFromParent();
            screen->dispose();
        }
        EXPECT_EQ(traces.contains("ContentAssetsManager - textureName4: loginbackground"), !registered);
    }
}

}  // namespace
}  // namespace tarsel
