// Display list costs: a frame of 200 tinted atlas quads through the RenderList on the software renderer
// against the same geometry handed to SDL directly, and flattening 2,000 display objects.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchTarget.h"
#include "platform/backend/SdlRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"

using namespace tarsel;

namespace {

// Draws one scene two ways and compares the cost. A Scene supplies the stage, its atlas and a
// software renderer over a memory surface. The registered benchmarks run first, then main() times
// both paths itself on a fresh Scene, copying the flattened commands into plain SDL vertices for
// the direct one. Flattening is timed on a separate tree of quads.
constexpr int W = 768, H = 1024;

// Members initialise in declaration order, so surface must stay ahead of sdl, and sdl ahead of
// renderer, as each is built from the one before.
struct Scene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H, 0xFFFFFF);
    std::shared_ptr<Texture> atlasTexture;
    std::unique_ptr<TextureAtlas> atlas;
    SdlRenderer renderer{sdl};

    Scene() {
        std::vector<uint8_t> px(256 * 256 * 4);
        // i counts bytes, four to a pixel and 1024 to a row, so red follows the column and green
        // the row: i = 1028 is pixel 257, giving red 1, green 1.
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = uint8_t(i / 4 % 256), px[i + 1] = uint8_t(i / 1024), px[i + 2] = 128, px[i + 3] = 255;
        }
        atlasTexture = Texture::fromPixels(256, 256, px);
        atlas = std::make_unique<TextureAtlas>(atlasTexture);
        for (int i = 0; i < 4; ++i)
            atlas->addRegion("icon" + std::to_string(i), {i * 64.0, 0, 64, 64});
        // Ten columns by twenty rows: image 37 lands at x 490, y 150 with icon1. The last one ends
        // at 694 by 1014, so all lie inside the stage.
        for (int i = 0; i < 200; ++i) {
            auto img = std::make_shared<Image>(atlas->getTexture("icon" + std::to_string(i % 4)));
            img->setX((i % 10) * 70);
            img->setY((i / 10) * 50);
            // Gives every image a different tint, from 0x80FF40 to 0x810007.
            img->setColor(0x80FF40 + uint32_t(i));
            stage->addChild(img);
        }
    }
    ~Scene() {
        // The software renderer draws into the surface without owning it, so it goes first.
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Returns the lowest mean time per call, in seconds, over the rounds. perRound is a divisor and
// must not be 0.
template <class F>
double bestOf(int rounds, int perRound, F f) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < perRound; ++i)
            f();
        best = std::min(best, seconds(std::chrono::steady_clock::now() - t0) / perRound);
    }
    return best;
}

void BM_RenderListFrame(benchmark::State& state) {
    // Built outside the timed loop; each iteration pays for flattening as well as drawing.
    Scene s;
    for (auto _ : state)
        s.renderer.draw(s.stage->flatten());
}
BENCHMARK(BM_RenderListFrame)->Unit(benchmark::kMicrosecond);

void BM_Flatten2000(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(W, H);
    // 100 groups of 19 quads: 100 * (1 + 19) = 2,000 objects, not counting the stage.
    for (int g = 0; g < 100; ++g) {
        auto group = std::make_shared<Sprite>();
        group->setX(g * 3);
        for (int i = 0; i < 19; ++i)
            group->addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
        stage->addChild(group);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(stage->flatten().size());
}
BENCHMARK(BM_Flatten2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Scene s;
    // The direct path: the very geometry of the list, prepared once, in one SDL call per frame, with the
    // corner order the renderer gives upright quads (SDL's software path blits those).
    const RenderList& rl = s.stage->flatten();
    SDL_Texture* tex = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(tex, nullptr, s.atlasTexture->root()->pixels().data(), 256 * 4);
    // Holds copies, so later flatten() calls leave the direct path's geometry alone.
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (const auto& c : rl.commands) {
        // Shifts the corner numbers to this command's vertices, taking four per command: the third
        // quad has base 8 and adds 8, 9, 11, 8, 11, 10.
        int base = int(verts.size());
        for (const auto& v : c.vertices)
            verts.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        for (int k : {0, 1, 3, 0, 3, 2})
            idx.push_back(base + k);
    }
    auto direct = [&] {
        // White matches the stage's background colour.
        SDL_SetRenderDrawColor(s.sdl, 255, 255, 255, 255);
        SDL_RenderClear(s.sdl);
        SDL_RenderGeometry(s.sdl, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
    };
    auto listed = [&] { s.renderer.draw(s.stage->flatten()); };
    // One untimed run of each keeps first-use costs out of the measurement.
    listed();
    direct();
    double tList = 0, tDirect = 0;
    // Each pass overwrites both times, so the ratio comes from the third.
    for (int rep = 0; rep < 3; ++rep) {
        tList = bestOf(5, 20, listed);
        tDirect = bestOf(5, 20, direct);
    }
    // Must precede the end of s, whose destructor destroys the renderer this texture belongs to;
    // direct cannot be called afterwards.
    SDL_DestroyTexture(tex);
    double ratio = tList / tDirect;

    auto stage = std::make_shared<Stage>(W, H);
    for (int g = 0; g < 100; ++g) {
        auto group = std::make_shared<Sprite>();
        for (int i = 0; i < 19; ++i)
            group->addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
        stage->addChild(group);
    }
    double tFlatten = bestOf(5, 50, [&] { benchmark::DoNotOptimize(stage->flatten().size()); });

    std::printf("200 tinted atlas quads: RenderList %.1f us, direct SDL %.1f us, ratio %.3f (limit 1.25)\n",
                tList * 1e6, tDirect * 1e6, ratio);
    std::printf("flatten 2000 display objects: %.1f us (limit 1000)\n", tFlatten * 1e6);
    bench::reportTarget("RenderList against direct SDL", ratio, 1.25);
    // tFlatten is in seconds and 1e-3 s is 1000 us, so 400 us reports as 0.4 against 1.
    bench::reportTarget("flattening against 1000 us", tFlatten / 1e-3, 1, true);
    return 0;
}
