/*
 * Interfaces for sending a log-in or a registration request; the outcome comes back through one of
 * two callbacks, neither of which takes arguments, so a failure carries no reason.
 */
#pragma once

#include <functional>
#include <string>

namespace tarsel {

class ILoginService {
  public:
    virtual ~ILoginService() = default;
    virtual void login(const std::string& userName, const std::string& password,
                       std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
};

class IRegisterService {
  public:
    virtual ~IRegisterService() = default;
    virtual void registerUser(const std::string& userName, const std::string& password,
                              std::function<void()> onCompleted, std::function<void()> onFailed) = 0;
};

}  // namespace tarsel
