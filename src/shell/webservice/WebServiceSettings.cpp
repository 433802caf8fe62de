/*
 * Builds the address settings from JSON text by walking a table that pairs each text key with the
 * member it fills, then reads the one boolean separately. Problems with single keys are traced and
 * skipped, so only an unusable document makes the result empty.
 */
#include "shell/webservice/WebServiceSettings.h"

#include <utility>

#include "platform/core/Trace.h"
#include "platform/io/Json.h"

namespace tarsel {

std::optional<WebServiceSettings> WebServiceSettings::fromJson(const std::string& text) {
    // Text that does not parse becomes a null value, which the object test below then refuses
    // together with arrays and plain values.
    Json::Value doc = Json::parse(text).value_or(Json::Value());
    if (!doc.is_object()) {
        trace("WebServiceSettings - settings are not a JSON object");
        return std::nullopt;
    }
    WebServiceSettings settings;
    // A new text setting needs its member and a row here; the loop does the rest.
    const std::pair<const char*, std::string WebServiceSettings::*> texts[] = {
        {"DEFAULT_WEBSERVER_URL_LIVE", &WebServiceSettings::defaultWebServerUrlLive},
        {"PREVIEW_URL_LIVE", &WebServiceSettings::previewUrlLive},
        {"APPAPI_URL_LIVE", &WebServiceSettings::appApiUrlLive},
        {"DEFAULT_WEBSERVER_URL_TEST", &WebServiceSettings::defaultWebServerUrlTest},
        {"PREVIEW_URL_TEST", &WebServiceSettings::previewUrlTest},
        {"APPAPI_URL_TEST", &WebServiceSettings::appApiUrlTest},
        {"SITE_URL", &WebServiceSettings::siteUrl},
        {"VIDEO_EMBED_URL", &WebServiceSettings::videoEmbedUrl},
    };
    for (const auto& [key, field] : texts) {
        auto found = doc.find(key);
        if (found == doc.end()) continue;
        if (!found->is_string()) {
            trace(std::string("WebServiceSettings - ignoring ") + key + ": not a text");
            continue;
        }
        settings.*field = found->get<std::string>();
    }
    if (auto found = doc.find("useTest"); found != doc.end()) {
        if (found->is_boolean()) {
            settings.useTest = found->get<bool>();
        } else {
            trace("WebServiceSettings - ignoring useTest: not a boolean");
        }
    }
    return settings;
}

}  // namespace tarsel
