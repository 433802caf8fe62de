// Text functions shared by the whole program. Case mapping is Unicode-aware (Latin-1 Supplement and
// Latin Extended-A at least), so "Æ" lower-cases to "æ".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarsel {

class StringUtil {
  public:
    StringUtil() = delete;

    // "#" and upper-case hexadecimal without leading zeros ("#FF", "#0").
    static std::string convertHexToStringValue(uint32_t val);
    // True exactly when the lower-cased text is "true"; no trimming.
    static bool convertStringToBoolean(const std::string& val);
    static std::string convertBooleanToString(bool val);
    // Split at every ","; nothing trimmed, empty pieces kept ("" gives one empty piece).
    static std::vector<std::string> createArrayFromCommaDelimetedString(const std::string& s);
    static bool isEmailValid(const std::string& email);
    // Keeps [A-Za-z0-9_- ], turns each run of spaces into one "-", lower-cases.
    static std::string slugify(const std::string& string);
    // The first web address of the text as coloured, underlined link markup; the address is escaped for
    // the attribute and the element text.
    static std::string convertStringToHTMLURL(const std::string& val, uint32_t linkColor = 0x0000FF);
    // Lower-cases, then folds the first "æ", "ø", "å", "ü" and "é" (each only once) to ASCII.
    static std::string convertLocalizedCharacters(const std::string& val);
    // Replaces every occurrence of the lower-cased search text by the lower-cased replacement; the source
    // is matched as it stands. An empty search text puts the replacement between every two characters.
    static std::string ReplaceAll(const std::string& source, const std::string& find,
                                  const std::string& replacement);
    // ReplaceAll, then the upper-cased search text by the upper-cased replacement.
    static std::string ReplaceAllCaseSensitive(const std::string& source, const std::string& find,
                                               const std::string& replacement);
    // Removes each "<", at least one character and the nearest ">" with no "<" in between.
    static std::string removeHTMLTags(const std::string& str);

    // Exact, case-sensitive replacement of every non-overlapping occurrence, left to right.
    static std::string replaceExact(const std::string& source, const std::string& find,
                                    const std::string& replacement);
    // Escapes "&", "<", ">" and '"' for HTML text and attribute values.
    static std::string escapeHTML(const std::string& text);
};

}  // namespace tarsel
