// The whole app on the headless back end and virtual time, against the stand-in service in-process, with
// temporary storage and a data folder whose settings point at the service; driven as a person drives it.
// Touches enter where the back end's input enters (the native stage, as an SDL mouse or finger event
// does), so hit areas, the native stage's order and a list's scroll state all take part.
//
//   TestApp app;
//   app.launch();
//   app.signIn();                                   // types into the log-in form and taps LOGIN
//   app.tapOn(*tile);                               // the centre of the tile on the stage
//   app.screenshot("list.png");                     // under the build tree's screenshots folder
//
// Header only: it is used by the app's tests, which link the whole app.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/Tarsel.h"
#include "app/TarselMainMobile.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/ProcessState.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/native/AlertDialog.h"
#include "platform/native/NativeStage.h"
#include "platform/native/TextInput.h"
#include "support/ProcessStateGuard.h"
#include "support/Screenshots.h"
#include "support/ServiceFixture.h"
#include "support/TempDir.h"
#include "support/TouchDriver.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

class TestApp {
  public:
    // `appApiUrl`, when given, replaces the application API (log-in and registration) of the settings.
    explicit TestApp(bool withService = true, const std::string& appApiUrl = "")
        : TestApp(withService ? std::optional(ServiceFixture::defaultOptions()) : std::nullopt, appApiUrl) {}
    // Against the service run with `options` (another root, such as a generated company's).
    explicit TestApp(const std::optional<service::ServiceOptions>& options,
                     const std::string& appApiUrl = "") {
        if (options) _service = std::make_unique<ServiceFixture>(*options);
        std::filesystem::copy(
            ServiceFixture::dataFolder(), _folders.data(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::string base = _service ? _service->baseUrl() : "http://127.0.0.1:9/";
        std::ofstream(_folders.data() / "services.json")
            << "{\"useTest\": true, \"DEFAULT_WEBSERVER_URL_TEST\": \"" << base
            << "\", \"PREVIEW_URL_TEST\": \"" << base << "preview/\", \"APPAPI_URL_TEST\": \""
            << (appApiUrl.empty() ? base + "appapi/" : appApiUrl)
            << "\", \"SITE_URL\": \"http://www.veltrano.example\", \"VIDEO_EMBED_URL\": "
               "\"https://www.youtube.com/embed/\"}";
    }
    ~TestApp() {
        _touch.reset();
        _entry.reset();
        _backend.reset();
        ProcessState::resetAll();
    }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // Starts the app as the runtime would and lets the start-up run.
    void launch(HeadlessDrawing drawing = HeadlessDrawing::NONE) {
        _touch.reset();
        _entry.reset();
        _backend = std::make_unique<HeadlessBackend>(768, 1024, drawing);
        _backend->attach(_loop.loop());
        _touch = std::make_unique<TouchDriver>(_backend->input(), &_loop.loop());
        _entry = Tarsel::launch(_backend->nativeStage());
        settle();
    }
    // Runs the loop for a while of virtual time (transitions, requests, dialogs).
    void settle(double ms = 2000) { _loop.advance(ms); }
    // Runs the loop in short steps until `done` holds, at most `limitMs`; gives whether it holds.
    template <typename Done>
    bool settleUntil(Done done, double limitMs = 20000, double stepMs = 250) {
        for (double t = 0; t < limitMs && !done(); t += stepMs)
            settle(stepMs);
        return done();
    }

    // ---- Input, as a person gives it
    TouchDriver& touch() { return *_touch; }
    // Taps the centre of what the object shows on the stage.
    void tapOn(DisplayObject& object) {
        const Point centre = centreOf(object);
        _touch->tap(centre.x, centre.y);
    }
    // A finger moved from one stage point to another over `durationMs` of loop time.
    void drag(double x0, double y0, double x1, double y1, double durationMs = 200) {
        _touch->swipe(x0, y0, x1, y1, durationMs);
    }
    // Text typed on the keyboard, into whatever has the focus.
    void type(const std::string& text) { _backend->nativeStage()->handleTextInput(text); }
    // Taps the field, types into it.
    void typeInto(TextInput& field, const std::string& text) {
        tapOn(field);
        settle(100);
        type(text);
    }
    // Taps a button of the dialog on screen (the first when several wait).
    bool answerDialog(int button) {
        auto dialog = AlertDialog::current();
        if (!dialog) return false;
        const Rectangle r = dialog->buttonRect(button);
        _touch->tap(r.x + r.width / 2, r.y + r.height / 2);
        settle();
        return true;
    }
    // The sample account typed into the log-in form, then LOGIN tapped; the list comes up behind the
    // processing notice, which stays for the test to look at.
    void signIn(const std::string& email = ServiceFixture::SAMPLE_EMAIL,
                const std::string& password = ServiceFixture::SAMPLE_PASSWORD) {
        auto screen = root()->loginController()->loginScreen();
        typeInto(*screen->emailInput(), email);
        typeInto(*screen->passwordInput(), password);
        tapOn(*screen->mainButton());
        settle();
    }

    // ---- Looking at it
    static Point centreOf(DisplayObject& object) {
        Stage* stage = object.stage();
        const Rectangle b = object.getBounds(stage ? static_cast<DisplayObject*>(stage) : nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Draws a frame and saves it for people to look at (only when the app draws).
    bool screenshot(const std::string& name) {
        if (!_backend->drawing()) return true;
        _backend->renderFrame();
        return _backend->screenshot(screenshotPath(name));
    }

    TarselMainMobile* root() const {
        auto& main = _entry->appMain();
        return main && main->gpu() ? dynamic_cast<TarselMainMobile*>(main->gpu()->root().get()) : nullptr;
    }
    HeadlessBackend& backend() { return *_backend; }
    VirtualLoop& loop() { return _loop; }
    ServiceFixture& service() { return *_service; }
    TempAppFolders& folders() { return _folders; }
    const std::shared_ptr<Tarsel>& entry() const { return _entry; }

  private:
    ProcessStateGuard _processState;
    VirtualLoop _loop;
    std::unique_ptr<ServiceFixture> _service;
    TempAppFolders _folders;
    std::unique_ptr<HeadlessBackend> _backend;
    std::unique_ptr<TouchDriver> _touch;
    std::shared_ptr<Tarsel> _entry;
};

}  // namespace tarsel::test
