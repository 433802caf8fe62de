// A camera photo on a tablet page: a 6000 x 4000 JPEG made into the largest level of detail a 768 x 1024
// page asks for (a full-page placeholder, fitted and cut) through the app's road (decode scaled to cover the
// page, bitmap, level of detail, texture pixels), against SDL_image decoding it whole, then scaling and
// cutting with SDL surfaces.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "BenchTarget.h"
#include "assets/contentassets/TextureObject.h"
#include "base/render/Bitmap.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"
#include "support/PictureWriter.h"

using namespace tarsel;

namespace {

constexpr int PHOTO_W = 6000, PHOTO_H = 4000, PAGE_W = 768, PAGE_H = 1024;

// Photo-like: smooth gradients with a fine pattern, so the JPEG is neither trivial nor noise.
const std::string& jpeg() {
    static const std::string bytes =
        test::writeJpeg(PHOTO_W, PHOTO_H,
                        [](int y, uint8_t* p) {
                            for (int x = 0; x < PHOTO_W; ++x, p += 3) {
                                p[0] = uint8_t(x * 255 / PHOTO_W);
                                p[1] = uint8_t(y * 255 / PHOTO_H);
                                p[2] = uint8_t(128 + 127 * std::sin(x * 0.05) * std::cos(y * 0.03));
                            }
                        },
                        {test::JpegInk::RGB, 85});
    return bytes;
}

struct Level {
    int width = 0, height = 0;
};

// ---- The app's road

Level appLevel() {
    auto image = ImageCodec::decode(jpeg(), TextureObject::decodeCover());
    if (!image) return {};
    auto bitmap = std::make_shared<Bitmap>(BitmapData::fromRgba(*image));
    TextureObject entry("photo", "jpg");
    Rectangle rect{0, 0, PAGE_W, PAGE_H};
    entry.addBitmap(bitmap, &rect, true, &*image);
    auto texture = entry.getTextureLOD("photo", PAGE_W, PAGE_H);
    Level level;
    if (texture) level = {int(texture->nativeWidth()), int(texture->nativeHeight())};
    benchmark::DoNotOptimize(texture ? texture->root()->pixels().data() : nullptr);
    entry.dispose();
    return level;
}

// ---- SDL alone: the whole picture decoded, scaled to the page height (nearest pixel, as the level is),
// cut to the page and ending in RGBA pixels as a texture takes them.

Level sdlLevel() {
    SDL_RWops* rw = SDL_RWFromConstMem(jpeg().data(), int(jpeg().size()));
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "JPG");
    if (!loaded) return {};
    SDL_Surface* src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    const double k = double(PAGE_H) / src->h;
    const int sw = int(src->w * k), sh = int(src->h * k);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_BlitScaled(src, nullptr, scaled, nullptr);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, PAGE_W, PAGE_H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(cut, nullptr, 0xFF000000);
    SDL_Rect from{(sw - PAGE_W) / 2, (sh - PAGE_H) / 3, PAGE_W, PAGE_H};
    SDL_BlitSurface(scaled, &from, cut, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cut, SDL_PIXELFORMAT_RGBA32, 0);
    const Level level{rgba->w, rgba->h};
    benchmark::DoNotOptimize(rgba->pixels);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(cut);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(src);
    return level;
}

// Parts of the road: the scaled decode alone, and the decode at an eighth, which is mostly the entropy
// decoding every road must do over the whole file (the floor). The target leaves the page's scale decode
// (about a quarter of SDL's road here) and the bitmap, level and texture pixels after it (a tenth more).
// Half scale decodes faster than three eighths (its IDCT has SIMD code) but makes a picture 1.8 times as
// large, which the steps after it lose again; the smallest covering scale stays.
void decodeFor(DecodeCover cover) {
    auto image = ImageCodec::decode(jpeg(), cover);
    benchmark::DoNotOptimize(image ? image->pixels.data() : nullptr);
}

void BM_AppRoad(benchmark::State& state) {
    for (auto _ : state)
        appLevel();
}
BENCHMARK(BM_AppRoad)->Unit(benchmark::kMillisecond);

void BM_SdlWholeThenScaled(benchmark::State& state) {
    for (auto _ : state)
        sdlLevel();
}
BENCHMARK(BM_SdlWholeThenScaled)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The registry's memory lines are not what is measured.
    setTraceSink([](const std::string&) {});
    StageReference::setContainerWidth(PAGE_W);
    StageReference::setContainerHeight(PAGE_H);
    if (jpeg().empty()) {
        std::fprintf(stderr, "could not encode the test picture\n");
        return 1;
    }
    // Both must make a page-sized level, or the comparison says nothing.
    const Level app = appLevel(), sdl = sdlLevel();
    if (app.width != PAGE_W || app.height != PAGE_H || sdl.width != PAGE_W || sdl.height != PAGE_H) {
        std::fprintf(stderr, "a road made no %d x %d level (app %d x %d, SDL %d x %d)\n", PAGE_W, PAGE_H,
                     app.width, app.height, sdl.width, sdl.height);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    double tApp = 0, tSdl = 0;
    for (int rep = 0; rep < 2; ++rep) {
        tApp = bench::bestSeconds(5, appLevel);
        tSdl = bench::bestSeconds(5, sdlLevel);
    }
    const double tDecode = bench::bestSeconds(5, [] { decodeFor(TextureObject::decodeCover()); });
    const double tFloor = bench::bestSeconds(5, [] { decodeFor({1, 1}); });
    std::printf("decode at the page's scale %.1f ms, at an eighth (entropy decoding floor) %.1f ms\n",
                tDecode * 1e3, tFloor * 1e3);
    const auto decoded = ImageCodec::decodedSize(jpeg(), TextureObject::decodeCover());
    std::printf(
        "%d x %d JPEG (%zu bytes) to a %d x %d page level: app %.1f ms (decoded at %d x %d), "
        "SDL whole then scaled %.1f ms\n",
        PHOTO_W, PHOTO_H, jpeg().size(), PAGE_W, PAGE_H, tApp * 1e3, decoded ? decoded->first : 0,
        decoded ? decoded->second : 0, tSdl * 1e3);
    bench::reportTarget("camera photo to a page level against SDL whole then scaled", tApp / tSdl, 0.4);
    return 0;
}
