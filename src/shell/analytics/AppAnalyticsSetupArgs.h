// The settings of one start of the analytics client, and the deployment settings it falls back on.
#pragma once

#include <optional>
#include <string>

namespace tarsel {

struct AppAnalyticsSetupArgs {
    // Deployment settings: the events server base addresses (ending in "/") and the key mixed into the
    // session token. They are settings, not constants, so a deployment supplies its own.
    static std::string& defaultEventsServer() {
        static std::string value = "https://events.veltrano.example/";
        return value;
    }
    static std::string& debugDefaultEventsServer() {
        static std::string value = "https://events-debug.veltrano.example/";
        return value;
    }
    static std::string& defaultApiKey() {
        static std::string value;
        return value;
    }

    std::optional<std::string> appGuid;
    std::optional<std::string> appUserGuid;
    std::optional<std::string> apiKey;
    std::optional<std::string> appVersion;
    bool isNewUser = false;
    // The events address is serverURL + "api/analytics".
    std::string serverURL = defaultEventsServer();

    bool isDebug() const { return _isDebug; }
    // True switches serverURL to the debug server; false leaves it as it is.
    void setIsDebug(bool value) {
        _isDebug = value;
        if (value) serverURL = debugDefaultEventsServer();
    }

  private:
    bool _isDebug = false;
};

}  // namespace tarsel
