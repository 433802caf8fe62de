#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/display/RenderList.h"
#include "platform/display/SubTexture.h"

namespace tarsel {

namespace {
uint64_t nextTextureId() {
    static uint64_t next = 0;
    return ++next;
}

double saneScale(double scale) {
    return (std::isfinite(scale) && scale > 0) ? scale : 1;
}
}  // namespace

// ---- TextureRoot

TextureRoot::TextureRoot(int width, int height, double scale)
    : _id(nextTextureId()),
      _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _scale(saneScale(scale)) {}

void TextureRoot::uploadPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (_disposed) return;
    width = std::max(width, 0);
    height = std::max(height, 0);
    size_t expected = size_t(width) * size_t(height) * 4;
    if (rgba.size() != expected) {
        // A short buffer would be read past its end by the renderer.
        trace("Texture - pixel buffer of " + std::to_string(rgba.size()) + " bytes for " +
              std::to_string(width) + "x" + std::to_string(height) + ", padded");
        rgba.resize(expected, 0);
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    ++_version;
    DisplayChanges::note();
}

void TextureRoot::releasePixels() {
    if (restoreHandler) {
        _pixels.clear();
        _pixels.shrink_to_fit();
    }
}

bool TextureRoot::restore() {
    if (_disposed) return false;
    if (!hasPixels() && restoreHandler) restoreHandler();
    return hasPixels() || _width == 0 || _height == 0;
}

void TextureRoot::dispose() {
    _disposed = true;
    _pixels.clear();
    _pixels.shrink_to_fit();
    restoreHandler = nullptr;
    ++_version;
    DisplayChanges::note();
}

// ---- Texture

Texture::Texture(std::shared_ptr<TextureRoot> root) : _root(std::move(root)) {}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> rgba, double scale) {
    auto root = std::make_shared<TextureRoot>(width, height, scale);
    root->uploadPixels(width, height, std::move(rgba));
    return std::make_shared<Texture>(std::move(root));
}

std::shared_ptr<Texture> Texture::fromColor(double width, double height, uint32_t color, double alpha,
                                            double scale) {
    scale = saneScale(scale);
    int w = std::max(1, int(std::ceil(std::max(0.0, width) * scale)));
    int h = std::max(1, int(std::ceil(std::max(0.0, height) * scale)));
    if (!std::isfinite(alpha)) alpha = 1;
    uint8_t a = uint8_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = uint8_t(color >> 16);
        px[i + 1] = uint8_t(color >> 8);
        px[i + 2] = uint8_t(color);
        px[i + 3] = a;
    }
    return fromPixels(w, h, std::move(px), scale);
}

std::shared_ptr<SubTexture> Texture::fromTexture(const std::shared_ptr<Texture>& parent,
                                                 const Rectangle& region) {
    return std::make_shared<SubTexture>(parent, region);
}

double Texture::width() const {
    return _root->width() / _root->scale();
}
double Texture::height() const {
    return _root->height() / _root->scale();
}
double Texture::nativeWidth() const {
    return _root->width();
}
double Texture::nativeHeight() const {
    return _root->height();
}

Point Texture::toRootUV(double u, double v) const {
    Rectangle r = uvRegion();
    return {r.x + u * r.width, r.y + v * r.height};
}

void Texture::dispose() {
    _root->dispose();
}

// ---- SubTexture

SubTexture::SubTexture(std::shared_ptr<Texture> parent, const Rectangle& region)
    : Texture(parent->sharedRoot()), _parent(std::move(parent)) {
    Rectangle full{0, 0, _parent->width(), _parent->height()};
    _region = full.intersection(region);
    Rectangle p = _parent->uvRegion();
    double pw = _parent->width() > 0 ? _parent->width() : 1;
    double ph = _parent->height() > 0 ? _parent->height() : 1;
    _uv = {p.x + _region.x / pw * p.width, p.y + _region.y / ph * p.height, _region.width / pw * p.width,
           _region.height / ph * p.height};
}

}  // namespace tarsel
