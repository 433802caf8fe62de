// The character and paragraph format of native HTML text fields. Every field is optional: an unset field
// takes the value of the format it is laid over (`mergedOver`), down to the field's built-in defaults.
// Sizes, leading, indents and margins are pixels; the indent (first line only) may be negative.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/TextFormat.h"

namespace tarsel {

enum class NativeTextAlign { LEFT, CENTER, RIGHT, JUSTIFY };

struct NativeTextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<NativeTextAlign> align;
    std::optional<double> leading;
    std::optional<double> blockIndent;
    std::optional<double> indent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    NativeTextFormat() = default;
    NativeTextFormat(std::string fontName, double fontSize, uint32_t fontColor, bool isBold = false,
                     bool isItalic = false)
        : font(std::move(fontName)), size(fontSize), color(fontColor), bold(isBold), italic(isItalic) {}

    // This format with its unset fields taken from `base`.
    NativeTextFormat mergedOver(const NativeTextFormat& base) const {
        NativeTextFormat out = *this;
        if (!out.font) out.font = base.font;
        if (!out.size) out.size = base.size;
        if (!out.color) out.color = base.color;
        if (!out.bold) out.bold = base.bold;
        if (!out.italic) out.italic = base.italic;
        if (!out.underline) out.underline = base.underline;
        if (!out.align) out.align = base.align;
        if (!out.leading) out.leading = base.leading;
        if (!out.blockIndent) out.blockIndent = base.blockIndent;
        if (!out.indent) out.indent = base.indent;
        if (!out.leftMargin) out.leftMargin = base.leftMargin;
        if (!out.rightMargin) out.rightMargin = base.rightMargin;
        return out;
    }

    // The glyph part, as the kit's rasterizer takes it (unset fields at their defaults). Sizes are cut to
    // MAX_SIZE, so odd markup cannot ask for glyph bitmaps of gigabytes.
    TextFormat glyphFormat() const {
        TextFormat f;
        f.font = font.value_or(DEFAULT_FONT);
        f.size = std::min(size.value_or(DEFAULT_SIZE), MAX_SIZE);
        f.color = color.value_or(0);
        f.bold = bold.value_or(false);
        f.italic = italic.value_or(false);
        return f;
    }

    // A kit text format as a native one (every field it has set).
    static NativeTextFormat fromTextFormat(const TextFormat& t) {
        NativeTextFormat f(t.font, t.size, t.color, t.bold, t.italic);
        f.align = t.align == TextAlign::CENTER  ? NativeTextAlign::CENTER
                  : t.align == TextAlign::RIGHT ? NativeTextAlign::RIGHT
                                                : NativeTextAlign::LEFT;
        f.leading = t.leading;
        return f;
    }

    // What a field starts with: Times 12 pixels, black, left-aligned, nothing indented.
    static constexpr const char* DEFAULT_FONT = "Times";
    static constexpr double DEFAULT_SIZE = 12;
    static constexpr double MAX_SIZE = 720;
    static NativeTextFormat fieldDefaults() {
        NativeTextFormat f(DEFAULT_FONT, DEFAULT_SIZE, 0);
        f.underline = false;
        f.align = NativeTextAlign::LEFT;
        f.leading = 0;
        f.blockIndent = 0;
        f.indent = 0;
        f.leftMargin = 0;
        f.rightMargin = 0;
        return f;
    }

    bool operator==(const NativeTextFormat& o) const {
        return font == o.font && size == o.size && color == o.color && bold == o.bold && italic == o.italic &&
               underline == o.underline && align == o.align && leading == o.leading &&
               blockIndent == o.blockIndent && indent == o.indent && leftMargin == o.leftMargin &&
               rightMargin == o.rightMargin;
    }
    bool operator!=(const NativeTextFormat& o) const { return !(*this == o); }
};

}  // namespace tarsel
