#include "platform/ui/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Trace.h"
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

TTF_Font* openFont(const TextFormat& format) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        trace(std::string("TextRasterizer - TTF_Init failed: ") + TTF_GetError());
        return nullptr;
    }
    FontStyle style = format.bold ? (format.italic ? FontStyle::BOLD_ITALIC : FontStyle::BOLD)
                                  : (format.italic ? FontStyle::ITALIC : FontStyle::REGULAR);
    FontFile file = FontRegistry::getInstance().resolve(format.font, style);
    if (file.path.empty()) return nullptr;
    int quarterPoints = std::max(1, int(std::lround(std::max(format.size, 0.25) * 4)));
    int ttfStyle = (file.syntheticBold ? TTF_STYLE_BOLD : 0) | (file.syntheticItalic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(file.path, quarterPoints, ttfStyle);
    auto& cache = fontCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    // Whole sizes open at 72 dpi, where hinting and kerning behave best; fractions in quarter pixels.
    TTF_Font* font = quarterPoints % 4 == 0 ? TTF_OpenFontDPI(file.path.c_str(), quarterPoints / 4, 72, 72)
                                            : TTF_OpenFontDPI(file.path.c_str(), quarterPoints,
                                                              QUARTER_PIXEL_DPI, QUARTER_PIXEL_DPI);
    if (!font) {
        trace("TextRasterizer - cannot open " + file.path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, ttfStyle);
    // Full hinting snaps advances to whole pixels, which would erase fractional sizes.
    TTF_SetFontHinting(font, quarterPoints % 4 == 0 ? TTF_HINTING_NORMAL : TTF_HINTING_LIGHT);
    cache.emplace(key, std::unique_ptr<TTF_Font, FontDeleter>(font));
    return font;
}

double widthOf(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

size_t utf8Next(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Greedy breaking of one paragraph; a word wider than the line is cut between characters.
void wrapParagraph(TTF_Font* font, const std::string& para, double maxWidth, std::vector<std::string>& out) {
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
            wrapParagraph(font, para, maxWidth, layout.lines);
        } else {
            layout.lines.push_back(para);
        }
        start = nl + 1;
    }
    for (auto& l : layout.lines) {
        double w = widthOf(font, l);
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
            int y0 = int(std::lround(y));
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
    return font ? widthOf(font, text) : 0;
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
    TTF_Font* font = openFont(format);
    if (!font) return bmp;
    SDL_Color color{Uint8((format.color >> 16) & 0xFF), Uint8((format.color >> 8) & 0xFF),
                    Uint8(format.color & 0xFF), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!s) return bmp;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // RGBA bytes
    SDL_FreeSurface(s);
    if (!conv) return bmp;
    bmp.width = conv->w;
    bmp.height = conv->h;
    bmp.rgba.resize(size_t(bmp.width) * bmp.height * 4);
    SDL_LockSurface(conv);
    for (int row = 0; row < conv->h; ++row) {
        const uint8_t* src = static_cast<const uint8_t*>(conv->pixels) + row * conv->pitch;
        std::copy(src, src + size_t(conv->w) * 4, &bmp.rgba[size_t(row) * bmp.width * 4]);
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return bmp;
}

void TextRasterizer::closeFonts() {
    fontCache().clear();
}

}  // namespace tarsel
