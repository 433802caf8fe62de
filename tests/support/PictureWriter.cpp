/*
 * Turns raw pixels into the bytes of JPEG, WebP, BMP and GIF files. JPEG and WebP go through their
 * libraries, while BMP and GIF are put together byte by byte with put16() and put32(). Pixel
 * buffers are tightly packed with the top row first, and must cover the full width and height, as
 * no function here checks their size.
 */
#include "support/PictureWriter.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <webp/encode.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarsel::test {

namespace {

// The three CMYK kinds share four components, YCCK included, because the caller always hands over
// CMYK and the library converts.
int componentsOf(JpegInk ink) {
    switch (ink) {
        case JpegInk::RGB:
            return 3;
        case JpegInk::GREY:
            return 1;
        default:
            return 4;
    }
}

}  // namespace

// `row` is called once per line, from the top, and must fill width times components bytes.
std::string writeJpeg(int width, int height, const JpegRowSource& row, const JpegOptions& options) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // Set before jpeg_create_compress(), which may already report an error through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so `out` and `size` are
    // final only after jpeg_finish_compress().
    jpeg_mem_dest(&cinfo, &out, &size);

    const int components = componentsOf(options.ink);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    // Chooses defaults from in_color_space, so that has to be set first; the colour space calls
    // below then override the choice.
    jpeg_set_defaults(&cinfo);
    if (options.ink == JpegInk::CMYK) {
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
        // jpeg_set_colorspace() switches the Adobe marker on for CMYK, so clearing it works only
        // after that call.
        cinfo.write_Adobe_marker = FALSE;
    } else if (options.ink == JpegInk::ADOBE_CMYK) {
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
    } else if (options.ink == JpegInk::ADOBE_YCCK) {
        jpeg_set_colorspace(&cinfo, JCS_YCCK);
    }
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    // The scan script depends on the colour space and component count, which are settled by now.
    if (options.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);

    // The Adobe kinds store ink inverted, so a value of 0 from `row` is written as 255 and 255 as
    // 0; callers give plain ink values for every kind.
    const bool inverted = options.ink == JpegInk::ADOBE_CMYK || options.ink == JpegInk::ADOBE_YCCK;
    std::vector<uint8_t> line(size_t(width) * components);
    while (cinfo.next_scanline < cinfo.image_height) {
        row(int(cinfo.next_scanline), line.data());
        if (inverted) {
            for (auto& v : line)
                v = uint8_t(255 - v);
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
}

std::string writeJpeg(int width, int height, const std::vector<uint8_t>& pixels, const JpegOptions& options) {
    // Bytes per row without padding: 10 CMYK pixels take 40.
    const size_t stride = size_t(width) * componentsOf(options.ink);
    return writeJpeg(
        width, height, [&](int y, uint8_t* out) { std::memcpy(out, pixels.data() + stride * y, stride); },
        options);
}

std::string writeWebp(int width, int height, const std::vector<uint8_t>& rgba) {
    uint8_t* out = nullptr;
    // Lossless for visible pixels; by default the library may change the colour under fully
    // transparent ones.
    const size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &out);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    WebPFree(out);
    return bytes;
}

namespace {

// Low byte first, whatever the byte order of the machine: 0x1234 becomes 34 12.
void put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF), s += char((v >> 8) & 0xFF);
}

void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF), put16(s, v >> 16);
}

}  // namespace

std::string writeBmp(int width, int height, const std::vector<uint8_t>& rgb) {
    // Rounds a row up to a multiple of four bytes: 5 pixels are 15 bytes, stored as 16 with one of
    // padding.
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = stride * uint32_t(height);
    std::string s = "BM";
    // The pixels start at 54, after 14 bytes of file header and 40 of info header. A 2 x 2 picture
    // has rows of 8 bytes and a file of 70.
    put32(s, 54 + pixelBytes), put32(s, 0), put32(s, 54);
    put32(s, 40), put32(s, uint32_t(width)), put32(s, uint32_t(height));
    put16(s, 1), put16(s, 24), put32(s, 0), put32(s, pixelBytes);
    put32(s, 2835), put32(s, 2835), put32(s, 0), put32(s, 0);
    // A positive height means that the bottom row comes first, and each pixel is stored blue,
    // green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            s += char(p[2]), s += char(p[1]), s += char(p[0]);
        }
        s.append(stride - size_t(width) * 3, '\0');
    }
    return s;
}

std::string writeGif(int width, int height, const std::vector<uint8_t>& paletteRgb,
                     const std::vector<GifFrame>& frames) {
    std::string s = "GIF89a";
    put16(s, uint32_t(width)), put16(s, uint32_t(height));
    s += char(0xF1);  // a global table of 4 colours
    s += char(0), s += char(0);
    // Four colours of three bytes; a shorter palette is filled up with black and anything beyond
    // is ignored.
    std::string palette(12, '\0');
    for (size_t i = 0; i < paletteRgb.size() && i < 12; ++i)
        palette[i] = char(paletteRgb[i]);
    s += palette;
    for (const GifFrame& f : frames) {
        // Graphic control: the frame's transparency and a 10 ms delay.
        s += "\x21\xF9\x04";
        // A negative `transparent` means that the frame has no transparent colour, and the index
        // written below is then unused.
        s += char(f.transparent >= 0 ? 1 : 0);
        put16(s, 1);
        s += char(f.transparent >= 0 ? f.transparent : 0), s += '\0';
        s += ',';
        put16(s, 0), put16(s, 0), put16(s, uint32_t(width)), put16(s, uint32_t(height));
        s += '\0';
        // Codes of 3 bits with the minimum size 2: a clear code before every two pixels keeps the table
        // from growing, so every pixel is its own code.
        const uint32_t clear = 4, end = 5;
        std::string data;
        uint32_t bits = 0, count = 0;
        // Packs codes from the low bit up and moves out full bytes, so fewer than 8 bits wait
        // between calls. Clear (4), pixel 1 and pixel 2 give 4 + 8 + 128 = 0x8C and leave one zero
        // bit over.
        auto code = [&](uint32_t c) {
            bits |= c << count;
            count += 3;
            while (count >= 8) {
                data += char(bits & 0xFF);
                bits >>= 8;
                count -= 8;
            }
        };
        for (size_t i = 0; i < f.indices.size(); ++i) {
            if (i % 2 == 0) code(clear);
            code(f.indices[i] & 3);
        }
        code(end);
        // The last bits go out as a byte padded with zeros, or the end code could be cut off.
        if (count > 0) data += char(bits & 0xFF);
        s += char(2);
        // The data goes out in blocks led by a length byte, hence the limit of 255: 600 bytes
        // become 255, 255 and 90. The zero length after the loop ends the frame's data.
        for (size_t at = 0; at < data.size(); at += 255) {
            const size_t n = std::min<size_t>(255, data.size() - at);
            s += char(n);
            s += data.substr(at, n);
        }
        s += '\0';
    }
    s += ';';
    return s;
}

}  // namespace tarsel::test
