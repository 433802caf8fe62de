// The skin atlas compiled into the program: a PNG at texture scale 2 and its atlas document, both made
// at build time by tools/skinatlas.
#pragma once

#include <cstddef>

namespace tarsel::skinatlas {

extern const unsigned char PNG_BYTES[];
extern const size_t PNG_SIZE;
extern const char* const XML;
extern const int REGION_COUNT;

}  // namespace tarsel::skinatlas
