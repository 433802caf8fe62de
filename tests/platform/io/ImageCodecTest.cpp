#include "platform/io/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/PictureWriter.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::JpegInk;
using test::JpegOptions;
using test::writeJpeg;

struct Rgb {
    int r, g, b;
};

// The channel furthest from the expected colour, for the messages.
int distance(const RgbaImage& image, int x, int y, Rgb want) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    return std::max({std::abs(p[0] - want.r), std::abs(p[1] - want.g), std::abs(p[2] - want.b)});
}

bool allOpaque(const RgbaImage& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 0xFF) return false;
    }
    return true;
}

// ---- CMYK

// A 16 x 16 picture of four 8 x 8 quadrants of ink, C, M, Y, K amounts each, and the RGB each one shows.
struct Quadrant {
    uint8_t ink[4];
    Rgb rgb;
};
const Quadrant QUADRANTS[4] = {
    // A photo's brown-grey: Photoshop stores it as 205, 229, 255, 159.
    {{50, 26, 0, 96}, {128, 143, 159}},
    {{255, 0, 0, 0}, {0, 255, 255}},    // cyan ink alone
    {{0, 0, 0, 0}, {255, 255, 255}},    // no ink: the paper
    {{0, 200, 200, 60}, {195, 42, 42}}  // a red, a little black under it
};

std::string quadrantJpeg(JpegInk ink) {
    std::vector<uint8_t> px(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Quadrant& q = QUADRANTS[(y / 8) * 2 + x / 8];
            std::copy(q.ink, q.ink + 4, &px[(size_t(y) * 16 + x) * 4]);
        }
    }
    return writeJpeg(16, 16, px, {ink, 100});
}

TEST(ImageCodecCmyk, EveryStorageOfInkBecomesOpaqueRgb) {
    struct Case {
        const char* name;
        JpegInk ink;
        int tolerance;
    };
    // YCCK halves the colour resolution: the quadrants' edges blur, their middles stay.
    const Case cases[] = {{"plain CMYK", JpegInk::CMYK, 3},
                          {"Adobe's inverted CMYK", JpegInk::ADOBE_CMYK, 3},
                          {"Adobe's YCCK", JpegInk::ADOBE_YCCK, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = ImageCodec::decode(quadrantJpeg(c.ink));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 16);
        ASSERT_EQ(image->height, 16);
        EXPECT_TRUE(allOpaque(*image));
        for (int q = 0; q < 4; ++q) {
            const int x = (q % 2) * 8 + 4, y = (q / 2) * 8 + 4;
            EXPECT_LE(distance(*image, x, y, QUADRANTS[q].rgb), c.tolerance) << "quadrant " << q;
        }
    }
}

TEST(ImageCodecCmyk, GreyJpegsStayGrey) {
    std::vector<uint8_t> px(32 * 8);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t(i % 32 < 16 ? 40 : 210);
    auto image = ImageCodec::decode(writeJpeg(32, 8, px, {JpegInk::GREY, 100}));
    ASSERT_TRUE(image);
    EXPECT_TRUE(allOpaque(*image));
    EXPECT_LE(distance(*image, 4, 4, {40, 40, 40}), 2);
    EXPECT_LE(distance(*image, 28, 4, {210, 210, 210}), 2);
}

// ---- Scaled decoding

// A camera-sized photo: a left half of red, a right half of blue, a green band over the top tenth.
const std::string& cameraJpeg() {
    static const std::string bytes = writeJpeg(6000, 4000, [](int y, uint8_t* out) {
        for (int x = 0; x < 6000; ++x, out += 3) {
            const bool band = y < 400;
            out[0] = band ? 0 : x < 3000 ? 220 : 20;
            out[1] = band ? 200 : 30;
            out[2] = band ? 0 : x < 3000 ? 20 : 220;
        }
    });
    return bytes;
}

TEST(ImageCodecScale, ALargeJpegIsDecodedAtTheSmallestScaleThatCoversWhatIsAsked) {
    struct Case {
        const char* name;
        DecodeCover cover;
        int width, height;
    };
    const Case cases[] = {
        // Three eighths is the first scale that is 1024 high: a full tablet page of it, cut or fitted.
        {"a portrait tablet page", {768, 1024}, 2250, 1500},
        {"a landscape tablet page", {1024, 768}, 1500, 1000},
        {"a thumbnail", {100, 100}, 750, 500},
        // More than the caps allow: the largest scale within them.
        {"its own size", {6000, 4000}, 3750, 2500},
        {"nothing asked", {0, 0}, 3750, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageCodec::decodedSize(cameraJpeg(), c.cover), std::make_pair(c.width, c.height));
        auto image = ImageCodec::decode(cameraJpeg(), c.cover);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        // The picture itself, scaled: the band on top, red on the left, blue on the right.
        const int w = image->width, h = image->height;
        EXPECT_LE(distance(*image, w / 2, h / 20, {0, 200, 0}), 6);
        EXPECT_LE(distance(*image, w / 4, h / 2, {220, 30, 20}), 6);
        EXPECT_LE(distance(*image, w * 3 / 4, h * 9 / 10, {20, 30, 220}), 6);
    }
    EXPECT_EQ(ImageCodec::headerSize(cameraJpeg()), std::make_pair(6000, 4000));
}

TEST(ImageCodecScale, AStripThatCannotCoverTheHeightIsDecodedWhole) {
    std::vector<uint8_t> px(600 * 20 * 3, 0x60);
    auto image = ImageCodec::decode(writeJpeg(600, 20, px), {768, 1024});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 600);
    EXPECT_EQ(image->height, 20);
}

// A small JPEG whose frame header claims another size.
std::string withJpegSize(std::string jpeg, int w, int h) {
    for (size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const uint8_t m = uint8_t(jpeg[i + 1]);
        if (uint8_t(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            jpeg[i + 5] = char(h >> 8), jpeg[i + 6] = char(h & 0xFF);
            jpeg[i + 7] = char(w >> 8), jpeg[i + 8] = char(w & 0xFF);
            return jpeg;
        }
    }
    return {};
}

TEST(ImageCodecScale, WhatNoScaleBringsWithinTheCapsIsRefusedFromItsHeader) {
    test::TraceCapture traces;
    std::vector<uint8_t> px(16 * 16 * 3, 0x80);
    const std::string small = writeJpeg(16, 16, px);
    const std::string progressive = writeJpeg(16, 16, px, {JpegInk::RGB, 90, true});
    struct Case {
        const char* name;
        std::string bytes;
        const char* trace;
    };
    const Case cases[] = {
        // An eighth of it is still 5000 a side.
        {"40000 x 40000", withJpegSize(small, 40000, 40000),
         "ImageCodec - refused a picture of 40000 x 40000 pixels."},
        // A progressive picture is held whole in the decoder: 100 M pixels of coefficients.
        {"progressive 10000 x 10000", withJpegSize(progressive, 10000, 10000),
         "ImageCodec - refused a picture of 10000 x 10000 pixels."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        EXPECT_FALSE(ImageCodec::decodedSize(c.bytes));
        EXPECT_FALSE(ImageCodec::decode(c.bytes));
        EXPECT_TRUE(traces.contains(c.trace));
    }
}

// ---- Cut-off files

TEST(ImageCodecEnd, AJpegMissingOnlyItsEndMarkerIsShownOneCutInsideItsDataIsNot) {
    test::TraceCapture traces;
    std::vector<uint8_t> px(64 * 48 * 3);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t((i * 7) % 251);
    for (bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const std::string jpeg = writeJpeg(64, 48, px, {JpegInk::RGB, 90, progressive});
        auto whole = ImageCodec::decode(jpeg);
        ASSERT_TRUE(whole);
        auto unended = ImageCodec::decode(jpeg.substr(0, jpeg.size() - 2));
        ASSERT_TRUE(unended);
        EXPECT_EQ(unended->pixels, whole->pixels);
        for (size_t cut : {jpeg.size() / 2, jpeg.size() - 40}) {
            EXPECT_FALSE(ImageCodec::decode(jpeg.substr(0, cut))) << "cut at " << cut;
        }
    }
    EXPECT_TRUE(traces.contains("ImageCodec - refused a JPEG: cut off inside its data."));
}

// The devices show pictures as stored: an EXIF orientation that says "turn a quarter" is not applied.
TEST(ImageCodecExif, OrientationIsNotApplied) {
    std::vector<uint8_t> px(40 * 20 * 3);
    for (size_t i = 0; i < px.size(); i += 3)
        px[i] = (i / 3) % 40 < 20 ? 250 : 5;  // red on the left half
    const std::string jpeg = writeJpeg(40, 20, px);
    // APP1 "Exif": a little-endian TIFF header and one entry, orientation (0x0112) = 6.
    const std::string tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 26);
    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    const size_t length = payload.size() + 2;
    const std::string app1 = std::string("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    auto image = ImageCodec::decode(jpeg.substr(0, 2) + app1 + jpeg.substr(2));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 20);
    EXPECT_GT(image->pixels[(10 * 40 + 2) * 4], 200);  // still red on the left
    EXPECT_LT(image->pixels[(10 * 40 + 37) * 4], 60);
}

// ---- Other kinds

TEST(ImageCodecKinds, GifWebpAndBmpDecodeAsTheyAreStored) {
    const std::vector<uint8_t> palette = {255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0};
    // Two frames: only the first is shown. Index 3 of the first is see-through.
    const std::string gif =
        test::writeGif(4, 2, palette, {{{0, 1, 2, 3, 1, 1, 0, 0}, 3}, {{2, 2, 2, 2, 2, 2, 2, 2}, -1}});
    std::vector<uint8_t> rgba = {10, 20, 30, 255, 200, 100, 50, 128, 0, 0, 0, 0, 255, 255, 255, 255};
    const std::string webp = test::writeWebp(2, 2, rgba);
    const std::string bmp =
        test::writeBmp(3, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 90, 90, 90, 200, 0, 200});

    struct Pixel {
        int x, y;
        uint8_t rgba[4];
    };
    struct Case {
        const char* name;
        std::string bytes;
        ImageKind kind;
        int width, height;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        {"gif",
         gif,
         ImageKind::Gif,
         4,
         2,
         {{0, 0, {255, 0, 0, 255}},
          {1, 0, {0, 0, 255, 255}},
          {2, 0, {255, 255, 255, 255}},
          {3, 0, {0, 0, 0, 0}}}},
        {"lossless webp",
         webp,
         ImageKind::Webp,
         2,
         2,
         {{0, 0, {10, 20, 30, 255}}, {1, 0, {200, 100, 50, 128}}, {1, 1, {255, 255, 255, 255}}}},
        {"bmp",
         bmp,
         ImageKind::Bmp,
         3,
         2,
         {{0, 0, {255, 0, 0, 255}}, {2, 0, {0, 0, 255, 255}}, {2, 1, {200, 0, 200, 255}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageCodec::kindOf(c.bytes), c.kind);
        EXPECT_EQ(ImageCodec::headerSize(c.bytes), std::make_pair(c.width, c.height));
        auto image = ImageCodec::decode(c.bytes);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, c.width);
        ASSERT_EQ(image->height, c.height);
        for (const Pixel& p : c.pixels) {
            const uint8_t* got = &image->pixels[(size_t(p.y) * c.width + p.x) * 4];
            // A fully transparent pixel's colour says nothing.
            const int channels = p.rgba[3] == 0 ? 0 : 3;
            for (int k = 0; k < channels; ++k)
                EXPECT_EQ(got[k], p.rgba[k]) << p.x << "," << p.y << " channel " << k;
            EXPECT_EQ(got[3], p.rgba[3]) << p.x << "," << p.y << " alpha";
        }
    }
}

TEST(ImageCodecKinds, OtherKindsBeyondTheCapsAreRefusedFromTheirHeader) {
    test::TraceCapture traces;
    std::string bmp = test::writeBmp(2, 2, std::vector<uint8_t>(12, 0x40));
    // 5000 x 2 pixels, stored top-down.
    bmp[18] = char(5000 & 0xFF), bmp[19] = char(5000 >> 8);
    bmp[22] = char(0xFE), bmp[23] = bmp[24] = bmp[25] = char(0xFF);
    EXPECT_EQ(ImageCodec::headerSize(bmp), std::make_pair(5000, 2));
    EXPECT_FALSE(ImageCodec::decodedSize(bmp));
    EXPECT_FALSE(ImageCodec::decode(bmp));
    EXPECT_TRUE(traces.contains("ImageCodec - refused a picture of 5000 x 2 pixels."));
}

}  // namespace
}  // namespace tarsel
