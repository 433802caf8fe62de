/*
 * Checks the text searches of HTMLParser: finding opening tags, pairing end tags and cutting out
 * one element. Pairing remembers which end tags were already handed out in state shared by the
 * whole process, so clearEndTag() has to come before each independent search.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/HTMLParser.h"

namespace tarsel {
namespace {

TEST(HTMLParser, OpeningTagsHighestIndexFirstWithOverlaps) {
    const auto tags = HTMLParser::getTagsIndexPositions({"<p", "<b"}, "<p>xxxxxxx<b>y</b></p>");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].name, "b");
    // "<p>" takes 0 to 2 and the seven letters 3 to 9, so "<b" starts at 10; the length 2 is that
    // of the search text.
    EXPECT_EQ(tags[0].index, 10);
    EXPECT_EQ(tags[0].length, 2);
    EXPECT_EQ(tags[1].name, "p");
    EXPECT_EQ(tags[1].index, 0);

    // The search compares plain text, so "<b" also matches the start of "<br/>".
    const auto prefixOnly = HTMLParser::getTagsIndexPositions({"<b"}, "<br/><b>");
    ASSERT_EQ(prefixOnly.size(), 2u);
    EXPECT_EQ(prefixOnly[0].index, 5);
    EXPECT_EQ(prefixOnly[1].index, 0);
    // Matches start at 0, 1 and 2, as the search moves on by one character.
    EXPECT_EQ(HTMLParser::getTagsIndexPositions({"aa"}, "aaaa").size(), 3u);  // overlapping
}

TEST(HTMLParser, EndTagsArePairedOnce) {
    const std::string one = "<p>xxxxxxx<b>y</b></p>";
    const HTMLTag tag{"b", 10, 2};
    HTMLParser::clearEndTag();
    EXPECT_EQ(HTMLParser::findEndTag("</b>", one, 0, tag), 14);
    // The one end tag at 14 is already taken, so the same question now fails.
    EXPECT_EQ(HTMLParser::findEndTag("</b>", one, 0, tag), -1);

    const std::string two = "<b>a</b><b>c</b>";
    HTMLParser::clearEndTag();
    const int first = HTMLParser::findEndTag("</b>", two, 0, tag);
    // The arguments are the same as before; the remembered position 4 makes the search go on to
    // 12.
    const int second = HTMLParser::findEndTag("</b>", two, 0, tag);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 12);
    EXPECT_EQ(HTMLParser::findEndTag("</b>", two, 0, tag), -1);
    HTMLParser::clearEndTag();
    // Starting at 5 passes over the free end tag at 4.
    EXPECT_EQ(HTMLParser::findEndTag("</b>", two, 5, tag), 12);
    EXPECT_EQ(HTMLParser::findEndTag("", two, 0, tag), -1);  // returns instead of looping
    EXPECT_EQ(HTMLParser::findEndTag("</i>", two, 0, tag), -1);
    // Leaves no remembered positions for later tests.
    HTMLParser::clearEndTag();
}

TEST(HTMLParser, ExtractTag) {
    const std::string s = "<div><span>a</span><b id=\"x\">b</b></div>";
    EXPECT_EQ(HTMLParser::ExtractTag(s, "", "<span>", "</span>"), "<span>a</span>");
    // The start text is looked for before the id, the end text after it, so the result includes
    // the attribute.
    EXPECT_EQ(HTMLParser::ExtractTag(s, "id=\"x\"", "<b", "</b>"), "<b id=\"x\">b</b>");
    EXPECT_EQ(HTMLParser::ExtractTag(s, "", "<i>", "</i>"), "");
    EXPECT_EQ(HTMLParser::ExtractTag(s, "nowhere", "<b", "</b>"), "");
    EXPECT_EQ(HTMLParser::ExtractTag(s, "", "<span>", "</i>"), "");
    EXPECT_EQ(HTMLParser::ExtractTag(s, "<span", "<span>", "</span>"), "");  // no start before the id
}

TEST(HTMLParser, StateHandsOverBetweenTextBoxes) {
    HTMLParser::textOverflow = "rest";
    HTMLParser::notClosedTags.push_back("<font color=\"#ff0000\">");
    EXPECT_EQ(HTMLParser::textOverflow, "rest");
    EXPECT_EQ(HTMLParser::notClosedTags.size(), 1u);
    // Both are static, so they are emptied again for whichever test runs next.
    HTMLParser::textOverflow.clear();
    HTMLParser::notClosedTags.clear();
}

}  // namespace
}  // namespace tarsel
