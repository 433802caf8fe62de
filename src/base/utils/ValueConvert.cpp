/*
 * Reads numbers, booleans and colours from text and writes values back as text. The general path
 * for numbers is toNumber, which trims, takes off one sign and then tries a short decimal,
 * hexadecimal, "Infinity" and a full decimal in that order. Integer readings send its result
 * through numberToUint, where cutting and wrapping happen, although toInt first tries a shortcut
 * for short plain integers. Colours have a reader of their own that stops at the first foreign
 * character instead of rejecting the text. Failure is told through the returned value, and nothing
 * is kept between calls.
 */
#include "base/utils/ValueConvert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tarsel {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal literal: digits [. digits] [e [sign] digits], with at least one digit before the exponent.
bool isDecimal(std::string_view s) {
    size_t i = 0;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // "5." and ".5" pass, but "." has no digit and fails. The exponent has the same rule, so "1e"
    // and "1e+" fail as well.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// Digits with at most one point ("12", "12.5", ".5"), 15 digits at most: both the digits as a whole
// number and the power of ten are exact doubles, so one division gives the correctly rounded value, the
// same as a full parse.
bool shortDecimal(std::string_view s, double& value) {
    static constexpr double POWERS[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Sixteen characters allow 15 digits and a point. Sixteen digits without a point still fit the
    // 64-bit sum and are turned away after the loop.
    if (s.empty() || s.size() > 16) return false;
    int64_t whole = 0;
    size_t point = std::string_view::npos;
    for (size_t i = 0; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            whole = whole * 10 + (s[i] - '0');
        } else if (s[i] == '.' && point == std::string_view::npos) {
            point = i;
        } else {
            return false;
        }
    }
    if (point == std::string_view::npos) {
        if (s.size() > 15) return false;
        value = static_cast<double>(whole);
        return true;
    }
    if (s.size() == 1) return false;  // "." alone
    // The index is the number of digits after the point. "12.5" has whole 125 and its point at 2,
    // so 4 - 1 - 2 = 1 and 125 / 10 gives 12.5. For 16 characters starting with the point it is
    // 15, the last table entry.
    value = static_cast<double>(whole) / POWERS[s.size() - 1 - point];
    return true;
}

}  // namespace

double toNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        // The sign is removed here because std::from_chars takes no leading "+". Only one is
        // removed, so "--5" ends as NaN, and "-0x10" can still be read as -16.
        s.remove_prefix(1);
    }
    double value = 0;
    if (shortDecimal(s, value)) {
        // The common case, without the general parse.
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Summed in a double, so long digit runs lose low bits rather than wrapping. "0x" with no
        // digits never gets here and ends as NaN.
        for (char c : s.substr(2)) {
            const int h = hexValue(c);
            if (h < 0) return nan;
            value = value * 16 + h;
        }
    } else if (s == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else if (isDecimal(s)) {
        const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            // Too large gives infinity, too small gives zero.
            size_t e = s.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        } else if (result.ec != std::errc() || result.ptr != s.data() + s.size()) {
            return nan;
        }
    } else {
        return nan;
    }
    return negative ? -value : value;
}

int32_t numberToInt(double value) {
    // Goes through the unsigned form so that both readings share the same bits: 4294967295 gives
    // -1.
    return static_cast<int32_t>(numberToUint(value));
}

uint32_t numberToUint(double value) {
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    // Values in this range convert directly, negative ones by way of int32_t, because casting a
    // negative double straight to an unsigned type is undefined. -1 gives 4294967295.
    if (t >= -2147483648.0 && t < 4294967296.0) {
        return t < 0 ? static_cast<uint32_t>(static_cast<int32_t>(t)) : static_cast<uint32_t>(t);
    }
    double m = std::fmod(t, 4294967296.0);
    // std::fmod keeps the sign of its first argument: -4294967297 leaves -1, and adding 2^32 gives
    // 4294967295.
    if (m < 0) m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

int32_t toInt(std::string_view text) {
    // Short plain integers, most of what documents hold, without the detour through a double.
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // Nine digits at most keep the sum at or below 999999999, so it cannot overflow. White space,
    // "+", a point, a lone "-" or more digits fall through to the general reading.
    if (text.size() > sign && text.size() - sign <= 9) {
        int32_t whole = 0;
        size_t i = sign;
        for (; i < text.size() && isDigit(text[i]); ++i)
            whole = whole * 10 + (text[i] - '0');
        if (i == text.size()) return sign ? -whole : whole;
    }
    return numberToInt(toNumber(text));
}
uint32_t toUint(std::string_view text) {
    return numberToUint(toNumber(text));
}

bool toBoolean(std::string_view text) {
    // The length test makes the four reads below valid and turns away padded text such as " true".
    if (text.size() != 4) return false;
    const char* t = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != t[i]) return false;
    }
    return true;
}

uint32_t toColor(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int h = hexValue(text[i]);
        if (h < 0) break;
        // Unsigned arithmetic drops the high bits, so of more than eight digits the last eight
        // count. "12px" stops at "p" and gives 0x12.
        value = value * 16u + static_cast<uint32_t>(h);
    }
    // Subtracting from zero wraps: "-1" gives 0xFFFFFFFF.
    return negative ? 0u - value : value;
}

std::string numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so its sign is lost here.
    if (value == 0) return "0";
    char buf[400];
    const double a = std::fabs(value);
    // Choosing the notation here bounds the length: fixed text has at most 21 digits before the
    // point, and very large or small values use an exponent, so the buffer is ample.
    const auto format = (a >= 1e-7 && a < 1e21) ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buf, buf + sizeof buf, value, format);
    return std::string(buf, result.ptr);
}

std::string intToString(int64_t value) {
    return std::to_string(value);
}

std::string booleanToString(bool value) {
    return value ? "true" : "false";
}

std::string toHexLower(uint32_t value) {
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, 16);
    return std::string(buf, result.ptr);
}

std::string toHexUpper(uint32_t value) {
    std::string s = toHexLower(value);
    for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
    return s;
}

}  // namespace tarsel
