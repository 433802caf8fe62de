// The current user's record for the run: who is signed in and which magazine is open. It holds no
// credentials, and nothing should be added here that does.
#pragma once

#include <string>

namespace tarsel {

struct UserProperties {
    // Never written or read; kept for the record's shape.
    std::string loginKey;
    // The signed-in company profile; empty means signed out.
    std::string companyGuid;
    std::string userGuid;
    // The magazine in use.
    std::string contentGuid;
    std::string pageGuid;

    bool isSignedIn() const { return !companyGuid.empty(); }
};

}  // namespace tarsel
