// HTML's named character references ("amp;", "mdash;", and the legacy names written without a
// semicolon), sorted by name in byte order. The table is generated: see tools/entities/generate.py.
#pragma once

#include <cstddef>

namespace tarsel {

struct HtmlEntity {
    const char* name;   // with its ";" where the name has one
    const char* value;  // UTF-8, one or two code points
};

extern const HtmlEntity HTML_ENTITIES[];
extern const size_t HTML_ENTITY_COUNT;

}  // namespace tarsel
