// A small anti-aliased painter over an RGBA SDL surface, for the pictures and icons made at build time.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarsel::tools {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    static Rgba hex(uint32_t rgb, uint8_t a = 255) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                a};
    }
    Rgba mix(Rgba o, double t) const;
};

using Point = std::pair<double, double>;

class Painter {
  public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    SDL_Surface* surface() { return _surface; }

    void clear(Rgba c);
    void verticalGradient(Rgba top, Rgba bottom);
    // Fills what `inside` covers within the box, 4 x 4 samples a pixel.
    void fillShape(double x0, double y0, double x1, double y1, Rgba c,
                   const std::function<bool(double, double)>& inside);
    void fillRect(double x, double y, double w, double h, Rgba c);
    void fillRoundedRect(double x, double y, double w, double h, double radius, Rgba c);
    void fillCircle(double cx, double cy, double r, Rgba c);
    void ring(double cx, double cy, double r, double thickness, Rgba c);
    void line(double x0, double y0, double x1, double y1, double thickness, Rgba c);
    void polyline(const std::vector<Point>& points, double thickness, Rgba c);
    void fillPolygon(const std::vector<Point>& points, Rgba c);
    // Draws `text` centred on (cx, cy) with the font at `size` pixels.
    void text(const std::string& text, double cx, double cy, int size, Rgba c, bool bold = true);
    // Copies the painter's pixels to (x, y) of `target`.
    void blitTo(SDL_Surface* target, int x, int y) const;

    bool savePng(const std::string& path) const;
    bool saveJpg(const std::string& path, int quality = 88) const;

    static void setFontPath(std::string regular, std::string bold);
    // Closes the fonts opened so far; call before TTF_Quit.
    static void releaseFonts();

  private:
    void blend(int x, int y, Rgba c, double coverage);
    SDL_Surface* _surface;
};

}  // namespace tarsel::tools
