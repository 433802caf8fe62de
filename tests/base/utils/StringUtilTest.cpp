/*
 * Pins the exact results of the string helpers and the UTF-8 case mapping by comparing literal
 * inputs with literal outputs. The tests share no state, so their order does not matter. Most
 * non-ASCII letters are spelled as byte escapes, which keeps the expected bytes independent of the
 * source encoding. Several rows record unusual results on purpose, so a failing row means that
 * callers will see different text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/StringUtil.h"
#include "base/utils/Utf8.h"

namespace tarsel {
namespace {

// The source is matched as it stands against the lower-cased search: "World" becomes "world",
// which is absent from "Hello World" but present in "hello world".
TEST(StringUtil, ReplaceAllLowerCasesSearchAndReplacement) {
    struct Case {
        const char* source;
        const char* find;
        const char* replacement;
        const char* result;
    };
    // Matches do not overlap and inserted text is not searched again: in "aaa" the first "aa"
    // becomes "aaa", then the leftover "a" is copied, giving "aaaa".
    const Case cases[] = {
        {"Hello World", "World", "There", "Hello World"},
        {"hello world", "World", "There", "hello there"},
        {"a</p>b", "</p>", "</p><br/>", "a</p><br/>b"},
        {"a</P>b</p>", "</P>", "</p><br/>", "a</P>b</p><br/>"},
        {"abc", "", "x", "axbxc"},
        {"abc", "", "X", "axbxc"},                           // the replacement is lower-cased too
        {"\xC3\xA6\xC3\xB8", "", "-", "\xC3\xA6-\xC3\xB8"},  // between characters, not bytes
        {"", "", "X", ""},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "aaa", "aaaa"},
        {"x\xC3\x86y", "\xC3\x86", "Q", "x\xC3\x86y"},  // the search "Æ" becomes "æ"
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::ReplaceAll(c.source, c.find, c.replacement), c.result);
    EXPECT_EQ(StringUtil::ReplaceAllCaseSensitive("Ab ab AB", "ab", "x"), "Ab x X");
}

TEST(StringUtil, UnicodeCaseMapping) {
    EXPECT_EQ(toLowerUtf8("\xC3\x86\xC3\x98\xC3\x85\xC3\x9C\xC3\x89 ABC"),
              "\xC3\xA6\xC3\xB8\xC3\xA5\xC3\xBC\xC3\xA9 abc");  // ÆØÅÜÉ
    EXPECT_EQ(toUpperUtf8("\xC3\xA6\xC3\xB8\xC3\xA5\xC3\xBC\xC3\xA9 abc"),
              "\xC3\x86\xC3\x98\xC3\x85\xC3\x9C\xC3\x89 ABC");
    EXPECT_EQ(toLowerUtf8("\xC5\x81\xC5\xBD\xC4\x8C"), "\xC5\x82\xC5\xBE\xC4\x8D");  // ŁŽČ -> łžč
    EXPECT_EQ(toUpperUtf8("\xC3\xBF\xC3\x9F\xC3\xB7"), "\xC5\xB8\xC3\x9F\xC3\xB7");  // ÿ ß ÷
    // The literal is split because a hex escape takes in all hex digits that follow, so the B
    // would otherwise become part of the number.
    EXPECT_EQ(toLowerUtf8("a\xFF"
                          "B"),
              "a\xFF"
              "b");  // stray byte kept
}

TEST(StringUtil, SmallTextFunctions) {
    // Lower-casing comes before the replacement, so Æ and æ count as the same letter and the
    // second one stays as æ.
    EXPECT_EQ(StringUtil::convertLocalizedCharacters("\xC3\x86\xC3\xA6\xC3\x98"), "ae\xC3\xA6oe");  // ÆæØ
    EXPECT_EQ(StringUtil::convertLocalizedCharacters("\xC3\x85\xC3\x9C\xC3\x89X"), "aauex");        // ÅÜÉX
    EXPECT_EQ(StringUtil::convertLocalizedCharacters("\xC3\xA6\xC3\xA6"), "ae\xC3\xA6");  // only the first
    EXPECT_EQ(StringUtil::slugify("Hello,  World!"), "hello-world");
    // The letter å is dropped rather than spelled out, while underscores and hyphens survive.
    EXPECT_EQ(StringUtil::slugify("Bl\xC3\xA5 b_r-y"), "bl-b_r-y");
    // Leading zeros are lost, so the result is not a fixed six-digit colour.
    EXPECT_EQ(StringUtil::convertHexToStringValue(0x00FF00), "#FF00");
    EXPECT_EQ(StringUtil::convertHexToStringValue(0), "#0");
    EXPECT_EQ(StringUtil::convertHexToStringValue(255), "#FF");
    EXPECT_EQ(StringUtil::removeHTMLTags("a<b>c</b>d"), "acd");
    EXPECT_EQ(StringUtil::removeHTMLTags("a <> b"), "a <> b");
    EXPECT_EQ(StringUtil::removeHTMLTags("a < b"), "a < b");
    // A tag cannot contain another "<", so the match starts at the second one and the first is
    // kept as text.
    EXPECT_EQ(StringUtil::removeHTMLTags("x<<i>y"), "x<y");
    EXPECT_EQ(StringUtil::createArrayFromCommaDelimetedString("a,,b"),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringUtil::createArrayFromCommaDelimetedString(""), (std::vector<std::string>{""}));
    EXPECT_TRUE(StringUtil::convertStringToBoolean("True"));
    EXPECT_FALSE(StringUtil::convertStringToBoolean(" true"));
    EXPECT_EQ(StringUtil::convertBooleanToString(false), "false");
}

TEST(StringUtil, EmailTest) {
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"a.b-c@abc.de", true}, {"a@ab.de", false}, {"a@a_b.de", false},   {"a@abc.d1", false},
        {"a@abc.de.x1", true},  {"@abc.de", false}, {"a b@abc.de", false}, {"a@-bc.de", false},
        {"a@ab-.de", false},    {"a@a-b.de", true}, {"a@abc.d", false},    {"a@abc", false},
        {"a@abcde", false},     {"", false},        {"a@abc.de!!", true},  {"A_9@X1Y.COM", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::isEmailValid(c.address), c.valid) << c.address;
}

TEST(StringUtil, LinkMarkupWrapsTheFirstAddressEscaped) {
    EXPECT_EQ(StringUtil::convertStringToHTMLURL("no link here"), "no link here");
    // The character before the address comes out as a space, here in place of the colon.
    EXPECT_EQ(StringUtil::convertStringToHTMLURL("see:http://a.de now"),
              "see <font color=\"#0000ff\"><u><a href=\"http://a.de\">http://a.de</a></u></font> now");
    EXPECT_EQ(StringUtil::convertStringToHTMLURL("http://a.de", 0xFF0000),
              "<font color=\"#ff0000\"><u><a href=\"http://a.de\">http://a.de</a></u></font>");
    // The address runs to the next space and is escaped in both places, so its quotes cannot end
    // the href attribute.
    EXPECT_EQ(StringUtil::convertStringToHTMLURL("x http://a.de?q=\"<b>&\" y"),
              "x <font color=\"#0000ff\"><u><a href=\"http://a.de?q=&quot;&lt;b&gt;&amp;&quot;\">"
              "http://a.de?q=&quot;&lt;b&gt;&amp;&quot;</a></u></font> y");
}

}  // namespace
}  // namespace tarsel
