/*
 * Lays out text or HTML on demand and draws it from cached textures. The setters that affect
 * layout only store their value and raise a dirty flag; the getters, hit tests and drawing call
 * ensureLayout, which parses the source, adapts the runs, places the lines and discards the old
 * bands. Drawing then works out which horizontal bands can show and has the missing ones
 * rasterized from the laid-out lines. Clicks look up the same layout for a link, so the pointer
 * and the picture agree.
 */
#include "platform/native/HtmlTextField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/device/ExternalBrowser.h"
#include "platform/display/Texture.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

namespace {

// onClick compares and strips exactly six characters, the length of this prefix, so the two must
// change together.
constexpr const char* EVENT_SCHEME = "event:";

// isfinite also turns away NaN, which would otherwise spread into the layout; zero is accepted.
bool finiteNonNegative(double v) {
    return std::isfinite(v) && v >= 0;
}

size_t utf8Count(const std::string& s) {
    size_t n = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the
    // others counts code points: "é" is C3 A9 and gives 1.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Straight-alpha "over" of a run's bitmap onto a band.
void composite(std::vector<uint8_t>& dst, int dw, int dh, const TextBitmap& src, int x0, int y0) {
    // Pixels outside the band are skipped one by one, so a glyph that crosses a band border can be
    // drawn into both bands, each keeping its own rows.
    for (int row = 0; row < src.height; ++row) {
        int ty = y0 + row;
        if (ty < 0 || ty >= dh) continue;
        for (int col = 0; col < src.width; ++col) {
            int tx = x0 + col;
            if (tx < 0 || tx >= dw) continue;
            const uint8_t* s = &src.rgba[(size_t(row) * src.width + col) * 4];
            // Besides saving work, this keeps oa above zero for the division below.
            if (s[3] == 0) continue;
            uint8_t* d = &dst[(size_t(ty) * dw + tx) * 4];
            // White at alpha 128 over opaque black: sa is about 0.502, oa is 1, and each colour
            // channel becomes 128.
            double sa = s[3] / 255.0, da = d[3] / 255.0;
            double oa = sa + da * (1 - sa);
            for (int k = 0; k < 3; ++k)
                d[k] = uint8_t(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
            d[3] = uint8_t(std::lround(oa * 255));
        }
    }
}

void fillRows(std::vector<uint8_t>& dst, int dw, int dh, double x, double y, double w, double h, uint32_t c) {
    // Clamped to the band before they become ints: a run far off the stage has an x past any int.
    auto column = [](double v, int size) { return int(std::clamp(v, 0.0, double(size))); };
    // Rounding outwards covers partly touched pixels: x 2.5 with width 3 fills columns 2 to 5.
    int x0 = column(std::floor(x), dw), x1 = column(std::ceil(x + w), dw);
    int y0 = column(std::floor(y), dh), y1 = column(std::ceil(y + h), dh);
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            uint8_t* d = &dst[(size_t(ty) * dw + tx) * 4];
            // The colour is packed as 0xRRGGBB; the pixel is overwritten as opaque, not blended.
            d[0] = uint8_t(c >> 16), d[1] = uint8_t(c >> 8), d[2] = uint8_t(c), d[3] = 255;
        }
    }
}

}  // namespace

HtmlTextField::HtmlTextField() {
    // A listener on the field itself dies with it.
    addEventListener(CLICK, [this](Event& e) { onClick(e); });
}

HtmlTextField::~HtmlTextField() {
    dropBands();
}

// ---- Content

std::string HtmlTextField::text() {
    ensureLayout();
    return _styled.plainText();
}

void HtmlTextField::setText(const std::string& text) {
    // The same string still needs a new layout after HTML, since its markup then becomes literal
    // text.
    if (!_isHtml && text == _source) return;
    _isHtml = false;
    _source = text;
    _html.clear();
    invalidateLayout();
}

void HtmlTextField::setHtmlText(const std::string& html) {
    if (_isHtml && html == _source) return;
    _isHtml = true;
    _source = html;
    _html = html;
    invalidateLayout();
}

void HtmlTextField::setDefaultTextFormat(const NativeTextFormat& format) {
    // Filling the unset fields keeps _defaultFormat complete, as the parser requires of its base.
    // Comparing after the merge means a partial format that changes nothing costs no layout.
    NativeTextFormat merged = format.mergedOver(NativeTextFormat::fieldDefaults());
    if (merged == _defaultFormat) return;
    _defaultFormat = merged;
    invalidateLayout();
}

void HtmlTextField::setStyleSheet(std::optional<StyleSheet> sheet) {
    if (sheet == _styleSheet) return;
    _styleSheet = std::move(sheet);
    invalidateLayout();
}

// ---- Behaviour

void HtmlTextField::setAutoSize(TextFieldAutoSize value) {
    if (value == _autoSize) return;
    _autoSize = value;
    invalidateLayout();
}

void HtmlTextField::setWordWrap(bool value) {
    if (value == _wordWrap) return;
    _wordWrap = value;
    invalidateLayout();
}

void HtmlTextField::setMultiline(bool value) {
    if (value == _multiline) return;
    _multiline = value;
    invalidateLayout();
}

void HtmlTextField::setCondenseWhite(bool value) {
    if (value == _condenseWhite) return;
    _condenseWhite = value;
    invalidateLayout();
}

void HtmlTextField::setDisplayAsPassword(bool value) {
    if (value == _displayAsPassword) return;
    _displayAsPassword = value;
    invalidateLayout();
}

// ---- Size and metrics

double HtmlTextField::width() {
    ensureLayout();
    return _width;
}

// With autoSize LEFT and no wrapping, the next layout replaces this value by the width of the
// text.
void HtmlTextField::setWidth(double value) {
    if (!finiteNonNegative(value) || value == _width) return;
    _width = value;
    invalidateLayout();
}

double HtmlTextField::height() {
    ensureLayout();
    return _height;
}

void HtmlTextField::setHeight(double value) {
    if (!finiteNonNegative(value) || value == _height) return;
    _height = value;
    // A field that sizes itself takes its height from the text again; the bands of one that does not
    // end at its height.
    if (_autoSize != TextFieldAutoSize::NONE) {
        invalidateLayout();
    } else {
        // Lines do not depend on the height, so the layout stays valid and only the bitmaps are
        // redone.
        dropBands();
    }
}

double HtmlTextField::textWidth() {
    ensureLayout();
    return _layout.textWidth;
}

double HtmlTextField::textHeight() {
    ensureLayout();
    return _layout.textHeight;
}

int HtmlTextField::numLines() {
    ensureLayout();
    // An empty text still counts as one line, in keeping with getLineMetrics(0).
    return std::max(1, int(_layout.lines.size()));
}

TextLineMetrics HtmlTextField::getLineMetrics(int index) {
    ensureLayout();
    TextLineMetrics m;
    if (index >= 0 && size_t(index) < _layout.lines.size()) {
        const LaidOutLine& l = _layout.lines[size_t(index)];
        m.x = GUTTER + l.x;
        m.width = l.width;
        m.ascent = l.ascent;
        m.descent = l.descent;
        m.leading = l.leading;
        m.height = l.height();
    } else if (index == 0) {
        // Without lines the first paragraph's own format is preferred, as markup may have styled
        // it even though it holds no text.
        NativeTextFormat f = _styled.paragraphs.empty() ? _defaultFormat : _styled.paragraphs[0].format;
        FontMetrics fm = TextRasterizer::metrics(f.glyphFormat());
        m.x = GUTTER;
        m.ascent = fm.ascent;
        m.descent = fm.descent;
        m.leading = f.leading.value_or(0);
        m.height = m.ascent + m.descent + m.leading;
    }
    return m;
}

std::vector<LinkArea> HtmlTextField::linkAreas() {
    ensureLayout();
    // A copy is shifted, so the cached rectangles stay relative to the text area and linkAt can
    // add the gutter itself.
    std::vector<LinkArea> out = _layout.links;
    for (auto& l : out) {
        l.rect.x += GUTTER;
        l.rect.y += GUTTER;
    }
    return out;
}

std::optional<std::string> HtmlTextField::linkAt(const Point& local) {
    ensureLayout();
    // With autoSize NONE the text may be larger than the field; links beyond its edges must not
    // react.
    if (local.x < 0 || local.y < 0 || local.x > _width || local.y > _height) return std::nullopt;
    for (const auto& l : _layout.links) {
        Rectangle r{l.rect.x + GUTTER, l.rect.y + GUTTER, l.rect.width, l.rect.height};
        if (r.contains(local.x, local.y)) return l.url;
    }
    return std::nullopt;
}

// ---- Layout

void HtmlTextField::invalidateLayout() {
    _dirty = true;
}

void HtmlTextField::ensureLayout() {
    if (!_dirty) return;
    _dirty = false;
    ++_layoutCount;
    // A style sheet replaces the default format altogether, so parsing starts from the plain field
    // defaults.
    NativeTextFormat base = _styleSheet ? NativeTextFormat::fieldDefaults() : _defaultFormat;
    _styled = _isHtml
                  ? HtmlMarkup::parse(_source, base, _styleSheet ? &*_styleSheet : nullptr, _condenseWhite)
                  : HtmlMarkup::plain(_source, base);
    // Each code point becomes one asterisk while runs keep their format and url. The styled text
    // itself is changed, so text() returns asterisks too.
    if (_displayAsPassword) {
        for (auto& p : _styled.paragraphs)
            for (auto& r : p.runs)
                r.text = std::string(utf8Count(r.text), '*');
    }
    // Paragraphs are joined into the first, whose format wins: "a" and "b" become the runs "a", "
    // ", "b". The joining space takes the format of the run before it and no url, so it belongs to
    // no link.
    if (!_multiline && _styled.paragraphs.size() > 1) {
        StyledParagraph one = _styled.paragraphs[0];
        for (size_t i = 1; i < _styled.paragraphs.size(); ++i) {
            NativeTextFormat f = one.runs.empty() ? one.format : one.runs.back().format;
            one.runs.push_back({" ", f, ""});
            for (auto& r : _styled.paragraphs[i].runs)
                one.runs.push_back(r);
        }
        _styled.paragraphs = {one};
    }
    bool wrap = _wordWrap && _multiline;
    // The layout gets the width between the gutters: a field 100 wide leaves 96.
    _layout = HtmlTextLayout::layOut(_styled, _width - 2 * GUTTER, wrap);
    if (_autoSize == TextFieldAutoSize::LEFT) {
        // When wrapping, the width is what the lines were broken at, so it must stay; otherwise a
        // text 120 wide gives a field 124 wide.
        if (!wrap) _width = _layout.textWidth + 2 * GUTTER;
        _height = _layout.textHeight + 2 * GUTTER;
    }
    // The cached bitmaps show the previous layout and would otherwise be drawn again.
    dropBands();
}

// ---- Drawing

void HtmlTextField::dropBands() {
    for (auto& [i, t] : _bands)
        if (t) t->dispose();
    _bands.clear();
}

int HtmlTextField::drawnRows() const {
    return int(std::ceil(std::min(_height, MAX_DRAWN_HEIGHT)));
}

// Relies on a current layout, which renderSelf ensures. A band without ink is stored as null, so
// it is not rasterized again until the bands are dropped.
std::shared_ptr<Texture> HtmlTextField::band(int index) {
    auto found = _bands.find(index);
    if (found != _bands.end()) return found->second;
    int w = int(std::ceil(std::min(_width, MAX_BAND_WIDTH)));
    int top = index * BAND_HEIGHT;
    // The last band is shorter: a height of 1200 gives 512, 512 and 176 rows. An index past the
    // end gives no rows and thus no texture.
    int h = std::min(BAND_HEIGHT, drawnRows() - top);
    std::shared_ptr<Texture> texture;
    if (w > 0 && h > 0) {
        ++_bandRenderCount;
        std::vector<uint8_t> px(size_t(w) * h * 4, 0);
        bool inked = false;
        for (const auto& line : _layout.lines) {
            double lineTop = GUTTER + line.y - top;
            // Lines that touch the band at all are kept, with two rows to spare below the descent,
            // so one lying across a border is drawn in both bands.
            if (lineTop > h || lineTop + line.ascent + line.descent + 2 < 0) continue;
            double baseline = lineTop + line.ascent;
            for (const auto& piece : line.pieces) {
                double x = GUTTER + piece.x;
                // Pieces beside the band leave no ink in it (a NaN x fails the test too).
                if (!(x < w && x + piece.width + piece.glyph.size > 0)) continue;
                if (piece.underline) {
                    // At size 32 the underline is 2 pixels thick and starts about 2.56 below the
                    // baseline before rounding.
                    double t = std::max(1.0, std::round(piece.glyph.size / 16));
                    fillRows(px, w, h, x, std::round(baseline + std::max(1.0, piece.glyph.size * 0.08)),
                             piece.width, t, piece.glyph.color);
                    inked = true;
                }
                // Tested after the underline, so that a line under several words runs on through
                // their spaces.
                if (piece.isSpace) continue;
                TextBitmap bmp = TextRasterizer::renderRun(piece.text, piece.glyph);
                if (bmp.width == 0) continue;
                // The bitmap's ascent is the distance from its top row to the baseline, so
                // subtracting it sets runs of different sizes on one baseline.
                composite(px, w, h, bmp, int(std::lround(x)), int(std::lround(baseline)) - bmp.ascent);
                inked = true;
            }
        }
        if (inked) texture = Texture::fromPixels(w, h, std::move(px));
    }
    _bands[index] = texture;
    return texture;
}

void HtmlTextField::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                               const ClipRegion& clip) {
    ensureLayout();
    if (_width <= 0 || _height <= 0) return;
    Rectangle field{0, 0, _width, _height};
    if (_background) context.fillRect(matrix, field, _backgroundColor, alpha, clip);
    if (_border) {
        context.fillRect(matrix, {0, 0, _width, 1}, _borderColor, alpha, clip);
        context.fillRect(matrix, {0, _height - 1, _width, 1}, _borderColor, alpha, clip);
        // The side strips leave out the top and bottom rows, so corners are not painted twice,
        // which would show when alpha is below 1.
        context.fillRect(matrix, {0, 1, 1, _height - 2}, _borderColor, alpha, clip);
        context.fillRect(matrix, {_width - 1, 1, 1, _height - 2}, _borderColor, alpha, clip);
    }
    if (_layout.lines.empty()) return;
    // Only the bands that can show are drawn (and made): within the clip and the stage.
    ClipRegion visible = clip;
    if (NativeStage* s = stage())
        visible = clip.intersected(Rectangle{0, 0, s->stageWidth(), s->stageHeight()});
    double top = 0, bottom = _height;
    if (!visible.isUnbounded()) {
        if (visible.isEmpty()) return;
        // The box around all clip rectangles is mapped back into the field. Taking the lowest and
        // highest y of its four corners also holds when the field is rotated; it may select a band
        // too many, but none too few.
        double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
        for (const auto& c : visible.rects()) {
            l = std::min(l, c.left()), t = std::min(t, c.top());
            r = std::max(r, c.right()), b = std::max(b, c.bottom());
        }
        Matrix inv = matrix.inverted();
        double lt = 1e300, lb = -1e300;
        for (Point p : {Point{l, t}, Point{r, t}, Point{l, b}, Point{r, b}}) {
            Point q = inv.transform(p.x, p.y);
            lt = std::min(lt, q.y), lb = std::max(lb, q.y);
        }
        top = std::max(top, lt);
        bottom = std::min(bottom, lb);
    }
    bottom = std::min(bottom, double(drawnRows()));
    if (bottom <= top) return;
    int first = int(std::floor(top / BAND_HEIGHT));
    // The last row is ceil(bottom) - 1, so a bottom of exactly 512 stays in band 0, while 512.5
    // reaches band 1.
    int last = (int(std::ceil(bottom)) - 1) / BAND_HEIGHT;
    uint8_t a = uint8_t(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    for (int i = first; i <= last; ++i) {
        auto texture = band(i);
        if (!texture) continue;
        double w = texture->width(), h = texture->height(), y = double(i) * BAND_HEIGHT;
        // One bitmap pixel equals one field unit, so the matrix alone scales the band; corners and
        // uv share the order top left, top right, bottom left, bottom right.
        Point p[4] = {matrix.transform(0, y), matrix.transform(w, y), matrix.transform(0, y + h),
                      matrix.transform(w, y + h)};
        float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        std::array<Vertex, 4> v;
        for (int k = 0; k < 4; ++k) {
            v[k].x = float(p[k].x), v[k].y = float(p[k].y);
            v[k].u = uv[k][0], v[k].v = uv[k][1];
            v[k].a = a;
        }
        // The caller's clip still cuts the quad; the visible region served only to choose bands.
        context.drawQuad(v, texture->root(), clip);
    }
}

// ---- Pointer

bool HtmlTextField::hitSelf(const Point& local) {
    return linkAt(local).has_value();
}

void HtmlTextField::onClick(Event& event) {
    // Clicks that arrive here from another target are not this field's to answer.
    if (event.target() != this) return;
    const auto* pointer = event.dataAs<NativePointer>();
    if (!pointer) return;
    auto url = linkAt(globalToLocal({pointer->stageX, pointer->stageY}));
    if (!url) return;
    if (url->compare(0, 6, EVENT_SCHEME) == 0) {
        // A LINK listener may release the last outside reference to this field; this one keeps it
        // alive until the dispatch returns.
        auto keep = shared_from_this();
        // "event:next" sends "next", and a bare "event:" sends an empty string.
        Event link(LINK, true, url->substr(6));
        dispatchEvent(link);
        return;
    }
    if (ExternalBrowser::isAllowed(*url)) {
        // The page opener belongs to the stage, so a field that is on no stage opens nothing.
        if (auto* st = stage()) invokeIf(st->services().openPage, *url);
    } else {
        trace("HtmlTextField - link not opened: " + *url);
    }
}

}  // namespace tarsel
