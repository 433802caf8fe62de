/*
 * Turns a file name into text that can follow a folder root. The name first passes a series of
 * refusal checks on its raw characters, and only an accepted name is encoded byte by byte and
 * joined to the root. A refusal travels up as an empty optional, so no partial address is ever
 * built.
 */
#include "assets/contentassets/utils/UrlPath.h"

#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// The text before the first colon must start with a letter and hold only letters, digits, "+", "-"
// or ".". So "http:x" has a scheme, while "img/a:b.png" has none because of the slash.
bool hasScheme(const std::string& name) {
    const size_t colon = name.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!alpha(name[0])) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = name[i];
        if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool hasParentSegment(const std::string& name) {
    size_t start = 0;
    // The bound includes size() because a name ending in a separator has an empty last segment
    // there. After the last segment, start becomes size() + 1 and the loop ends before compare
    // could throw. Whole segments are compared, so "a/../b" matches and "a..b" does not.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

const char* refusal(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return "leading separator";
    // Unsigned on purpose: where char is signed, bytes from 0x80 up would be negative and count as
    // control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return "control character";
    }
    if (hasParentSegment(name)) return "parent folder";
    if (hasScheme(name)) return "scheme";
    return nullptr;
}

}  // namespace

std::optional<std::string> UrlPath::encodeName(const std::string& name) {
    if (const char* why = refusal(name)) {
        trace("UrlPath - refused file name (" + std::string(why) + "): " + name);
        return std::nullopt;
    }
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    // "a b" becomes "a%20b", and a two-byte UTF-8 letter such as C3 A9 becomes "%C3%A9". An empty
    // name gives an empty result, so join then returns the bare root.
    for (unsigned char c : name) {
        if (c == ' ' || c >= 0x80) {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

std::optional<std::string> UrlPath::join(const std::string& root, const std::string& name) {
    auto encoded = encodeName(name);
    if (!encoded) return std::nullopt;
    return root + *encoded;
}

}  // namespace tarsel
