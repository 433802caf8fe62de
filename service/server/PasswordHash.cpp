/*
 * Turns a password into a record of salt, iteration count and hash, and checks a password against
 * such a record. create draws a random salt and derives the hash; matches repeats the derivation
 * with the salt and count stored in the record, so records made with different counts work side by
 * side. Salt and hash are kept as hex text, which lets them go into JSON as they are.
 */
#include "server/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

namespace tarsel::service {

namespace {

// Matters for new records alone, since matches takes the salt's length from the record.
constexpr int SALT_BYTES = 16;
// Changing this makes existing records fail the size check in matches.
constexpr int HASH_BYTES = 32;

std::string toHex(const unsigned char* bytes, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

// Accepts both letter cases; "1f" gives 1 * 16 + 15 = 31. An odd length or a character that is not
// a hex digit gives none, while empty text gives an empty vector.
std::optional<std::vector<unsigned char>> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = hex[j];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        out.push_back(static_cast<unsigned char>(value));
    }
    return out;
}

// out must have room for HASH_BYTES. libcrypto returns 1 on success.
bool derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations,
            unsigned char* out) {
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(), HASH_BYTES, out) == 1;
}

}  // namespace

std::optional<PasswordHash> PasswordHash::create(const std::string& password, int iterations) {
    std::vector<unsigned char> salt(SALT_BYTES);
    if (iterations <= 0 || RAND_bytes(salt.data(), SALT_BYTES) != 1) return std::nullopt;
    unsigned char hash[HASH_BYTES];
    if (!derive(password, salt, iterations, hash)) return std::nullopt;
    return PasswordHash{toHex(salt.data(), salt.size()), iterations, toHex(hash, HASH_BYTES)};
}

bool PasswordHash::matches(const std::string& password) const {
    auto salt = fromHex(saltHex);
    auto expected = fromHex(hashHex);
    // The size test has to come before CRYPTO_memcmp, which reads HASH_BYTES from expected. A
    // record with an empty hash decodes to zero bytes and is refused here, as are damaged hex and
    // a count of 0.
    if (!salt || !expected || expected->size() != HASH_BYTES || iterations <= 0) return false;
    unsigned char hash[HASH_BYTES];
    if (!derive(password, *salt, iterations, hash)) return false;
    return CRYPTO_memcmp(hash, expected->data(), HASH_BYTES) == 0;
}

}  // namespace tarsel::service
