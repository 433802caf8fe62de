// Completes and takes apart web addresses. `validateURL` and `isValidWebURL` only look for a scheme text
// anywhere; an address that is to be opened goes through `safeWebUrl`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/collection/KeyValueStringPair.h"

namespace tarsel {

class URLUtil {
  public:
    URLUtil() = delete;

    // Opens an address in the external browser with a target hint ("_blank" or "_self").
    using BrowserLauncher = std::function<void(const std::string& url, const std::string& target)>;

    // `url` unchanged when it contains "http://" or "https://" anywhere; otherwise "http://" + `url`.
    static std::string validateURL(const std::string& url);
    static bool isValidWebURL(const std::string& url);

    // The address to launch: http and https (any case) as they stand, "http://" added when there is no
    // scheme, none for any other scheme.
    static std::optional<std::string> safeWebUrl(const std::string& url);

    // The text after the last "/"; the whole text without "/"; "" when it ends with "/".
    static std::string getFileNameFromURL(const std::string& url);
    // The parameters after the first "?" up to the next "?". An empty `url` asks for the hosting page's
    // query, which this program does not have: a trace line and an empty list.
    static std::vector<KeyValueStringPair> readQueryString(const std::string& url = "");
    // Pairs of a query text split at "&"; pieces without a key are dropped; nothing is decoded.
    static std::vector<KeyValueStringPair> parseParameters(const std::string& params);

    // Hands the address to the launcher set at start-up; without one the call is dropped with a trace.
    static void redirectToUrl(const std::string& url, bool openNewWindow);
    static void setBrowserLauncher(BrowserLauncher launcher);
};

}  // namespace tarsel
