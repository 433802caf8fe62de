// Log-in and registration against a scripted application API: what each reply does to the stored company,
// the dialog and the screen; the start choice from the stored record; the form's layout and watermarks.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppTestKit.h"
#include "assets/screens/LoadingSpinner.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/storage/AppUserArgs.h"
#include "shell/storage/AppUserManager.h"
#include "shell/storage/DBStorageManager.h"
#include "support/TestHttpServer.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::TestApp;
using test::TestHttpServer;
using test::TestReply;

// The sign-in tests expect exactly this text back from two places: the live user properties and
// the stored record.
constexpr const char* GOOD_GUID = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
// Also the needle for the trace checks: a test fails if this text turns up in any captured trace,
// so it has to be a text that no ordinary trace would hold by chance.
constexpr const char* PASSWORD = "s3cret-pass";

// As a person does: tap each field, type, tap the form's button.
void typeAndSend(TestApp& app, LoginFormScreen& screen, const std::string& email,
                 const std::string& password) {
    // Works on the form class that the log-in and register screens have in common, so the last tap
    // is LOGIN on one and the registration button on the other. Nothing is settled after that tap:
    // the caller can first look at the state while the request is out, and must settle the app
    // itself before it checks the outcome.
    app.typeInto(*screen.emailInput(), email);
    app.typeInto(*screen.passwordInput(), password);
    app.tapOn(*screen.mainButton());
}

// The whole app with its application API on a scripted local server.
struct ScriptedApi {
    // The order of the members matters. The app's initializer asks the server for its URL, so the
    // server has to be constructed first; being destroyed in reverse order, the server also
    // outlives the app that talks to it.
    TestHttpServer server;
    TestApp app{false, server.url("/appapi/")};
    test::TraceCapture traces;

    // This and the three accessors below dereference the app's root unchecked, so they are for use
    // after launch() only.
    TarselMainMobile& root() { return *app.root(); }
    PageMainController& hub() { return *app.root()->controller; }
    LoginScreen& loginScreen() { return *app.root()->loginController()->loginScreen(); }
    RegisterScreen& registerScreen() { return *app.root()->loginController()->registerScreen(); }
    static std::string company() { return UserRightsManager::getInstance().userProperties().companyGuid; }
    static std::string storedCompany() {
        const auto& record = AppUserManager::getInstance().appUserArgs();
        return record ? record->companyProfileGuid.value_or("<none>") : "<no record>";
    }
};

TEST(LoginFlowTest, OnlyAReplyWithACompanyIdSignsIn) {
    struct Case {
        const char* name;
        TestReply reply;
        bool signsIn;
    };
    // The reply is JSON within JSON: "data" is a text that must be parsed a second time, hence the
    // doubled escapes. On the wire the good reply reads
    // {"data":"{\"CompanyProfileGuid\":\"1b4e...\"}"}. The failing cases break it at different
    // depths: the outer text does not parse, the inner text is empty or null, or the id is absent,
    // empty or a number.
    const Case cases[] = {
        {"company id",
         TestReply(200, std::string("{\"data\":\"{\\\"CompanyProfileGuid\\\":\\\"") + GOOD_GUID + "\\\"}\"}"),
         true},
        {"null", TestReply(200, "{\"data\":\"null\"}"), false},
        {"empty data", TestReply(200, "{\"data\":\"\"}"), false},
        {"missing id", TestReply(200, "{\"data\":\"{\\\"Other\\\":1}\"}"), false},
        {"empty id", TestReply(200, "{\"data\":\"{\\\"CompanyProfileGuid\\\":\\\"\\\"}\"}"), false},
        {"id not a text", TestReply(200, "{\"data\":\"{\\\"CompanyProfileGuid\\\":7}\"}"), false},
        {"not JSON", TestReply(200, "<html>busy</html>"), false},
        {"server error page", TestReply(500, "oops"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and app for each case. The first case signs in, so a company left over from
        // it would start the next one at the content list; the screen assertion after launch()
        // would stop the test there.
        ScriptedApi f;
        f.server.reply("/appapi/api/login", c.reply);
        f.app.launch();
        ASSERT_EQ(f.hub().currentScreenID(), "LoginScreen");
        typeAndSend(f.app, f.loginScreen(), "a@b.example", PASSWORD);
        // Checked before the loop runs on: the fields are hidden as soon as the form is sent, and
        // the check after settling expects them back whether or not the sign-in worked.
        EXPECT_FALSE(f.loginScreen().emailInput()->visible());
        // Longer than the 12000 ms that five attempts with 3000 ms between them take, so the
        // outcome is final even if a reply were to lead to retries.
        f.app.settle(20000);
        ASSERT_GE(f.server.requestCount(), 1u);
        EXPECT_EQ(f.server.requests()[0].path, "/appapi/api/login");
        EXPECT_FALSE(f.traces.contains(PASSWORD));
        EXPECT_TRUE(f.loginScreen().emailInput()->visible());
        auto dialog = AlertDialog::current();
        if (c.signsIn) {
            // The content list now loads behind the log-in, and its processing monitor may speak; what
            // must not show is the log-in's own failure.
            if (dialog) {
                EXPECT_NE(dialog->message(), "Incorrect email or password.") << dialog->title();
            }
            EXPECT_EQ(f.company(), GOOD_GUID);
            EXPECT_EQ(f.storedCompany(), GOOD_GUID);
            EXPECT_EQ(f.hub().currentScreenID(), "contentListScreen");
            EXPECT_TRUE(f.hub().isInitialized());
        } else {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->title(), "Error");
            EXPECT_EQ(dialog->message(), "Incorrect email or password.");
            EXPECT_TRUE(f.traces.contains("onLoginFailed."));
            EXPECT_TRUE(f.traces.contains("Login failed."));
            EXPECT_EQ(f.company(), "");
            // Empty, not "<no record>": the first start has already stored a record with an empty
            // company, and a failed log-in must leave it so.
            EXPECT_EQ(f.storedCompany(), "");
            EXPECT_EQ(f.hub().currentScreenID(), "LoginScreen");
            EXPECT_FALSE(f.hub().isInitialized());
        }
    }
}

// The form used as a person uses it: a tap in each field, typed text, then one tap on LOGIN while the
// password field still edits. That one tap both ends the editing and signs in.
TEST(LoginFlowTest, OneTapOnLoginFromAnEditingPasswordFieldSignsIn) {
    struct Case {
        const char* what;
        bool mouse;
    };
    const Case cases[] = {{"mouse", true}, {"finger", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedApi f;
        f.server.reply("/appapi/api/login",
                       TestReply(200, std::string("{\"data\":\"{\\\"CompanyProfileGuid\\\":\\\"") +
                                          GOOD_GUID + "\\\"}\"}"));
        f.app.launch();
        ASSERT_EQ(f.hub().currentScreenID(), "LoginScreen");
        auto& input = f.app.backend().input();
        // Taps by stage position rather than by object, so whatever lies on top at that point gets
        // the touch. The points are the centres of the controls: x is 184 + 400 / 2 = 384, and y
        // is 600 + 30 = 630 for the e-mail, 685 + 30 = 715 for the password and 770 + 30 = 800 for
        // LOGIN. They have to move with the form's layout.
        auto tap = [&](double x, double y) {
            if (c.mouse) {
                input.mouseDown(x, y);
                input.mouseUp(x, y);
            } else {
                input.tap(x, y);
            }
        };
        // The text is handed to the stage and names no field, which is why the focus is asserted
        // before each use.
        auto type = [&](const std::string& text) { f.app.backend().nativeStage()->handleTextInput(text); };
        auto& screen = f.loginScreen();
        tap(384, 630);
        ASSERT_TRUE(screen.emailInput()->hasFocus());
        type("a@b.example");
        tap(384, 715);
        ASSERT_TRUE(screen.passwordInput()->hasFocus());
        EXPECT_FALSE(screen.emailInput()->hasFocus());
        type(PASSWORD);
        f.app.settle(100);

        // The idle spinner over the form turns without end; with its picture at 45 degrees its corner
        // lies over the middle of LOGIN.
        screen.loadingPopUp()->preloader()->setRotation(M_PI / 4);
        tap(384, 800);
        // No settling between the tap and these two checks: the same tap must have ended the
        // editing and sent the form.
        EXPECT_FALSE(screen.passwordInput()->hasFocus());
        EXPECT_FALSE(screen.emailInput()->visible());
        f.app.settle(20000);
        // Exactly one: ending the edit and pressing the button in one tap must not send the form
        // twice.
        ASSERT_EQ(f.server.requestCount(), 1u);
        EXPECT_EQ(f.company(), GOOD_GUID);
        EXPECT_EQ(f.hub().currentScreenID(), "contentListScreen");
        EXPECT_FALSE(f.traces.contains(PASSWORD));
    }
}

TEST(LoginFlowTest, AnUnreachableServiceIsTriedFiveTimesThreeSecondsApartThenFails) {
    ScriptedApi f;
    f.server.reply("/appapi/api/login", TestReply().dropped());
    f.app.launch();
    typeAndSend(f.app, f.loginScreen(), "a@b.example", PASSWORD);
    // Start of the virtual time line. The attempts fall at about 0, 3000, 6000, 9000 and 12000 ms
    // from here.
    double sent = f.app.loop().now();
    // Each retry waits 3000 ms of virtual time; the last one is the fifth attempt.
    f.app.settle(11000);
    // At 11000 ms the attempts at 0, 3000, 6000 and 9000 ms have been made and the fifth is still
    // to come. Until that one fails too, the user sees no dialog and the form stays hidden.
    EXPECT_EQ(f.server.requestCount(), 4u);
    EXPECT_EQ(AlertDialog::current(), nullptr);
    EXPECT_FALSE(f.loginScreen().emailInput()->visible());
    // Runs to about 21000 ms, well past the 15000 ms at which a sixth attempt would come, so the
    // count of five also shows that the retries have ended.
    f.app.settle(10000);
    EXPECT_EQ(f.server.requestCount(), 5u);
    // Five attempts have four waits between them: 4 * 3000 = 12000 ms.
    EXPECT_GE(f.app.loop().now() - sent, 12000);
    auto dialog = AlertDialog::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), "Incorrect email or password.");
    EXPECT_TRUE(f.loginScreen().emailInput()->visible());
    EXPECT_EQ(f.company(), "");
    EXPECT_FALSE(f.traces.contains(PASSWORD));
    for (const auto& request : f.server.requests())
        EXPECT_EQ(request.path, "/appapi/api/login");
}

TEST(LoginFlowTest, RegistrationSuccessShowsTheInfoDialogAndOkReturnsToLogIn) {
    // Nothing is read from the reply: any value but null is an accepted registration.
    for (const char* data : {"{}", "true", "\\\"ok\\\"", "[]"}) {
        SCOPED_TRACE(data);
        ScriptedApi f;
        f.server.reply("/appapi/api/register", TestReply(200, std::string("{\"data\":\"") + data + "\"}"));
        f.app.launch();
        f.app.tapOn(*f.loginScreen().btnRegister());
        f.app.settle();
        EXPECT_EQ(f.hub().currentScreenID(), "RegisterScreen");
        EXPECT_EQ(f.hub().parentScreenList().at("RegisterScreen"), "LoginScreen");
        typeAndSend(f.app, f.registerScreen(), "new@b.example", PASSWORD);
        f.app.settle();
        EXPECT_TRUE(f.traces.contains("onReigsterCompleted"));
        auto dialog = AlertDialog::current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title(), "Info");
        EXPECT_EQ(dialog->message(), "An Email has been send to confirm your registration.");
        // The dialog alone does not change the screen; the return to the log-in comes with the
        // answer below.
        EXPECT_EQ(f.hub().currentScreenID(), "RegisterScreen");
        EXPECT_TRUE(f.app.answerDialog(0));
        EXPECT_EQ(f.hub().currentScreenID(), "LoginScreen");
        EXPECT_EQ(f.hub().navigator()->activeScreenID(), "LoginScreen");
        // Registering does not sign the user in: the company stays empty.
        EXPECT_EQ(f.company(), "");
        EXPECT_FALSE(f.traces.contains(PASSWORD));
        ASSERT_EQ(f.server.requestCount(), 1u);
        EXPECT_EQ(f.server.requests()[0].path, "/appapi/api/register");
    }
}

TEST(LoginFlowTest, RegistrationFailureSaysSo) {
    // The first reply fails at the outer parse; the second parses, but its inner value is null,
    // the one value that does not count as an accepted registration.
    for (const char* reply : {"not json", "{\"data\":\"null\"}"}) {
        SCOPED_TRACE(reply);
        ScriptedApi f;
        f.server.reply("/appapi/api/register", TestReply(200, reply));
        f.app.launch();
        // Goes to the screen through the controller, without the tap on the log-in form's button
        // that the success test uses.
        f.root().loginController()->showRegisterScreen();
        f.app.settle();
        typeAndSend(f.app, f.registerScreen(), "new@b.example", PASSWORD);
        f.app.settle();
        auto dialog = AlertDialog::current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title(), "Error");
        EXPECT_EQ(dialog->message(), "Incorrect email or password.");
        EXPECT_TRUE(f.traces.contains("onRegisterFailed."));
        EXPECT_TRUE(f.traces.contains("Register failed."));
        EXPECT_EQ(f.hub().currentScreenID(), "RegisterScreen");
    }
}

TEST(LoginFlowTest, StartChoiceFollowsTheStoredRecord) {
    struct Case {
        const char* name;
        bool stored;
        // An optional text, so that a company that is absent (nullopt) and one that is empty can
        // be told apart in the stored record. Both must lead to the log-in.
        AppUserArgs::Text company;
        const char* screen;
    };
    const Case cases[] = {
        {"no record", false, std::string(), "LoginScreen"},
        {"signed in", true, std::string("C1"), "contentListScreen"},
        {"signed out", true, std::string(), "LoginScreen"},
        {"company none", true, std::nullopt, "LoginScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app(false);
        // The record has to be saved before launch(), since the start choice is made there. The
        // signed-in case expects C1 after forgetAll(), so that call must leave the saved record
        // readable.
        if (c.stored) {
            AppUserArgs record;
            record.appUserGuid = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
            record.companyProfileGuid = c.company;
            ASSERT_TRUE(DBStorageManager::getInstance().save(AppUserManager::APPUSERARGS, record.toJson()));
            LocalStore::forgetAll();
        }
        app.launch();
        ASSERT_NE(app.root(), nullptr);
        ASSERT_NE(app.root()->controller, nullptr);
        // Only a start without a stored record counts as a new user; a signed-out user with a
        // record does not.
        EXPECT_EQ(app.root()->isNewUser, !c.stored);
        EXPECT_EQ(app.root()->controller->currentScreenID(), c.screen);
        EXPECT_EQ(app.root()->controller->navigator()->activeScreenID(), c.screen);
        // Holds for the first case too: with nothing stored, the start itself makes a record with
        // a well-formed user id.
        const auto& record = AppUserManager::getInstance().appUserArgs();
        ASSERT_TRUE(record.has_value());
        ASSERT_TRUE(record->appUserGuid.has_value());
        EXPECT_TRUE(AppUserArgs::isAppUserGuid(record->appUserGuid)) << *record->appUserGuid;
        if (!c.stored) {
            EXPECT_EQ(record->companyProfileGuid.value_or("<none>"), "");
        }
        // An absent company in the record also reads as an empty text in the user properties.
        EXPECT_EQ(UserRightsManager::getInstance().userProperties().companyGuid,
                  std::string(c.screen) == "LoginScreen" ? "" : "C1");
    }
}

TEST(LoginFlowTest, FormLayoutAtTheDesignSize) {
    TestApp app(false);
    app.launch();
    auto& screen = *app.root()->loginController()->loginScreen();
    struct Case {
        const char* name;
        DisplayObject* object;
        double x, y, w, h;  // < 0: not checked
    };
    // The fields and LOGIN are centred on the 768 wide stage, 184 + 400 + 184, and follow one
    // another at steps of 85: 600, 685, 770. The label's size is left out with -1.
    const Case cases[] = {
        {"label", screen.lblMessage().get(), 184, 550, -1, -1},
        {"e-mail", screen.emailInput().get(), 184, 600, 400, 60},
        {"password", screen.passwordInput().get(), 184, 685, 400, 60},
        {"LOGIN", screen.mainButton().get(), 184, 770, 400, 60},
        {"NEW USER", screen.btnRegister().get(), 184, 944, 400, 40},
        {"background", screen.background().get(), 0, 0, 768, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(c.object->x(), c.x);
        EXPECT_EQ(c.object->y(), c.y);
        if (c.w >= 0) {
            EXPECT_EQ(c.object->width(), c.w);
        }
        if (c.h >= 0) {
            EXPECT_EQ(c.object->height(), c.h);
        }
    }
    EXPECT_EQ(screen.mainButton()->label(), "LOGIN");
    EXPECT_EQ(screen.btnRegister()->label(), "NEW USER CLICK HERE");
    EXPECT_EQ(screen.emailInput()->text(), "E-mail...");
    EXPECT_EQ(screen.passwordInput()->text(), "Password...");
    // The watermark is ordinary text in the field, so masking has to be off for it to be readable.
    EXPECT_FALSE(screen.passwordInput()->displayAsPassword());
}

TEST(LoginFlowTest, WatermarkStateTable) {
    TestApp app(false);
    app.launch();
    auto& screen = *app.root()->loginController()->loginScreen();
    auto& email = *screen.emailInput();
    auto& password = *screen.passwordInput();
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* email;
        const char* password;
        bool masked;
    };
    // The steps build on each other: each one starts from the state the last one left, so they
    // cannot be reordered or run alone. Both fields are compared after every step, which also
    // shows that an event on one leaves the other as it was.
    const Step steps[] = {
        {"start", [] {}, "E-mail...", "Password...", false},
        {"e-mail focus in", [&] { email.dispatchEventWith(TextInput::FOCUS_IN); }, "", "Password...", false},
        {"e-mail focus out empty", [&] { email.dispatchEventWith(TextInput::FOCUS_OUT); }, "E-mail...",
         "Password...", false},
        {"e-mail Enter clears like focus", [&] { email.dispatchEventWith(TextInput::ENTER); }, "",
         "Password...", false},
        {"blanks survive focus out",
         [&] {
             // Only a truly empty field gets its watermark back. Two blanks count as the user's
             // text and are not trimmed.
             email.setText("  ");
             email.dispatchEventWith(TextInput::FOCUS_OUT);
         },
         "  ", "Password...", false},
        {"password focus in masks", [&] { password.dispatchEventWith(TextInput::FOCUS_IN); }, "  ", "", true},
        {"password focus out empty", [&] { password.dispatchEventWith(TextInput::FOCUS_OUT); }, "  ",
         "Password...", false},
        {"password Enter clears and masks", [&] { password.dispatchEventWith(TextInput::ENTER); }, "  ", "",
         true},
        {"typed text stays masked",
         [&] {
             // With text in the field, losing the focus neither brings the watermark back nor
             // lifts the masking.
             password.setText("abc");
             password.dispatchEventWith(TextInput::FOCUS_OUT);
         },
         "  ", "abc", true},
        {"focus in keeps user text", [&] { password.dispatchEventWith(TextInput::FOCUS_IN); }, "  ", "abc",
         true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(email.text(), s.email);
        EXPECT_EQ(password.text(), s.password);
        EXPECT_EQ(password.displayAsPassword(), s.masked);
    }

    // Text put into an unmasked field (a paste before focus) is masked at once.
    screen.send();  // sends "  " / "abc" and resets both fields
    EXPECT_EQ(email.text(), "E-mail...");
    EXPECT_EQ(password.text(), "Password...");
    EXPECT_FALSE(password.displayAsPassword());
    // No focus event here: the change of text alone must turn the masking on.
    password.setText("pasted");
    EXPECT_TRUE(password.displayAsPassword());
}

TEST(LoginFlowTest, ASendWithAWatermarkOrNothingSendsNothing) {
    struct Case {
        const char* email;
        const char* password;
    };
    // In each pair one side is acceptable and the other is a watermark or empty, so either field
    // alone must be enough to hold the form back.
    const Case cases[] = {
        {"E-mail...", "pw"}, {"a@b.example", "Password..."}, {"", "pw"}, {"a@b.example", ""}};
    ScriptedApi f;
    // If a request did go out, this reply would bring up the very same error dialog. The dialog
    // checks cannot tell the two apart; the request count at the end does.
    f.server.reply("/appapi/api/login", TestReply(200, "{\"data\":\"null\"}"));
    f.app.launch();
    auto& screen = f.loginScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.password);
        // Clears the dialog of the case before, so that the one found below belongs to this case.
        AlertDialog::dismissAll();
        screen.emailInput()->setText(c.email);
        screen.passwordInput()->setText(c.password);
        // Dispatched directly rather than tapped, after setting the texts without any focus
        // events: focusing a field would clear its watermark before the form is sent.
        screen.mainButton()->dispatchEventWith(Event::TRIGGERED);
        f.app.settle(10);
        auto dialog = AlertDialog::current();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title(), "Error");
        EXPECT_EQ(dialog->message(), "Incorrect email or password.");
        EXPECT_TRUE(screen.emailInput()->visible());
    }
    // Gives a late request time to arrive before the count, which covers all four cases because
    // they use one server.
    f.app.settle();
    EXPECT_EQ(f.server.requestCount(), 0u);
}

}  // namespace
}  // namespace tarsel
