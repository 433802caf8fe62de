// Time and text helpers of the analytics client.
#pragma once

#include <string>
#include <vector>

#include "platform/io/Json.h"

namespace tarsel {

class AppAnalyticsHelper {
  public:
    AppAnalyticsHelper() = delete;

    // Milliseconds since 1970-01-01 00:00 UTC, and the same in seconds.
    static double getMilliseconds();
    static double getSeconds();
    // Every "{i}" replaced by the text of values[i]; "" when `str` is none.
    static std::string stringSubstitute(const std::optional<std::string>& str,
                                        const std::vector<std::string>& values);
    // Characters (code points) of the JSON text of `value`: the unit of the buffer limit.
    static size_t jsonLength(const Json::Value& value);
};

}  // namespace tarsel
