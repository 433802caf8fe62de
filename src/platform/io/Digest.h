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

    // Sets the digests up on a thread of their own: the library's first digest costs about a millisecond
    // (its algorithms are looked up and registered), which a start-up can spend while it waits for
    // something else. A digest asked for meanwhile waits for it. Calls after the first do nothing.
    static void prepare();

    static std::string md5Hex(const std::string& bytes);
    static std::string sha1Hex(const std::string& bytes);
    // `count` bytes from the secure generator; nullopt when it cannot deliver.
    static std::optional<std::vector<uint8_t>> randomBytes(size_t count);
};

}  // namespace tarsel
