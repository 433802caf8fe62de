// Date and time texts of a program row. The service writes ISO 8601 date-times ("2024-05-01T09:05:00",
// optionally with seconds' fractions and a "Z" or "+hh:mm" zone; without a zone the time is local, and a
// bare date is its local midnight). Readers of outside text: anything else gives none.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tarsel {

class ProgramDateText {
  public:
    ProgramDateText() = delete;

    // The moment the text names, or none when it is no ISO 8601 date-time.
    static std::optional<std::time_t> parse(std::string_view text);
    // The local date of the moment: "Wed May 1 2024".
    static std::string localDate(std::time_t moment);
    // "09:05 - 17:30" in local time; "" when either end does not parse, so no made-up hours show.
    static std::string timeRange(std::string_view begin, std::string_view end);
};

}  // namespace tarsel
