/*
 * Draws a fixed set of small icons in code and packs them into one atlas, a PNG plus an XML index
 * of names and rectangles. Each table entry pairs a name and size with a callback that paints into
 * its own Painter of that size, so icon coordinates start at that canvas's top left.
 * writeIconAtlas first places and paints the icons, then derives the atlas height, and only then
 * copies the pixels and writes the index. Shapes within an icon are painted in order, later ones
 * over earlier ones.
 */
#include "tools/Icons.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "tools/Painter.h"

namespace tarsel::tools {

namespace {

const Rgba INK = Rgba::hex(0x333333);
const Rgba WHITE = Rgba::hex(0xFFFFFF);
const Rgba ACCENT = Rgba::hex(0x3366CC);

// The callback's coordinates assume exactly this width and height, so changing a size means
// redrawing the icon. The name goes into the XML unescaped and must not contain characters such as
// & or a double quote.
struct Icon {
    std::string name;
    int width;
    int height;
    std::function<void(Painter&)> draw;
};

// y grows downwards, so positive angles turn clockwise: 0 points right, 90 down, 180 left. The
// arms span `size` and the depth is half of it. PageDown's size 56 at 90 degrees around (64, 70)
// puts the tip at (64, 84) and the arm ends at (36, 56) and (92, 56).
void chevron(Painter& p, double cx, double cy, double size, double angleDeg, double thickness, Rgba c) {
    double a = angleDeg * M_PI / 180;
    auto rot = [&](double x, double y) {
        return Point{cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)};
    };
    // Points right before rotation.
    p.polyline({rot(-size / 4, -size / 2), rot(size / 4, 0), rot(-size / 4, size / 2)}, thickness, c);
}

void globe(Painter& p, double cx, double cy, double r, Rgba c) {
    p.ring(cx, cy, r, r * 0.12, c);
    p.line(cx - r, cy, cx + r, cy, r * 0.1, c);
    p.line(cx, cy - r, cx, cy + r, r * 0.1, c);
    // Meridian ellipse.
    p.fillShape(cx - r, cy - r, cx + r, cy + r, c, [=](double x, double y) {
        // Scaling x by half the radius turns the ellipse into a unit circle, so one distance test
        // gives an outline from 0.8 to 1. The band is therefore thinner at the sides than at the
        // top and bottom.
        double ex = (x - cx) / (r * 0.5), ey = (y - cy) / r;
        double d = std::sqrt(ex * ex + ey * ey);
        return d <= 1 && d >= 0.8;
    });
    // At half the radius above or below the centre the circle is 0.866 r wide to each side, so
    // ending at 0.85 r hides the line ends in the outer ring.
    p.line(cx - r * 0.85, cy - r * 0.5, cx + r * 0.85, cy - r * 0.5, r * 0.08, c);
    p.line(cx - r * 0.85, cy + r * 0.5, cx + r * 0.85, cy + r * 0.5, r * 0.08, c);
}

std::vector<Icon> icons() {
    return {
        {"PageDown_128x128", 128, 128,
         [](Painter& p) {
             p.fillCircle(64, 64, 60, Rgba::hex(0x000000, 150));
             p.ring(64, 64, 60, 4, WHITE);
             chevron(p, 64, 70, 56, 90, 10, WHITE);
         }},
        // Nine-slice grid 10, 5, 190, 6: corners fit in the outer 10 x 5 pixels.
        {"TextFieldGrey", 210, 16,
         [](Painter& p) {
             p.fillRoundedRect(0, 0, 210, 16, 4, Rgba::hex(0xB8B8B8));
             p.fillRoundedRect(1, 1, 208, 14, 3.5, Rgba::hex(0xF2F2F2));
         }},
        {"LoadingSpinner", 64, 64,
         [](Painter& p) {
             for (int i = 0; i < 12; ++i) {
                 double a = i * M_PI / 6;
                 // Multiplying before the integer division keeps the steps even: spoke 0 gets
                 // alpha 40, spoke 5 gets 137 and spoke 11 gets 255, the most a byte holds.
                 Rgba c = Rgba::hex(0x666666, static_cast<uint8_t>(40 + i * 215 / 11));
                 p.line(32 + std::cos(a) * 14, 32 + std::sin(a) * 14, 32 + std::cos(a) * 28,
                        32 + std::sin(a) * 28, 6, c);
             }
         }},
        {"closebutton_32x32", 32, 32,
         [](Painter& p) {
             p.fillCircle(16, 16, 15, Rgba::hex(0x222222, 220));
             p.line(10, 10, 22, 22, 3.5, WHITE);
             p.line(22, 10, 10, 22, 3.5, WHITE);
         }},
        {"IconAddPageElement", 64, 64,
         [](Painter& p) {
             p.fillRoundedRect(4, 4, 56, 56, 10, ACCENT);
             p.line(32, 16, 32, 48, 7, WHITE);
             p.line(16, 32, 48, 32, 7, WHITE);
         }},
        {"icon_www_mul", 64, 64, [](Painter& p) { globe(p, 32, 32, 28, INK); }},
        {"YoutubePlay1", 96, 68,
         [](Painter& p) {
             p.fillRoundedRect(2, 2, 92, 64, 16, Rgba::hex(0xE02020));
             p.fillPolygon({{38, 18}, {38, 50}, {66, 34}}, WHITE);
         }},
        {"InfoButton_128x128", 128, 128,
         [](Painter& p) {
             p.fillCircle(64, 64, 60, ACCENT);
             p.fillCircle(64, 34, 9, WHITE);
             p.fillRoundedRect(55, 52, 18, 48, 4, WHITE);
         }},
        {"backbutton_8", 48, 48, [](Painter& p) { chevron(p, 26, 24, 32, 180, 6, WHITE); }},
        {"website", 64, 64,
         [](Painter& p) {
             p.fillCircle(32, 32, 31, WHITE);
             globe(p, 32, 32, 24, ACCENT);
         }},
        {"facebook", 64, 64,
         [](Painter& p) {
             p.fillRoundedRect(2, 2, 60, 60, 12, Rgba::hex(0x3B5998));
             p.text("f", 36, 36, 46, WHITE);
         }},
        {"newsletter", 64, 64,
         [](Painter& p) {
             p.fillRoundedRect(6, 14, 52, 36, 4, WHITE);
             p.polyline({{8, 16}, {32, 36}, {56, 16}}, 4, ACCENT);
             // A square-cornered frame 3 pixels wide, painted last so that it covers the rounded
             // corners and the ends of the flap.
             p.fillShape(6, 14, 58, 50, ACCENT, [](double x, double y) {
                 return (x < 9 || x > 55 || y < 17 || y > 47) && x >= 6 && x < 58 && y >= 14 && y < 50;
             });
         }},
        {"IconOverview", 64, 64,
         [](Painter& p) {
             // The remainder picks the column and the quotient the row: tiles start at 8 and 34,
             // which leaves a gap of 4 and a margin of 8 on every side.
             for (int i = 0; i < 4; ++i)
                 p.fillRoundedRect(8 + (i % 2) * 26, 8 + (i / 2) * 26, 22, 22, 4, WHITE);
         }},
        {"arrow_right", 32, 32, [](Painter& p) { chevron(p, 16, 16, 20, 0, 4, INK); }},
        {"missing_thumbnail", 128, 96,
         [](Painter& p) {
             p.fillRect(0, 0, 128, 96, Rgba::hex(0xDDDDDD));
             p.fillPolygon({{18, 78}, {50, 38}, {72, 62}, {86, 48}, {110, 78}}, Rgba::hex(0xAAAAAA));
             p.fillCircle(92, 26, 9, Rgba::hex(0xAAAAAA));
             p.line(6, 6, 122, 90, 3, Rgba::hex(0xC04040));
         }},
        {"SignOutWhite_96x96", 96, 96,
         [](Painter& p) {
             p.polyline({{52, 22}, {22, 22}, {22, 74}, {52, 74}}, 7, WHITE);
             p.line(40, 48, 78, 48, 7, WHITE);
             chevron(p, 74, 48, 28, 0, 7, WHITE);
         }},
        {"editbutton_32x32", 32, 32,
         [](Painter& p) {
             p.fillCircle(16, 16, 15, ACCENT);
             p.line(10, 22, 22, 10, 5, WHITE);
             p.fillPolygon({{7, 25}, {8, 20}, {12, 24}}, WHITE);
         }},
        {"deletebutton_32x32", 32, 32,
         [](Painter& p) {
             p.fillCircle(16, 16, 15, Rgba::hex(0xCC3333));
             p.line(9, 16, 23, 16, 5, WHITE);
         }},
    };
}

}  // namespace

bool writeIconAtlas(const std::string& folder) {
    const int atlasWidth = 512;
    const int pad = 2;
    struct Placed {
        std::string name;
        int x, y, w, h;
        std::unique_ptr<Painter> painter;
    };
    std::vector<Placed> placed;
    int x = pad, y = pad, shelf = 0;
    for (auto& icon : icons()) {
        // The first five icons bring x to 510; the next, 64 wide, no longer fits, so it starts a
        // shelf at (2, 132), below the 128 pixel high one. An icon wider than 508 would not fit
        // even on a fresh shelf.
        if (x + icon.width + pad > atlasWidth) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        auto painter = std::make_unique<Painter>(icon.width, icon.height);
        icon.draw(*painter);
        placed.push_back({icon.name, x, y, icon.width, icon.height, std::move(painter)});
        x += icon.width + pad;
        shelf = std::max(shelf, icon.height);
    }
    // The height is the smallest power of two that holds the last shelf and its padding. With the
    // present icons that shelf starts at 262 and is 96 high, so 360 rows are needed and 512 are
    // used.
    int atlasHeight = 1;
    while (atlasHeight < y + shelf + pad)
        atlasHeight *= 2;

    Painter atlas(atlasWidth, atlasHeight);
    std::ofstream xml(folder + "/iconsatlas.xml", std::ios::trunc);
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"iconsatlas.png\">\n";
    for (auto& p : placed) {
        p.painter->blitTo(atlas.surface(), p.x, p.y);
        xml << "  <SubTexture name=\"" << p.name << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\""
            << p.w << "\" height=\"" << p.h << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    // If the XML stream has already failed, for example because the folder does not exist, the PNG
    // is not attempted.
    return xml.good() && atlas.savePng(folder + "/iconsatlas.png");
}

}  // namespace tarsel::tools
