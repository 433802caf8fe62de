// The start-up road end to end: no record -> log-in screen -> wrong password -> "Error" -> right password
// -> the main screen; a second start with the stored record goes straight to the main screen.
#include <gtest/gtest.h>

#include "app/AppTestKit.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/native/TextInput.h"
#include "shell/storage/AppUserManager.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::ServiceFixture;
using test::TestApp;

// As a person does: tap each field, type, tap LOGIN.
void typeAndSend(TestApp& app, LoginScreen& screen, const std::string& email, const std::string& password) {
    app.typeInto(*screen.emailInput(), email);
    app.typeInto(*screen.passwordInput(), password);
    app.tapOn(*screen.mainButton());
}

TEST(StartupRoadTest, FirstStartSignsInAndTheSecondStartGoesStraightToTheMainScreen) {
    TestApp app;
    test::TraceCapture traces;
    app.launch();
    TarselMainMobile* root = app.root();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->controller, nullptr);
    EXPECT_TRUE(root->isNewUser);
    EXPECT_TRUE(traces.contains("onAtlassesLoadCompleted!"));
    auto& hub = *root->controller;
    EXPECT_EQ(hub.currentScreenID(), "LoginScreen");
    EXPECT_EQ(hub.navigator()->activeScreenID(), "LoginScreen");
    EXPECT_FALSE(hub.isInitialized());
    const auto& record = AppUserManager::getInstance().appUserArgs();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->appUserGuid->size(), 36u);
    EXPECT_EQ(record->companyProfileGuid.value_or("x"), "");

    auto loginScreen = root->loginController()->loginScreen();
    typeAndSend(app, *loginScreen, ServiceFixture::SAMPLE_EMAIL, "wrong password");
    EXPECT_FALSE(loginScreen->emailInput()->visible());
    EXPECT_EQ(loginScreen->passwordInput()->text(), LoginFormScreen::PASSWORD_WATERMARK);
    app.settle();
    auto dialog = AlertDialog::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title(), "Error");
    EXPECT_EQ(dialog->message(), "Incorrect email or password.");
    EXPECT_TRUE(loginScreen->emailInput()->visible());
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid, "");
    EXPECT_TRUE(app.answerDialog(0));

    // The form shows its watermarks again: both are typed anew.
    EXPECT_EQ(loginScreen->emailInput()->text(), LoginFormScreen::EMAIL_WATERMARK);
    typeAndSend(app, *loginScreen, ServiceFixture::SAMPLE_EMAIL, ServiceFixture::SAMPLE_PASSWORD);
    app.settle();
    // The content list loaded and its magazines are still being processed: the monitor says so once.
    auto notice = AlertDialog::current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title(), "Info");
    EXPECT_NE(notice->message().find("not been completely processed"), std::string::npos);
    EXPECT_TRUE(app.answerDialog(0));
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid, ServiceFixture::COMPANY_ID);
    EXPECT_EQ(hub.currentScreenID(), "contentListScreen");
    EXPECT_EQ(hub.navigator()->activeScreenID(), "contentListScreen");
    EXPECT_TRUE(hub.isInitialized());
    EXPECT_FALSE(traces.contains(ServiceFixture::SAMPLE_PASSWORD));
    // Whoever holds the company id can read its files: traces show only its first eight characters.
    EXPECT_FALSE(traces.contains(ServiceFixture::COMPANY_ID));
    EXPECT_TRUE(
        traces.contains("CDN load url: " + app.service().baseUrl() + "Files/0F5E7A32\u2026/contentlist"));

    // The second start reads the stored record.
    traces.clear();
    LocalStore::forgetAll();
    ProcessState::resetAll();
    app.launch();
    TarselMainMobile* second = app.root();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->controller, nullptr);
    EXPECT_FALSE(second->isNewUser);
    EXPECT_EQ(second->controller->currentScreenID(), "contentListScreen");
    EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid, ServiceFixture::COMPANY_ID);
    // The stored id is concealed as well, from the start that reads it.
    app.settle();
    EXPECT_TRUE(traces.contains("Files/0F5E7A32\u2026/contentlist"));
    EXPECT_FALSE(traces.contains(ServiceFixture::COMPANY_ID));
}

}  // namespace
}  // namespace tarsel
