/*
 * Holds the service addresses of the running program in one function-local static State, which the
 * getters read. setupEndpoint fills it from the live or the test set and passes the web server and
 * site addresses on to WebServiceUrlUtil. The application API address is kept only if
 * isSafeForCredentials accepts it. The getters return references into that state, so a later
 * setupEndpoint changes what a held reference shows.
 */
#include "shell/webservice/WebServiceBase.h"

#include "base/utils/debug/DebugInfoManager.h"
#include "base/utils/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/Trace.h"
#include "shell/webservice/WebServiceUrlUtil.h"

namespace tarsel {

namespace {

struct State {
    WebServiceSettings settings;
    bool isEndpointReady = false;
    bool isTest = false;
    bool isDebugOn = false;
    std::string urlPreview;
    std::string urlAppAPI;
};

State& state() {
    static State s;
    return s;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Four decimal octets, the first 127.
bool isLoopbackIPv4(std::string_view host) {
    int octets = 0;
    size_t pos = 0;
    // The test is <= so that a trailing dot is seen: in "127.0.0." the last round starts at the
    // end of the text, finds an empty part and returns false. "127.1" stops with two octets and
    // fails the final count.
    while (pos <= host.size()) {
        size_t dot = host.find('.', pos);
        std::string_view part =
            host.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        // At most three digits keeps value at 999 or less, so the sum below cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (octets == 0 && value != 127)) return false;
        ++octets;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    return octets == 4;
}

}  // namespace

bool WebServiceBase::isTest() {
    return state().isTest;
}
bool WebServiceBase::isDebugOn() {
    return state().isDebugOn;
}
bool WebServiceBase::isEndpointReady() {
    return state().isEndpointReady;
}
const std::string& WebServiceBase::urlPreview() {
    return state().urlPreview;
}
const std::string& WebServiceBase::urlAppAPI() {
    return state().urlAppAPI;
}
const WebServiceSettings& WebServiceBase::settings() {
    return state().settings;
}

bool WebServiceBase::isSafeForCredentials(const std::string& url) {
    std::string lower = lowerAscii(url);
    // The bare scheme is 8 characters long, so an address with nothing after it is refused.
    if (startsWith(lower, "https://")) return lower.size() > 8;
    if (!startsWith(lower, "http://")) return false;
    std::string_view rest = std::string_view(lower).substr(7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    if (startsWith(host, "[")) {
        size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        std::string_view after = host.substr(close + 1);
        if (!after.empty() && after.front() != ':') return false;
        return host.substr(1, close - 1) == "::1";
    }
    host = host.substr(0, host.find(':'));
    return host == "localhost" || isLoopbackIPv4(host);
}

bool WebServiceBase::setupEndpoint(const WebServiceSettings& settings) {
    State& s = state();
    s.settings = settings;
    s.isTest = settings.useTest;
    const std::string& webServer =
        s.isTest ? settings.defaultWebServerUrlTest : settings.defaultWebServerUrlLive;
    const std::string& appApi = s.isTest ? settings.appApiUrlTest : settings.appApiUrlLive;
    Platform::setIsTest(s.isTest);

    WebServiceUrlUtil::setLbs({webServer});
    WebServiceUrlUtil::setWebServerUrl(webServer);
    s.urlPreview = s.isTest ? settings.previewUrlTest : settings.previewUrlLive;
    if (isSafeForCredentials(appApi)) {
        s.urlAppAPI = appApi;
    } else {
        // Clearing matters on a repeated call, which would otherwise keep the address of the
        // earlier settings.
        s.urlAppAPI.clear();
        trace("WebServiceBase - application API address refused: credentials need https or a loopback host");
    }
    WebServiceUrlUtil::setDomain(settings.siteUrl);
    s.isEndpointReady = true;
    // Read back rather than taken from webServer, because the setter may have put a scheme in
    // front.
    const std::string line = "ServiceUrlUtil.webServerUrl: " + WebServiceUrlUtil::webServerUrl();
    trace(line);
    DebugInfoManager::getInstance().addText(line);
    return true;
}

}  // namespace tarsel
