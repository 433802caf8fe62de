// Filters a display object can carry: a colour matrix applied to its pixels, or a drop shadow drawn under it.
#pragma once

#include <cstdint>

#include "platform/display/RenderList.h"

namespace tarsel {

class ColorMatrixFilter;
class DropShadowFilter;

class FragmentFilter {
  public:
    FragmentFilter();
    virtual ~FragmentFilter() = default;
    FragmentFilter(const FragmentFilter&) = delete;
    FragmentFilter& operator=(const FragmentFilter&) = delete;

    virtual ColorMatrixFilter* asColorMatrix() { return nullptr; }
    virtual DropShadowFilter* asDropShadow() { return nullptr; }
    // Renderers key their caches by it.
    uint64_t id() const { return _id; }
    // Bumped by every change of a setting.
    uint64_t version() const { return _version; }
    virtual void dispose() {}

  protected:
    void changed() {
        ++_version;
        DisplayChanges::note();
    }

  private:
    uint64_t _id;
    uint64_t _version = 1;
};

class ColorMatrixFilter : public FragmentFilter {
  public:
    static ColorMatrix identity();
    explicit ColorMatrixFilter(const ColorMatrix& matrix = identity());

    ColorMatrixFilter* asColorMatrix() override { return this; }
    const ColorMatrix& matrix() const { return _matrix; }
    void setMatrix(const ColorMatrix& matrix);
    void reset() { setMatrix(identity()); }
    // Applies `other` after the current matrix.
    void concat(const ColorMatrix& other);
    // -1 grey, 0 unchanged, positive more saturated.
    void adjustSaturation(double amount);

    // outer(inner(c)) as one matrix.
    static ColorMatrix compose(const ColorMatrix& outer, const ColorMatrix& inner);
    // Applies the matrix to one straight-alpha RGBA pixel.
    static void apply(const ColorMatrix& m, uint8_t* rgba);

  private:
    ColorMatrix _matrix;
};

class DropShadowFilter : public FragmentFilter {
  public:
    // Distance in points, angle in radians, colour 0xRRGGBB, alpha 0..1, blur in points, resolution the
    // shadow texture's size relative to the object (0..1: smaller is cheaper and softer).
    explicit DropShadowFilter(double distance = 4, double angle = 0.785, uint32_t color = 0x000000,
                              double alpha = 0.5, double blur = 1, double resolution = 0.5);

    DropShadowFilter* asDropShadow() override { return this; }
    double distance() const { return _distance; }
    void setDistance(double v) { _distance = v, changed(); }
    double angle() const { return _angle; }
    void setAngle(double v) { _angle = v, changed(); }
    uint32_t color() const { return _color; }
    void setColor(uint32_t v) { _color = v, changed(); }
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    double blur() const { return _blur; }
    void setBlur(double v) { _blur = v < 0 ? 0 : v, changed(); }
    double resolution() const { return _resolution; }
    void setResolution(double v);

    double offsetX() const;
    double offsetY() const;
    // How far the blurred shadow reaches beyond the caster's bounds, before the offset.
    double padding() const;

  private:
    double _distance;
    double _angle;
    uint32_t _color;
    double _alpha = 0.5;
    double _blur;
    double _resolution = 0.5;
};

}  // namespace tarsel
