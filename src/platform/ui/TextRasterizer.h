// Lays out and draws plain text with SDL_ttf: line breaks at "\n", word wrap to a width, alignment,
// leading, bold and italic (real cuts where the font registry finds them, emboldened or slanted
// otherwise). A character the format's face lacks is drawn in an installed face that has it; each
// piece of one face and script is shaped on its own, Arabic and Hebrew right to left, and a line that
// mixes directions is put in order by the bidirectional algorithm. Pixel sizes may be fractional
// (quarter pixels). Works without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/TextFormat.h"

namespace tarsel {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<double> lineWidths;
    double width = 0;  // the widest line
    double height = 0;
    double lineHeight = 0;
};

struct FontMetrics {
    double ascent = 0;   // baseline to the top of the tallest glyphs
    double descent = 0;  // baseline to the bottom, positive
};

struct TextBitmap {
    int width = 0;
    int height = 0;
    int ascent = 0;             // rows above the baseline
    std::vector<uint8_t> rgba;  // straight alpha
};

class TextRasterizer {
  public:
    TextRasterizer() = delete;

    // `maxWidth` below infinity wraps words when `wordWrap` is set; an empty text measures 0 x 0.
    static TextLayout layOut(const std::string& text, const TextFormat& format, double maxWidth,
                             bool wordWrap);
    // Draws a layout into a bitmap `width` wide (at least the layout's width), lines aligned in it.
    static TextBitmap render(const TextLayout& layout, const TextFormat& format, double width);
    // The height of one line of the format (for empty inputs and carets).
    static double lineHeight(const TextFormat& format);
    // The width of `text` on one line.
    static double measureWidth(const std::string& text, const TextFormat& format);
    static FontMetrics metrics(const TextFormat& format);
    // One line of text as it stands, its top `ascent` rows above the baseline (at least
    // `metrics(format).ascent`: a fallback face may stand taller); the format's alignment and leading
    // play no part. Empty for an empty text.
    static TextBitmap renderRun(const std::string& text, const TextFormat& format);
    // Closes every open font (tests, shutdown).
    static void closeFonts();
};

}  // namespace tarsel
