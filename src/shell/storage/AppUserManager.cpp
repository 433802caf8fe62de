/*
 * Keeps the user record in memory and writes it through DBStorageManager after each change. Call
 * init first: until it has loaded or created the record, both save methods return false and write
 * nothing.
 */
#include "shell/storage/AppUserManager.h"

#include <algorithm>
#include <cctype>

#include "base/userrights/UserProperties.h"
#include "base/utils/crypto/GUIDGenerator.h"
#include "platform/core/Trace.h"
#include "shell/storage/DBStorageManager.h"

namespace tarsel {

// Private and defined only here, so other code cannot make a second manager although the
// constructor is public.
struct AppUserManager::Token {};

AppUserManager& AppUserManager::getInstance() {
    static AppUserManager instance{Token{}};
    return instance;
}

AppUserManager::AppUserManager(Token) {}

std::string AppUserManager::newAppUserGuid() {
    std::string guid = GUIDGenerator::create();
    // isAppUserGuid accepts only lower-case digits; an id kept in upper case would be replaced at
    // the next start.
    std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return std::tolower(c); });
    return guid;
}

bool AppUserManager::init(const std::string& companyGuid, const std::string& appGuid) {
    // With a stored entry both arguments are ignored, so a company saved at sign-in survives the
    // restart.
    if (auto stored = DBStorageManager::getInstance().load(APPUSERARGS)) {
        _appUserArgs = AppUserArgs(*stored);
        if (!AppUserArgs::isAppUserGuid(_appUserArgs->appUserGuid)) {
            // The app-user id is ours alone; a damaged one is replaced, everything else stays as stored.
            trace("AppUserManager - stored app-user id unusable; a new one is made");
            _appUserArgs->appUserGuid = newAppUserGuid();
            save();
        }
        return false;
    }
    AppUserArgs record;
    record.appUserGuid = newAppUserGuid();
    record.companyProfileGuid = companyGuid;
    record.appGuid = appGuid;
    _appUserArgs = record;
    save();
    return true;
}

bool AppUserManager::save() {
    if (!_appUserArgs) return false;
    return DBStorageManager::getInstance().save(APPUSERARGS, _appUserArgs->toJson());
}

bool AppUserManager::saveUserProperties(const UserProperties& properties) {
    if (!_appUserArgs) {
        trace("AppUserManager - no record before init; nothing saved");
        return false;
    }
    // Only the company changes; the app-user id stays the same across sign-in and sign-out. The
    // record in memory keeps the new company even when the write fails.
    _appUserArgs->companyProfileGuid = properties.companyGuid;
    return save();
}

}  // namespace tarsel
