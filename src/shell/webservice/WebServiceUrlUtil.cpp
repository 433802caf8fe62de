/*
 * Keeps the process-wide addresses in one function-local static State and builds service and site
 * addresses from them. The web server and site addresses get their scheme when they are set,
 * whereas the lbs entries are stored as given and get theirs when getServiceUrlBase picks one.
 * makeAbsoluteUrl puts the stored site address in front of paths, so setDomain has to run before
 * it.
 */
#include "shell/webservice/WebServiceUrlUtil.h"

#include <cmath>
#include <string_view>

namespace tarsel {

namespace {

struct State {
    std::string webServerUrl;
    std::string domain;
    std::string cdnGlobalServerUrl;
    std::string cdnLocalServerUrl;
    std::vector<std::string> lbs;
};

State& state() {
    static State s;
    return s;
}

// The address rule is "contains a scheme anywhere", not "starts with one": kept as the callers expect.
bool containsWebScheme(std::string_view url) {
    return url.find("http://") != std::string_view::npos || url.find("https://") != std::string_view::npos;
}

std::string withScheme(const std::string& value) {
    return containsWebScheme(value) ? value : "http://" + value;
}

std::string withTrailingSlash(std::string url) {
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}

}  // namespace

const std::string& WebServiceUrlUtil::cdnGlobalServerUrl() {
    return state().cdnGlobalServerUrl;
}
void WebServiceUrlUtil::setCdnGlobalServerUrl(const std::string& value) {
    state().cdnGlobalServerUrl = value;
}
const std::string& WebServiceUrlUtil::cdnLocalServerUrl() {
    return state().cdnLocalServerUrl;
}
void WebServiceUrlUtil::setCdnLocalServerUrl(const std::string& value) {
    state().cdnLocalServerUrl = value;
}

const std::string& WebServiceUrlUtil::webServerUrl() {
    return state().webServerUrl;
}
void WebServiceUrlUtil::setWebServerUrl(const std::string& value) {
    state().webServerUrl = withScheme(value);
}
const std::string& WebServiceUrlUtil::domain() {
    return state().domain;
}
void WebServiceUrlUtil::setDomain(const std::string& value) {
    state().domain = withScheme(value);
}

const std::vector<std::string>& WebServiceUrlUtil::lbs() {
    return state().lbs;
}
void WebServiceUrlUtil::setLbs(std::vector<std::string> entries) {
    state().lbs = std::move(entries);
}

// "a;;b" gives "a", "" and "b", and a closing ";" adds one more empty piece. The new list replaces
// the old one as a whole.
void WebServiceUrlUtil::parseLbs(const std::string& value) {
    if (value.empty()) return;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = value.find(';', start);
        pieces.push_back(value.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    state().lbs = std::move(pieces);
}

std::string WebServiceUrlUtil::getServiceUrlBase(double numericId) {
    const auto& entries = state().lbs;
    // Written as !(numericId > 0) so that NaN, for which each comparison is false, also takes the
    // web server address.
    if (!(numericId > 0) || !std::isfinite(numericId) || entries.empty()) {
        return withTrailingSlash(state().webServerUrl);
    }
    // Whole positions only: a fractional id picks the entry of its integer part.
    auto index = static_cast<size_t>(std::fmod(std::floor(numericId), static_cast<double>(entries.size())));
    // With three entries, 7.9 is floored to 7 and 7 modulo 3 picks entries[1]. The modulo is taken
    // while the id is still a double, because casting a huge id to size_t first would be
    // undefined.
    return withTrailingSlash(withScheme(entries[index]));
}

// any_cast matches the exact held type, so only std::string, const char* and std::string_view
// count as text. A null const char* fails its test, falls through and gives none.
std::optional<std::string> WebServiceUrlUtil::makeAbsoluteUrl(const std::any& url) {
    std::string text;
    if (auto* s = std::any_cast<std::string>(&url)) {
        text = *s;
    } else if (auto* c = std::any_cast<const char*>(&url); c && *c) {
        text = *c;
    } else if (auto* v = std::any_cast<std::string_view>(&url)) {
        text = std::string(*v);
    } else {
        return std::nullopt;
    }
    if (containsWebScheme(text)) return text;
    // Empty text becomes "/", so the result is then the domain with a slash.
    if (text.empty() || text.front() != '/') text.insert(text.begin(), '/');
    return state().domain + text;
}

}  // namespace tarsel
