// Draws the control theme's skin atlas at texture scale 2 and writes it as a C++ source: the PNG bytes
// and the atlas document, so the program carries its skins without reading any file. Every region is
// given in stage points; the image holds twice as many pixels a side. The look is a flat, light skin.
//
// Usage: tarsel-skinatlas-build <out.cpp> [<preview.png>]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/ImageCodec.h"

namespace {

using tarsel::ImageCodec;
using tarsel::RgbaImage;

constexpr double SCALE = 2;
constexpr int ATLAS_WIDTH = 512;  // pixels
constexpr int SPACING = 2;        // pixels between regions, so sampling never bleeds

struct Rgba {
    uint8_t r, g, b, a;
};
Rgba hex(uint32_t rgb, double alpha = 1) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(std::lround(alpha * 255))};
}

// Draws into one region, in its own stage points.
class Canvas {
  public:
    Canvas(RgbaImage& img, int ox, int oy, double w, double h) : _img(img), _ox(ox), _oy(oy), _w(w), _h(h) {}
    double w() const { return _w; }
    double h() const { return _h; }

    // Paints what `inside` covers (stage points), 4 x 4 samples a pixel, over what is there.
    void fill(const std::function<bool(double, double)>& inside, Rgba c) {
        int pw = int(std::lround(_w * SCALE)), ph = int(std::lround(_h * SCALE));
        for (int py = 0; py < ph; ++py)
            for (int px = 0; px < pw; ++px) {
                int n = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        n += inside((px + (sx + 0.5) / 4) / SCALE, (py + (sy + 0.5) / 4) / SCALE) ? 1 : 0;
                if (n) blend(px, py, c, n / 16.0);
            }
    }
    void rect(double x, double y, double w, double h, Rgba c) {
        fill([=](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
    }
    static bool inRounded(double px, double py, double x, double y, double w, double h, double r) {
        if (px < x || py < y || px >= x + w || py >= y + h) return false;
        double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    }
    // A rounded panel with a border of `bw` points.
    void panel(Rgba fillColor, Rgba border, double radius, double bw = 1, double inset = 0) {
        double x = inset, y = inset, w = _w - 2 * inset, h = _h - 2 * inset;
        fill([=](double px, double py) { return inRounded(px, py, x, y, w, h, radius); }, border);
        double r2 = std::max(0.0, radius - bw);
        fill([=](double px,
                 double py) { return inRounded(px, py, x + bw, y + bw, w - 2 * bw, h - 2 * bw, r2); },
             fillColor);
    }
    void circle(double cx, double cy, double r, Rgba c) {
        fill([=](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; }, c);
    }
    void ring(double cx, double cy, double r, double t, Rgba c) {
        fill(
            [=](double px, double py) {
                double d = std::hypot(px - cx, py - cy);
                return d <= r && d >= r - t;
            },
            c);
    }
    void polygon(std::vector<std::pair<double, double>> pts, Rgba c) {
        fill(
            [pts](double px, double py) {
                bool in = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    auto [xi, yi] = pts[i];
                    auto [xj, yj] = pts[j];
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
                }
                return in;
            },
            c);
    }
    void line(double x0, double y0, double x1, double y1, double t, Rgba c) {
        fill(
            [=](double px, double py) {
                double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
                double k = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0) : 0;
                return std::hypot(px - (x0 + k * dx), py - (y0 + k * dy)) <= t / 2;
            },
            c);
    }

  private:
    void blend(int px, int py, Rgba c, double cover) {
        uint8_t* p = &_img.pixels[(size_t(_oy + py) * _img.width + _ox + px) * 4];
        double sa = c.a / 255.0 * cover, da = p[3] / 255.0, oa = sa + da * (1 - sa);
        if (oa <= 0) return;
        auto mix = [&](uint8_t s, uint8_t d) {
            return uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa));
        };
        p[0] = mix(c.r, p[0]), p[1] = mix(c.g, p[1]), p[2] = mix(c.b, p[2]);
        p[3] = uint8_t(std::lround(oa * 255));
    }
    RgbaImage& _img;
    int _ox, _oy;
    double _w, _h;
};

struct Region {
    std::string name;
    double w, h;  // stage points
    std::function<void(Canvas&)> draw;
};

// ---- Palette of the skin
const Rgba WHITE = hex(0xFFFFFF);
const Rgba LINE = hex(0xC4C4C4);
const Rgba LINE_DARK = hex(0x9A9A9A);
const Rgba LINE_LIGHT = hex(0xDEDEDE);
const Rgba FACE = hex(0xF4F4F4);
const Rgba FACE_DOWN = hex(0xDCDCDC);
const Rgba FACE_DISABLED = hex(0xFAFAFA);
const Rgba ACCENT = hex(0xFF9900);
const Rgba BLUE = hex(0x2F8FE0);
const Rgba BLUE_DOWN = hex(0x1F6FB8);
const Rgba BLUE_LIGHT = hex(0xDDEBFA);
const Rgba DANGER = hex(0xE04B3A);
const Rgba DANGER_DOWN = hex(0xB83828);
const Rgba INK = hex(0x4A4A4A);
const Rgba INK_DOWN = hex(0x222222);
const Rgba INK_DISABLED = hex(0xB8B8B8);

std::function<void(Canvas&)> panel(Rgba f, Rgba b, double radius = 2, double bw = 1) {
    return [=](Canvas& c) { c.panel(f, b, radius, bw); };
}

// A button skin shaped as an arrow pointing left (back) or right (forward).
std::function<void(Canvas&)> arrowButton(bool left, Rgba f, Rgba b) {
    return [=](Canvas& c) {
        double w = c.w(), h = c.h(), tip = 12;
        auto shape = [&](double i) {
            std::vector<std::pair<double, double>> p;
            if (left)
                p = {{i, h / 2}, {tip + i * 0.4, i}, {w - i, i}, {w - i, h - i}, {tip + i * 0.4, h - i}};
            else
                p = {{i, i}, {w - tip - i * 0.4, i}, {w - i, h / 2}, {w - tip - i * 0.4, h - i}, {i, h - i}};
            return p;
        };
        c.polygon(shape(0), b);
        c.polygon(shape(1), f);
    };
}

std::function<void(Canvas&)> check(Rgba face, Rgba border, bool mark, Rgba markColor) {
    return [=](Canvas& c) {
        c.panel(face, border, 2);
        if (mark) {
            c.line(3.5, 7.5, 6, 10.5, 2, markColor);
            c.line(6, 10.5, 10.5, 3.5, 2, markColor);
        }
    };
}

std::function<void(Canvas&)> radio(Rgba face, Rgba border, Rgba dot) {
    return [=](Canvas& c) {
        c.circle(7, 7, 7, border);
        c.circle(7, 7, 6, face);
        c.circle(7, 7, 3, dot);
    };
}

std::function<void(Canvas&)> triangle(std::vector<std::pair<double, double>> pts, Rgba col) {
    return [=](Canvas& c) { c.polygon(pts, col); };
}

std::function<void(Canvas&)> play(Rgba col) {
    return triangle({{3, 2}, {12, 7}, {3, 12}}, col);
}
std::function<void(Canvas&)> pause(Rgba col) {
    return [=](Canvas& c) {
        c.rect(3, 2, 3, 10, col);
        c.rect(8, 2, 3, 10, col);
    };
}
std::function<void(Canvas&)> fullScreen(bool enter, Rgba col) {
    return [=](Canvas& c) {
        // Four corners, pointing out (enter) or in (exit).
        double a = enter ? 1.5 : 5, b = enter ? 5 : 1.5;
        for (auto corner : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            // Not a structured binding: clang (the fuzz build) cannot capture one before C++20.
            const int sx = corner.first, sy = corner.second;
            auto X = [&](double v) { return sx ? 14 - v : v; };
            auto Y = [&](double v) { return sy ? 14 - v : v; };
            c.line(X(a), Y(a), X(b), Y(a), 1.5, col);
            c.line(X(a), Y(a), X(a), Y(b), 1.5, col);
        }
    };
}
std::function<void(Canvas&)> speaker(bool muted, Rgba col) {
    return [=](Canvas& c) {
        c.polygon({{1, 5}, {4, 5}, {8, 2}, {8, 12}, {4, 9}, {1, 9}}, col);
        if (muted) {
            c.line(10, 5, 13, 9, 1.5, col);
            c.line(13, 5, 10, 9, 1.5, col);
        } else {
            // Two sound waves, right of the cone only.
            for (double r : {3.5, 6.0})
                c.fill(
                    [=](double px, double py) {
                        double d = std::hypot(px - 8, py - 7);
                        return px > 9 && d <= r && d >= r - 1.2;
                    },
                    col);
        }
    };
}

std::vector<Region> regions() {
    std::vector<Region> r;
    auto add = [&](std::string name, double w, double h, std::function<void(Canvas&)> draw) {
        r.push_back({std::move(name), w, h, std::move(draw)});
    };
    // Plain backgrounds (grid 4, 4, 1, 1; the bordered ones also take 2, 2, 1, 1).
    add("background-skin0000", 9, 9, panel(hex(0xE8E8E8), LINE));
    add("background-disabled-skin0000", 9, 9, panel(hex(0xF4F4F4), LINE_LIGHT));
    add("background-inset-light-skin0000", 9, 9, panel(WHITE, LINE));
    add("background-inset-disabled-skin0000", 9, 9, panel(hex(0xF2F2F2), LINE_LIGHT));
    add("background-focused-light-skin0000", 9, 9, panel(WHITE, ACCENT, 2, 1.5));
    add("background-inset-danger-skin0000", 9, 9, panel(WHITE, DANGER, 2, 1.5));
    add("background-light-border-skin0000", 5, 5, panel(WHITE, LINE, 1));
    add("background-dark-border-skin0000", 5, 5, panel(hex(0x36322E), hex(0x1E1B18), 1));
    add("background-danger-border-skin0000", 5, 5, panel(WHITE, DANGER, 1));
    // Buttons (grid 3, 3, 1, 16).
    add("button-up-skin0000", 7, 22, panel(FACE, LINE));
    add("button-down-skin0000", 7, 22, panel(FACE_DOWN, LINE_DARK));
    add("button-disabled-skin0000", 7, 22, panel(FACE_DISABLED, LINE_LIGHT));
    add("toggle-button-selected-up-skin0000", 7, 22, panel(BLUE_LIGHT, BLUE));
    add("toggle-button-selected-disabled-skin0000", 7, 22, panel(hex(0xEEF4FB), hex(0xB8D3F0)));
    add("call-to-action-button-up-skin0000", 7, 22, panel(BLUE, BLUE_DOWN));
    add("call-to-action-button-down-skin0000", 7, 22, panel(BLUE_DOWN, hex(0x165A99)));
    add("danger-button-up-skin0000", 7, 22, panel(DANGER, DANGER_DOWN));
    add("danger-button-down-skin0000", 7, 22, panel(DANGER_DOWN, hex(0x922B1E)));
    // Back (grid 13, 0, 1, 28) and forward (grid 3, 0, 1, 28) buttons.
    add("back-button-up-skin0000", 20, 28, arrowButton(true, FACE, LINE));
    add("back-button-down-skin0000", 20, 28, arrowButton(true, FACE_DOWN, LINE_DARK));
    add("back-button-disabled-skin0000", 20, 28, arrowButton(true, FACE_DISABLED, LINE_LIGHT));
    add("forward-button-up-skin0000", 20, 28, arrowButton(false, FACE, LINE));
    add("forward-button-down-skin0000", 20, 28, arrowButton(false, FACE_DOWN, LINE_DARK));
    add("forward-button-disabled-skin0000", 20, 28, arrowButton(false, FACE_DISABLED, LINE_LIGHT));
    // Tabs: the theme cuts (1, 0, 22, 44) out of each, grid 7, 7, 1, 11 within that.
    auto tab = [](Rgba f, Rgba b, Rgba bar) {
        return [=](Canvas& c) {
            c.rect(0, 0, 24, 44, b);
            c.rect(1, 0, 22, 44, f);
            c.rect(1, 41, 22, 3, bar);
        };
    };
    add("tab-up-skin0000", 24, 44, tab(FACE, LINE, LINE));
    add("tab-down-skin0000", 24, 44, tab(FACE_DOWN, LINE, LINE_DARK));
    add("tab-disabled-skin0000", 24, 44, tab(FACE_DISABLED, LINE_LIGHT, LINE_LIGHT));
    add("tab-selected-up-skin0000", 24, 44, tab(WHITE, LINE, ACCENT));
    add("tab-selected-disabled-skin0000", 24, 44, tab(WHITE, LINE_LIGHT, hex(0xFFD699)));
    // Picker lists.
    add("picker-list-button-icon0000", 12, 12, triangle({{1, 4}, {11, 4}, {6, 9}}, INK));
    add("picker-list-button-selected-icon0000", 12, 12, triangle({{1, 8}, {11, 8}, {6, 3}}, INK));
    add("picker-list-button-disabled-icon0000", 12, 12, triangle({{1, 4}, {11, 4}, {6, 9}}, INK_DISABLED));
    add("picker-list-item-renderer-selected-icon0000", 14, 14, [](Canvas& c) {
        c.line(2.5, 7.5, 5.5, 11, 2, ACCENT);
        c.line(5.5, 11, 12, 3, 2, ACCENT);
    });
    // Spinner lists (grid 2, 6, 1, 32).
    add("spinner-list-selection-overlay-skin0000", 5, 44, [](Canvas& c) {
        c.rect(0, 6, 5, 32, hex(0xFF9900, 0.15));
        c.rect(0, 5, 5, 1, ACCENT);
        c.rect(0, 38, 5, 1, ACCENT);
    });
    // Check boxes and radio buttons (the radio's unselected icons are the check box's).
    add("check-up-icon0000", 14, 14, check(WHITE, LINE_DARK, false, INK));
    add("check-down-icon0000", 14, 14, check(FACE_DOWN, LINE_DARK, false, INK));
    add("check-disabled-icon0000", 14, 14, check(FACE_DISABLED, LINE_LIGHT, false, INK));
    add("check-selected-up-icon0000", 14, 14, check(WHITE, LINE_DARK, true, ACCENT));
    add("check-selected-down-icon0000", 14, 14, check(FACE_DOWN, LINE_DARK, true, ACCENT));
    add("check-selected-disabled-icon0000", 14, 14, check(FACE_DISABLED, LINE_LIGHT, true, INK_DISABLED));
    add("radio-selected-up-icon0000", 14, 14, radio(WHITE, LINE_DARK, ACCENT));
    add("radio-selected-down-icon0000", 14, 14, radio(FACE_DOWN, LINE_DARK, ACCENT));
    add("radio-selected-disabled-icon0000", 14, 14, radio(FACE_DISABLED, LINE_LIGHT, INK_DISABLED));
    // Page indicators.
    add("page-indicator-symbol0000", 6, 6, [](Canvas& c) { c.circle(3, 3, 3, hex(0xBBBBBB)); });
    add("page-indicator-selected-symbol0000", 6, 6, [](Canvas& c) { c.circle(3, 3, 3, ACCENT); });
    // Search inputs.
    auto lens = [](Rgba col) {
        return [=](Canvas& c) {
            c.ring(5, 5, 4.5, 1.5, col);
            c.line(8, 8, 11.5, 11.5, 2, col);
        };
    };
    add("search-icon0000", 12, 12, lens(INK));
    add("search-disabled-icon0000", 12, 12, lens(INK_DISABLED));
    // Item renderers: plain rows (grid 1, 1, 1, 42) and inset rows of grouped lists.
    auto row = [](Rgba f) {
        return [=](Canvas& c) {
            c.rect(0, 0, c.w(), c.h(), f);
            c.rect(0, c.h() - 1, c.w(), 1, LINE_LIGHT);
        };
    };
    add("item-renderer-up-skin0000", 3, 44, row(WHITE));
    add("item-renderer-selected-up-skin0000", 3, 44, row(BLUE_LIGHT));
    auto inset = [](Rgba f, double topRadius, double bottomRadius) {
        return [=](Canvas& c) {
            double w = c.w(), h = c.h();
            auto inside = [=](double px, double py, double i) {
                double radius = py < h / 2 ? topRadius : bottomRadius;
                return Canvas::inRounded(px, py, i, i, w - 2 * i, h - 2 * i, std::max(0.0, radius - i));
            };
            c.fill([=](double px, double py) { return inside(px, py, 0); }, LINE);
            c.fill([=](double px, double py) { return inside(px, py, 1); }, f);
        };
    };
    add("inset-item-renderer-up-skin0000", 5, 44, inset(WHITE, 0, 0));
    add("inset-item-renderer-selected-up-skin0000", 5, 44, inset(BLUE_LIGHT, 0, 0));
    add("first-inset-item-renderer-up-skin0000", 15, 44, inset(WHITE, 6, 0));
    add("first-inset-item-renderer-selected-up-skin0000", 15, 44, inset(BLUE_LIGHT, 6, 0));
    add("last-inset-item-renderer-up-skin0000", 15, 44, inset(WHITE, 0, 6));
    add("last-inset-item-renderer-selected-up-skin0000", 15, 44, inset(BLUE_LIGHT, 0, 6));
    add("single-inset-item-renderer-up-skin0000", 15, 44, inset(WHITE, 6, 6));
    add("single-inset-item-renderer-selected-up-skin0000", 15, 44, inset(BLUE_LIGHT, 6, 6));
    auto chevron = [](Rgba col) {
        return [=](Canvas& c) {
            c.line(3, 2, 8, 7, 2, col);
            c.line(8, 7, 3, 12, 2, col);
        };
    };
    add("item-renderer-drill-down-accessory-icon0000", 10, 14, chevron(LINE_DARK));
    add("item-renderer-drill-down-accessory-selected-icon0000", 10, 14, chevron(BLUE));
    // Headers: the theme cuts (1, 1, 128, 64) out of each.
    add("header-background-skin0000", 130, 66, [](Canvas& c) {
        c.rect(0, 0, 130, 66, hex(0xF7F7F7));
        c.rect(0, 64, 130, 2, LINE);
    });
    add("header-popup-background-skin0000", 130, 66, [](Canvas& c) {
        c.rect(0, 0, 130, 66, hex(0xEFEFEF));
        c.rect(0, 64, 130, 2, LINE_LIGHT);
    });
    // Callout arrows.
    auto arrows = [&](const std::string& prefix, Rgba f, Rgba b) {
        add(prefix + "callout-arrow-top-skin0000", 14, 8, [=](Canvas& c) {
            c.polygon({{0, 8}, {7, 0}, {14, 8}}, b);
            c.polygon({{1.5, 8}, {7, 1.5}, {12.5, 8}}, f);
        });
        add(prefix + "callout-arrow-right-skin0000", 8, 14, [=](Canvas& c) {
            c.polygon({{0, 0}, {8, 7}, {0, 14}}, b);
            c.polygon({{0, 1.5}, {6.5, 7}, {0, 12.5}}, f);
        });
        add(prefix + "callout-arrow-bottom-skin0000", 14, 8, [=](Canvas& c) {
            c.polygon({{0, 0}, {7, 8}, {14, 0}}, b);
            c.polygon({{1.5, 0}, {7, 6.5}, {12.5, 0}}, f);
        });
        add(prefix + "callout-arrow-left-skin0000", 8, 14, [=](Canvas& c) {
            c.polygon({{8, 0}, {0, 7}, {8, 14}}, b);
            c.polygon({{8, 1.5}, {1.5, 7}, {8, 12.5}}, f);
        });
    };
    arrows("", WHITE, LINE);
    arrows("danger-", WHITE, DANGER);
    // Simple scroll-bar thumbs (grids 4, 0, 4, 5 and 0, 4, 5, 4).
    add("horizontal-simple-scroll-bar-thumb-skin0000", 12, 5, [](Canvas& c) {
        c.fill([](double x, double y) { return Canvas::inRounded(x, y, 0, 0, 12, 5, 2.5); }, hex(0, 0.45));
    });
    add("vertical-simple-scroll-bar-thumb-skin0000", 5, 12, [](Canvas& c) {
        c.fill([](double x, double y) { return Canvas::inRounded(x, y, 0, 0, 5, 12, 2.5); }, hex(0, 0.45));
    });
    // Media controls.
    add("play-pause-toggle-button-play-up-icon0000", 14, 14, play(INK));
    add("play-pause-toggle-button-play-down-icon0000", 14, 14, play(INK_DOWN));
    add("play-pause-toggle-button-pause-up-icon0000", 14, 14, pause(INK));
    add("play-pause-toggle-button-pause-down-icon0000", 14, 14, pause(INK_DOWN));
    add("overlay-play-pause-toggle-button-play-up-icon0000", 48, 48, [](Canvas& c) {
        c.circle(24, 24, 24, hex(0x1A1816, 0.5));
        c.polygon({{18, 13}, {36, 24}, {18, 35}}, WHITE);
    });
    add("overlay-play-pause-toggle-button-play-down-icon0000", 48, 48, [](Canvas& c) {
        c.circle(24, 24, 24, hex(0x1A1816, 0.7));
        c.polygon({{18, 13}, {36, 24}, {18, 35}}, hex(0xDDDDDD));
    });
    add("full-screen-toggle-button-enter-up-icon0000", 14, 14, fullScreen(true, INK));
    add("full-screen-toggle-button-enter-down-icon0000", 14, 14, fullScreen(true, INK_DOWN));
    add("full-screen-toggle-button-exit-up-icon0000", 14, 14, fullScreen(false, INK));
    add("full-screen-toggle-button-exit-down-icon0000", 14, 14, fullScreen(false, INK_DOWN));
    add("mute-toggle-button-loud-up-icon0000", 14, 14, speaker(false, INK));
    add("mute-toggle-button-loud-down-icon0000", 14, 14, speaker(false, INK_DOWN));
    add("mute-toggle-button-muted-up-icon0000", 14, 14, speaker(true, INK));
    add("mute-toggle-button-muted-down-icon0000", 14, 14, speaker(true, INK_DOWN));
    add("volume-slider-minimum-track-skin0000", 40, 14, triangle({{0, 14}, {40, 0}, {40, 14}}, ACCENT));
    add("volume-slider-maximum-track-skin0000", 40, 14, triangle({{0, 14}, {40, 0}, {40, 14}}, LINE));
    add("seek-slider-progress-skin0000", 9, 9, panel(hex(0xB0B0B0), hex(0x9A9A9A)));
    return r;
}

std::string cArray(const std::string& bytes) {
    std::ostringstream o;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0) o << "\n    ";
        o << int(uint8_t(bytes[i])) << ",";
    }
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tarsel-skinatlas-build <out.cpp> [<preview.png>]\n";
        return 2;
    }
    auto list = regions();

    // Shelf packing, tallest first.
    struct Placed {
        const Region* region;
        int x, y, w, h;  // pixels
    };
    std::vector<const Region*> order;
    for (auto& r : list)
        order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->h > b->h; });
    std::vector<Placed> placed;
    int x = 0, y = 0, shelf = 0;
    for (auto* r : order) {
        int w = int(std::lround(r->w * SCALE)), h = int(std::lround(r->h * SCALE));
        if (x + w > ATLAS_WIDTH) x = 0, y += shelf + SPACING, shelf = 0;
        placed.push_back({r, x, y, w, h});
        x += w + SPACING;
        shelf = std::max(shelf, h);
    }
    int height = 1;
    while (height < y + shelf)
        height *= 2;

    RgbaImage img;
    img.width = ATLAS_WIDTH;
    img.height = height;
    img.pixels.assign(size_t(img.width) * img.height * 4, 0);
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"skin-atlas.png\">\n";
    for (auto& p : placed) {
        Canvas c(img, p.x, p.y, p.region->w, p.region->h);
        p.region->draw(c);
        xml << "  <SubTexture name=\"" << p.region->name << "\" x=\"" << p.x / SCALE << "\" y=\""
            << p.y / SCALE << "\" width=\"" << p.region->w << "\" height=\"" << p.region->h << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";

    auto png = ImageCodec::encodePng(img);
    if (!png) {
        std::cerr << "tarsel-skinatlas-build: PNG encoding failed\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by tools/skinatlas at build time: the control theme's skin atlas. Do not edit.\n"
        << "#include \"apptheme/SkinAtlasData.h\"\n\nnamespace tarsel::skinatlas {\n\n"
        << "const unsigned char PNG_BYTES[] = {" << cArray(*png) << "\n};\n"
        << "const size_t PNG_SIZE = sizeof(PNG_BYTES);\n\n"
        << "const char* const XML = R\"atlas(" << xml.str() << ")atlas\";\n\n"
        << "const int REGION_COUNT = " << list.size() << ";\n\n}  // namespace tarsel::skinatlas\n";
    if (!out) {
        std::cerr << "tarsel-skinatlas-build: cannot write " << argv[1] << "\n";
        return 1;
    }
    if (argc > 2) std::ofstream(argv[2], std::ios::binary) << *png;
    return 0;
}
