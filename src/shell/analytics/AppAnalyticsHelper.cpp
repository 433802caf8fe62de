/*
 * Stateless helpers that read the clock, fill numbered placeholders in text and measure JSON in
 * code points.
 */
#include "shell/analytics/AppAnalyticsHelper.h"

#include <chrono>

namespace tarsel {

double AppAnalyticsHelper::getMilliseconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

double AppAnalyticsHelper::getSeconds() {
    return getMilliseconds() * 0.001;
}

std::string AppAnalyticsHelper::stringSubstitute(const std::optional<std::string>& str,
                                                 const std::vector<std::string>& values) {
    if (!str) return "";
    std::string out = *str;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so a value that contains its own placeholder
        // cannot loop forever. "{0} of {1}" with "2" and "5" becomes "2 of 5".
        for (size_t pos = out.find(key); pos != std::string::npos;
             pos = out.find(key, pos + values[i].size())) {
            out.replace(pos, key.size(), values[i]);
        }
    }
    return out;
}

size_t AppAnalyticsHelper::jsonLength(const Json::Value& value) {
    size_t count = 0;
    for (unsigned char c : Json::stringify(value))
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace tarsel
