// Lays styled paragraphs out in lines: greedy breaking at spaces (a word wider than the line is cut
// between characters), trailing spaces hanging past the edge, alignment left, center, right or justify
// (every line of a paragraph but its last stretched at its spaces), leading after each line, the block
// indent and left margin on every line, the indent on the first line of a paragraph, and the right
// margin. Coordinates start at the top left of the text area (a field adds its gutter).
#pragma once

#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/native/HtmlMarkup.h"
#include "platform/ui/TextFormat.h"

namespace tarsel {

struct LaidOutPiece {
    std::string text;
    TextFormat glyph;
    bool underline = false;
    bool isSpace = false;
    std::string url;
    double x = 0;
    double width = 0;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    double x = 0;      // the left edge of the first piece
    double y = 0;      // the top of the line
    double width = 0;  // from x to the right edge of the last piece that is not a space
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double height() const { return ascent + descent + leading; }
};

struct LinkArea {
    Rectangle rect;
    std::string url;
};

struct HtmlLayout {
    std::vector<LaidOutLine> lines;
    std::vector<LinkArea> links;
    double textWidth = 0;
    double textHeight = 0;
};

class HtmlTextLayout {
  public:
    HtmlTextLayout() = delete;

    // `width` is the width lines may fill; without `wordWrap` (or with a width that is not positive and
    // finite) every paragraph is one line.
    static HtmlLayout layOut(const StyledText& text, double width, bool wordWrap);
    // The width of one piece of text, remembered per font.
    static double measure(const std::string& text, const TextFormat& glyph);
    // Forgets the remembered widths (benchmarks).
    static void forgetMeasures();
};

}  // namespace tarsel
