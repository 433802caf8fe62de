/*
 * Passes requests from the forms to the services and the answers back to the form that asked.
 * init() has to run before either screen is shown, because it creates both and registers them
 * under their ids. A completed log-in moves on to the main screen, whereas a completed
 * registration stays with its form, which later calls showLoginScreen() from its dialog.
 */
#include "front/pagelogin/LoginController.h"

#include "front/pagebase/IPageMainController.h"
#include "front/pagebase/PageMainConstants.h"
#include "front/pagelogin/LoginScreen.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

LoginController::LoginController(std::shared_ptr<IPageMainController> parentController,
                                 std::shared_ptr<LoginModel> model, std::shared_ptr<ILoginService> service,
                                 std::shared_ptr<IRegisterService> serviceRegister)
    : _parentController(parentController),
      _model(std::move(model)),
      _service(std::move(service)),
      _serviceRegister(std::move(serviceRegister)) {}

void LoginController::init() {
    // weak_from_this() is empty inside a constructor, so the screens are built here, once a
    // shared_ptr owns the controller.
    _loginScreen = std::make_shared<LoginScreen>(weak_from_this(), _model);
    _registerScreen = std::make_shared<RegisterScreen>(weak_from_this(), _model);
    if (auto hub = _parentController.lock()) {
        hub->addScreen(PageMainConstants::SCREEN_LOGIN_ID, _loginScreen);
        hub->addScreen(PageMainConstants::SCREEN_REGISTER_ID, _registerScreen);
    }
}

void LoginController::showLoginScreen() {
    if (auto hub = _parentController.lock()) hub->showViewFromID(PageMainConstants::SCREEN_LOGIN_ID);
}

void LoginController::showRegisterScreen() {
    if (auto hub = _parentController.lock()) hub->showViewFromID(PageMainConstants::SCREEN_REGISTER_ID);
}

void LoginController::login(const std::string& userName, const std::string& password) {
    if (!_service) return;
    // Requires a shared_ptr owner; without one shared_from_this() throws std::bad_weak_ptr.
    auto self = shared_from_this();
    _service->login(userName, password, weakCallback(self, &LoginController::onCompleted),
                    weakCallback(self, &LoginController::onFailed));
}

void LoginController::registerUser(const std::string& userName, const std::string& password) {
    if (!_serviceRegister) return;
    auto self = shared_from_this();
    _serviceRegister->registerUser(userName, password,
                                   weakCallback(self, &LoginController::onRegisterCompleted),
                                   weakCallback(self, &LoginController::onRegisterFailed));
}

void LoginController::onCompleted() {
    // The form is restored before the hub switches, so it is usable again if the user returns to
    // it.
    if (_loginScreen) _loginScreen->onLoginCompleted();
    if (auto hub = _parentController.lock()) hub->showMainScreen();
}

void LoginController::onFailed() {
    trace("Login failed.");
    // The text is fixed, since the service's failure callback gives no cause to show.
    if (_loginScreen) _loginScreen->showError(MESSAGE_FAILED);
}

void LoginController::onRegisterCompleted() {
    // No screen change here: the form first tells the user about the confirmation mail.
    if (_registerScreen) _registerScreen->onRegisterCompleted();
}

void LoginController::onRegisterFailed() {
    trace("Register failed.");
    if (_registerScreen) _registerScreen->showError(MESSAGE_FAILED);
}

}  // namespace tarsel
