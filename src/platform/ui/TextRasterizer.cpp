#include "platform/ui/TextRasterizer.h"

#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Trace.h"
#include "platform/ui/Bidi.h"
#include "platform/ui/FontRegistry.h"

namespace tarsel {

namespace {

// SDL_ttf takes whole points at a dpi: 18 dpi makes one point a quarter pixel.
constexpr unsigned QUARTER_PIXEL_DPI = 18;

struct FontDeleter {
    void operator()(TTF_Font* f) const {
        if (f && TTF_WasInit()) TTF_CloseFont(f);
    }
};

std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontDeleter>>& fontCache() {
    static std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontDeleter>> cache;
    return cache;
}

FontStyle styleOf(const TextFormat& format) {
    return format.bold ? (format.italic ? FontStyle::BOLD_ITALIC : FontStyle::BOLD)
                       : (format.italic ? FontStyle::ITALIC : FontStyle::REGULAR);
}

// The bytes of each face file opened, kept while its faces are open.
std::map<std::string, std::vector<char>>& fontFiles() {
    static std::map<std::string, std::vector<char>> files;
    return files;
}

const std::vector<char>* fontBytes(const std::string& path) {
    auto& files = fontFiles();
    auto it = files.find(path);
    if (it != files.end()) return &it->second;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size <= 0 || size > std::numeric_limits<int>::max()) return nullptr;
    std::vector<char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return nullptr;
    return &files.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* openFile(const FontFile& file, double size) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        trace(std::string("TextRasterizer - TTF_Init failed: ") + TTF_GetError());
        return nullptr;
    }
    if (file.path.empty()) return nullptr;
    int quarterPoints = std::max(1, int(std::lround(std::max(size, 0.25) * 4)));
    int ttfStyle = (file.syntheticBold ? TTF_STYLE_BOLD : 0) | (file.syntheticItalic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(file.path, quarterPoints, ttfStyle);
    auto& cache = fontCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    // Whole sizes open at 72 dpi, where hinting and kerning behave best; fractions in quarter pixels.
    // Faces are read from memory: glyphs of a big face (a CJK one) are loaded often, each a seek and a
    // read when read from the file.
    const std::vector<char>* bytes = fontBytes(file.path);
    SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size())) : nullptr;
    TTF_Font* font = !rw ? nullptr
                     : quarterPoints % 4 == 0
                         ? TTF_OpenFontDPIRW(rw, 1, quarterPoints / 4, 72, 72)
                         : TTF_OpenFontDPIRW(rw, 1, quarterPoints, QUARTER_PIXEL_DPI, QUARTER_PIXEL_DPI);
    if (!font) {
        trace("TextRasterizer - cannot open " + file.path + ": " + TTF_GetError());
        cache.emplace(key, nullptr);
        return nullptr;
    }
    TTF_SetFontStyle(font, ttfStyle);
    // Full hinting snaps advances to whole pixels, which would erase fractional sizes.
    TTF_SetFontHinting(font, quarterPoints % 4 == 0 ? TTF_HINTING_NORMAL : TTF_HINTING_LIGHT);
    cache.emplace(key, std::unique_ptr<TTF_Font, FontDeleter>(font));
    return font;
}

TTF_Font* openFont(const TextFormat& format) {
    return openFile(FontRegistry::getInstance().resolve(format.font, styleOf(format)), format.size);
}

// ---- Fallback faces and directions

// A piece of one line drawn in one face, one script and one direction.
struct Piece {
    TTF_Font* font;
    std::string text;
    std::string script;  // ISO 15924, as HarfBuzz names it
    bool rightToLeft;
};

// ASCII is asked about in every measurement: remembered per open face, forgotten when faces close.
std::map<TTF_Font*, std::array<int8_t, 128>>& asciiGlyphs() {
    static std::map<TTF_Font*, std::array<int8_t, 128>> known;
    return known;
}

bool provides(TTF_Font* font, char32_t c) {
    if (c < 128) {
        auto [it, added] = asciiGlyphs().try_emplace(font);
        if (added) it->second.fill(-1);
        int8_t& known = it->second[c];
        if (known < 0) known = TTF_GlyphIsProvided32(font, c) ? 1 : 0;
        return known == 1;
    }
    return TTF_GlyphIsProvided32(font, c) != 0;
}

// Characters that take the face and script of the text around them.
bool isNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// The fallback faces already opened beside each face, asked before fontconfig: a page of kanji has
// thousands of characters and one face for all of them.
std::map<TTF_Font*, std::vector<TTF_Font*>>& fallbackFaces() {
    static std::map<TTF_Font*, std::vector<TTF_Font*>> faces;
    return faces;
}

// The face of each character: the format's own where it has the glyph, else one already used beside
// it, else the one fontconfig finds for it; the format's own (a box) when no face has it.
class FaceChooser {
  public:
    FaceChooser(const TextFormat& format, TTF_Font* primary)
        : _format(format), _style(styleOf(format)), _primary(primary), _fallbacks(fallbackFaces()[primary]) {}

    TTF_Font* faceFor(char32_t c, TTF_Font* current) {
        if (c < 0x20 || provides(_primary, c)) return _primary;
        if (current && provides(current, c)) return current;
        for (TTF_Font* f : _fallbacks)
            if (provides(f, c)) return f;
        FontFile file = FontRegistry::getInstance().fallbackFor(uint32_t(c), _style);
        TTF_Font* f = file.path.empty() ? nullptr : openFile(file, _format.size);
        if (!f || !provides(f, c)) return _primary;
        _fallbacks.push_back(f);
        return f;
    }

  private:
    const TextFormat& _format;
    FontStyle _style;
    TTF_Font* _primary;
    std::vector<TTF_Font*>& _fallbacks;
};

std::string scriptTag(hb_script_t script) {
    hb_tag_t tag = hb_script_to_iso15924_tag(script);
    char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    return name;
}

// One line cut into pieces in the order they are shown from left to right.
std::vector<Piece> piecesOf(const std::string& text, const TextFormat& format, TTF_Font* primary) {
    std::vector<Piece> out;
    if (text.empty()) return out;
    std::vector<size_t> offsets;
    std::u32string chars = Bidi::decodeUtf8(text, &offsets);
    std::vector<uint8_t> levels = Bidi::levels(chars);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    FaceChooser faces(format, primary);

    // Runs of one level, in reading order; then each cut where the face or the script changes.
    struct Run {
        size_t begin, end;
        uint8_t level;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (runs.empty() || runs.back().level != levels[i]) runs.push_back({i, i, levels[i]});
        runs.back().end = i + 1;
    }
    std::vector<uint8_t> runLevels;
    for (const Run& r : runs)
        runLevels.push_back(r.level);
    for (size_t index : Bidi::visualOrder(runLevels)) {
        const Run& r = runs[index];
        bool rtl = r.level % 2 == 1;
        std::vector<Piece> inRun;
        hb_script_t script = HB_SCRIPT_COMMON;
        size_t start = r.begin;
        TTF_Font* face = nullptr;
        for (size_t i = r.begin; i < r.end; ++i) {
            hb_script_t s = hb_unicode_script(unicode, hb_codepoint_t(chars[i]));
            TTF_Font* f = faces.faceFor(chars[i], face);
            bool newScript = !isNeutral(s) && !isNeutral(script) && s != script;
            if (i > start && (f != face || newScript)) {
                inRun.push_back(
                    {face, text.substr(offsets[start], offsets[i] - offsets[start]), scriptTag(script), rtl});
                start = i;
                script = HB_SCRIPT_COMMON;
            }
            face = f;
            if (!isNeutral(s)) script = s;
        }
        inRun.push_back(
            {face, text.substr(offsets[start], offsets[r.end] - offsets[start]), scriptTag(script), rtl});
        if (rtl) std::reverse(inRun.begin(), inRun.end());
        for (auto& p : inRun)
            out.push_back(std::move(p));
    }
    return out;
}

void prepare(const Piece& p) {
    TTF_SetFontDirection(p.font, p.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(p.font, p.script.c_str());
}

double widthOf(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Text that the format's own face draws whole, left to right: most text, measured without cutting.
bool ownFaceOnly(TTF_Font* primary, const std::string& text) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x80 && (u < 0x20 || provides(primary, u));
    });
}

double lineWidth(TTF_Font* primary, const TextFormat& format, const std::string& text) {
    if (ownFaceOnly(primary, text)) {
        prepare({primary, {}, "Latn", false});
        return widthOf(primary, text);
    }
    double w = 0;
    for (const Piece& p : piecesOf(text, format, primary)) {
        prepare(p);
        w += widthOf(p.font, p.text);
    }
    return w;
}

size_t utf8Next(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Greedy breaking of one paragraph; a word wider than the line is cut between characters.
void wrapParagraph(TTF_Font* font, const TextFormat& format, const std::string& para, double maxWidth,
                   std::vector<std::string>& out) {
    auto widthOf = [&](TTF_Font* f, const std::string& t) { return lineWidth(f, format, t); };
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
        size_t end = para.find(' ', i);
        if (end == std::string::npos) end = para.size();
        std::string word = para.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (widthOf(font, candidate) <= maxWidth || candidate.empty()) {
            line = candidate;
        } else {
            if (!line.empty()) out.push_back(line);
            line.clear();
            // Cut a long word.
            while (widthOf(font, word) > maxWidth && word.size() > 1) {
                size_t cut = 0, next = utf8Next(word, 0);
                while (next <= word.size() && widthOf(font, word.substr(0, next)) <= maxWidth) {
                    cut = next;
                    if (next == word.size()) break;
                    next = utf8Next(word, next);
                }
                if (cut == 0) cut = utf8Next(word, 0);
                out.push_back(word.substr(0, cut));
                word = word.substr(cut);
            }
            line = word;
        }
        i = end + 1;
    }
    out.push_back(line);
}

}  // namespace

TextLayout TextRasterizer::layOut(const std::string& text, const TextFormat& format, double maxWidth,
                                  bool wordWrap) {
    TextLayout layout;
    if (text.empty()) return layout;
    TTF_Font* font = openFont(format);
    if (!font) return layout;
    layout.lineHeight = TTF_FontLineSkip(font);
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string para = text.substr(start, nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wordWrap && std::isfinite(maxWidth) && maxWidth > 0) {
            wrapParagraph(font, format, para, maxWidth, layout.lines);
        } else {
            layout.lines.push_back(para);
        }
        start = nl + 1;
    }
    for (auto& l : layout.lines) {
        double w = lineWidth(font, format, l);
        layout.lineWidths.push_back(w);
        layout.width = std::max(layout.width, w);
    }
    size_t n = layout.lines.size();
    layout.height = n * layout.lineHeight + (n > 1 ? (n - 1) * format.leading : 0);
    return layout;
}

TextBitmap TextRasterizer::render(const TextLayout& layout, const TextFormat& format, double width) {
    TextBitmap bmp;
    bmp.width = int(std::ceil(std::max(width, layout.width)));
    bmp.height = int(std::ceil(layout.height));
    if (bmp.width <= 0 || bmp.height <= 0) return bmp;
    bmp.rgba.assign(size_t(bmp.width) * bmp.height * 4, 0);
    double y = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextBitmap run = renderRun(layout.lines[i], format);
        if (run.width > 0) {
            double lw = layout.lineWidths[i];
            int x0 = format.align == TextAlign::CENTER  ? int(std::lround((bmp.width - lw) / 2))
                     : format.align == TextAlign::RIGHT ? int(std::lround(bmp.width - lw))
                                                        : 0;
            int y0 = int(std::lround(y + metrics(format).ascent)) - run.ascent;
            for (int row = 0; row < run.height; ++row) {
                int ty = y0 + row;
                if (ty < 0 || ty >= bmp.height) continue;
                for (int col = 0; col < run.width; ++col) {
                    int tx = x0 + col;
                    if (tx < 0 || tx >= bmp.width) continue;
                    const uint8_t* p = &run.rgba[(size_t(row) * run.width + col) * 4];
                    uint8_t* d = &bmp.rgba[(size_t(ty) * bmp.width + tx) * 4];
                    // Lines never overlap much; keep the stronger coverage where they do.
                    if (p[3] >= d[3]) std::copy(p, p + 4, d);
                }
            }
        }
        y += layout.lineHeight + format.leading;
    }
    return bmp;
}

double TextRasterizer::lineHeight(const TextFormat& format) {
    TTF_Font* font = openFont(format);
    return font ? TTF_FontLineSkip(font) : format.size;
}

double TextRasterizer::measureWidth(const std::string& text, const TextFormat& format) {
    TTF_Font* font = openFont(format);
    return font ? lineWidth(font, format, text) : 0;
}

FontMetrics TextRasterizer::metrics(const TextFormat& format) {
    FontMetrics m;
    TTF_Font* font = openFont(format);
    if (!font) {
        m.ascent = format.size * 0.8;
        m.descent = format.size * 0.2;
        return m;
    }
    m.ascent = TTF_FontAscent(font);
    m.descent = -TTF_FontDescent(font);
    return m;
}

TextBitmap TextRasterizer::renderRun(const std::string& text, const TextFormat& format) {
    TextBitmap bmp;
    if (text.empty()) return bmp;
    TTF_Font* primary = openFont(format);
    if (!primary) return bmp;
    SDL_Color color{Uint8((format.color >> 16) & 0xFF), Uint8((format.color >> 8) & 0xFF),
                    Uint8(format.color & 0xFF), 255};
    // Each piece drawn on its own, then set side by side on one baseline: the tallest face sets it.
    struct Drawn {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Drawn> drawn;
    int ascent = TTF_FontAscent(primary), descent = -TTF_FontDescent(primary), width = 0;
    for (const Piece& p : piecesOf(text, format, primary)) {
        prepare(p);
        SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), color);
        if (!s) continue;
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // RGBA bytes
        SDL_FreeSurface(s);
        if (!conv) continue;
        int a = TTF_FontAscent(p.font);
        ascent = std::max(ascent, a);
        descent = std::max(descent, conv->h - a);
        width += conv->w;
        drawn.push_back({conv, a});
    }
    if (drawn.empty()) return bmp;
    bmp.width = width;
    bmp.height = ascent + descent;
    bmp.ascent = ascent;
    bmp.rgba.assign(size_t(bmp.width) * bmp.height * 4, 0);
    int x = 0;
    for (const Drawn& d : drawn) {
        SDL_Surface* conv = d.surface;
        SDL_LockSurface(conv);
        int top = ascent - d.ascent;
        for (int row = 0; row < conv->h; ++row) {
            const uint8_t* src = static_cast<const uint8_t*>(conv->pixels) + row * conv->pitch;
            int ty = top + row;
            if (ty < 0 || ty >= bmp.height) continue;
            std::copy(src, src + size_t(conv->w) * 4, &bmp.rgba[(size_t(ty) * bmp.width + x) * 4]);
        }
        SDL_UnlockSurface(conv);
        x += conv->w;
        SDL_FreeSurface(conv);
    }
    return bmp;
}

void TextRasterizer::closeFonts() {
    asciiGlyphs().clear();
    fallbackFaces().clear();
    fontCache().clear();
    fontFiles().clear();  // after the faces that read them
}

}  // namespace tarsel
