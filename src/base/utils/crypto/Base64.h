// Base64 (RFC 4648, standard alphabet) for request wrappers, wrapped documents and uploads.
// Encoding never inserts line breaks. Decoding takes outside input: ASCII white space is skipped, anything
// else the encoder never writes is a failure (`tryDecode*` give an empty optional, `decode*` give "").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

class Base64 {
  public:
    Base64() = delete;

    // The 64 characters of the alphabet, then the fill character "=" at index 64.
    static constexpr const char* BASE64_CHARS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    static constexpr const char* version = "1.0.0";

    // The bytes of `text` as they stand (UTF-8 in this program).
    static std::string encode(const std::string& text);
    static std::string encodeByteArray(const std::vector<uint8_t>& bytes);

    // Decoded bytes read as UTF-8; invalid sequences become U+FFFD. "" when the input is malformed.
    static std::string decode(const std::string& text);
    // Decoded bytes; empty when the input is malformed.
    static std::vector<uint8_t> decodeToByteArray(const std::string& text);

    // The same, with a failure the caller can tell from an empty result.
    static std::optional<std::string> tryDecode(const std::string& text);
    static std::optional<std::vector<uint8_t>> tryDecodeToByteArray(const std::string& text);

    // Low-level forms over raw memory (no copies), used by the ones above.
    static std::string encodeBytes(const uint8_t* data, size_t size);
    static bool decodeInto(const char* data, size_t size, std::vector<uint8_t>& out);
};

}  // namespace tarsel
