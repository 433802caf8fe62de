// Draws a RenderList onto an SDL renderer with SDL_RenderGeometry: shared by the window back end and the
// headless one. Textures are uploaded on first use and kept per texture root; runs of commands with the
// same texture, clip, blend mode and filter go out as one geometry call. Colour-matrix filters are baked
// into filtered copies of textures, drop shadows into blurred shadow textures; both are cached.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/RenderList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tarsel {

class TextureRoot;

class SdlRenderer {
  public:
    // `renderer` stays owned by the caller and must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's colour and draws every command; the caller presents.
    void draw(const RenderList& list);
    // The same, then `overlay` on top (the native stage's commands), in one frame.
    void draw(const RenderList& list, const RenderList* overlay);

    // After a device reset: every texture is uploaded again on its next use (restore handlers run for
    // those whose pixels were let go).
    void releaseTextures();

    // Reads the output into an XRGB surface and writes it as PNG; false on failure (traced).
    bool screenshot(const std::string& path);
    // The output as 0xRRGGBB values, row after row.
    std::vector<uint32_t> readPixels(int& width, int& height);

    size_t uploadedTextureCount() const { return _textures.size(); }
    // Geometry calls of the last draw.
    int lastDrawCalls() const { return _drawCalls; }
    // Drop shadows made (drawn offscreen and blurred) since this renderer began; a cached one only moves.
    int shadowsRendered() const { return _shadowsRendered; }
    SDL_Renderer* sdl() const { return _renderer; }

  private:
    struct Uploaded {
        std::weak_ptr<TextureRoot> root;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t matrixKey = 0;
        bool used = false;
    };
    struct Shadow {
        SDL_Texture* texture = nullptr;
        uint64_t hash = 0;
        int width = 0, height = 0;
        // The caster's vertices relative to its bounds: its shape, wherever it lies.
        std::vector<float> shape;
        int unusedDraws = 0;
    };

    SDL_Texture* textureFor(const TextureRoot* root, const RenderList& list, int colorMatrix);
    void drawRange(const RenderList& list, size_t first, size_t count, bool offscreen, double dx, double dy,
                   double scale);
    void drawShadow(const RenderList& list, const ShadowPass& pass);
    static bool sameShape(const std::vector<float>& shape, const RenderList& list, const ShadowPass& pass);
    static void takeShape(std::vector<float>& shape, const RenderList& list, const ShadowPass& pass);
    void prune();

    SDL_Renderer* _renderer;
    // Keyed by texture id, or by texture id and colour matrix for filtered copies.
    std::unordered_map<uint64_t, Uploaded> _textures;
    std::unordered_map<uint64_t, Shadow> _shadows;
    std::vector<float> _xy;
    std::vector<uint8_t> _colors;
    std::vector<float> _uv;
    std::vector<int> _indices;
    int _drawCalls = 0;
    int _shadowsRendered = 0;
    // SDL's software renderer: large triangles are cut before they reach it.
    bool _softwareTriangles = false;
};

}  // namespace tarsel
