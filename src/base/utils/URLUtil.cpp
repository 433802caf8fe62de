/*
 * Completes web addresses, decides which ones may be launched, splits query texts into pairs and
 * passes addresses to an external browser. The text functions keep no state and work on their
 * arguments alone. The one shared item is the launcher callback, which has to be set before a
 * redirect can do anything.
 */
#include "base/utils/URLUtil.h"

#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// Holds the callback in a local static, created on first use. The reference lets
// setBrowserLauncher replace it; until then it is an empty function, which tests as false.
URLUtil::BrowserLauncher& launcher() {
    static URLUtil::BrowserLauncher instance;
    return instance;
}

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string URLUtil::validateURL(const std::string& url) {
    return isValidWebURL(url) ? url : "http://" + url;
}

bool URLUtil::isValidWebURL(const std::string& url) {
    return url.find("http://") != std::string::npos || url.find("https://") != std::string::npos;
}

std::optional<std::string> URLUtil::safeWebUrl(const std::string& url) {
    // A scheme is letters, digits, "+", "-" and "." from a letter up to ":"; "host:8080" is a port.
    size_t i = 0;
    if (!url.empty() && isAlpha(url[0])) {
        i = 1;
        while (i < url.size() &&
               (isAlpha(url[i]) || isDigit(url[i]) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
            ++i;
    }
    // The scan stops at the first character that cannot belong to a scheme, so "host/a:b" stops at
    // "/" and counts as having no scheme.
    const bool hasColon = i > 0 && i < url.size() && url[i] == ':';
    bool isPort = false;
    if (hasColon) {
        size_t j = i + 1;
        while (j < url.size() && isDigit(url[j]))
            ++j;
        // A port needs at least one digit and must run to the end or to "/", "?" or "#":
        // "host:8080/x" is a port, "mailto:a" is not.
        isPort = j > i + 1 && (j == url.size() || url[j] == '/' || url[j] == '?' || url[j] == '#');
    }
    if (!hasColon || isPort) return "http://" + url;
    std::string scheme = url.substr(0, i);
    // Only this copy is lower-cased for the comparison; the address is returned with its own
    // spelling.
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (scheme == "http" || scheme == "https") return url;
    return std::nullopt;
}

std::string URLUtil::getFileNameFromURL(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::vector<KeyValueStringPair> URLUtil::readQueryString(const std::string& url) {
    if (url.empty()) {
        trace("URLUtil - readQueryString: no hosting page, so no query string");
        return {};
    }
    const size_t q = url.find('?');
    if (q == std::string::npos) return {};
    const size_t end = url.find('?', q + 1);
    // For "p?a=1?b=2" the marks are at 1 and 5, so three characters are taken: "a=1".
    const std::string query = url.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
    if (query.empty()) return {};
    return parseParameters(query);
}

std::vector<KeyValueStringPair> URLUtil::parseParameters(const std::string& params) {
    std::vector<KeyValueStringPair> pairs;
    size_t start = 0;
    while (start <= params.size()) {
        size_t amp = params.find('&', start);
        if (amp == std::string::npos) amp = params.size();
        const std::string piece = params.substr(start, amp - start);
        const size_t eq = piece.find('=');
        // Splits at the first "=" only, so "b=2=3" gives key "b" and value "2=3". "a=" keeps an
        // empty value, while "c" and "=x" are dropped. Repeated keys all stay, in order.
        if (eq != std::string::npos && eq >= 1) pairs.push_back({piece.substr(0, eq), piece.substr(eq + 1)});
        // After the last piece this is one past the length, which ends the loop.
        start = amp + 1;
    }
    return pairs;
}

void URLUtil::redirectToUrl(const std::string& url, bool openNewWindow) {
    if (!launcher()) {
        trace("URLUtil - redirectToUrl: no external browser set, address dropped");
        return;
    }
    // The address is passed on as given; the scheme check in safeWebUrl is a separate call.
    launcher()(url, openNewWindow ? "_blank" : "_self");
}

void URLUtil::setBrowserLauncher(BrowserLauncher l) {
    launcher() = std::move(l);
}

}  // namespace tarsel
