// The log-in feature: builds the log-in and registration screens, registers them with the hub, forwards
// each form's request to its service and each outcome back to the form.
#pragma once

#include <memory>
#include <string>

#include "front/pagelogin/ILoginService.h"
#include "front/pagelogin/LoginModel.h"

namespace tarsel {

class IPageMainController;
class LoginScreen;
class RegisterScreen;

// Start-up is separate from construction, so an implementation can use its own shared_ptr inside
// init().
class ILoginController {
  public:
    virtual ~ILoginController() = default;
    virtual void init() = 0;
};

// Create it through a shared_ptr, since init(), login() and registerUser() depend on that. It owns
// the screens while they refer back weakly, so no ownership cycle keeps the two sides alive.
class LoginController : public ILoginController, public std::enable_shared_from_this<LoginController> {
  public:
    // The forms also show this text when their own check stops a request, so an empty field and a
    // refused log-in read the same.
    static constexpr const char* MESSAGE_FAILED = "Incorrect email or password.";

    LoginController(std::shared_ptr<IPageMainController> parentController, std::shared_ptr<LoginModel> model,
                    std::shared_ptr<ILoginService> service,
                    std::shared_ptr<IRegisterService> serviceRegister);

    void init() override;
    void showLoginScreen();
    void showRegisterScreen();
    void login(const std::string& userName, const std::string& password);
    void registerUser(const std::string& userName, const std::string& password);

    // Both screens are null until init() has run.
    const std::shared_ptr<LoginScreen>& loginScreen() const { return _loginScreen; }
    const std::shared_ptr<RegisterScreen>& registerScreen() const { return _registerScreen; }

  protected:
    void onCompleted();
    void onFailed();
    void onRegisterCompleted();
    void onRegisterFailed();

  private:
    // Weak, so the controller does not prolong the hub's life; each use locks it and does nothing
    // once it is gone.
    std::weak_ptr<IPageMainController> _parentController;
    std::shared_ptr<LoginModel> _model;
    std::shared_ptr<ILoginService> _service;
    std::shared_ptr<IRegisterService> _serviceRegister;
    std::shared_ptr<LoginScreen> _loginScreen;
    std::shared_ptr<RegisterScreen> _registerScreen;
};

}  // namespace tarsel
