// The log-in and registration forms: an e-mail and a password field over the start-up picture, whose
// watermarks are the fields' own text; a send check; the form hidden under a spinner while a request runs.
// The password field masks whatever the user typed before it is drawn.
#pragma once

#include <memory>
#include <string>

#include "base/ui/screens/ScreenBase.h"
#include "front/pagelogin/LoginModel.h"

namespace tarsel {

class Button;
class Image;
class Label;
class LoadingSpinner;
class LoginController;
class TextInput;

class LoginFormScreen : public ScreenBase {
  public:
    static constexpr const char* EMAIL_WATERMARK = "E-mail...";
    static constexpr const char* PASSWORD_WATERMARK = "Password...";
    static constexpr const char* BACKGROUND_TEXTURE = "loginbackground";
    static constexpr const char* STYLE_LABEL = "customLabelMediumWhite";
    static constexpr const char* STYLE_BUTTON = "customMenuButtonGreen";

    LoginFormScreen(std::weak_ptr<LoginController> controller, std::shared_ptr<LoginModel> model);
    ~LoginFormScreen() override;

    // Closes the spinner, shows the form again and shows "Error" with `message`.
    virtual void showError(const std::string& message);
    void cleanUp() override;

    const std::shared_ptr<TextInput>& emailInput() const { return _emailInput; }
    const std::shared_ptr<TextInput>& passwordInput() const { return _passwordInput; }
    const std::shared_ptr<Button>& mainButton() const { return _mainButton; }
    const std::shared_ptr<Label>& lblMessage() const { return _lblMessage; }
    const std::shared_ptr<Image>& background() const { return _background; }
    const std::shared_ptr<LoadingSpinner>& loadingPopUp() const { return _loadingPopUp; }
    // The check and the send, as the main button does them.
    void send();

    // ---- Watermark rules
    void onEmailFocusIn();
    void onEmailFocusOut();
    void onPasswordFocusIn();
    void onPasswordFocusOut();

  protected:
    void initialize() override;
    // The main button's label; the log-in screen adds its second button here.
    virtual std::string mainButtonLabel() const = 0;
    virtual void buildExtra(double /*x*/, double /*w*/, double /*h*/) {}
    virtual void submit(LoginController& controller, const std::string& email,
                        const std::string& password) = 0;
    void setFormVisible(bool visible);
    void closeSpinner();
    std::shared_ptr<Button> makeButton(const std::string& label, double x, double y, double w, double h);

    std::weak_ptr<LoginController> _controller;
    std::shared_ptr<LoginModel> _model;
    std::shared_ptr<Button> _secondButton;

  private:
    void onPasswordChanged();

    std::shared_ptr<Image> _background;
    std::shared_ptr<Label> _lblMessage;
    std::shared_ptr<TextInput> _emailInput;
    std::shared_ptr<TextInput> _passwordInput;
    std::shared_ptr<Button> _mainButton;
    std::shared_ptr<LoadingSpinner> _loadingPopUp;
};

class LoginScreen : public LoginFormScreen {
  public:
    using LoginFormScreen::LoginFormScreen;
    const std::shared_ptr<Button>& btnRegister() const { return _secondButton; }
    void onLoginCompleted();

  protected:
    std::string mainButtonLabel() const override { return "LOGIN"; }
    void buildExtra(double x, double w, double h) override;
    void submit(LoginController& controller, const std::string& email, const std::string& password) override;
};

class RegisterScreen : public LoginFormScreen {
  public:
    using LoginFormScreen::LoginFormScreen;
    void onRegisterCompleted();
    void showError(const std::string& message) override;

  protected:
    std::string mainButtonLabel() const override { return "REGISTER"; }
    void submit(LoginController& controller, const std::string& email, const std::string& password) override;
};

}  // namespace tarsel
