// A key and a value, both text: one parameter of a query text.
#pragma once

#include <string>

namespace tarsel {

struct KeyValueStringPair {
    std::string key;
    std::string value;

    bool operator==(const KeyValueStringPair& o) const { return key == o.key && value == o.value; }
};

}  // namespace tarsel
