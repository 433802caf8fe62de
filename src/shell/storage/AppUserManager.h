// Owns the one user record: loads it at start-up, creates it on the first run, and saves it whenever the
// current user's properties are saved (sign-in, sign-out).
#pragma once

#include <optional>
#include <string>

#include "shell/storage/AppUserArgs.h"

namespace tarsel {

struct UserProperties;

class AppUserManager {
    struct Token;

  public:
    static constexpr const char* APPUSERARGS = "APPUSERARGS";

    static AppUserManager& getInstance();
    explicit AppUserManager(Token);
    AppUserManager(const AppUserManager&) = delete;
    AppUserManager& operator=(const AppUserManager&) = delete;

    // The record; none before init.
    const std::optional<AppUserArgs>& appUserArgs() const { return _appUserArgs; }

    // Loads the record, or creates and saves it with a new app-user id and the arguments; true when it was
    // created. A loaded record whose app-user id is missing or malformed gets a new one and is saved.
    bool init(const std::string& companyGuid, const std::string& appGuid);
    // Stores the record; false when the device refused the write.
    bool save();
    // The current user's save: the signed-in company (or "") goes into the record, which is stored.
    bool saveUserProperties(const UserProperties& properties);

  private:
    static std::string newAppUserGuid();

    std::optional<AppUserArgs> _appUserArgs;
};

}  // namespace tarsel
