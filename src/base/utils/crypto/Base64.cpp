/*
 * Converts between bytes and Base64 text. Encoding fills a string whose size is known beforehand.
 * All decoding runs through decodeInto, which takes whole groups from compile-time tables and
 * drops to single characters around white space, "=" fill and errors. The layers above it differ
 * in how they report failure: the try forms return no value, the plain forms an empty result. The
 * text forms also clean the bytes as UTF-8, so binary data should use the byte forms.
 */
#include "base/utils/crypto/Base64.h"

#include <array>
#include <cstring>

#include "base/utils/Utf8.h"

namespace tarsel {

namespace {

// Bit 24, just above the 24 bits a group can hold, so it survives the ORs and one test covers all
// four characters.
constexpr uint32_t BAD = 0x01000000;

constexpr int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// One table per position of a group, each sextet already shifted into place, so a group costs four
// loads and three ORs; any invalid character sets BAD.
struct DecodeTables {
    std::array<uint32_t, 256> d0{}, d1{}, d2{}, d3{};
};

constexpr DecodeTables makeTables() {
    DecodeTables t;
    for (int c = 0; c < 256; ++c) {
        const int v = sextet(static_cast<unsigned char>(c));
        // For an invalid character this is a huge value, but the lines below then choose BAD
        // instead.
        const uint32_t u = static_cast<uint32_t>(v);
        t.d0[c] = v < 0 ? BAD : u << 18;
        t.d1[c] = v < 0 ? BAD : u << 12;
        t.d2[c] = v < 0 ? BAD : u << 6;
        t.d3[c] = v < 0 ? BAD : u;
    }
    return t;
}

constexpr DecodeTables TABLES = makeTables();

bool isAsciiSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string Base64::encodeBytes(const uint8_t* data, size_t size) {
    static constexpr char A[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Rounds up to whole groups: 4 bytes make 2 groups and 8 characters. Empty input gives size 0,
    // and the data pointer is never read.
    std::string out((size + 2) / 3 * 4, '\0');
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        *o++ = A[v >> 18];
        *o++ = A[(v >> 12) & 63];
        *o++ = A[(v >> 6) & 63];
        *o++ = A[v & 63];
    }
    // One or two bytes left over still fill a group of four; missing bytes count as zero bits, and
    // "=" marks them. The single byte "M" becomes "TQ==".
    const size_t rest = size - i;
    if (rest == 1) {
        const uint32_t v = uint32_t{data[i]} << 16;
        *o++ = A[v >> 18];
        *o++ = A[(v >> 12) & 63];
        *o++ = '=';
        *o++ = '=';
    } else if (rest == 2) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
        *o++ = A[v >> 18];
        *o++ = A[(v >> 12) & 63];
        *o++ = A[(v >> 6) & 63];
        *o++ = '=';
    }
    return out;
}

std::string Base64::encode(const std::string& text) {
    return encodeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string Base64::encodeByteArray(const std::vector<uint8_t>& bytes) {
    return encodeBytes(bytes.data(), bytes.size());
}

bool Base64::decodeInto(const char* data, size_t size, std::vector<uint8_t>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    // Room enough for every case, as each four input characters give at most three bytes; the true
    // length is set at the end. After a failure the vector keeps this size and partial content, so
    // callers must discard it.
    out.resize(size / 4 * 3 + 3);
    uint8_t* dst = out.data();
    size_t o = 0;
    size_t i = 0;
    int group[4];
    int have = 0;       // characters of the pending group
    bool done = false;  // a group with "=" fill ended the data; only white space may follow
    while (i < size) {
        // Fast path: whole groups of alphabet characters.
        if (have == 0 && !done) {
            while (i + 4 <= size) {
                const uint32_t v =
                    TABLES.d0[p[i]] | TABLES.d1[p[i + 1]] | TABLES.d2[p[i + 2]] | TABLES.d3[p[i + 3]];
                // The position has not moved yet, so the slow path reads this same group again
                // from its first character.
                if (v & BAD) break;
                dst[o] = static_cast<uint8_t>(v >> 16);
                dst[o + 1] = static_cast<uint8_t>(v >> 8);
                dst[o + 2] = static_cast<uint8_t>(v);
                o += 3;
                i += 4;
            }
            if (i >= size) break;
        }
        // Slow path, one character at a time, until the pending group is complete again.
        const unsigned char c = p[i++];
        // White space is skipped even inside a group. If no group is pending, the fast path
        // resumes on the next turn.
        if (isAsciiSpace(c)) continue;
        if (done) return false;
        if (c == '=') {
            // A group needs two real characters to give one byte, so fill is allowed only in the
            // third and fourth places.
            if (have < 2) return false;
            // 64 lies outside the sextet range 0 to 63, so it marks fill, and masking with 63
            // turns it into zero bits.
            group[have++] = 64;
        } else {
            const int v = sextet(c);
            if (v < 0) return false;
            if (have > 0 && group[have - 1] == 64) return false;  // data after the fill
            group[have++] = v;
        }
        if (have == 4) {
            const uint32_t v = (uint32_t(group[0]) << 18) | (uint32_t(group[1]) << 12) |
                               (uint32_t(group[2] & 63) << 6) | uint32_t(group[3] & 63);
            // "TQ==" holds 19 and 16, giving 0x4D0000, and only 0x4D is kept. "TWE=" has one fill
            // and keeps two bytes.
            dst[o++] = static_cast<uint8_t>(v >> 16);
            if (group[2] != 64) dst[o++] = static_cast<uint8_t>(v >> 8);
            if (group[2] != 64 && group[3] != 64) dst[o++] = static_cast<uint8_t>(v);
            done = group[3] == 64;
            have = 0;
        }
    }
    // An unfinished group is an error, so text without its "=" fill is refused. Empty or all-white
    // text succeeds with no bytes.
    if (have != 0) return false;
    out.resize(o);
    return true;
}

std::optional<std::vector<uint8_t>> Base64::tryDecodeToByteArray(const std::string& text) {
    std::vector<uint8_t> out;
    if (!decodeInto(text.data(), text.size(), out)) return std::nullopt;
    return out;
}

std::optional<std::string> Base64::tryDecode(const std::string& text) {
    auto bytes = tryDecodeToByteArray(text);
    if (!bytes) return std::nullopt;
    // Bytes that are not valid UTF-8 come back as U+FFFD, so the text may differ from what was
    // encoded.
    return sanitizeUtf8(std::string(bytes->begin(), bytes->end()));
}

std::vector<uint8_t> Base64::decodeToByteArray(const std::string& text) {
    auto bytes = tryDecodeToByteArray(text);
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

std::string Base64::decode(const std::string& text) {
    // An empty result can mean invalid input or empty data; tryDecode tells the two apart.
    return tryDecode(text).value_or(std::string());
}

}  // namespace tarsel
