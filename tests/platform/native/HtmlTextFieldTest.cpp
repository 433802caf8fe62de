/*
 * Follows HTML text along its whole path: markup and style sheets become paragraphs of formatted
 * runs, the layout turns those into lines, pieces and link areas, and the field draws them in
 * bands and answers touches. The helpers html() and field() both start from the same base format,
 * so widths measured with it can be compared with what the layout reports. Field tests put the
 * field on a headless stage, render frames, and then read pixels or the field's layout and band
 * counters. The hostile cases at the end feed long or extreme input and bound the time or the
 * drawing it may cause.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/native/HtmlMarkup.h"
#include "platform/native/HtmlTextField.h"
#include "platform/native/HtmlTextLayout.h"
#include "platform/native/StyleSheet.h"
#include "platform/ui/TextRasterizer.h"
#include "support/PixelCheck.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using test::near;

// The common starting format: a named font and size 20, so that expected widths and heights can be
// computed from the same face the layout uses.
const NativeTextFormat BASE = [] {
    NativeTextFormat f = NativeTextFormat::fieldDefaults();
    f.font = "DejaVu Sans";
    f.size = 20;
    return f;
}();

// Parses with BASE as the format that tags and the sheet then change; a null sheet means no styles
// beyond the tags' own.
StyledText html(const std::string& s, const StyleSheet* sheet = nullptr, bool condense = false) {
    return HtmlMarkup::parse(s, BASE, sheet, condense);
}

// ---- Markup

TEST(HtmlMarkup, TextOfTheSubsetUnknownTagsAndMalformedMarkup) {
    // Malformed markup keeps its characters, while well-formed unknown tags vanish around their
    // text. References differ too: one without valid digits stays as typed, but &#99999999; is a
    // number beyond Unicode and becomes U+FFFD, the bytes EF BF BD. The literal after the no-break
    // space is split because "\xA0b" would be read as one longer hex escape.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>Hello <b>bold</b> world</p>", "Hello bold world"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"<p>a</p><br/><p>b</p>", "a\n\nb"},  // the text boxes' blank line between paragraphs
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p></p><p>b</p>", "\nb"},
        {"<blink>x</blink><custom a='1'>y</custom>", "xy"},  // tags outside the subset: dropped, text kept
        {"<img src='a.png'/>after", "after"},
        {"&amp; &lt; &gt; &quot; &apos; &#65;&#x42; &AMP;", "& < > \" ' AB &"},
        {"caf&#233; a&nbsp;b",
         "caf\xC3\xA9 a\xC2\xA0"
         "b"},
        {"&unknown; &#; &#xZZ; &#99999999;", "&unknown; &#; &#xZZ; \xEF\xBF\xBD"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<p <b>x</b>", "<p x"},  // the first "<" never became a tag
        {"text <b unclosed", "text <b unclosed"},
        {"<a href='x>y</a>", "<a href='x>y"},  // an attribute quote that never closes
        {"</b></p>stray end tags", "stray end tags"},
        {"<b><i>never closed", "never closed"},
        {"<b>x<i>y</b>z</i>", "xyz"},  // the end tag closes what was opened inside it
        {"<!-- note -->seen<!DOCTYPE x>", "seen"},
        {"<!-- unterminated", ""},
        {"<", "<"},
        {"", ""},
        {"line1\nline2\r\nline3", "line1\nline2\nline3"},
        {"<li>one</li><li>two</li>", "\xE2\x80\xA2 one\n\xE2\x80\xA2 two"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(html(c.html).plainText(), c.text) << c.html;
}

TEST(HtmlMarkup, ArbitraryMarkupNeverBreaksTheParserOrTheLayout) {
    // Fragments that make tags, entities and breaks collide in every order.
    const char* parts[] = {"<",
                           ">",
                           "/",
                           "p",
                           "<p>",
                           "</p>",
                           "<b",
                           "</b>",
                           "=",
                           "'",
                           "\"",
                           "&",
                           "&#",
                           "x",
                           ";",
                           " ",
                           "\n",
                           "<br/>",
                           "<a href='event:e'>",
                           "</a>",
                           "<li>",
                           "<font size='-99'>",
                           "<textformat indent='-500'>",
                           "\xC3",
                           "\xA9",
                           "<!--",
                           "-->"};
    // A fixed seed makes a failing round repeat exactly.
    uint32_t seed = 12345;
    // The multiplication wraps at 32 bits by design of the generator, and the shift drops the low
    // bits, which repeat with short periods in this kind of sequence.
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 400; ++round) {
        std::string s;
        // From 0 to 39 fragments, so the empty string is among the possible inputs.
        int n = int(next() % 40);
        for (int i = 0; i < n; ++i)
            s += parts[next() % (sizeof parts / sizeof *parts)];
        // Even rounds fold white space and odd ones keep it, which covers both parser modes with
        // the same fragments.
        StyledText t = html(s, nullptr, round % 2 == 0);
        // Widths run from 0 to 199, including a field with no room for even one character.
        HtmlLayout l = HtmlTextLayout::layOut(t, double(next() % 200), true);
        // A NaN height fails here as well, since a comparison with NaN is false.
        EXPECT_GE(l.textHeight, 0) << s;
        for (const auto& line : l.lines)
            EXPECT_TRUE(std::isfinite(line.x) && std::isfinite(line.width)) << s;
    }
}

TEST(HtmlMarkup, CondenseWhiteFoldsWhiteSpaceIntoSingleSpaces) {
    // The inner run of blanks folds to one space, and so do the two blanks before </p>, which stay
    // as the space before the break. Blanks at the start of a paragraph go, as does the newline
    // between the paragraphs, so " c" becomes "c".
    EXPECT_EQ(html("<p>  a \n\t b  </p>\n<p> c</p>", nullptr, true).plainText(), "a b \nc");
    EXPECT_EQ(html("a\n\nb", nullptr, false).plainText(), "a\n\nb");
}

TEST(HtmlMarkup, BlockElementsEndTheirLinesAsInHtml) {
    // Breaks do not add up where blocks end together: the two </div> of the nested row give one
    // "\n". A block at the very end of the text gives none, so "Two" has nothing after it. An
    // explicit <br/> after a heading does add an empty line.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<div>One</div><div>Two</div>", "One\nTwo"},
        {"<h1>Title</h1>text", "Title\ntext"},
        {"<h1>Title</h1><br/>text", "Title\n\ntext"},
        {"<h2>a</h2><h3>b</h3><h4>c</h4><h5>d</h5><h6>e</h6>", "a\nb\nc\nd\ne"},
        {"before<blockquote>quoted</blockquote>after", "before\nquoted\nafter"},
        {"<ul><li>one</li><li>two</li></ul>after", "\xE2\x80\xA2 one\n\xE2\x80\xA2 two\nafter"},
        {"<ol><li>x</li></ol><table><tr><td>a</td></tr><tr><td>b</td></tr></table>", "\xE2\x80\xA2 x\na\nb"},
        {"<div><div>nested</div></div>tail", "nested\ntail"},
        {"<span>inline</span><b>too</b>", "inlinetoo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(html(c.html).plainText(), c.text) << c.html;
    // The style sheet still decides: a div may be made inline, p and li keep what it says.
    StyleSheet sheet;
    sheet.parseCSS("div { display: inline; }");
    // Neither </div> ends a line now, so the two words touch.
    EXPECT_EQ(html("<div>One</div><div>Two</div>", &sheet).plainText(), "OneTwo");
}

TEST(HtmlMarkup, CharacterReferencesOfTheWholeHtmlTable) {
    // A legacy name needs no semicolon in text, and its longest known start is taken: "&notit;"
    // gives the sign for "not" and then "it;". In an attribute the same name stays literal when
    // "=" follows, so "&copy=2" survives as a query parameter, while "&lt" at the end of the value
    // is still decoded. Numbers follow the browsers' table: 150 is read as U+2013, and zero or a
    // surrogate as U+FFFD.
    struct Case {
        const char* in;
        const char* out;
        EntityContext context;
    } cases[] = {
        {"a&mdash;b &rsquo;s &hellip; &ldquo;q&rdquo;", "a\u2014b \u2019s \u2026 \u201Cq\u201D",
         EntityContext::TEXT},
        {"&eacute;&Eacute;&euro;&copy;&trade;&frac12;", "\u00E9\u00C9\u20AC\u00A9\u2122\u00BD",
         EntityContext::TEXT},
        {"&CounterClockwiseContourIntegral;", "\u2233", EntityContext::TEXT},  // the longest name
        {"&NotEqualTilde;", "\u2242\u0338", EntityContext::TEXT},              // two code points
        {"&Mopf; &#x1D538; &#128512; &#x1F600;", "\U0001D544 \U0001D538 \U0001F600 \U0001F600",
         EntityContext::TEXT},
        {"&#150;&#x80;&#0;&#xD800;", "\u2013\u20AC\uFFFD\uFFFD",
         EntityContext::TEXT},                       // as browsers read them
        {"&#65 &#x42", "A B", EntityContext::TEXT},  // numbers need no semicolon
        {"&copy 2024 &ampx &notit;", "\u00A9 2024 &x \u00ACit;", EntityContext::TEXT},  // legacy names
        {"&Copy; &mdash &unknown;", "&Copy; &mdash &unknown;",
         EntityContext::TEXT},  // case counts; no legacy
        {"?a=1&copy=2&amp;b&lt", "?a=1&copy=2&b<", EntityContext::ATTRIBUTE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlMarkup::decodeEntities(c.in, c.context), c.out) << c.in;
    EXPECT_EQ(html("<a href='x?a=1&copy=2'>&copy;</a>").paragraphs[0].runs[0].url, "x?a=1&copy=2");
}

TEST(HtmlMarkup, TagsAttributesAndStylesSetTheFormatOfTheirRuns) {
    StyleSheet sheet;
    sheet.parseCSS(
        "p { color: #444444; font-size: 18px; text-align: justify; leading: 5px } a { color: #07c }"
        " .note { font-style: italic } h1 { font-size: 30px; font-weight: bold } .gone { display: none }");
    StyledText t = html(
        "<p>plain <a href='event:go'>link</a> <span class='note'>it</span>"
        "<font face='Lato' size='+4' color='#FF0000'>big</font><u>u</u></p><h1>H</h1>"
        "<span class='gone'>hidden</span>",
        &sheet);
    // The last span is display: none, so its text opens no third paragraph after the heading.
    ASSERT_EQ(t.paragraphs.size(), 2u);
    const auto& runs = t.paragraphs[0].runs;
    // Finds the first run whose text matches exactly, in either paragraph. On a miss it records a
    // failure and returns the first run, so the remaining checks still have a valid reference into
    // t.
    auto run = [&](const std::string& text) -> const TextRun& {
        for (const auto& r : runs)
            if (r.text == text) return r;
        for (const auto& r : t.paragraphs[1].runs)
            if (r.text == text) return r;
        ADD_FAILURE() << "no run " << text;
        return runs[0];
    };
    // Format fields are optional values, so the star requires that the field was set by the sheet,
    // a tag or the base format.
    EXPECT_EQ(*run("plain ").format.color, 0x444444u);
    EXPECT_EQ(*run("plain ").format.size, 18);
    EXPECT_EQ(*t.paragraphs[0].format.align, NativeTextAlign::JUSTIFY);
    EXPECT_EQ(*t.paragraphs[0].format.leading, 5);
    // A three-digit colour doubles its digits: #07c is 0077CC.
    EXPECT_EQ(*run("link").format.color, 0x0077CCu);
    EXPECT_EQ(run("link").url, "event:go");
    // The run that is a single space stands between </a> and the span; its empty address shows
    // that the link ended with its tag.
    EXPECT_EQ(run(" ").url, "");
    EXPECT_TRUE(*run("it").format.italic);
    EXPECT_EQ(*run("big").format.font, "Lato");
    // A signed size is added to the one around it: 18 from the sheet's p rule plus 4.
    EXPECT_EQ(*run("big").format.size, 22);
    EXPECT_EQ(*run("big").format.color, 0xFF0000u);
    EXPECT_TRUE(*run("u").format.underline);
    EXPECT_EQ(*run("H").format.size, 30);
    EXPECT_TRUE(*run("H").format.bold);
    EXPECT_EQ(t.plainText().find("hidden"), std::string::npos);
}

// ---- Style sheets

TEST(StyleSheet, ReadsCssTextAndStyleObjectsWithCamelCaseKeys) {
    StyleSheet sheet;
    // The CSS of the article text box, as its view writes it.
    sheet.parseCSS(
        "p {margin-left:0; color: #444444; font-family: 'Helvetica'; font-size: 18px; text-align: "
        "justify; indent: 0px; blockIndent: 0px; text-indent: 0px; leading: 5px; } a { color: #07c }"
        " /* a { color: red } */ h1, .Big { font-size: 3.5px } broken { no colon here ; x: } tail {");
    // Selectors match without regard to case, and keys come back in camel case, margin-left as
    // marginLeft. Values remain raw text here, so the family keeps its quotes until transform()
    // removes them.
    auto p = sheet.getStyle("P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at("marginLeft"), "0");
    EXPECT_EQ(p->at("fontFamily"), "'Helvetica'");
    EXPECT_EQ(p->at("textIndent"), "0px");
    NativeTextFormat f = StyleSheet::transform(*p);
    EXPECT_EQ(*f.font, "Helvetica");
    EXPECT_EQ(*f.size, 18);
    EXPECT_EQ(*f.color, 0x444444u);
    EXPECT_EQ(*f.align, NativeTextAlign::JUSTIFY);
    EXPECT_EQ(*f.leading, 5);
    EXPECT_EQ(*f.leftMargin, 0);
    // The rule inside the comment would have made this red.
    EXPECT_EQ(*StyleSheet::transform(*sheet.getStyle("a")).color, 0x0077CCu);
    // Both selectors of the list "h1, .Big" carry the rule, and the class is found in lower case.
    // 3.5 is exact in binary, so plain equality works.
    EXPECT_EQ(*StyleSheet::transform(*sheet.getStyle("h1")).size, 3.5);
    EXPECT_EQ(*StyleSheet::transform(*sheet.getStyle(".big")).size, 3.5);
    // The selector exists even though its declarations give nothing usable.
    EXPECT_TRUE(sheet.getStyle("broken"));

    // Style objects: the titles' sheet, with a fractional size and a family that is not quoted.
    StyleSheet objects;
    objects.setStyle("p", {{"fontFamily", "Georgia"},
                           {"fontSize", "13.125px"},
                           {"fontWeight", "normal"},
                           {"color", "#1a2b3c"}});
    objects.setStyle("p", {{"font-weight", "bold"}});  // later keys win one by one
    // "font-weight" and "fontWeight" are one key, so bold replaces normal, while the family, size
    // and colour from the first call stay.
    NativeTextFormat t = StyleSheet::transform(*objects.getStyle("p"));
    EXPECT_EQ(*t.font, "Georgia");
    EXPECT_EQ(*t.size, 13.125);
    EXPECT_TRUE(*t.bold);
    EXPECT_EQ(*t.color, 0x1A2B3Cu);
    // Values that mean nothing leave the field unset.
    NativeTextFormat bad = StyleSheet::transform({{"color", "red"}, {"fontSize", "big"}, {"leading", ""}});
    // Unset is different from zero: black or size 0 here would override the format the text
    // already has.
    EXPECT_FALSE(bad.color);
    EXPECT_FALSE(bad.size);
    EXPECT_FALSE(bad.leading);
}

// ---- Layout

double wordWidth(const std::string& w) {
    // Measured in the format html() parses with, so limits built from it match the layout's own
    // widths.
    return HtmlTextLayout::measure(w, BASE.glyphFormat());
}

std::string lineText(const LaidOutLine& l) {
    std::string s;
    // Pieces are joined from left to right, so a line of mixed directions reads in the order it is
    // shown, not the order it was typed.
    for (const auto& p : l.pieces)
        s += p.text;
    return s;
}

TEST(HtmlTextLayout, BreaksAtSpacesWithinTheWidthAndCutsWordsLongerThanALine) {
    std::string words = "alpha beta gamma delta epsilon zeta eta theta";
    // One pixel more than the first three words need: they fit, and "delta" has to go to the next
    // line.
    double width = wordWidth("alpha beta gamma") + 1;
    HtmlLayout l = HtmlTextLayout::layOut(html(words), width, true);
    ASSERT_GE(l.lines.size(), 3u);
    EXPECT_EQ(lineText(l.lines[0]), "alpha beta gamma");
    std::string joined;
    for (const auto& line : l.lines) {
        EXPECT_LE(line.width, width + 0.01) << lineText(line);
        EXPECT_NE(lineText(line).front(), ' ');  // spaces at a break hang at the end of the line before
        // The space at a break is in neither line's pieces, so it is put back here; the comparison
        // below then shows that no word was lost, doubled or moved.
        joined += (joined.empty() ? "" : " ") + lineText(line);
    }
    EXPECT_EQ(joined, words);

    // No wrap: one line per paragraph, whatever the width.
    EXPECT_EQ(HtmlTextLayout::layOut(html(words), width, false).lines.size(), 1u);

    // The word has no space to break at and is wider than the line, so it must be cut between
    // characters. Joined without anything in between, the parts have to give the word back.
    HtmlLayout cut = HtmlTextLayout::layOut(html("Supercalifragilistic"), wordWidth("Super") + 0.5, true);
    ASSERT_GT(cut.lines.size(), 1u);
    std::string all;
    for (const auto& line : cut.lines) {
        EXPECT_LE(line.width, wordWidth("Super") + 0.5);
        all += lineText(line);
    }
    EXPECT_EQ(all, "Supercalifragilistic");
    // Even a line too narrow for one character shows every character.
    EXPECT_EQ(HtmlTextLayout::layOut(html("abc"), 1, true).lines.size(), 3u);
}

TEST(HtmlTextLayout, LinesThatMixDirectionsShowTheirWordsInVisualOrder) {
    // Strings hold the words in reading order, and the expected lists hold them from left to
    // right. In the first row the two Hebrew words swap places between "abc" and "xyz"; in the
    // third the number keeps its digits in order while the words around it swap.
    const std::string shalom = "\u05E9\u05DC\u05D5\u05DD", olam = "\u05E2\u05D5\u05DC\u05DD";
    const std::string sana = "\u0633\u0646\u0629", jadida = "\u062C\u062F\u064A\u062F\u0629";
    struct Case {
        std::string text;
        std::vector<std::string> shown;  // the words from left to right
    } cases[] = {
        {"abc " + shalom + " " + olam + " xyz", {"abc", olam, shalom, "xyz"}},  // a Latin paragraph
        {shalom + " " + olam, {olam, shalom}},                                  // a Hebrew one
        {sana + " 2024 " + jadida, {jadida, "2024", sana}},                     // digits keep their order
        {shalom + " abc def", {"abc", "def", shalom}},                          // Latin in a Hebrew paragraph
        {"plain words only", {"plain", "words", "only"}},
    };
    for (const auto& c : cases) {
        // Wide enough for one line, so order is the only thing that varies.
        HtmlLayout l = HtmlTextLayout::layOut(html(c.text), 1000, true);
        ASSERT_EQ(l.lines.size(), 1u) << c.text;
        std::vector<std::string> words;
        // Starts below zero so that a first piece at 0 passes.
        double x = -1;
        for (const auto& p : l.lines[0].pieces) {
            EXPECT_GE(p.x, x) << c.text;  // pieces stand in the order they are shown
            x = p.x;
            if (!p.isSpace) words.push_back(p.text);
        }
        EXPECT_EQ(words, c.shown) << c.text;
    }
}

TEST(HtmlTextLayout, JustifyFillsEveryLineButTheLastOfItsParagraph) {
    std::string text = "<p align='justify'>one two three four five six seven eight nine ten</p><p>x</p>";
    double width = 200;
    HtmlLayout l = HtmlTextLayout::layOut(html(text), width, true);
    ASSERT_GE(l.lines.size(), 3u);
    // The very last line is the "x" paragraph, so the one before it ends the first paragraph. With
    // at least three lines, the loop below has at least one justified line to check.
    size_t lastOfFirst = l.lines.size() - 2;
    for (size_t i = 0; i < lastOfFirst; ++i) {
        const auto& line = l.lines[i];
        EXPECT_NEAR(line.x + line.width, width, 0.01) << i;
        // The line's own width could be right while its words were not spread, so the last piece
        // must reach the edge as well.
        const auto& last = line.pieces.back();
        EXPECT_NEAR(last.x + last.width, width, 0.01);
    }
    EXPECT_LT(l.lines[lastOfFirst].width, width - 5);  // the paragraph's last line stays left
    EXPECT_EQ(l.lines[lastOfFirst].x, 0);

    struct Case {
        const char* align;
        double expectedX;  // as a share of the free room
    } cases[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};
    for (const auto& c : cases) {
        HtmlLayout a =
            HtmlTextLayout::layOut(html(std::string("<p align='") + c.align + "'>word</p>"), 300, true);
        // The free room is what the word leaves of 300. For a word 50 wide, center would give (300
        // - 50) * 0.5 = 125 and right 250.
        EXPECT_NEAR(a.lines[0].x, (300 - wordWidth("word")) * c.expectedX, 0.01) << c.align;
    }
}

TEST(HtmlTextLayout, LeadingIndentsAndMarginsPlaceTheLines) {
    std::string text =
        "<textformat leading='7' blockindent='10' indent='25' leftmargin='5' rightmargin='15'>"
        "<p>aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk</p></textformat>";
    double width = 150;
    HtmlLayout l = HtmlTextLayout::layOut(html(text), width, true);
    ASSERT_GE(l.lines.size(), 2u);
    // Gives 40. The next line drops the 25 of the first-line indent and starts at 15.
    EXPECT_EQ(l.lines[0].x, 5 + 10 + 25);  // margin, block indent and the first line's indent
    EXPECT_EQ(l.lines[1].x, 5 + 10);
    // The right margin of 15 moves the limit from 150 to 135; the hundredth allows for rounding.
    EXPECT_LE(l.lines[0].x + l.lines[0].width, width - 15 + 0.01);
    EXPECT_LE(l.lines[1].x + l.lines[1].width, width - 15 + 0.01);
    FontMetrics m = TextRasterizer::metrics(BASE.glyphFormat());
    for (size_t i = 0; i < l.lines.size(); ++i) {
        EXPECT_EQ(l.lines[i].leading, 7);
        EXPECT_NEAR(l.lines[i].y, i * (m.ascent + m.descent + 7), 0.01);
    }
    // No leading after the last line.
    EXPECT_NEAR(l.textHeight, l.lines.size() * (m.ascent + m.descent + 7) - 7, 0.01);
    // A negative indent pulls the first line out; lines start where the margin says.
    HtmlLayout hanging =
        HtmlTextLayout::layOut(html("<textformat leftmargin='30' indent='-20'>x</textformat>"), 200, true);
    // 30 - 20: the indent is taken from the margin and applies to the first line alone.
    EXPECT_EQ(hanging.lines[0].x, 10);
    // Lines of different sizes take the tallest run's height.
    HtmlLayout mixed = HtmlTextLayout::layOut(html("a <font size='40'>B</font>"), 400, true);
    // The B is set at twice the base size, so the shared ascent roughly doubles; 1.5 leaves room
    // for rounding.
    EXPECT_GT(mixed.lines[0].ascent, m.ascent * 1.5);
}

TEST(HtmlTextLayout, LinkRunsGiveOneAreaPerLine) {
    HtmlLayout l = HtmlTextLayout::layOut(
        html("go <a href='event:a'>here and there</a> <a href='event:b'>b</a>"), 1000, true);
    ASSERT_EQ(l.links.size(), 2u);
    EXPECT_EQ(l.links[0].url, "event:a");
    // The area begins after "go " and does not include that space.
    EXPECT_NEAR(l.links[0].rect.x, wordWidth("go "), 0.01);
    // Words and spaces are measured one by one here and added up, which may differ slightly from
    // the link's laid-out pieces, so half a pixel is allowed.
    EXPECT_NEAR(l.links[0].rect.width,
                wordWidth("here") + wordWidth(" ") * 2 + wordWidth("and") + wordWidth("there"), 0.5);
    EXPECT_EQ(l.links[1].url, "event:b");
    EXPECT_GT(l.links[1].rect.x, l.links[0].rect.right());
    // Wrapped, a link has an area on each of its lines.
    HtmlLayout wrapped = HtmlTextLayout::layOut(html("<a href='event:w'>first second third</a>"),
                                                wordWidth("second") + 1, true);
    // The width holds one word but not two, so the three words take three lines with an area on
    // each.
    EXPECT_EQ(wrapped.links.size(), wrapped.lines.size());
    EXPECT_EQ(wrapped.links.size(), 3u);
}

// ---- The field

// Whether any pixel of the span differs from the background by more than a tolerance.
bool inked(HeadlessBackend& hb, int x0, int x1, int y0, int y1, uint32_t background = 0xFFFFFF) {
    // The ends x1 and y1 are not part of the span. An empty span counts as not inked, so a check
    // that expects no ink needs a span with pixels in it.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(hb.pixel(x, y), background, 40)) return true;
    return false;
}

// Builds a field that wraps at a fixed width and takes its height from the text.
std::shared_ptr<HtmlTextField> field(const std::string& htmlText, double width = 300) {
    auto f = std::make_shared<HtmlTextField>();
    f->setDefaultTextFormat(BASE);
    f->setAutoSize(TextFieldAutoSize::LEFT);
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setWidth(width);
    f->setHtmlText(htmlText);
    return f;
}

TEST(HtmlTextField, AutoSizeFollowsTheTextAndLineZeroGivesItsMetrics) {
    auto f = field("<p>one two three four five six seven eight nine ten eleven twelve</p>", 150);
    EXPECT_EQ(f->width(), 150);
    EXPECT_GT(f->numLines(), 2);
    // The gutter is added above and below the text.
    EXPECT_NEAR(f->height(), f->textHeight() + 2 * HtmlTextField::GUTTER, 1e-9);
    FontMetrics m = TextRasterizer::metrics(BASE.glyphFormat());
    TextLineMetrics lm = f->getLineMetrics(0);
    EXPECT_EQ(lm.ascent, m.ascent);
    EXPECT_EQ(lm.height, m.ascent + m.descent);
    EXPECT_EQ(f->text(), "one two three four five six seven eight nine ten eleven twelve");

    // Without word wrap the width follows the text too, anchored at the left.
    f->setWordWrap(false);
    f->setX(40);
    EXPECT_EQ(f->numLines(), 1);
    // Without wrapping the same rule holds sideways: 2 on the left and 2 on the right.
    EXPECT_NEAR(f->width(), f->textWidth() + 4, 1e-9);
    EXPECT_EQ(f->x(), 40);

    // An empty field: no text height, still the metrics of its format on line 0.
    auto empty = field("");
    EXPECT_EQ(empty->textHeight(), 0);
    // Nothing but the two gutters is left: 0 + 2 * 2.
    EXPECT_EQ(empty->height(), 4);
    EXPECT_EQ(empty->getLineMetrics(0).ascent, m.ascent);
    // An index past the last line gives zero metrics instead of failing.
    EXPECT_EQ(empty->getLineMetrics(3).height, 0);

    // A fixed size keeps its height.
    f->setAutoSize(TextFieldAutoSize::NONE);
    f->setHeight(10);
    EXPECT_EQ(f->height(), 10);
    f->setWidth(std::nan(""));
    f->setHeight(-5);
    // Neither the NaN width nor the negative height has disturbed the 10 set before.
    EXPECT_EQ(f->height(), 10);
}

TEST(HtmlTextField, StyleSheetReplacesTheDefaultFormatAndPasswordsShowStars) {
    auto f = field("<p>x</p>");
    f->setDefaultTextFormat(NativeTextFormat("DejaVu Sans", 40, 0xFF0000));
    double big = f->textHeight();
    StyleSheet sheet;
    sheet.setStyle("p", {{"fontSize", "10px"}, {"fontFamily", "DejaVu Sans"}});
    f->setStyleSheet(sheet);
    // 10px from the sheet against 40 from the default format, about a quarter of the height.
    EXPECT_LT(f->textHeight(), big / 2);
    f->setStyleSheet(std::nullopt);
    // Exactly the earlier height: the default format was kept while the sheet was in force and
    // applies again once it is gone.
    EXPECT_EQ(f->textHeight(), big);

    f->setText("pässword");
    f->setDisplayAsPassword(true);
    // One star per character, not per byte: the word has 8 characters but 9 bytes in UTF-8, where
    // "ä" takes two.
    EXPECT_EQ(f->text(), "********");
    EXPECT_EQ(f->htmlText(), "");
    // Single line: breaks become spaces.
    f->setDisplayAsPassword(false);
    f->setMultiline(false);
    f->setHtmlText("<p>a</p><p>b</p>");
    EXPECT_EQ(f->text(), "a b");
    EXPECT_EQ(f->numLines(), 1);
}

TEST(HtmlTextField, LaysOutOnlyWhenTextFormatOrWidthChangeAndDrawsCachedBands) {
    HeadlessBackend hb(320, 200, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    auto f = field("<p>cached text</p>");
    hb.nativeStage()->addChild(f);
    hb.renderFrame();
    // Taken after the first frame, so the counters already include the layout and the one band
    // that the text needed.
    int layouts = f->layoutCount(), bands = f->bandRenderCount();
    EXPECT_EQ(bands, 1);
    // Position, alpha, rotation and background change how the finished band is placed or blended,
    // not the text in it.
    f->setX(10);
    f->setAlpha(0.5);
    f->setRotation(5);
    f->setBackground(true);
    f->setHtmlText("<p>cached text</p>");  // the same text
    f->setWidth(300);                      // the same width
    hb.renderFrame();
    hb.renderFrame();
    EXPECT_EQ(f->layoutCount(), layouts);
    EXPECT_EQ(f->bandRenderCount(), bands);

    // The changes are applied in turn to the same field, so each starts from the state the one
    // before left. Even an empty style sheet counts as a change.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"text", [&] { f->setHtmlText("<p>new text</p>"); }},
        {"format", [&] { f->setDefaultTextFormat(NativeTextFormat("DejaVu Sans", 30, 0)); }},
        {"width", [&] { f->setWidth(200); }},
        {"style sheet", [&] { f->setStyleSheet(StyleSheet()); }},
    };
    for (auto& c : changes) {
        // Read afresh for each change, so one layout and one band must be added every time: a
        // missing one would mean stale text, an extra one wasted work.
        int before = f->layoutCount();
        int drawn = f->bandRenderCount();
        c.apply();
        hb.renderFrame();
        EXPECT_EQ(f->layoutCount(), before + 1) << c.what;
        EXPECT_EQ(f->bandRenderCount(), drawn + 1) << c.what;
    }
}

TEST(HtmlTextField, BandsAreMadeOnlyWhereTheFieldShows) {
    HeadlessBackend hb(200, 200, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    std::string lines;
    for (int i = 0; i < 120; ++i)
        lines += "line " + std::to_string(i) + "<br/>";
    auto f = field(lines, 200);
    auto container = std::make_shared<NativeSprite>();
    container->addChild(f);
    // Shows a window 200 high on a much taller field, so most of its bands lie outside.
    container->setScrollRect(Rectangle{0, 0, 200, 200});
    hb.nativeStage()->addChild(container);
    // A field of one or two bands would pass without leaving anything out.
    ASSERT_GT(f->height(), 4 * HtmlTextField::BAND_HEIGHT);
    hb.renderFrame();
    EXPECT_EQ(f->bandRenderCount(), 1);
    container->setScrollRect(Rectangle{0, 1500, 200, 200});
    hb.renderFrame();
    // One band from the first frame plus at most two that the window from 1500 to 1700 touches.
    EXPECT_LE(f->bandRenderCount(), 3);      // the band (or two) around 1500
    EXPECT_TRUE(inked(hb, 0, 200, 0, 200));  // the lines around 1500 show
}

TEST(HtmlTextField, TakesThePointerOnlyOverLinksAndReportsEventLinks) {
    // Hit tests and touches need no pixels, so drawing is turned off.
    HeadlessBackend hb(400, 200, HeadlessDrawing::NONE);
    auto f = field(
        "<p>plain text then <a href='event:xyz'>the link</a> <a href='javascript:alert(1)'>js</a></p>", 400);
    hb.nativeStage()->addChild(f);
    auto areas = f->linkAreas();
    ASSERT_EQ(areas.size(), 2u);
    Rectangle link = areas[0].rect;
    // The middle of the link's area; onText shares its height, so just the horizontal place tells
    // the two apart.
    Point inLink{link.x + link.width / 2, link.y + link.height / 2};
    Point onText{5, inLink.y};
    EXPECT_EQ(hb.nativeStage()->hitTarget(inLink), f.get());
    EXPECT_EQ(hb.nativeStage()->hitTarget(onText), nullptr);  // text lets drags through
    EXPECT_EQ(hb.nativeStage()->hitTarget({5, 150}), nullptr);

    std::vector<std::string> links;
    f->addEventListener(HtmlTextField::LINK, [&](Event& e) { links.push_back(*e.dataAs<std::string>()); });
    // A tap is a press and a release of the same touch at the same point.
    hb.nativeStage()->handleTouch(0, TouchPhase::BEGAN, inLink.x, inLink.y);
    hb.nativeStage()->handleTouch(0, TouchPhase::ENDED, inLink.x, inLink.y);
    // The listener gets what follows "event:", not the whole address.
    EXPECT_EQ(links, std::vector<std::string>{"xyz"});

    // A link of another scheme opens nothing and says so.
    test::TraceCapture traces;
    Rectangle js = areas[1].rect;
    hb.nativeStage()->handleTouch(0, TouchPhase::BEGAN, js.x + 2, js.y + 2);
    hb.nativeStage()->handleTouch(0, TouchPhase::ENDED, js.x + 2, js.y + 2);
    // Still the one entry from the first tap: the second link raised no event.
    EXPECT_EQ(links.size(), 1u);
    EXPECT_TRUE(traces.contains("HtmlTextField - link not opened"));

    // Moved and rotated, the link still takes the pointer where it shows.
    f->setX(50);
    f->setRotation(90);
    // Turning by 90 degrees about the field's origin at x 50 takes a local point (a, b) to (50 -
    // b, a), so the hit test has to map the pointer back into the field before it compares it with
    // the link areas.
    Point moved = f->localToGlobal({link.x + link.width / 2, link.y + link.height / 2});
    EXPECT_EQ(hb.nativeStage()->hitTarget(moved), f.get());
    f->setVisible(false);
    EXPECT_EQ(hb.nativeStage()->hitTarget(moved), nullptr);
}

TEST(HtmlTextField, AWebLinkGoesToTheBrowserOfItsStage) {
    HeadlessBackend hb(400, 200, HeadlessDrawing::NONE);
    std::vector<std::string> opened;
    // Records the address in place of a real browser.
    hb.services().openPage = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    auto f =
        field("<p><a href='https://example.com/a'>web</a> <a href='file:///etc/passwd'>file</a></p>", 400);
    hb.nativeStage()->addChild(f);
    auto areas = f->linkAreas();
    ASSERT_EQ(areas.size(), 2u);
    test::TraceCapture traces;  // the file link is refused
    // Both links are tapped in the same way, so the difference in the result comes from their
    // addresses alone.
    for (const auto& area : areas) {
        Point p{area.rect.x + 2, area.rect.y + 2};
        hb.nativeStage()->handleTouch(0, TouchPhase::BEGAN, p.x, p.y);
        hb.nativeStage()->handleTouch(0, TouchPhase::ENDED, p.x, p.y);
    }
    // The file address did not reach the service.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});
}

TEST(HtmlTextField, HugeSizesDrawWhatFitsInsteadOfFailing) {
    HeadlessBackend hb(100, 100, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    auto f = field("<font size='100000'>W</font> and <p>text</p>", 1e12);
    f->setAutoSize(TextFieldAutoSize::NONE);
    // The field is now 1e12 units in both directions, far more than one bitmap could hold, so the
    // drawing cost has to follow the visible part.
    f->setHeight(1e12);
    hb.nativeStage()->addChild(f);
    hb.renderFrame();
    // The asked-for 100000 is limited to MAX_SIZE; the factor leaves room for a face whose ascent
    // is larger than its size.
    EXPECT_LE(f->getLineMetrics(0).ascent, NativeTextFormat::MAX_SIZE * 1.5);
    EXPECT_EQ(f->bandRenderCount(), 1);  // only the band that shows on the stage
    // Off the stage nothing is drawn at all.
    f->setY(200);
    hb.renderFrame();
    EXPECT_EQ(f->bandRenderCount(), 1);
}

// ---- Hostile input

std::string repeated(const std::string& piece, size_t bytes) {
    std::string s;
    // Whole pieces are added until the size is reached, so the result can exceed bytes by less
    // than one piece: 41-byte pieces up to 300000 give 7318 pieces, 300038 bytes. An empty piece
    // would never reach the size, so piece must hold something.
    s.reserve(bytes + piece.size());
    while (s.size() < bytes)
        s += piece;
    return s;
}

double secondsOf(const std::function<void()>& f) {
    // A steady clock is not moved by changes of the system time.
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each of these took minutes when every tag, end tag or "&" scanned the rest of the text or the whole
// stack of open tags; linear, they take milliseconds (seconds under the sanitizers at most).
TEST(HtmlMarkupHostile, MarkupThatOnceTookQuadraticTimeParsesInLinearTime) {
    // The sizes make a quadratic parser stand out. In the end-tag row 30000 bytes give 10000 open
    // <b> and 280000 bytes give 70000 unmatched </x>; searching the whole stack for each of those
    // would take 700 million steps.
    struct Case {
        const char* name;
        std::string html;
        bool staysText;  // no byte of it becomes markup
    } cases[] = {
        {"unquoted values before '<'", repeated("<a b=c", 240000), true},
        {"unclosed quotes", repeated("<a b=\"c", 240000), true},
        {"unmatched end tags", repeated("<b>", 30000) + repeated("</x>", 280000), false},
        {"'&' without ';'", repeated("&", 300000), true},
        {"'&' before long names", repeated("&" + std::string(40, 'a'), 300000), true},
        {"'<!' without '>'", repeated("<!", 240000), true},
    };
    for (const auto& c : cases) {
        StyledText t;
        // Times the parsing alone; the input was built beforehand.
        double s = secondsOf([&] { t = html(c.html); });
        EXPECT_LT(s, 3.0) << c.name;
        // Markup that never becomes a tag must keep its full length, and the end-tag row, made of
        // nothing but tags, must leave no text.
        EXPECT_EQ(t.plainText().size(), c.staysText ? c.html.size() : 0) << c.name;
    }
}

// A paragraph of Japanese or Chinese is one word to the line breaker.
TEST(HtmlTextLayoutHostile, ALongWordIsCutIntoFullLinesInLinearTime) {
    // Covers what the cases below need, ASCII and three-byte characters. 0x4E00 becomes E4 B8 80:
    // the top four bits, then six, then six.
    auto utf8 = [](uint32_t cp) {
        std::string s;
        if (cp < 0x80) return std::string(1, char(cp));
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
        return s;
    };
    struct Case {
        const char* name;
        uint32_t first, count;  // the characters it is made of
    } cases[] = {{"Latin letters", 'a', 26}, {"Japanese (kanji from a fallback face)", 0x4E00, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string word;
        uint32_t seed = 7;
        // 30000 characters without a space, so each line break has to be found inside the word.
        // The fixed seed keeps the text the same in every run.
        for (int i = 0; i < 30000; ++i) {
            seed = seed * 1103515245u + 12345u;
            word += utf8(c.first + (seed >> 16) % c.count);
        }
        double width = 300;
        HtmlLayout l;
        double s = secondsOf([&] { l = HtmlTextLayout::layOut(html(word), width, true); });
        EXPECT_LT(s, 5.0);
        // Guards the checks below: with few lines they would prove little about cutting.
        ASSERT_GT(l.lines.size(), 50u);
        std::string all;
        TextFormat g = BASE.glyphFormat();
        for (size_t i = 0; i < l.lines.size(); ++i) {
            std::string t = lineText(l.lines[i]);
            EXPECT_LE(l.lines[i].width, width) << i;
            // Greedy: the next character would not have fitted.
            if (i + 1 < l.lines.size()) {
                std::string next = lineText(l.lines[i + 1]);
                // Steps over the continuation bytes, those of the form 10xxxxxx, to find where the
                // next line's first character ends. A kanji gives 3, so the measured text is not
                // cut inside a character.
                size_t end = 1;
                while (end < next.size() && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80)
                    ++end;
                EXPECT_GT(HtmlTextLayout::measure(t + next.substr(0, end), g), width) << i;
            }
            all += t;
        }
        // The lines put together give the word back, so no character was dropped or repeated at a
        // cut.
        EXPECT_EQ(all, word);
    }
}

TEST(HtmlTextFieldHostile, RunsFarOffTheBandAreNotDrawn) {
    HeadlessBackend hb(200, 100, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    // 1e20 and -1e300 are finite but lie far outside the range of int, where a conversion is
    // undefined, so such runs have to drop out before they turn into pixel columns.
    auto f = field(
        "<u>seen</u><textformat indent='1e20'><p><u>far</u></p></textformat>"
        "<textformat blockindent='-1e300'><p><u>before</u></p></textformat>",
        200);
    // Without wrapping the three texts take one line each, and the two far ones stand below the
    // first.
    f->setWordWrap(false);
    hb.nativeStage()->addChild(f);
    hb.renderFrame();
    TextLineMetrics l0 = f->getLineMetrics(0);
    EXPECT_TRUE(inked(hb, 0, 100, 0, int(l0.height) + 2));
    // The rows of the two far lines stay blank over the full width of the stage.
    EXPECT_FALSE(inked(hb, 0, 200, int(l0.height) + 3, 100));
}

// ---- Pixels

TEST(HtmlTextFieldPixels, DrawsColouredTextJustifiedToTheEdgeAndClippedByAMask) {
    HeadlessBackend hb(300, 200, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    StyleSheet sheet;
    sheet.setStyle("p", {{"fontFamily", "DejaVu Sans"},
                         {"fontSize", "20px"},
                         {"color", "#0000FF"},
                         {"textAlign", "justify"},
                         {"leading", "4px"}});
    auto f = field("", 300);
    f->setStyleSheet(sheet);
    f->setHtmlText("<p>iii mmm iii mmm iii mmm iii mmm iii mmm iii mmm iii</p>");
    hb.nativeStage()->addChild(f);
    hb.renderFrame();
    ASSERT_GE(f->numLines(), 2);
    TextLineMetrics l0 = f->getLineMetrics(0);
    // The rows of the first line, from below the gutter to its descent.
    int y0 = int(HtmlTextField::GUTTER), y1 = int(HtmlTextField::GUTTER + l0.ascent + l0.descent);
    // The first line reaches the right edge, in blue.
    EXPECT_TRUE(inked(hb, 280, 298, y0, y1));
    // Looks for one pixel close to pure blue, as the smoothed edges of letters are mixed with the
    // white behind them.
    bool blue = false;
    for (int y = y0; y < y1 && !blue; ++y)
        for (int x = 2; x < 298 && !blue; ++x)
            blue = near(hb.pixel(x, y), 0x0000FF, 60);
    EXPECT_TRUE(blue);
    // The last line stays short of the edge.
    double lastTop = f->height() - HtmlTextField::GUTTER - (l0.ascent + l0.descent);
    EXPECT_TRUE(inked(hb, 2, 100, int(lastTop) + 1, int(f->height()) - 3));
    // The same columns that held ink in the first line are empty here, so the last line was not
    // stretched.
    EXPECT_FALSE(inked(hb, 280, 298, int(lastTop) + 1, int(f->height()) - 3));

    // A mask shows the text only inside its rectangles; the mask itself is never drawn.
    auto mask = std::make_shared<NativeSprite>();
    mask->graphics().fillRect(0, 0, 100, 200, 0xFF0000);
    hb.nativeStage()->addChild(mask);
    // The mask is 100 wide, so the text right of column 100 must disappear while the first line
    // stays visible left of it.
    f->setMask(mask);
    hb.renderFrame();
    EXPECT_FALSE(inked(hb, 100, 300, 0, 200));
    EXPECT_TRUE(inked(hb, 0, 100, y0, y1));
    EXPECT_FALSE(inked(hb, 0, 100, int(f->height()) + 2, 200));  // no red: the mask is not drawn

    // Background and border, faded with the field.
    f->setMask(nullptr);
    // Once it no longer serves as a mask, the sprite would show as an ordinary red rectangle, so
    // it leaves the stage.
    mask->removeFromParent();
    f->setHtmlText("");
    f->setAutoSize(TextFieldAutoSize::NONE);
    f->setHeight(50);
    f->setBackground(true);
    f->setBackgroundColor(0x00FF00);
    f->setBorder(true);
    f->setBorderColor(0x000000);
    f->setAlpha(0.5);
    hb.renderFrame();
    // Green at half strength over white: red and blue are halfway between 0 and 255, which is 80,
    // and green stays FF.
    EXPECT_TRUE(near(hb.pixel(150, 25), 0x80FF80, 4));
    // Black at half strength over that green halves each channel: 80FF80 becomes 407F40.
    EXPECT_TRUE(near(hb.pixel(0, 25), 0x407F40, 4));  // the border over the background
    // Row 60 is below the field's height of 50, so the stage must be untouched, with no tolerance.
    EXPECT_TRUE(near(hb.pixel(150, 60), 0xFFFFFF, 0));
}

TEST(HtmlTextFieldPixels, UnderlineAndRotationFollowTheRuns) {
    HeadlessBackend hb(200, 200, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    auto f = field("<u>____ ____</u>", 200);
    f->setText("");
    f->setHtmlText("<font color='#FF0000'><u>mm mm</u></font>");
    hb.nativeStage()->addChild(f);
    hb.renderFrame();
    TextLineMetrics l0 = f->getLineMetrics(0);
    double baseline = HtmlTextField::GUTTER + l0.ascent;
    // One pixel past the end of "mm", inside the space. The font tag changes the colour alone, so
    // BASE's measure still fits.
    double gapX = HtmlTextField::GUTTER + HtmlTextLayout::measure("mm", BASE.glyphFormat()) + 1;
    // The underline runs under the space between the words too.
    EXPECT_TRUE(inked(hb, int(gapX), int(gapX) + 2, int(baseline), int(baseline + l0.descent)));
    // The same columns are blank above the baseline, which shows that the ink found below it is
    // the underline and not a letter.
    EXPECT_FALSE(inked(hb, int(gapX), int(gapX) + 2, 0, int(baseline) - 2));

    // Turned a quarter about its origin, the text goes down the left of the origin.
    f->setX(100);
    f->setY(20);
    f->setRotation(90);
    hb.renderFrame();
    // The field's downward direction now points left and its text runs down: the line's height
    // takes the columns left of 100, and its words start at row 20.
    EXPECT_TRUE(inked(hb, 100 - int(l0.ascent + l0.descent) - 2, 100, 20, 60));
    // Ink to the right of the origin would mean a turn the other way.
    EXPECT_FALSE(inked(hb, 101, 200, 0, 200));
}

}  // namespace
}  // namespace tarsel
