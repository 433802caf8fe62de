// Levels of detail: 200 placeholder sizes cut from one 2048 x 1536 JPEG through the texture registry
// (decode, fit-and-cut, texture) against the same decode, nearest-neighbour scaling and cut done with
// SDL_image and SDL surfaces alone.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTarget.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"

using namespace tarsel;

namespace {

constexpr int IMAGE_W = 2048, IMAGE_H = 1536, LEVELS = 200;

// A photo-like picture: smooth gradients with a fine pattern, so the JPEG is neither trivial nor noise.
const std::string& jpeg() {
    static const std::string bytes = [] {
        RgbaImage image;
        image.width = IMAGE_W;
        image.height = IMAGE_H;
        image.pixels.resize(size_t(IMAGE_W) * IMAGE_H * 4);
        uint8_t* p = image.pixels.data();
        for (int y = 0; y < IMAGE_H; ++y) {
            for (int x = 0; x < IMAGE_W; ++x, p += 4) {
                p[0] = uint8_t(x * 255 / IMAGE_W);
                p[1] = uint8_t(y * 255 / IMAGE_H);
                p[2] = uint8_t(128 + 127 * std::sin(x * 0.05) * std::cos(y * 0.03));
                p[3] = 255;
            }
        }
        return ImageCodec::encodeJpeg(image, 85).value_or(std::string());
    }();
    return bytes;
}

struct Size {
    int w, h;
};

// 200 different placeholder sizes, wide and tall, all smaller than the picture.
const std::vector<Size>& levelSizes() {
    static const std::vector<Size> sizes = [] {
        std::vector<Size> s;
        for (int i = 0; i < LEVELS; ++i)
            s.push_back({80 + (i * 41) % 900, 60 + (i * 29) % 700});
        return s;
    }();
    return sizes;
}

// ---- Through the registry

void registryLevels() {
    auto image = ImageCodec::decode(jpeg());
    auto bitmap = std::make_shared<Bitmap>(BitmapData::fromRgba(*image));
    auto entry = std::make_shared<TextureObject>("cover", "jpg");
    TextureManager::addTextureObject(entry);
    for (const Size& s : levelSizes()) {
        Rectangle rect{0, 0, double(s.w), double(s.h)};
        entry->addBitmap(bitmap, &rect);
    }
    benchmark::DoNotOptimize(entry->levelCount());
    TextureManager::removeTextureObject("cover");
}

// ---- SDL alone: the same rule, nearest-neighbour scaling onto an opaque surface, then the cut with black
// where the scaled picture does not reach, ending in RGBA pixels as a texture takes them.

struct SdlLevel {
    SDL_Surface* pixels;
    int cutX, cutY;
};

std::vector<SdlLevel> sdlLevels() {
    SDL_RWops* file = SDL_RWFromConstMem(jpeg().data(), int(jpeg().size()));
    SDL_Surface* loaded = IMG_LoadTyped_RW(file, 1, "JPG");
    SDL_Surface* src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    std::vector<SdlLevel> out;
    out.reserve(LEVELS);
    const double bw = src->w, bh = src->h;
    for (const Size& s : levelSizes()) {
        const double rw = s.w, rh = s.h;
        const double k =
            (bw > rw || bh > rh) ? (rh > rw ? rh / bh : rw / bw) : (rh - bh > rw - bw ? rh / bh : rw / bw);
        const int sw = int(bw * k), sh = int(bh * k);
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitScaled(src, nullptr, scaled, nullptr);
        SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
        SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(cut, nullptr, 0xFF000000);
        SDL_Rect from{int(std::trunc((sw - rw) / 2)), int(std::trunc((sh - rh) / 3)), s.w, s.h};
        SDL_BlitSurface(scaled, &from, cut, nullptr);
        out.push_back({SDL_ConvertSurfaceFormat(cut, SDL_PIXELFORMAT_RGBA32, 0), from.x, from.y});
        SDL_FreeSurface(cut);
        SDL_FreeSurface(scaled);
    }
    SDL_FreeSurface(src);
    return out;
}

void freeLevels(std::vector<SdlLevel>& levels) {
    for (auto& l : levels)
        SDL_FreeSurface(l.pixels);
    levels.clear();
}

void sdlOnly() {
    auto levels = sdlLevels();
    benchmark::DoNotOptimize(levels.size());
    freeLevels(levels);
}

void BM_RegistryLevels(benchmark::State& state) {
    for (auto _ : state)
        registryLevels();
}
BENCHMARK(BM_RegistryLevels)->Unit(benchmark::kMillisecond);

void BM_SdlLevels(benchmark::State& state) {
    for (auto _ : state)
        sdlOnly();
}
BENCHMARK(BM_SdlLevels)->Unit(benchmark::kMillisecond);

// Both paths must make levels of the same sizes, or the comparison says nothing.
bool sameSizes() {
    auto image = ImageCodec::decode(jpeg());
    auto bitmap = std::make_shared<Bitmap>(BitmapData::fromRgba(*image));
    TextureObject entry("check", "jpg");
    auto levels = sdlLevels();
    bool same = levels.size() == levelSizes().size();
    for (size_t i = 0; same && i < levels.size(); ++i) {
        const Size& s = levelSizes()[i];
        Rectangle rect{0, 0, double(s.w), double(s.h)};
        entry.addBitmap(bitmap, &rect);
        auto tex = entry.getTextureLOD("check", s.w, s.h);
        same = tex && tex->nativeWidth() == levels[i].pixels->w &&
               tex->nativeHeight() == levels[i].pixels->h && int(rect.x) == levels[i].cutX &&
               int(rect.y) == levels[i].cutY;
    }
    freeLevels(levels);
    entry.dispose();
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    // 200 levels write 200 memory lines; they are not what is measured.
    setTraceSink([](const std::string&) {});
    if (jpeg().empty()) {
        std::fprintf(stderr, "could not encode the test picture\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    if (!sameSizes()) {
        std::fprintf(stderr, "the two paths made levels of different sizes\n");
        return 1;
    }
    double tRegistry = 0, tSdl = 0;
    for (int rep = 0; rep < 2; ++rep) {
        tRegistry = bench::bestSeconds(5, registryLevels);
        tSdl = bench::bestSeconds(5, sdlOnly);
    }
    const double ratio = tRegistry / tSdl;
    std::printf("200 levels of detail from a %d x %d JPEG (%zu bytes): registry %.1f ms, SDL alone %.1f ms\n",
                IMAGE_W, IMAGE_H, jpeg().size(), tRegistry * 1e3, tSdl * 1e3);
    bench::reportTarget("registry against SDL alone", ratio, 1.5);
    return 0;
}
