/*
 * Builds and drives both forms: the base class does the layout, the watermarks, the check and the
 * spinner, and the subclasses supply the labels, the extra button and the controller call in
 * submit(). send() starts a request, and the controller later reports to onLoginCompleted(),
 * onRegisterCompleted() or showError(), each of which closes the spinner. The field text doubles
 * as state: a field that holds its watermark counts as empty. cleanUp() sets the fields to null,
 * which is why the handlers test them first.
 */
#include "front/pagelogin/LoginScreen.h"

#include <cmath>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/ui/DialogManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagelogin/LoginController.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarsel {

namespace {

// Cuts towards zero to keep the layout on whole units: 18.75 becomes 18.
double whole(double v) {
    return std::trunc(v);
}

}  // namespace

LoginFormScreen::LoginFormScreen(std::weak_ptr<LoginController> controller, std::shared_ptr<LoginModel> model)
    : _controller(std::move(controller)), _model(std::move(model)) {}

LoginFormScreen::~LoginFormScreen() = default;

// Adds the button to the screen but attaches no action; the caller must add the TRIGGERED
// listener.
std::shared_ptr<Button> LoginFormScreen::makeButton(const std::string& label, double x, double y, double w,
                                                    double h) {
    auto button = std::make_shared<Button>();
    button->setLabel(label);
    button->addStyleName(STYLE_BUTTON);
    button->setUseHandCursor(true);
    button->setX(x);
    button->setY(y);
    button->setSize(w, h);
    addChild(button);
    return button;
}

void LoginFormScreen::initialize() {
    ScreenBase::initialize();
    double appScale = StageReference::appScale;
    // On a phone with an app scale below 1 the form is enlarged by half. At 0.5 the factor is
    // 0.75, which makes a field 300 by 45 with a gap of 18; a tablet at 0.5 keeps 200 by 30 with a
    // gap of 12.
    double s = (!Platform::isTablet() && appScale < 1) ? appScale * 1.5 : appScale;
    double cw = StageReference::containerWidth();
    double ch = StageReference::containerHeight();

    // Without the start-up picture: the manager's placeholder, and its trace names what is missing.
    _background = std::make_shared<Image>(ContentAssetsManager::getInstance().getTexture(BACKGROUND_TEXTURE));
    _background->setWidth(cw);
    _background->setHeight(ch);
    addChild(_background);

    double w = whole(400 * s);
    double h = whole(60 * s);
    double g = whole(25 * s);
    double x = whole((cw - w) / 2);
    // The top edge follows the plain app scale, not the enlarged one: at 0.5 it is 275. On a phone
    // the e-mail field then sits at 311, the password field at 374 and the main button at 437.
    double y0 = whole(550 * appScale);

    _lblMessage = std::make_shared<Label>();
    _lblMessage->addStyleName(STYLE_LABEL);
    _lblMessage->setX(x);
    _lblMessage->setY(y0);
    addChild(_lblMessage);

    _emailInput = std::make_shared<TextInput>();
    _emailInput->setText(EMAIL_WATERMARK);
    _emailInput->setX(x);
    _emailInput->setY(whole(y0 + 2 * g));
    _emailInput->setSize(w, h);
    addChild(_emailInput);
    // The fields are children of this screen: their listeners die with it.
    _emailInput->addEventListener(TextInput::FOCUS_IN, [this](Event&) { onEmailFocusIn(); });
    // Both events share one handler; if both arrive, the second finds the watermark gone and
    // changes nothing.
    _emailInput->addEventListener(TextInput::ENTER, [this](Event&) { onEmailFocusIn(); });
    _emailInput->addEventListener(TextInput::FOCUS_OUT, [this](Event&) { onEmailFocusOut(); });

    _passwordInput = std::make_shared<TextInput>();
    _passwordInput->setText(PASSWORD_WATERMARK);
    // Starts unmasked so that the watermark can be read.
    _passwordInput->setDisplayAsPassword(false);
    _passwordInput->setX(x);
    _passwordInput->setY(whole(_emailInput->y() + h + g));
    _passwordInput->setSize(w, h);
    addChild(_passwordInput);
    _passwordInput->addEventListener(TextInput::FOCUS_IN, [this](Event&) { onPasswordFocusIn(); });
    _passwordInput->addEventListener(TextInput::ENTER, [this](Event&) { onPasswordFocusIn(); });
    _passwordInput->addEventListener(TextInput::FOCUS_OUT, [this](Event&) { onPasswordFocusOut(); });
    _passwordInput->addEventListener(Event::CHANGE, [this](Event&) { onPasswordChanged(); });

    // mainButtonLabel() is pure virtual, so it can be called here but not from the base
    // constructor, where the subclass does not exist yet.
    _mainButton = makeButton(mainButtonLabel(), x, whole(_passwordInput->y() + h + g), w, h);
    _mainButton->addEventListener(Event::TRIGGERED, [this](Event&) { send(); });
    buildExtra(x, w, h);

    // Added after buildExtra(), so the spinner lies above all the controls, the second button
    // included.
    _loadingPopUp = std::make_shared<LoadingSpinner>();
    // A spinner that reports no width yet is centred by its nominal box side.
    double spinnerWidth = _loadingPopUp->width() > 0 ? _loadingPopUp->width() : LoadingSpinner::BOX_SIDE;
    _loadingPopUp->setX(whole((cw - spinnerWidth) / 2));
    _loadingPopUp->setY(_passwordInput->y());
    addChild(_loadingPopUp);
}

void LoginFormScreen::onEmailFocusIn() {
    if (_emailInput && _emailInput->text() == EMAIL_WATERMARK) _emailInput->setText("");
}

void LoginFormScreen::onEmailFocusOut() {
    if (_emailInput && _emailInput->text().empty()) _emailInput->setText(EMAIL_WATERMARK);
}

void LoginFormScreen::onPasswordFocusIn() {
    // Text other than the watermark is the user's own and survives a return to the field.
    if (!_passwordInput || _passwordInput->text() != PASSWORD_WATERMARK) return;
    _passwordInput->setDisplayAsPassword(true);
    _passwordInput->setText("");
}

void LoginFormScreen::onPasswordFocusOut() {
    if (!_passwordInput || !_passwordInput->text().empty()) return;
    // The field is known to be empty here, so unmasking reveals nothing typed.
    _passwordInput->setDisplayAsPassword(false);
    _passwordInput->setText(PASSWORD_WATERMARK);
}

void LoginFormScreen::onPasswordChanged() {
    // Whatever the user typed or pasted is masked before the next frame draws it; only the watermark
    // shows in the clear.
    if (_passwordInput && !_passwordInput->displayAsPassword() &&
        _passwordInput->text() != PASSWORD_WATERMARK)
        _passwordInput->setDisplayAsPassword(true);
}

void LoginFormScreen::setFormVisible(bool visible) {
    // Entries may be null: the registration form has no second button, and cleanUp() resets all
    // four. The background and the message label stay visible.
    for (auto* control :
         {static_cast<DisplayObject*>(_emailInput.get()), static_cast<DisplayObject*>(_passwordInput.get()),
          static_cast<DisplayObject*>(_mainButton.get()), static_cast<DisplayObject*>(_secondButton.get())}) {
        if (control) control->setVisible(visible);
    }
}

// send() also gets here through showError() when its check fails, before any spinner was opened,
// so the spinner's onClose() has to cope without a preceding onOpen().
void LoginFormScreen::closeSpinner() {
    setFormVisible(true);
    if (_loadingPopUp) _loadingPopUp->onClose();
}

void LoginFormScreen::showError(const std::string& message) {
    closeSpinner();
    DialogManager::getInstance().showInfo("Error", message);
}

void LoginFormScreen::send() {
    if (!_emailInput || !_passwordInput) return;
    std::string email = _emailInput->text();
    std::string password = _passwordInput->text();
    // Stops the request if either field is empty or still shows its watermark; "E-mail..." with a
    // typed password brings up the error. Any other text goes out as typed, with no check of the
    // address format.
    if (password == PASSWORD_WATERMARK || password.empty() || email == EMAIL_WATERMARK || email.empty()) {
        showError(LoginController::MESSAGE_FAILED);
        return;
    }
    // Hiding the form and opening the spinner must come before submit(): a service may answer
    // within the call, and its closeSpinner() would otherwise be undone by the opening.
    setFormVisible(false);
    if (_loadingPopUp) _loadingPopUp->onOpen();
    if (auto controller = _controller.lock()) submit(*controller, email, password);
    password.assign(password.size(), '\0');
    // The fields are reset without waiting for the answer, so after a failure the user enters both
    // again.
    _emailInput->setText(EMAIL_WATERMARK);
    // Unmask first: the change handler would mask the watermark otherwise.
    _passwordInput->setDisplayAsPassword(false);
    _passwordInput->setText(PASSWORD_WATERMARK);
}

void LoginFormScreen::cleanUp() {
    for (auto* control :
         {static_cast<DisplayObject*>(_emailInput.get()), static_cast<DisplayObject*>(_passwordInput.get()),
          static_cast<DisplayObject*>(_mainButton.get()), static_cast<DisplayObject*>(_secondButton.get())}) {
        if (!control) continue;
        // The listeners capture this screen, so they are removed first and nothing raised during
        // dispose() can reach a handler.
        control->removeEventListeners();
        control->dispose();
    }
    if (_loadingPopUp) _loadingPopUp->cleanUp();
    // From here on the focus handlers and send() return at once, because they test these pointers.
    _emailInput.reset();
    _passwordInput.reset();
    _mainButton.reset();
    _secondButton.reset();
    ScreenBase::cleanUp();
}

// ---- Log-in screen

void LoginScreen::buildExtra(double x, double w, double h) {
    // Placed from the bottom edge, independently of the form: a container height of 1000 at scale
    // 0.5 gives 960. The button has two thirds of a field's height, so 45 becomes 30.
    double y = std::trunc(StageReference::containerHeight() - 80 * StageReference::appScale);
    _secondButton = makeButton("NEW USER CLICK HERE", x, y, w, std::trunc(h / 1.5));
    _secondButton->addEventListener(Event::TRIGGERED, [this](Event&) {
        if (auto controller = _controller.lock()) controller->showRegisterScreen();
    });
}

void LoginScreen::submit(LoginController& controller, const std::string& email, const std::string& password) {
    controller.login(email, password);
}

void LoginScreen::onLoginCompleted() {
    // Only the form is restored here; the controller switches to the main screen afterwards.
    closeSpinner();
}

// ---- Registration screen

void RegisterScreen::submit(LoginController& controller, const std::string& email,
                            const std::string& password) {
    controller.registerUser(email, password);
}

void RegisterScreen::onRegisterCompleted() {
    trace("onReigsterCompleted");
    closeSpinner();
    // The move to the log-in screen hangs on the dialog's callback, so the user sees the notice
    // first.
    DialogManager::getInstance().showInfo(
        "Info", "An Email has been send to confirm your registration.",
        weakLambda(_controller, [](LoginController& controller) { controller.showLoginScreen(); }));
}

// Being virtual, this also runs when the check in send() fails, so those errors are traced as
// well.
void RegisterScreen::showError(const std::string& message) {
    trace("Error: " + message);
    LoginFormScreen::showError(message);
}

}  // namespace tarsel
