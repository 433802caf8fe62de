/*
 * Checks Base64 encoding and decoding against known pairs, by round trips and with malformed
 * input. The decoders come in two forms: the "try" functions return an empty optional on failure,
 * while the plain ones return an empty result. Text decoding additionally repairs invalid UTF-8,
 * so raw bytes have to go through the byte array functions. The random tests use fixed seeds,
 * which makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/utils/crypto/Base64.h"

namespace tarsel {
namespace {

TEST(Base64, EncodesAndDecodesTheReferenceTable) {
    struct Case {
        std::string text;
        std::string base64;
    };
    // "M" is 01001101: the first six bits are 19, "T", and the last two, padded with zeros, are
    // 16, "Q", so two fill characters complete the group. The row with the zero byte gives its
    // length, since the string would otherwise end at that byte, and it reaches the last two
    // letters of the alphabet, "/" and "+".
    const Case cases[] = {
        {"", ""},
        {"M", "TQ=="},
        {"Ma", "TWE="},
        {"Man", "TWFu"},
        {"\xC3\xA9", "w6k="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.text), c.base64) << c.base64;
        EXPECT_EQ(Base64::encodeByteArray(std::vector<uint8_t>(c.text.begin(), c.text.end())), c.base64);
        const auto bytes = Base64::decodeToByteArray(c.base64);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.text) << c.base64;
    }
    EXPECT_EQ(Base64::decode("w6k="), "\xC3\xA9");
    EXPECT_EQ(Base64::decodeToByteArray("TQ==").size(), 1u);
    EXPECT_EQ(Base64::decodeToByteArray("TWE=").size(), 2u);
    EXPECT_EQ(Base64::decodeToByteArray("TWFu").size(), 3u);
    EXPECT_EQ(std::string(Base64::BASE64_CHARS).size(), 65u);
    // The fill character sits directly after the 64 letters, at an index that no six-bit value can
    // reach.
    EXPECT_EQ(Base64::BASE64_CHARS[64], '=');
    EXPECT_STREQ(Base64::version, "1.0.0");
}

TEST(Base64, RoundTripsEveryLengthAndByteValue) {
    std::mt19937 rng(7);
    // Lengths 0 to 299 cover all three remainders by three, and so zero, one and two fill
    // characters.
    for (size_t n = 0; n < 300; ++n) {
        std::vector<uint8_t> bytes(n);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(rng());
        const std::string text = Base64::encodeByteArray(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        const auto back = Base64::tryDecodeToByteArray(text);
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_EQ(*back, bytes) << n;
    }
}

TEST(Base64, SkipsAsciiWhiteSpaceAnywhere) {
    const char* cases[] = {"TW\nFu", " TWFu ", "T W F u", "TWFu\r\n", "\tTW\r\nFu\n", "TW\nFuTWFu"};
    for (const char* c : cases) {
        const auto bytes = Base64::tryDecodeToByteArray(c);
        ASSERT_TRUE(bytes.has_value()) << c;
        // The last text decodes to six bytes, so just the first three are compared.
        EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 3), "Man") << c;
    }
    // White space may even separate the two fill characters.
    EXPECT_EQ(Base64::decode("TQ= =\n"), "M");
    EXPECT_EQ(Base64::decode(" \n "), "");
}

TEST(Base64, RejectsMalformedInputVisibly) {
    // The row with four 0x80 bytes has a valid length of eight, so it must fail on the bytes
    // themselves. The one with the embedded zero is given its length, so that the decoder sees
    // four characters rather than two.
    const std::string cases[] = {
        "TQ",        // length not a multiple of four
        "TWF",       // ditto
        "T@==",      // character outside the alphabet
        "=AAA",      // fill first
        "T===",      // fill in the second place
        "TQ=A",      // data after the fill
        "TQ==TWFu",  // a group after the fill
        "TWFu-_",    // the URL-safe alphabet
        "TWFu\x80\x80\x80\x80",
        std::string("TW\0u", 4),
        "TWFu=",
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Base64::tryDecodeToByteArray(c).has_value()) << c;
        EXPECT_FALSE(Base64::tryDecode(c).has_value()) << c;
        EXPECT_TRUE(Base64::decodeToByteArray(c).empty()) << c;
        // An empty result also stands for valid empty input, so a caller that must tell the two
        // apart needs the "try" form.
        EXPECT_EQ(Base64::decode(c), "") << c;
    }
}

TEST(Base64, RandomGarbageNeverCrashes) {
    std::mt19937 rng(11);
    std::string garbage(1 << 20, '\0');
    for (auto& ch : garbage)
        ch = static_cast<char>(rng());
    EXPECT_FALSE(Base64::tryDecodeToByteArray(garbage).has_value());
    // Garbage drawn only from the alphabet is well formed at this length.
    const std::string alphabet(Base64::BASE64_CHARS, 64);
    // The length, 2^20, is a multiple of four and no fill occurs, so each group of four letters
    // yields three bytes.
    for (auto& ch : garbage)
        ch = alphabet[rng() % 64];
    const auto bytes = Base64::tryDecodeToByteArray(garbage);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), garbage.size() / 4 * 3);
    // Without fill there are no unused bits, so encoding must restore the very same text.
    EXPECT_EQ(Base64::encodeByteArray(*bytes), garbage);
}

TEST(Base64, DecodeReplacesInvalidUtf8) {
    // 0xFF alone and a cut two-byte sequence are not UTF-8.
    EXPECT_EQ(Base64::decode(Base64::encode("a\xFF"
                                            "b")),
              "a\xEF\xBF\xBD"
              "b");
    // The cut sequence becomes a single replacement character, U+FFFD.
    EXPECT_EQ(Base64::decode(Base64::encode("x\xC3")), "x\xEF\xBF\xBD");
    // The bytes themselves stay available unchanged.
    EXPECT_EQ(Base64::decodeToByteArray(Base64::encode("a\xFF")), (std::vector<uint8_t>{'a', 0xFF}));
}

}  // namespace
}  // namespace tarsel
