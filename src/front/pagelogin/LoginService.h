// The log-in request: e-mail and password to the application API. Only a reply that holds a company id
// signs the user in; the id becomes the current user's company and is saved.
#pragma once

#include <optional>
#include <string>

#include "front/pagelogin/ILoginService.h"

namespace tarsel {

class LoginService : public ILoginService {
  public:
    explicit LoginService(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}
    void login(const std::string& userName, const std::string& password, std::function<void()> onCompleted,
               std::function<void()> onFailed) override;
    const std::string& serverUrl() const { return _serverUrl; }
    // The company id of a reply text, or none when the reply does not sign anyone in.
    static std::optional<std::string> companyGuidFromReply(const std::string& reply);

  private:
    std::string _serverUrl;
};

// The registration request: the same two fields to "api/register"; nothing is read from the reply.
class RegisterService : public IRegisterService {
  public:
    explicit RegisterService(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}
    void registerUser(const std::string& userName, const std::string& password,
                      std::function<void()> onCompleted, std::function<void()> onFailed) override;
    const std::string& serverUrl() const { return _serverUrl; }

  private:
    std::string _serverUrl;
};

}  // namespace tarsel
