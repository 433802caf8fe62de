/*
 * Covers three separate groups of helpers: JSON parsing and lookup, digests and random bytes, and
 * PNG and JPEG coding. The rule they are tested for is that bad input gives an empty optional,
 * null or a default value instead of an exception. nested() builds deep documents, gradient()
 * makes pictures whose pixels can be told apart, and withPngSize() rewrites the size in a PNG
 * header.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/Digest.h"
#include "platform/io/ImageCodec.h"
#include "platform/io/Json.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

TEST(Json, ParseNeverThrows) {
    EXPECT_EQ(Json::parse("{\"data\":\"abc\"}")->at("data"), "abc");
    EXPECT_TRUE(Json::parse("[1,2]")->is_array());
    // Empty text, an object cut off, a member without a value, half a literal, a surplus brace
    // after a complete object, and a byte that is not valid UTF-8.
    for (std::string bad : {"", "{", "{\"a\":}", "nul", "{\"a\":1}}", "\"\xff\""})
        EXPECT_FALSE(Json::parse(bad)) << bad;
}

// Puts inner inside depth pairs of open and close: nested("[", "]", 2, "1") gives "[[1]]".
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(Json, NestingDeeperThanTheCapIsUnreadable) {
    struct Case {
        std::string text;
        bool readable;
    };
    // The pairs at MAX_DEPTH and MAX_DEPTH + 1 pin the cap to the exact level, for arrays and
    // objects alike. The very deep texts would need a stack frame for each level in a parser that
    // recursed without a cap. The last case adds one array to MAX_DEPTH - 1 of them, so it sits
    // right at the cap; its 200,000 spaces show that length is not what counts.
    const Case cases[] = {
        {nested("[", "]", Json::MAX_DEPTH, "1"), true},
        {nested("[", "]", Json::MAX_DEPTH + 1, "1"), false},
        {nested("{\"a\":", "}", Json::MAX_DEPTH, "1"), true},
        {nested("{\"a\":", "}", Json::MAX_DEPTH + 1, "1"), false},
        {"{\"Items\":" + nested("[{\"x\":", "}]", 25000, "0") + "}", false},  // 50,000 levels
        {nested("[", "]", 100000, ""), false},
        {"[" + nested("[", "]", 50000, ""), false},  // unclosed as well
        {nested("[", "]", Json::MAX_DEPTH - 1, "[" + std::string(200000, ' ') + "1]"),
         true},  // long, not deeper
    };
    for (const auto& c : cases) {
        auto value = Json::parse(c.text);
        // A failure prints just the start and the size, since some of these texts are over 100,000
        // bytes long.
        EXPECT_EQ(value.has_value(), c.readable)
            << c.text.substr(0, 40) << " (" << c.text.size() << " bytes)";
        // Writing a value out has to walk the same depth, so what can be read must also survive
        // stringify.
        if (value) {
            EXPECT_FALSE(Json::stringify(*value).empty());
        }
    }
}

TEST(Json, GetReadsTheMemberInPlace) {
    Json::Value v = {{"a", {{"b", 1}}}};
    const auto* member = Json::get(v, "a");
    ASSERT_TRUE(member);
    // The pointer leads into v itself and not to a copy, so it is good only while v lives and
    // keeps that member.
    EXPECT_EQ(member, &v.at("a"));
    EXPECT_FALSE(Json::get(v, "missing"));
}

TEST(Json, StringifyAndGettersFallBack) {
    Json::Value v = {{"s", "x"}, {"n", 2.5}, {"b", true}};
    // The members come out sorted by key, not in the order they were given.
    EXPECT_EQ(Json::stringify(v), "{\"b\":true,\"n\":2.5,\"s\":\"x\"}");
    // The byte that is not valid UTF-8 is replaced by U+FFFD, which is ef bf bd in UTF-8.
    EXPECT_EQ(Json::stringify(Json::Value(std::string("a\xff"))), "\"a\xef\xbf\xbd\"");  // no throw
    EXPECT_EQ(Json::getString(v, "s"), "x");
    // The member exists but is a number. A wrong type gives the default, just as a missing member
    // would.
    EXPECT_EQ(Json::getString(v, "n", "d"), "d");
    EXPECT_EQ(Json::getNumber(v, "n"), 2.5);
    EXPECT_EQ(Json::getNumber(v, "s", -1), -1);
    EXPECT_TRUE(Json::getBool(v, "b"));
    // Looking up a member in an array or a number finds nothing, so the fallback applies there
    // too.
    EXPECT_FALSE(Json::getBool(Json::Value::array(), "b"));
    EXPECT_FALSE(Json::get(Json::Value(3), "x"));
}

TEST(Digest, KnownVectors) {
    struct Case {
        std::string input, md5, sha1;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
    };
    // Asked for at once, while the set-up thread may still run; a second prepare changes nothing.
    Digest::prepare();
    Digest::prepare();
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::md5Hex(c.input), c.md5) << c.input;
        EXPECT_EQ(Digest::sha1Hex(c.input), c.sha1) << c.input;
    }
}

TEST(Digest, RandomBytesDiffer) {
    auto a = Digest::randomBytes(16);
    auto b = Digest::randomBytes(16);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 16u);
    // Two honest draws of 128 bits match with a chance of 1 in 2^128, so a match means that the
    // source repeats itself.
    EXPECT_NE(*a, *b);
    // Asking for no bytes is a success with an empty result, not a failure.
    EXPECT_TRUE(Digest::randomBytes(0)->empty());
}

// Red grows from left to right, green from top to bottom, blue is constant and alpha alternates
// like a chessboard, so mixed-up axes or channels show in a comparison.
RgbaImage gradient(int w, int h) {
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.pixels[(size_t(y) * w + x) * 4];
            // The divisor is w - 1 so that the last column reaches 255; max keeps a picture one
            // pixel wide from dividing by zero.
            p[0] = uint8_t(x * 255 / std::max(1, w - 1));
            p[1] = uint8_t(y * 255 / std::max(1, h - 1));
            p[2] = 0x40;
            p[3] = uint8_t((x + y) % 2 ? 0xff : 0x80);
        }
    }
    return img;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    // The sides differ, so swapping width and height anywhere would fail the checks.
    auto img = gradient(37, 21);
    auto png = ImageCodec::encodePng(img);
    ASSERT_TRUE(png);
    EXPECT_EQ(ImageCodec::kindOf(*png), ImageKind::Png);
    EXPECT_EQ(ImageCodec::headerSize(*png), std::make_pair(37, 21));
    auto back = ImageCodec::decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 21);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(ImageCodec, JpegRoundTripIsClose) {
    auto img = gradient(64, 48);
    auto jpg = ImageCodec::encodeJpeg(img, 95);
    ASSERT_TRUE(jpg);
    EXPECT_EQ(ImageCodec::kindOf(*jpg), ImageKind::Jpeg);
    EXPECT_EQ(ImageCodec::headerSize(*jpg), std::make_pair(64, 48));
    auto back = ImageCodec::decode(*jpg);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->pixels.size(), img.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(back->pixels[i + c]) - int(img.pixels[i + c])));
        EXPECT_EQ(back->pixels[i + 3], 0xff);  // JPEG has no alpha
    }
    // JPEG is lossy, so equality cannot be asked for; at quality 95 the worst colour value may be
    // off by at most 23 of 255.
    EXPECT_LT(worst, 24);
}

// A PNG whose header claims another size; the decoder must refuse it before taking pixel memory.
std::string withPngSize(std::string png, uint32_t w, uint32_t h) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first: 4097 is written as 00 00 10 01. The checksum of the chunk is left as it was.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((w >> (24 - 8 * i)) & 0xff);
        png[20 + i] = char((h >> (24 - 8 * i)) & 0xff);
    }
    return png;
}

TEST(ImageCodec, RefusesOversizedAndBrokenInput) {
    test::TraceCapture traces;
    auto png = *ImageCodec::encodePng(gradient(8, 8));
    auto jpeg = *ImageCodec::encodeJpeg(gradient(64, 64), 90);
    // The whole picture decodes, so the truncated case below is refused because of the cut alone.
    ASSERT_TRUE(ImageCodec::decode(jpeg));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "<ROOT/>"},
        {"gif without a frame", "GIF89a\x01\x00\x01\x00\x00\x00\x00"},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"png wider than 4096", withPngSize(png, 4097, 8)},
        {"png 100000 x 100000", withPngSize(png, 100000, 100000)},
        {"png zero wide", withPngSize(png, 0, 8)},
        {"jpeg without frame", std::string("\xff\xd8\xff\xd9", 4)},
        // The JPEG decoder pads it with grey; a cut-off download is still a broken picture.
        {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ImageCodec::decode(c.bytes)) << c.name;
    // Shows that the size was the reason for the refusal, and not the header checksum that no
    // longer matches.
    EXPECT_TRUE(traces.contains("ImageCodec - refused a picture of 4097 x 8 pixels."));

    RgbaImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    // 2 x 2 pixels need 16 bytes. The encoder must compare the buffer with the size before it
    // reads, and it refuses a picture without any size too.
    wrong.pixels.resize(3);
    EXPECT_FALSE(ImageCodec::encodePng(wrong));
    EXPECT_FALSE(ImageCodec::encodePng(RgbaImage{}));
}

TEST(ImageCodec, AcceptsTheLargestAllowedSize) {
    RgbaImage big;
    big.width = 4096;
    big.height = 16;
    // The limit applies to a side, so the other one is kept small: 4096 * 16 * 4 is 262,144 bytes.
    big.pixels.assign(size_t(4096) * 16 * 4, 0x7f);
    auto png = ImageCodec::encodePng(big);
    ASSERT_TRUE(png);
    auto back = ImageCodec::decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4096);
}

}  // namespace
}  // namespace tarsel
