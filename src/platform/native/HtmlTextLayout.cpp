/*
 * Turns styled paragraphs into positioned lines, pieces and link areas. Layout builds one
 * short-lived ParagraphLayout per paragraph; all of them append to the same result and advance the
 * same running y, so paragraphs stack in order. Within a paragraph, text is cut into word and
 * space tokens with measured widths, the tokens gather on a pending line, and flush turns that
 * line into placed pieces and resets the line state. Widths and font metrics come from two static
 * caches without locks, so calls must not overlap on different threads.
 */
#include "platform/native/HtmlTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/ui/Bidi.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

namespace {

// The control character keeps the name apart from the size: without it, font "A1" at size 2 and
// font "A" at size 12 would share a key. A further format field that changes glyph widths or
// heights would have to join the key.
std::string fontKey(const TextFormat& g) {
    return g.font + '\x1f' + std::to_string(g.size) + (g.bold ? 'b' : '-') + (g.italic ? 'i' : '-');
}

FontMetrics metricsOf(const TextFormat& g) {
    static std::unordered_map<std::string, FontMetrics> cache;
    std::string key = fontKey(g);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontMetrics m = TextRasterizer::metrics(g);
    // The whole cache is dropped past the limit, before the insert, so the newest entry survives.
    if (cache.size() > 4096) cache.clear();
    cache.emplace(key, m);
    return m;
}

constexpr size_t MAX_REMEMBERED_TEXT = 64;

// Steps over continuation bytes (10xxxxxx), so a two-byte character at offset 0 gives 2. It moves
// at least one byte even on malformed text, which keeps the loops that use it advancing. `i` must
// be inside the string, or the result lies past its end.
size_t utf8Next(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// A piece of one run's text, by byte range.
struct Segment {
    size_t run;
    size_t begin;
    size_t end;
    double width;
    // The width was taken as the whole word's less its head: measured again before it decides a line.
    bool estimated = false;
};

// An unbreakable stretch of one kind, words or spaces. The segments are in reading order, and
// `width` must stay the sum of theirs, since line breaking looks only at the total.
struct Token {
    bool space = false;
    std::vector<Segment> segments;
    double width = 0;
};

std::string textOf(const StyledParagraph& p, const Segment& s) {
    return p.runs[s.run].text.substr(s.begin, s.end - s.begin);
}

double measureSegment(const StyledParagraph& p, const Segment& s) {
    return HtmlTextLayout::measure(textOf(p, s), p.runs[s.run].format.glyphFormat());
}

// Words and runs of spaces; a word may span runs ("<b>Hel</b>lo").
std::vector<Token> tokenize(const StyledParagraph& p) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < p.runs.size(); ++r) {
        const std::string& t = p.runs[r].text;
        size_t i = 0;
        while (i < t.size()) {
            // Only the plain space separates words; a tab or a no-break space stays inside its
            // word and offers no break.
            bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && (t[j] == ' ') == space)
                ++j;
            Segment seg{r, i, j, 0};
            seg.width = measureSegment(p, seg);
            // A new run does not start a new token by itself: "Hel" and "lo" in two runs become
            // two segments of one word, each measured in its own font.
            if (tokens.empty() || tokens.back().space != space) tokens.push_back({space, {}, 0});
            tokens.back().segments.push_back(seg);
            tokens.back().width += seg.width;
            i = j;
        }
    }
    return tokens;
}

// The most characters of `text` from `begin` (before `end`) no wider than `room`, found with a few
// measurements of about one line each: the guesses come from the width per character, so a word of any
// length costs time in proportion to its length. Returns the byte offset after them and their width.
std::pair<size_t, double> fitChars(const std::string& text, size_t begin, size_t end, const TextFormat& g,
                                   double room, double& charWidth) {
    // Filled only as far as the search asks, so a long word is not scanned to its end for each
    // line.
    std::vector<size_t> ends{begin};  // ends[k]: the offset after k characters
    auto offsetAfter = [&](size_t k) {
        while (ends.size() <= k && ends.back() < end)
            ends.push_back(utf8Next(text, ends.back()));
        return std::min(k, ends.size() - 1);
    };
    // Between steps `lo` characters are known to fit and `hi` are known not to; the largest value
    // of `hi` means nothing too wide has been seen yet. The search ends when the two are
    // neighbours.
    size_t lo = 0, hi = std::numeric_limits<size_t>::max();
    double loWidth = 0;
    double perChar = charWidth > 0 ? charWidth : 1;
    // With room for 100 and 8 per character the first try is 12 characters. At least one is tried
    // even when the room is zero or negative.
    size_t guess = size_t(std::max(1.0, std::floor(room / perChar)));
    for (int step = 0; hi > lo + 1; ++step) {
        // Interpolation first; halving once it stops closing in.
        if (step >= 4 && hi != std::numeric_limits<size_t>::max()) guess = lo + (hi - lo) / 2;
        // While `hi` is unset each guess already lies above `lo`, so using the guess as its own
        // upper bound keeps the clamp's limits in order.
        size_t k =
            offsetAfter(std::clamp(guess, lo + 1, hi == std::numeric_limits<size_t>::max() ? guess : hi - 1));
        if (k <= lo) break;  // the text ends within what already fits
        double w = HtmlTextLayout::measure(text.substr(begin, ends[k] - begin), g);
        if (w > 0) perChar = w / double(k);
        if (w <= room) {
            lo = k;
            loWidth = w;
            // Grows by what the spare room should hold: 12 characters of width 84 in a room of 100
            // average 7, so 2 more are tried.
            guess = k + size_t(std::max(1.0, std::floor((room - w) / perChar)));
        } else {
            hi = k;
            // Shrinks by the excess, rounded up: 14 characters of width 112 in a room of 100
            // average 8, so the next try is 12.
            double over = std::ceil((w - room) / perChar);
            guess = k > over + 1 ? k - size_t(over) : 1;
        }
    }
    // Handed back so the next cut of the same word starts from a measured average.
    charWidth = perChar;
    // When not even one character fits, `lo` is still 0 and this returns `begin` with width 0.
    return {ends[lo], loWidth};
}

// The longest head of a word no wider than `maxWidth` (at least one character), and the rest.
std::pair<Token, Token> splitWord(const Token& word, const StyledParagraph& p, double maxWidth,
                                  double& charWidth) {
    Token head, tail;
    double used = 0;
    bool cut = false;
    for (const Segment& s : word.segments) {
        if (cut) {
            tail.segments.push_back(s);
            tail.width += s.width;
            continue;
        }
        // An estimated width is not trusted here even if it seems to fit; such a segment goes
        // through the measured search below.
        if (!s.estimated && used + s.width <= maxWidth) {
            head.segments.push_back(s);
            head.width += s.width;
            used += s.width;
            continue;
        }
        TextFormat g = p.runs[s.run].format.glyphFormat();
        const std::string& text = p.runs[s.run].text;
        if (charWidth <= 0)
            charWidth = HtmlTextLayout::measure(text.substr(s.begin, utf8Next(text, s.begin) - s.begin), g);
        auto [fit, fitWidth] = fitChars(text, s.begin, s.end, g, maxWidth - used, charWidth);
        // An empty head would leave the tail equal to the word, and the loop in run() would never
        // end. If the head already holds an earlier segment, nothing is forced and the cut falls
        // between the two runs.
        if (fit == s.begin && head.segments.empty()) {
            fit = utf8Next(text, s.begin);
            fitWidth = HtmlTextLayout::measure(text.substr(s.begin, fit - s.begin), g);
        }
        if (fit > s.begin) {
            Segment h{s.run, s.begin, fit, fitWidth};
            head.segments.push_back(h);
            head.width += h.width;
        }
        if (fit < s.end) {
            // Subtracting avoids measuring the long remainder again for each line cut from it. The
            // result can be slightly off, as glyphs may be spaced differently across the cut,
            // hence the floor at zero and the estimated mark.
            Segment t{s.run, fit, s.end, std::max(0.0, s.width - fitWidth), true};
            tail.segments.push_back(t);
            tail.width += t.width;
        }
        cut = true;
    }
    return {head, tail};
}

// Measures again the segments whose width is a guess, once the word may fit a line of `room`.
void settleWidth(Token& word, const StyledParagraph& p, double room) {
    // An estimate this far over cannot be wrong enough to matter: with a room of 200, a guess of
    // 450 is left alone and one of 390 is measured. Infinite room forces the measurement.
    if (word.width > 2 * room) return;
    word.width = 0;
    for (Segment& s : word.segments) {
        if (s.estimated) {
            s.width = measureSegment(p, s);
            s.estimated = false;
        }
        word.width += s.width;
    }
}

// Lays out one paragraph and is good for a single run(). It keeps references to the paragraph, the
// result and the running y, which must outlive it.
class ParagraphLayout {
  public:
    ParagraphLayout(const StyledParagraph& p, double width, bool wrap, HtmlLayout& out, double& y)
        : _p(p), _wrap(wrap), _out(out), _y(y) {
        const NativeTextFormat& f = p.format;
        _left = f.leftMargin.value_or(0) + f.blockIndent.value_or(0);
        _right = f.rightMargin.value_or(0);
        _indent = f.indent.value_or(0);
        _width = width;
        // Direction is decided over the whole paragraph, not run by run. Without right-to-left
        // text the base level stays 0 and flush skips the reordering.
        std::u32string chars;
        for (const auto& r : p.runs)
            chars += Bidi::decodeUtf8(r.text);
        _bidi = Bidi::hasRightToLeft(chars);
        if (_bidi) _baseLevel = Bidi::paragraphLevel(chars);
    }

    void run() {
        std::vector<Token> tokens = tokenize(_p);
        std::vector<Token> pending;
        for (size_t k = 0; k < tokens.size(); ++k) {
            Token t = tokens[k];
            // Spaces wait in `pending` until a word follows them, so they join a line only between
            // or before words that are on it.
            if (t.space) {
                // Spaces at the start of a wrapped line hang at the end of the line before.
                if (_words == 0 && !_first) continue;
                pending.push_back(t);
                continue;
            }
            double sw = 0;
            for (const auto& s : pending)
                sw += s.width;
            // A line may be filled exactly: with 100 available, 60 used and a space of 5, a word
            // of 35 stays and one of 40 moves down. The spaces before a moved word are dropped.
            if (_wrap && _words > 0 && _lineWidth + sw + t.width > avail()) {
                flush(false);
                pending.clear();
                sw = 0;
            }
            double charWidth = 0;
            // Only a word that would open its line is cut. Each turn puts a head on the line and
            // flushes it; the last remainder stays on an open line, so following words can join
            // it.
            while (_wrap && _words == 0 && !t.segments.empty()) {
                settleWidth(t, _p, avail());
                if (_lineWidth + sw + t.width <= avail()) break;
                // Spaces that open the paragraph take up room too, so they are subtracted before
                // the cut.
                auto [head, tail] = splitWord(t, _p, avail() - _lineWidth - sw, charWidth);
                if (tail.segments.empty()) break;
                append(pending, head);
                pending.clear();
                sw = 0;
                // Flushing ends the first line, so avail() no longer counts the indent when the
                // tail is tested.
                flush(false);
                t = std::move(tail);
            }
            // The loop can end with a width still estimated; alignment and positions need the real
            // one.
            settleWidth(t, _p, std::numeric_limits<double>::infinity());
            append(pending, t);
            pending.clear();
        }
        // Spaces still pending are dropped, so "ab  " is as wide as "ab". A paragraph with no
        // words still gets one line here.
        flush(true);
    }

  private:
    // Can be negative when margins exceed the width; words are then cut to one character per line.
    double avail() const { return _width - _left - _right - (_first ? _indent : 0); }

    void append(const std::vector<Token>& spaces, const Token& word) {
        for (const auto& s : spaces) {
            _line.push_back(s);
            _lineWidth += s.width;
        }
        _line.push_back(word);
        _lineWidth += word.width;
        ++_words;
    }

    void flush(bool last) {
        LaidOutLine line;
        line.leading = _p.format.leading.value_or(0);
        int spaces = 0;
        for (size_t k = 0; k < _line.size(); ++k) {
            // A space token counts as one gap however many spaces or runs it holds; one that opens
            // the line is not a gap.
            if (_line[k].space && k > 0) ++spaces;
            for (const auto& s : _line[k].segments) {
                const TextRun& r = _p.runs[s.run];
                LaidOutPiece piece;
                piece.text = textOf(_p, s);
                piece.glyph = r.format.glyphFormat();
                piece.underline = r.format.underline.value_or(false);
                piece.isSpace = _line[k].space;
                piece.url = r.url;
                piece.width = s.width;
                FontMetrics m = metricsOf(piece.glyph);
                line.ascent = std::max(line.ascent, m.ascent);
                line.descent = std::max(line.descent, m.descent);
                line.pieces.push_back(std::move(piece));
            }
        }
        // With no glyphs to take a height from, the paragraph's own format keeps a blank line as
        // tall as its font.
        if (line.pieces.empty()) {
            FontMetrics m = metricsOf(_p.format.glyphFormat());
            line.ascent = m.ascent;
            line.descent = m.descent;
        }
        double room = avail();
        double free = room - _lineWidth;
        NativeTextAlign align = _p.format.align.value_or(NativeTextAlign::LEFT);
        double offset = 0, extra = 0;
        // An unwrapped paragraph may have an infinite width or overflow a finite one; both start
        // at the left edge.
        if (free > 0 && std::isfinite(free)) {
            if (align == NativeTextAlign::CENTER) offset = free / 2;
            if (align == NativeTextAlign::RIGHT) offset = free;
            // With 30 left over and 3 gaps, each gap grows by 10.
            if (align == NativeTextAlign::JUSTIFY && !last && spaces > 0) extra = free / spaces;
            // The last line of a justified paragraph keeps to the side it starts from.
            if (align == NativeTextAlign::JUSTIFY && last && _baseLevel == 1) offset = free;
        }
        double x = _left + (_first ? _indent : 0) + offset;
        line.x = x;
        bool leadingToken = true;
        // Pieces were pushed in token and segment order, so counting along recovers each piece's
        // token. This must come before the visual reordering, which breaks that match.
        size_t tokenIndex = 0, segIndex = 0;
        for (auto& piece : line.pieces) {
            // Justify widens the spaces between words, not those before the first.
            while (segIndex >= _line[tokenIndex].segments.size()) {
                ++tokenIndex;
                segIndex = 0;
                leadingToken = false;
            }
            // Only the first segment of a space token is widened, so a gap split over two runs
            // grows once, as it was counted.
            bool widen = piece.isSpace && !leadingToken && segIndex == 0;
            if (widen) piece.width += extra;
            ++segIndex;
        }
        if (_bidi) putInVisualOrder(line.pieces);
        // Positions are given after reordering, so x rises from left to right on the screen.
        for (auto& piece : line.pieces) {
            piece.x = x;
            x += piece.width;
        }
        line.width = _lineWidth + (extra > 0 ? extra * spaces : 0);
        line.y = _y;
        _y += line.height();
        _out.textWidth = std::max(_out.textWidth, line.x + line.width);
        // Needs the final piece positions, and must run before the line is moved into the result.
        collectLinks(line);
        _out.lines.push_back(std::move(line));
        _line.clear();
        _lineWidth = 0;
        _words = 0;
        _first = false;
    }

    // Words of a line that mixes directions, shown from left to right: each piece at the level of its
    // first character, spaces at the end of the line at the paragraph's.
    void putInVisualOrder(std::vector<LaidOutPiece>& pieces) {
        std::u32string chars;
        std::vector<size_t> firstChar;
        for (const auto& piece : pieces) {
            firstChar.push_back(chars.size());
            chars += Bidi::decodeUtf8(piece.text);
        }
        // Levels are worked out on this line's text alone, with the paragraph's base level passed
        // in, since its first characters may not show it.
        std::vector<uint8_t> levels = Bidi::levels(chars, _baseLevel);
        std::vector<uint8_t> pieceLevels;
        for (size_t k = 0; k < pieces.size(); ++k)
            pieceLevels.push_back(firstChar[k] < levels.size() ? levels[firstChar[k]] : _baseLevel);
        for (size_t k = pieces.size(); k-- > 0 && pieces[k].isSpace;)
            pieceLevels[k] = _baseLevel;
        std::vector<LaidOutPiece> shown;
        shown.reserve(pieces.size());
        // Pieces are moved out, so the order must name each index exactly once.
        for (size_t k : Bidi::visualOrder(pieceLevels))
            shown.push_back(std::move(pieces[k]));
        pieces = std::move(shown);
    }

    // Neighbouring pieces with the same url merge into one area, spaces between them included. A
    // link that wraps, or that reordering splits, gets several areas. The leading is left out of
    // the height.
    void collectLinks(const LaidOutLine& line) {
        const LaidOutPiece* start = nullptr;
        double right = 0;
        auto close = [&]() {
            if (start)
                _out.links.push_back(
                    {{start->x, line.y, right - start->x, line.ascent + line.descent}, start->url});
            start = nullptr;
        };
        for (const auto& piece : line.pieces) {
            if (start && piece.url != start->url) close();
            if (piece.url.empty()) continue;
            if (!start) start = &piece;
            right = piece.x + piece.width;
        }
        close();
    }

    const StyledParagraph& _p;
    bool _wrap;
    HtmlLayout& _out;
    double& _y;
    double _left = 0, _right = 0, _indent = 0, _width = 0;
    std::vector<Token> _line;
    double _lineWidth = 0;
    int _words = 0;
    bool _first = true;
    bool _bidi = false;      // the paragraph holds text written right to left
    uint8_t _baseLevel = 0;  // 1 when its first strong character is
};

std::unordered_map<std::string, double>& measureCache() {
    static std::unordered_map<std::string, double> cache;
    return cache;
}

}  // namespace

// Clears widths only; the font metrics kept by metricsOf stay.
void HtmlTextLayout::forgetMeasures() {
    measureCache().clear();
}

double HtmlTextLayout::measure(const std::string& text, const TextFormat& glyph) {
    if (text.empty()) return 0;
    // Words are remembered, not the lines cut from a long one: memory stays bounded.
    if (text.size() > MAX_REMEMBERED_TEXT) return TextRasterizer::measureWidth(text, glyph);
    auto& cache = measureCache();
    // The second separator marks where the font part ends and the text begins.
    std::string key = fontKey(glyph) + '\x1e' + text;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    double w = TextRasterizer::measureWidth(text, glyph);
    if (cache.size() > 50000) cache.clear();
    cache.emplace(std::move(key), w);
    return w;
}

HtmlLayout HtmlTextLayout::layOut(const StyledText& text, double width, bool wordWrap) {
    HtmlLayout out;
    // A single empty paragraph gives no lines and zero size, while two empty paragraphs give two
    // blank lines.
    bool nothing = text.paragraphs.empty() || (text.paragraphs.size() == 1 && text.plainText().empty());
    if (nothing) return out;
    bool wrap = wordWrap && std::isfinite(width) && width > 0;
    double y = 0;
    for (const auto& p : text.paragraphs) {
        ParagraphLayout(p, width, wrap, out, y).run();
    }
    // Leading separates lines, so the last one's is taken off: three lines of 12 with leading 2
    // advance y to 42 and give a height of 40.
    out.textHeight = y - (out.lines.empty() ? 0 : out.lines.back().leading);
    return out;
}

}  // namespace tarsel
