#include "shell/api/RequestWrapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/utils/crypto/Base64.h"

namespace tarsel {
namespace {

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

std::string dataOf(const std::string& body) {
    return nlohmann::json::parse(body).at("data").get<std::string>();
}

TEST(RequestWrapper, LengthFieldTakesOneToFourBytes) {
    struct Case {
        size_t textBytes;
        std::string lengthField;
    };
    const Case cases[] = {
        {0, "01"},
        {2, "05"},
        {63, "7F"},
        {64, "81 01"},
        {100, "81 49"},
        {8191, "FF 7F"},
        {8192, "81 80 01"},
        {1048575, "FF FF 7F"},
        {1048576, "80 C0 80 01"},
    };
    for (const auto& c : cases) {
        auto amf = RequestWrapper::encodeAmfString(std::string(c.textBytes, 'x'));
        ASSERT_TRUE(amf) << c.textBytes;
        EXPECT_EQ(static_cast<unsigned char>((*amf)[0]), 0x06);
        size_t fieldBytes = amf->size() - 1 - c.textBytes;
        EXPECT_EQ(hex(amf->substr(1, fieldBytes)), c.lengthField) << c.textBytes;
        // The decoder reads back exactly the text.
        auto back = RequestWrapper::decodeAmfString(*amf);
        ASSERT_TRUE(back) << c.textBytes;
        EXPECT_EQ(back->size(), c.textBytes);
    }
}

TEST(RequestWrapper, WrapsJsonTextAsBase64OfAmfString) {
    auto body = RequestWrapper::wrap("{}");
    ASSERT_TRUE(body);
    EXPECT_EQ(dataOf(*body), "BgV7fQ==");
    EXPECT_EQ(hex(*RequestWrapper::encodeAmfString("null")), "06 09 6E 75 6C 6C");
    // L counts UTF-8 bytes: "é" is two.
    auto accent = RequestWrapper::encodeAmfString("\"\xC3\xA9\"");
    EXPECT_EQ(hex(accent->substr(0, 2)), "06 09");
}

TEST(RequestWrapper, UnwrapRoundTripsAndRejectsBrokenWrappers) {
    const std::string login = R"({"email":"a@b.example","password":" typed as is "})";
    EXPECT_EQ(RequestWrapper::unwrap(*RequestWrapper::wrap(login)), login);
    std::string longText = "{\"k\":\"" + std::string(200, 'y') + "\"}";
    EXPECT_EQ(RequestWrapper::unwrap(*RequestWrapper::wrap(longText)), longText);

    auto b64 = [](const std::string& bytes) {
        return nlohmann::json{
            {"data", Base64::encodeBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())}}
            .dump();
    };
    const std::string broken[] = {
        "",
        "not json",
        "[]",
        R"({"other":"BgV7fQ=="})",
        R"({"data":5})",
        R"({"data":"%%%"})",
        b64(""),
        b64(std::string("\x02\x05{}", 4)),   // not the string marker
        b64(std::string("\x06\x07{}", 4)),   // length 3, two bytes follow
        b64(std::string("\x06\x05{}!", 5)),  // a byte too many
        b64(std::string("\x06\x04", 2)),     // a string reference, not inline
        b64(std::string("\x06\x81", 2)),     // the length field runs off the end
    };
    for (const auto& body : broken)
        EXPECT_FALSE(RequestWrapper::unwrap(body)) << body;
}

TEST(RequestWrapper, ReplyShapes) {
    const std::string inner = R"({"CompanyProfileGuid":"x"})";
    auto a = RequestWrapper::replyShapeA(inner);
    EXPECT_EQ(dataOf(a), inner);
    EXPECT_EQ(RequestWrapper::readShapeA(a), inner);

    const std::string items = R"({"Items":[{"ItemID":"MAG1","PagesCompleted":true}]})";
    auto b = RequestWrapper::replyShapeB(items);
    EXPECT_EQ(Base64::decode(dataOf(b)), items);
    EXPECT_EQ(RequestWrapper::readShapeB(b), items);

    EXPECT_EQ(RequestWrapper::readShapeB(R"({"data":""})"), std::string());
    EXPECT_FALSE(RequestWrapper::readShapeB(R"({"data":"not base64!"})"));
    for (const char* bad : {"", "null", "{}", R"({"data":null})", "<html/>"}) {
        EXPECT_FALSE(RequestWrapper::readShapeA(bad)) << bad;
        EXPECT_FALSE(RequestWrapper::readShapeB(bad)) << bad;
    }
}

}  // namespace
}  // namespace tarsel
