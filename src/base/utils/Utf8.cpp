/*
 * Checks UTF-8 byte by byte and maps letters between upper and lower case. Both jobs walk the text
 * with validSequence, which says how many bytes to take next or that the current byte is bad. Case
 * mapping decodes each valid sequence to a code point, maps it and encodes it again, copying bad
 * bytes through, whereas sanitizing puts a marker in their place. No state is kept between calls.
 */
#include "base/utils/Utf8.h"

#include <cstdint>

namespace tarsel {

namespace {

// Length of the valid sequence at `p`, or 0 when the bytes there are not valid UTF-8.
size_t validSequence(const unsigned char* p, size_t left) {
    // The first byte is read without a check, so at least one byte must be left. Later bytes are
    // tested against the remaining length before they are read, so a sequence cut off by the end
    // of the text counts as invalid.
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    auto cont = [&](size_t i) { return i < left && (p[i] & 0xC0) == 0x80; };
    // Lead bytes 0xC0 and 0xC1 are left out because they could only spell ASCII characters in two
    // bytes.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && p[1] < 0xA0) return 0;   // overlong
        if (c == 0xED && p[1] >= 0xA0) return 0;  // surrogates
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && p[1] < 0x90) return 0;   // overlong
        if (c == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

// Picks the shortest form for the code point: U+00E6 needs two bytes, 0xC0 | 3 and 0x80 | 0x26,
// which gives C3 A6.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Strips the marker bits and joins the payloads. The length must come from validSequence, since
// nothing is checked again here; the default case is the four-byte form.
uint32_t decodeAt(const unsigned char* p, size_t len) {
    switch (len) {
        case 1:
            return p[0];
        case 2:
            return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        case 3:
            return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        default:
            return ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    }
}

uint32_t lowerOf(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return (c == 0xD7) ? c : c + 32;  // Latin-1 Supplement, except the multiplication sign
    // Latin Extended-A mostly pairs an even capital with the odd small letter after it (0x100 and
    // 0x101). In the two ranges tested below the capital is the odd one (0x139 and 0x13A). The
    // single code points are exceptions whose partner lies outside the block or which have none
    // here.
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        if (c == 0x178) return 0xFF;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

uint32_t upperOf(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return (c == 0xF7) ? c : c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // The dotless i becomes a plain "I", which lowers to "i", so upper-casing and then
        // lower-casing need not restore the text.
        if (c == 0x131) return 'I';
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F || c == 0x130) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // 0x3C2, the final sigma, stays as it is, because 32 below it is the unassigned 0x3A2.
    if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

template <class Map>
std::string mapCase(const std::string& text, Map map) {
    std::string out;
    // The input size is enough room, but the result can be shorter: U+0130 takes two bytes and its
    // small letter one. Byte offsets therefore do not carry over.
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const size_t len = validSequence(p + i, n - i);
        if (len == 0) {
            out += static_cast<char>(p[i]);
            ++i;
            continue;
        }
        appendUtf8(out, map(decodeAt(p + i, len)));
        i += len;
    }
    return out;
}

}  // namespace

std::string sanitizeUtf8(std::string text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const size_t len = validSequence(p + i, n - i);
        if (len == 0) break;
        i += len;
    }
    // Valid text leaves here without a second string being built.
    if (i == n) return text;
    std::string out(text, 0, i);
    while (i < n) {
        const size_t len = validSequence(p + i, n - i);
        if (len == 0) {
            // These three bytes are U+FFFD. One is written per bad byte, so a three-byte sequence
            // cut off after two bytes gives two markers, and the result can be longer than the
            // input.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
    }
    return out;
}

std::string toLowerUtf8(const std::string& text) {
    return mapCase(text, lowerOf);
}
std::string toUpperUtf8(const std::string& text) {
    return mapCase(text, upperOf);
}

}  // namespace tarsel
