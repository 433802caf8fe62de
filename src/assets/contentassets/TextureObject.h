// One entry of the texture registry: an image source (name, extension, where it is fetched from) and what
// has been made of it on the GPU: a plain texture or an atlas, plus levels of detail, one per placeholder
// size. The entry books every texture it holds on TextureManager's memory counter and off again in dispose().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/TextureLOD.h"
#include "platform/display/Geometry.h"
#include "platform/io/ImageCodec.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

class Bitmap;
class TextureAtlas;

class TextureObject {
  public:
    TextureObject() = default;
    TextureObject(std::string name, std::string extension, std::string fullPath = "");
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    // What a downloaded picture is decoded to cover. The largest level of detail the views ask for is a
    // full page, the screen container (the zoom panel is smaller), and a plain texture is shrunk to fit
    // inside it; a given rectangle larger than that is covered too. 0 x 0 (no stage yet): the full size.
    static DecodeCover decodeCover(const Rectangle* scaleRect = nullptr);

    std::string name;
    // With or without the dot; "png" or ".png" (any case) makes the entry count 4 bytes per pixel.
    std::string extension;
    std::string fullPath;
    bool isLoaded = false;
    bool isQueued = false;
    int32_t priority = 0;
    std::string screenId;
    bool isAtlas = false;
    bool hasAlpha = false;
    // Level-of-detail rule: true fills the size and cuts the centre, false fits and cuts.
    bool fillRect = false;
    bool keepBitmap = false;

    // The atlas region of that name; nullptr when no atlas is held or it has no such region.
    std::shared_ptr<Texture> getSubTexture(const std::string& texName);
    // The atlas region (an atlas entry answers with regions only), else the plain texture, else the oldest
    // level; nullptr (traced) when the entry holds nothing.
    std::shared_ptr<Texture> getTexture(const std::string& texName);
    // The oldest level of exactly that size, else getTexture(name).
    std::shared_ptr<Texture> getTextureLOD(const std::string& name, int32_t width, int32_t height);
    bool HasLOD(int32_t width, int32_t height) const;
    double getSizeInMB() const { return _texObjSizeMB; }
    // The atlas (atlas entries) or the plain texture is held; levels do not count.
    bool isInMemory() const;
    bool isBitmapInMemory() const { return _bitmapInMemory != nullptr; }
    std::shared_ptr<Bitmap> getBitmap() const { return _bitmapInMemory; }

    // Releases every texture and books it off the counter; the entry keeps what it needs to load again.
    void dispose(bool disposeBitmap = true);
    // Makes a texture of `bitmap`: the plain texture (shrunk to the screen container), the atlas texture, or
    // with `scaleRect` a level of detail of its size (the fit-and-cut rule writes its cut offsets into the
    // rectangle's x and y). With `disposeBitmap` the uploaded bitmap loses its pixels. `decoded`, when
    // given, holds the same pixels as `bitmap` in texture order; a bitmap uploaded as it is then takes
    // them over instead of converting its own; with `decoded`, a bitmap without pixels is uploaded from it.
    void addBitmap(const std::shared_ptr<Bitmap>& bitmap, Rectangle* scaleRect = nullptr,
                   bool disposeBitmap = true, RgbaImage* decoded = nullptr);
    // Whether addBitmap reads the bitmap's own pixels for a picture of that size (to scale, cut or keep
    // it); when it does not, the decoded pixels alone will do.
    bool needsBitmapPixels(int32_t width, int32_t height, const Rectangle* scaleRect) const;
    void addAtlasDescription(XmlDocPtr xml);

    const XmlDocPtr& atlasDescription() const { return _xml; }
    const std::shared_ptr<TextureAtlas>& atlas() const { return _atlas; }
    size_t levelCount() const { return _textureLODs.size(); }

  private:
    std::shared_ptr<Bitmap> prepare(const std::shared_ptr<Bitmap>& bitmap, Rectangle* scaleRect) const;
    std::shared_ptr<Texture> upload(const Bitmap& bitmap, RgbaImage* decoded, std::string& error) const;

    std::shared_ptr<Texture> _texture;
    double _texObjSizeMB = 0;
    std::shared_ptr<TextureAtlas> _atlas;
    XmlDocPtr _xml;
    std::shared_ptr<Bitmap> _bitmapInMemory;
    std::string _curSubTexName;
    std::vector<TextureLOD> _textureLODs;
};

}  // namespace tarsel
