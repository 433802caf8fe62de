// The user record kept on the device: the app-user id made on the first run and the signed-in company.
// A field that a stored entry lacks is none (JSON null), which readers take like "".
#pragma once

#include <optional>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

struct AppUserArgs {
    using Text = std::optional<std::string>;

    // 36 characters, lower-case 8-4-4-4-12 hexadecimal digits.
    Text appUserGuid = std::string();
    // Nothing sets it.
    Text deviceToken = std::string();
    // "" when signed out.
    Text companyProfileGuid;
    Text appGuid;

    AppUserArgs() = default;
    // Copies the four fields by name; a missing one, one that is not a text, or any field of a value that
    // is not an object becomes none.
    explicit AppUserArgs(const Json::Value& obj);

    Json::Value toJson() const;

    // Whether `text` has the form of an app-user id.
    static bool isAppUserGuid(const Text& text);
};

}  // namespace tarsel
