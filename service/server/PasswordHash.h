// Salted password hashes (PBKDF2-HMAC-SHA256 from libcrypto) for the stand-in service's accounts.
#pragma once

#include <optional>
#include <string>

namespace tarsel::service {

struct PasswordHash {
    std::string saltHex;
    int iterations = 0;
    std::string hashHex;

    static constexpr int DEFAULT_ITERATIONS = 100000;

    // A hash of `password` with a fresh random salt.
    static std::optional<PasswordHash> create(const std::string& password,
                                              int iterations = DEFAULT_ITERATIONS);
    // True when `password` hashes to this record (compared in constant time).
    bool matches(const std::string& password) const;
};

}  // namespace tarsel::service
