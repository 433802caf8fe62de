// Textures of the display list. Pixels live on the CPU (RGBA, straight alpha) until a renderer uploads them,
// so textures can be made, read and disposed without a window. A device reset makes every renderer upload
// again from the kept pixels, or run the texture's restore handler when the pixels were let go.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"

namespace tarsel {

class SubTexture;

// The pixels behind one or more textures; what a renderer uploads.
class TextureRoot : public std::enable_shared_from_this<TextureRoot> {
  public:
    TextureRoot(int width, int height, double scale);

    uint64_t id() const { return _id; }
    int width() const { return _width; }
    int height() const { return _height; }
    double scale() const { return _scale; }
    // Bumped on every upload of pixels; renderers re-upload when it changes.
    uint64_t version() const { return _version; }
    bool disposed() const { return _disposed; }

    // RGBA bytes, row after row; empty once disposed or let go.
    const std::vector<uint8_t>& pixels() const { return _pixels; }
    bool hasPixels() const { return !_pixels.empty(); }
    // Replaces the pixels (same size expected; another size resizes the texture).
    void uploadPixels(int width, int height, std::vector<uint8_t> rgba);
    // Drops the CPU copy once uploaded; only allowed when a restore handler can bring it back.
    void releasePixels();

    std::function<void()> restoreHandler;
    // Runs the restore handler when the pixels are gone; true when pixels are there afterwards.
    bool restore();

    bool repeat = false;

    void dispose();

  private:
    uint64_t _id;
    int _width;
    int _height;
    double _scale;
    uint64_t _version = 1;
    bool _disposed = false;
    std::vector<uint8_t> _pixels;
};

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    // A texture of `width` x `height` RGBA pixels shown at 1 / scale points per pixel; no mipmaps.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               double scale = 1);
    // A texture of one colour (0xRRGGBB) and alpha, `width` x `height` points.
    static std::shared_ptr<Texture> fromColor(double width, double height, uint32_t color, double alpha = 1,
                                              double scale = 1);
    // A region of `parent`, in the parent's points.
    static std::shared_ptr<SubTexture> fromTexture(const std::shared_ptr<Texture>& parent,
                                                   const Rectangle& region);

    explicit Texture(std::shared_ptr<TextureRoot> root);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in points.
    virtual double width() const;
    virtual double height() const;
    // Size in pixels.
    virtual double nativeWidth() const;
    virtual double nativeHeight() const;
    double scale() const { return _root->scale(); }

    // This texture's area inside the root, in the root's texture coordinates (0..1).
    virtual Rectangle uvRegion() const { return {0, 0, 1, 1}; }
    // Maps this texture's own coordinates (0..1) to the root's.
    Point toRootUV(double u, double v) const;

    TextureRoot* root() const { return _root.get(); }
    const std::shared_ptr<TextureRoot>& sharedRoot() const { return _root; }

    void setRestoreHandler(std::function<void()> handler) { _root->restoreHandler = std::move(handler); }
    bool repeat() const { return _root->repeat; }
    void setRepeat(bool repeat) { _root->repeat = repeat; }

    virtual void dispose();
    virtual bool isDisposed() const { return _root->disposed(); }

  protected:
    std::shared_ptr<TextureRoot> _root;
};

}  // namespace tarsel
