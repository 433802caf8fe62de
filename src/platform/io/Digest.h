// Message digests as lower-case hexadecimal text, and random bytes from the system's secure generator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

class Digest {
  public:
    Digest() = delete;

    static std::string md5Hex(const std::string& bytes);
    static std::string sha1Hex(const std::string& bytes);
    // `count` bytes from the secure generator; nullopt when it cannot deliver.
    static std::optional<std::vector<uint8_t>> randomBytes(size_t count);
};

}  // namespace tarsel
