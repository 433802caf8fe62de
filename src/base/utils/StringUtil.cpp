/*
 * Converts, checks and rewrites text byte by byte, with letter tests that know ASCII alone;
 * changes of case go through the UTF-8 helpers instead. The replace functions all end in
 * replaceExact, which compares bytes and never looks at case, so ReplaceAll and
 * ReplaceAllCaseSensitive prepare the case of their arguments first. convertStringToHTMLURL relies
 * on escapeHTML for the address it places in markup.
 */
#include "base/utils/StringUtil.h"

#include "base/utils/ColorUtil.h"
#include "base/utils/Utf8.h"
#include "base/utils/ValueConvert.h"

namespace tarsel {

namespace {

bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiAlnum(char c) {
    return isAsciiAlpha(c) || isAsciiDigit(c);
}

// Byte length of the UTF-8 character that starts at `i` (1 for a stray byte).
size_t charLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the string counts as one byte, which keeps the reads below
    // inside the string and still moves the caller forward.
    if (i + len > s.size()) return 1;
    for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

void replaceFirst(std::string& s, const std::string& find, const std::string& replacement) {
    const size_t at = s.find(find);
    if (at != std::string::npos) s.replace(at, find.size(), replacement);
}

}  // namespace

std::string StringUtil::convertHexToStringValue(uint32_t val) {
    return "#" + toHexUpper(val);
}

bool StringUtil::convertStringToBoolean(const std::string& val) {
    return toBoolean(val);
}

std::string StringUtil::convertBooleanToString(bool val) {
    return booleanToString(val);
}

std::vector<std::string> StringUtil::createArrayFromCommaDelimetedString(const std::string& s) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = s.find(',', start);
        // The rest after the last comma is also a piece, so the result is never empty: "" gives
        // one empty piece, and "a,,b," gives "a", "", "b" and "". Spaces are kept.
        if (comma == std::string::npos) {
            pieces.push_back(s.substr(start));
            return pieces;
        }
        pieces.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
}

bool StringUtil::isEmailValid(const std::string& email) {
    size_t i = 0;
    while (i < email.size() &&
           (isAsciiAlnum(email[i]) || email[i] == '_' || email[i] == '.' || email[i] == '-'))
        ++i;
    if (i == 0 || i >= email.size() || email[i] != '@') return false;
    const size_t labelStart = ++i;
    while (i < email.size() && (isAsciiAlnum(email[i]) || email[i] == '-'))
        ++i;
    const size_t labelEnd = i;
    if (labelEnd - labelStart < 3 || i >= email.size() || email[i] != '.') return false;
    // The length test above must come first, since it guarantees that the label has a first and a
    // last character to look at.
    if (!isAsciiAlnum(email[labelStart]) || !isAsciiAlnum(email[labelEnd - 1])) return false;
    ++i;
    // The check ends after two letters, so whatever follows them does not affect the answer.
    return i + 2 <= email.size() && isAsciiAlpha(email[i]) && isAsciiAlpha(email[i + 1]);
}

std::string StringUtil::slugify(const std::string& string) {
    std::string kept;
    // Characters are dropped before spaces are merged, so the spaces around a dropped one join up:
    // "A & B" is first "A  B" and then "a-b". Bytes outside ASCII are dropped as well.
    for (char c : string)
        if (isAsciiAlnum(c) || c == '_' || c == '-' || c == ' ') kept += c;
    std::string out;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == ' ') {
            while (i + 1 < kept.size() && kept[i + 1] == ' ')
                ++i;
            out += '-';
        } else {
            const char c = kept[i];
            out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        }
    }
    return out;
}

std::string StringUtil::convertStringToHTMLURL(const std::string& val, uint32_t linkColor) {
    const size_t start = val.find("http");
    if (start == std::string::npos) return val;
    // Only the first address is linked, and it runs to the next space or the end of the text. "see
    // httpX now" splits into "see ", "httpX" and " now".
    const size_t end = val.find(' ', start + 1);
    const std::string address = val.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string leading = start == 0 ? std::string() : val.substr(0, start - 1) + " ";
    const std::string trailing = end == std::string::npos ? std::string() : val.substr(end);
    // The address comes from content: escaped so it cannot leave the attribute or add markup.
    const std::string safe = escapeHTML(address);
    return leading + "<font color=\"#" + ColorUtil::convertColorToString(linkColor) + "\"><u><a href=\"" +
           safe + "\">" + safe + "</a></u></font>" + trailing;
}

std::string StringUtil::convertLocalizedCharacters(const std::string& val) {
    // Lower-casing has to come first, because the searches below know only the small letters.
    std::string s = toLowerUtf8(val);
    replaceFirst(s, "\xC3\xA6", "ae");  // æ
    replaceFirst(s, "\xC3\xB8", "oe");  // ø
    replaceFirst(s, "\xC3\xA5", "aa");  // å
    replaceFirst(s, "\xC3\xBC", "u");   // ü
    replaceFirst(s, "\xC3\xA9", "e");   // é
    return s;
}

std::string StringUtil::replaceExact(const std::string& source, const std::string& find,
                                     const std::string& replacement) {
    std::string out;
    // An empty `find` puts the replacement between characters, not at the ends: "abc" with "-"
    // gives "a-b-c". Stepping by charLength keeps a multi-byte character whole.
    if (find.empty()) {
        for (size_t i = 0; i < source.size();) {
            const size_t len = charLength(source, i);
            if (i > 0) out += replacement;
            out.append(source, i, len);
            i += len;
        }
        return out;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = source.find(find, start);
        if (at == std::string::npos) break;
        out.append(source, start, at - start);
        out += replacement;
        // The search goes on behind the match and reads only the source, so a replacement that
        // contains `find` cannot loop: "aaa" with "aa" turned into "b" gives "ba".
        start = at + find.size();
    }
    out.append(source, start, std::string::npos);
    return out;
}

std::string StringUtil::ReplaceAll(const std::string& source, const std::string& find,
                                   const std::string& replacement) {
    // Only the arguments are lower-cased, not the source, so it is the lower-case spelling in the
    // source that is replaced.
    return replaceExact(source, toLowerUtf8(find), toLowerUtf8(replacement));
}

std::string StringUtil::ReplaceAllCaseSensitive(const std::string& source, const std::string& find,
                                                const std::string& replacement) {
    // The lower-case pass runs first and the upper-case pass works on its result; mixed case
    // stays. With "foo" and "bar", "foo FOO Foo" becomes "bar BAR Foo".
    return replaceExact(ReplaceAll(source, find, replacement), toUpperUtf8(find), toUpperUtf8(replacement));
}

std::string StringUtil::removeHTMLTags(const std::string& str) {
    std::string out;
    size_t i = 0;
    while (i < str.size()) {
        if (str[i] == '<' && i + 1 < str.size() && str[i + 1] != '<') {
            // A tag must close before another "<" appears; otherwise its "<" is kept as text. So
            // "a < b <i>c" gives "a < b c".
            const size_t j = str.find_first_of("<>", i + 2);
            if (j != std::string::npos && str[j] == '>') {
                i = j + 1;
                continue;
            }
        }
        out += str[i++];
    }
    return out;
}

std::string StringUtil::escapeHTML(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the source means that the ampersands added here are not escaped again.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace tarsel
