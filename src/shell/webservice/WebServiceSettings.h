// The deployment settings of the service base addresses, read at start-up from "services.json" in the
// read-only data folder. The addresses are settings, not constants, so a deployment changes them without a
// rebuild; the bundled file switches the test set on and points it at the stand-in service.
#pragma once

#include <optional>
#include <string>

namespace tarsel {

struct WebServiceSettings {
    static constexpr const char* FILE_NAME = "services.json";

    // The live set: CDN web server and preview server ("http://", ending in "/"), application API
    // ("https://", ending in "/").
    std::string defaultWebServerUrlLive;
    std::string previewUrlLive;
    std::string appApiUrlLive;
    // The test set.
    std::string defaultWebServerUrlTest;
    std::string previewUrlTest;
    std::string appApiUrlTest;
    // The public site, the same for both sets, without a trailing "/".
    std::string siteUrl;
    // The base of the video embed page.
    std::string videoEmbedUrl;
    // Whether the test set is in use.
    bool useTest = false;

    // Reads the settings document: a JSON object with the keys "DEFAULT_WEBSERVER_URL_LIVE",
    // "PREVIEW_URL_LIVE", "APPAPI_URL_LIVE", the same three with "_TEST", "SITE_URL", "VIDEO_EMBED_URL"
    // (texts) and "useTest" (boolean). A missing key leaves its default; a key of the wrong type is traced
    // and ignored. Text that is not a JSON object gives none.
    static std::optional<WebServiceSettings> fromJson(const std::string& text);
};

}  // namespace tarsel
