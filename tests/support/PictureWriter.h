// Pictures the app's own encoder does not write, for the decoder's tests. JPEGs through libjpeg: CMYK as
// plain ink, as Adobe's programs store it (inverted, with their marker) and as YCCK; progressive files; and
// pictures beyond the decoded caps, written row by row so that no full-size buffer is needed. Lossless WebP
// through libwebp; GIF (uncompressed codes, any number of frames) and BMP written by hand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarsel::test {

enum class JpegInk {
    RGB,         // three bytes a pixel
    GREY,        // one byte a pixel
    CMYK,        // ink amounts (0 none, 255 full), stored as they are, without Adobe's marker
    ADOBE_CMYK,  // the same amounts stored inverted, with Adobe's marker, as Photoshop writes them
    ADOBE_YCCK,  // inverted and then transformed to YCCK, with Adobe's marker
};

struct JpegOptions {
    JpegInk ink = JpegInk::RGB;
    int quality = 95;
    bool progressive = false;
};

// `row(y, out)` fills row y: width x components bytes (4 for the CMYK kinds: C, M, Y, K amounts).
using JpegRowSource = std::function<void(int y, uint8_t* out)>;

std::string writeJpeg(int width, int height, const JpegRowSource& row, const JpegOptions& options = {});
// A picture given whole: width x height x components bytes.
std::string writeJpeg(int width, int height, const std::vector<uint8_t>& pixels,
                      const JpegOptions& options = {});

// R, G, B, A bytes, row after row.
std::string writeWebp(int width, int height, const std::vector<uint8_t>& rgba);
// 24-bit, rows stored bottom-up as usual.
std::string writeBmp(int width, int height, const std::vector<uint8_t>& rgb);

// One frame of a GIF: a palette index per pixel; `transparent` marks one index as see-through (-1 none).
struct GifFrame {
    std::vector<uint8_t> indices;
    int transparent = -1;
};
// Every frame covers the whole picture and shares the palette (up to 4 colours, R, G, B each).
std::string writeGif(int width, int height, const std::vector<uint8_t>& paletteRgb,
                     const std::vector<GifFrame>& frames);

}  // namespace tarsel::test
