// The request record of log-in and registration. It holds the password only until it is sent.
#pragma once

#include <string>

#include "platform/io/Json.h"

namespace tarsel {

struct LoginArgs {
    std::string email;
    std::string password;

    Json::Value toJson() const { return Json::Value{{"email", email}, {"password", password}}; }
    // Overwrites the password before the memory is let go.
    void clear() {
        password.assign(password.size(), '\0');
        password.clear();
        email.clear();
    }
};

}  // namespace tarsel
