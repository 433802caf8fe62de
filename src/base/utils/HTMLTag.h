// One opening tag found by the HTML scanner.
#pragma once

#include <cstdint>
#include <string>

namespace tarsel {

struct HTMLTag {
    std::string name;    // the searched prefix without its "<" ("font")
    int32_t index = 0;   // byte position of the prefix in the scanned text
    int32_t length = 0;  // length of the prefix
};

}  // namespace tarsel
