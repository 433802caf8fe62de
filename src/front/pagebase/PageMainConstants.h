/*
 * Fixed screen ids under which the hub registers and finds its own screens.
 */
#pragma once

namespace tarsel {

struct PageMainConstants {
    // PageMainController keeps these three ids in its list at log-out.
    static constexpr const char* SCREEN_MAIN_ID = "MainScreen";
    static constexpr const char* SCREEN_LOGIN_ID = "LoginScreen";
    static constexpr const char* SCREEN_REGISTER_ID = "RegisterScreen";
};

}  // namespace tarsel
