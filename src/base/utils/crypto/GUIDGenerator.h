// Unique identifiers of the 8-4-4-4-12 form (upper-case hexadecimal) for new items and the app-user id.
// They only have to be unique: they are not RFC 4122 UUIDs and are not secret.
#pragma once

#include <string>

namespace tarsel {

class GUIDGenerator {
  public:
    GUIDGenerator() = delete;

    // SHA-1 of the time in ms, the device's capability text, a random number and a process-wide counter;
    // the first 32 hexadecimal digits of it, grouped 8-4-4-4-12.
    static std::string create();
};

}  // namespace tarsel
