// The one place where document text becomes values and values become document text. Every reader of item,
// theme, layout and index documents goes through these; they never throw.
//
// - Integers: the text is read as a number (ASCII white space around it ignored, an optional sign, "0x"
//   hexadecimal accepted, fraction and exponent allowed), cut toward zero and wrapped to 32 bits; 0 when
//   empty or not a number ("12px" is not a number).
// - Numbers: the same reading into a double; 0 when empty (or all white space), NaN when not a number.
// - Booleans: true exactly when the lower-cased text is "true" (no trimming).
// - Colours: hexadecimal digits up to the first other character, after leading white space, an optional
//   sign (minus gives the two's complement) and an optional "0x"; modulo 2^32; so "#..." gives 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarsel {

double toNumber(std::string_view text);
int32_t toInt(std::string_view text);
uint32_t toUint(std::string_view text);
bool toBoolean(std::string_view text);
uint32_t toColor(std::string_view text);
// The same readings of a terminated text (an attribute value as the XML library gives it): the short
// plain forms are read up to the terminator without measuring the text first.
double toNumber(const char* text);
int32_t toInt(const char* text);
bool toBoolean(const char* text);
uint32_t toColor(const char* text);

// Number to 32 bits as the readers do it: NaN and infinities give 0, otherwise cut toward zero and wrapped.
int32_t numberToInt(double value);
uint32_t numberToUint(double value);

// Shortest text that reads back to the same double; whole values have no ".0"; "NaN", "Infinity",
// "-Infinity"; -0 is "0". Fixed notation from 1e-7 up to 1e21, exponent notation outside.
std::string numberToString(double value);
std::string intToString(int64_t value);
std::string booleanToString(bool value);
// Lower-case hexadecimal without prefix or leading zeros ("cccccc", 0x00FF00 gives "ff00", 0 gives "0").
std::string toHexLower(uint32_t value);
// Upper-case, otherwise the same.
std::string toHexUpper(uint32_t value);

}  // namespace tarsel
