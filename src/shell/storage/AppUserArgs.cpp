/*
 * Converts the user record from and to JSON and checks the form of an app-user id. Reading and
 * writing mirror each other: none is written as null and read back as none, while "" stays "".
 */
#include "shell/storage/AppUserArgs.h"

namespace tarsel {

namespace {

AppUserArgs::Text textField(const Json::Value& obj, const char* key) {
    auto value = Json::get(obj, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

Json::Value textValue(const AppUserArgs::Text& text) {
    return text ? Json::Value(*text) : Json::Value();
}

}  // namespace

AppUserArgs::AppUserArgs(const Json::Value& obj)
    : appUserGuid(textField(obj, "appUserGuid")),
      deviceToken(textField(obj, "deviceToken")),
      companyProfileGuid(textField(obj, "companyProfileGuid")),
      appGuid(textField(obj, "appGuid")) {}

Json::Value AppUserArgs::toJson() const {
    return Json::Value{{"appUserGuid", textValue(appUserGuid)},
                       {"deviceToken", textValue(deviceToken)},
                       {"companyProfileGuid", textValue(companyProfileGuid)},
                       {"appGuid", textValue(appGuid)}};
}

// The groups 8-4-4-4-12 put dashes at 8, 13, 18 and 23, and 32 digits plus 4 dashes make 36. One
// upper-case digit is enough to refuse the id.
bool AppUserArgs::isAppUserGuid(const Text& text) {
    if (!text || text->size() != 36) return false;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace tarsel
