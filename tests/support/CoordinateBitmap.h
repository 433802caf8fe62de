// A bitmap whose pixels tell where they came from, for checks of scaling and cutting: red and the low half
// of green give the column, blue and the high half of green the row (both below 4096). Header-only: the
// test binaries that use it link the base library.
#pragma once

#include <cstdint>
#include <memory>

#include "base/render/Bitmap.h"

namespace tarsel::test {

// The ARGB value of the source pixel (x, y).
inline uint32_t coordinate(int x, int y) {
    return 0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t((x >> 8) | (y >> 8) << 4) << 8 |
           uint32_t(y & 0xFF);
}

inline std::shared_ptr<Bitmap> coordinateBitmap(int w, int h) {
    auto data = BitmapData::create(w, h, true, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            data->setPixel32(x, y, coordinate(x, y));
    }
    return std::make_shared<Bitmap>(data);
}

}  // namespace tarsel::test
