// The process-wide CDN web server address and public site address that the screens and the content
// services build their paths on, with a few operations on addresses.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

class WebServiceUrlUtil {
  public:
    WebServiceUrlUtil() = delete;

    // Stored and returned unchanged; nothing in the previewer uses them.
    static const std::string& cdnGlobalServerUrl();
    static void setCdnGlobalServerUrl(const std::string& value);
    static const std::string& cdnLocalServerUrl();
    static void setCdnLocalServerUrl(const std::string& value);

    // The CDN web server base address; "" until set. Setting it puts "http://" in front of a value that
    // contains neither "http://" nor "https://".
    static const std::string& webServerUrl();
    static void setWebServerUrl(const std::string& value);
    // The public site address, with the same rule.
    static const std::string& domain();
    static void setDomain(const std::string& value);

    // The load-balanced web-server entries.
    static const std::vector<std::string>& lbs();
    static void setLbs(std::vector<std::string> entries);
    // Splits `value` at every ";" (empty pieces kept) into lbs; an empty value leaves lbs unchanged.
    static void parseLbs(const std::string& value);

    // webServerUrl, or for numericId > 0 with lbs entries the entry at numericId modulo their count;
    // always ending with "/". An entry without a scheme gets "http://" in front.
    static std::string getServiceUrlBase(double numericId = 0);

    // A text without "http://" or "https://" becomes domain + "/" + path (one "/" only); other text is
    // returned unchanged; a value that is not text gives none.
    static std::optional<std::string> makeAbsoluteUrl(const std::any& url);
};

}  // namespace tarsel
