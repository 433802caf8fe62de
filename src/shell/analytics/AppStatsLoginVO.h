// The attributes of a log-in event.
#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"

namespace tarsel {

struct AppStatsLoginVO {
    std::string appGuid;
    std::string appUserGuid;
    std::string dateLogin;
    std::string platform;
    std::string language;
    int32_t deviceWidth = 0;
    int32_t deviceHeight = 0;
    int32_t deviceDPI = 0;
    std::string platformVersion;
    bool isNewUser = false;

    Json::Value toJson() const {
        return Json::Value{{"appGuid", appGuid},
                           {"appUserGuid", appUserGuid},
                           {"dateLogin", dateLogin},
                           {"platform", platform},
                           {"language", language},
                           {"deviceWidth", deviceWidth},
                           {"deviceHeight", deviceHeight},
                           {"deviceDPI", deviceDPI},
                           {"platformVersion", platformVersion},
                           {"isNewUser", isNewUser}};
    }
};

}  // namespace tarsel
