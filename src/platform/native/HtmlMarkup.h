// Turns the HTML of a native text field into styled paragraphs of runs. The tag subset: p (align, class),
// br, b, strong, i, em, u, font (face, size with +/- for relative sizes, color), a (href), li (a
// bulleted paragraph), span (class), textformat (leading, blockindent, indent, leftmargin, rightmargin)
// and img (dropped, no text). Any other tag is dropped and its text kept; a tag named in the style sheet
// ("h1") takes that style, and a `class` attribute the style of ".class". p, li, div, h1-h6, blockquote,
// ul, ol and tr are blocks, as is any tag whose style says `display: block` (`display: inline` makes one
// inline); `display: none` hides a tag's text.
//
// Character references are read as browsers read them: every named one of HTML (&mdash;, and the legacy
// names such as &copy without their semicolon) and numeric ones (&#233; &#xE9; &#x1F600;); anything
// else stays as written. Markup that is not well formed never fails: a "<" that starts no tag is text,
// end tags without an open tag are ignored, and tags still open at the end are closed there.
//
// Line breaks: a block starts and ends a paragraph; br ends the current line; without `condenseWhite` a
// newline in the source ends the line too, with it every run of white space is one space.
#pragma once

#include <string>
#include <vector>

#include "platform/native/NativeTextFormat.h"
#include "platform/native/StyleSheet.h"

namespace tarsel {

// A piece of text in one format; `format` has every field set.
struct TextRun {
    std::string text;
    NativeTextFormat format;
    std::string url;  // the href of the link it lies in, "" outside links
};

struct StyledParagraph {
    std::vector<TextRun> runs;
    // Alignment, leading, indents and margins of the paragraph, and the metrics of an empty one.
    NativeTextFormat format;
};

struct StyledText {
    std::vector<StyledParagraph> paragraphs;
    // The text without markup, paragraphs joined by "\n".
    std::string plainText() const;
};

// Where a reference stands: in an attribute a legacy name before a letter, digit or "=" is left as
// written ("?a=1&copy=2").
enum class EntityContext { TEXT, ATTRIBUTE };

class HtmlMarkup {
  public:
    HtmlMarkup() = delete;

    // `base` has every field set; `styleSheet` may be nullptr.
    static StyledText parse(const std::string& html, const NativeTextFormat& base,
                            const StyleSheet* styleSheet, bool condenseWhite);
    // Plain text: every "\n", "\r" or "\r\n" ends a paragraph.
    static StyledText plain(const std::string& text, const NativeTextFormat& base);
    static std::string decodeEntities(const std::string& text, EntityContext context = EntityContext::TEXT);
};

}  // namespace tarsel
