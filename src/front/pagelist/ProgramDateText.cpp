/*
 * Turns ISO 8601 text into a moment, and moments into local date and hour texts. Parsing moves one
 * shared position through the text by way of small readers that give up at the first mismatch. The
 * fields then go through timegm when a zone was given, or mktime when not. The hour range relies
 * on the same parser for both of its ends.
 */
#include "front/pagelist/ProgramDateText.h"

#include <cstdio>

namespace tarsel {

namespace {

// Reads exactly `count` digits at `pos`.
bool digits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Position and result are written only once all digits have passed, so a failed read changes
    // neither.
    pos += count;
    out = value;
    return true;
}

bool expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// The month is checked before it indexes the table. February gains a day by the Gregorian rule:
// 2000 and 2024 have a 29th, 1900 does not.
bool validDate(int y, int mo, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[mo - 1] + (mo == 2 && leap ? 1 : 0);
}

std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

std::optional<std::time_t> ProgramDateText::parse(std::string_view text) {
    size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!digits(text, pos, 4, y) || !expect(text, pos, '-') || !digits(text, pos, 2, mo) ||
        !expect(text, pos, '-') || !digits(text, pos, 2, d) || !validDate(y, mo, d))
        return std::nullopt;
    bool hasZone = false;
    long offsetSeconds = 0;
    if (pos < text.size()) {
        if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
        ++pos;
        if (!digits(text, pos, 2, h) || !expect(text, pos, ':') || !digits(text, pos, 2, mi))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!digits(text, pos, 2, s)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // Fraction digits are skipped and dropped, but at least one must follow the dot:
                // "09:05:00." gives none.
                const size_t start = pos;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
                    ++pos;
                if (pos == start) return std::nullopt;
            }
        }
        if (h > 23 || mi > 59 || s > 59) return std::nullopt;
        if (pos < text.size()) {
            hasZone = true;
            if (text[pos] == 'Z') {
                ++pos;
            } else if (text[pos] == '+' || text[pos] == '-') {
                const long sign = text[pos] == '-' ? -1 : 1;
                ++pos;
                int oh = 0, om = 0;
                if (!digits(text, pos, 2, oh)) return std::nullopt;
                // The colon is optional, so "+0200" and "+02:00" read the same.
                if (pos < text.size() && text[pos] == ':') ++pos;
                if (!digits(text, pos, 2, om) || oh > 23 || om > 59) return std::nullopt;
                // "-05:30" gives -(18000 + 1800) = -19800 seconds.
                offsetSeconds = sign * (oh * 3600L + om * 60L);
            } else {
                return std::nullopt;
            }
        }
        if (pos != text.size()) return std::nullopt;
    }
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    if (hasZone) {
        const std::time_t utc = timegm(&tm);
        if (utc == -1) return std::nullopt;
        // The fields were read as if in UTC, so the offset comes off: 09:05 at "+02:00" is 07:05
        // UTC.
        return utc - offsetSeconds;
    }
    // -1 lets mktime decide whether summer time applies on that date; the zero from the
    // initializer would claim standard time all year.
    tm.tm_isdst = -1;
    const std::time_t local = std::mktime(&tm);
    if (local == -1) return std::nullopt;
    return local;
}

std::string ProgramDateText::localDate(std::time_t moment) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm{};
    localtime_r(&moment, &tm);
    return std::string(days[tm.tm_wday]) + " " + months[tm.tm_mon] + " " + std::to_string(tm.tm_mday) + " " +
           std::to_string(tm.tm_year + 1900);
}

std::string ProgramDateText::timeRange(std::string_view begin, std::string_view end) {
    const auto b = parse(begin);
    const auto e = parse(end);
    if (!b || !e) return "";
    std::tm bt{}, et{};
    // Only hours and minutes are shown, so a range that passes midnight reads like "23:30 -
    // 00:15".
    localtime_r(&*b, &bt);
    localtime_r(&*e, &et);
    return two(bt.tm_hour) + ":" + two(bt.tm_min) + " - " + two(et.tm_hour) + ":" + two(et.tm_min);
}

}  // namespace tarsel
