// Dragging the content list, as a person feels it: the whole app headless on the software renderer, signed
// in against the stand-in serving a generated company of 30 and of 300 magazines (the real tiles, covers
// and drop shadows), every cover shown before the drag starts. A finger then drags the list up and down
// 8 px a frame; a frame is the touch move plus one loop frame (validation, flattening, drawing). Prints
// the mean frame time of the best of six rounds for both lengths, then each against 8 ms and the long
// list against the short one (target 1.5: the cost of a frame must not grow with the list).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchTarget.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/backend/SdlRenderer.h"
#include "platform/display/Image.h"
#include "platform/ui/List.h"
#include "support/GeneratedCompany.h"
#include "support/TestApp.h"

using namespace tarsel;

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr int STEPS_PER_ROUND = 120;
// The machine is shared: the best of several rounds is the least disturbed.
constexpr int ROUNDS = 6;
constexpr double TARGET_MS = 8;

struct Drag {
    double bestMs = -1;  // mean frame time of the best round
    double worstMs = -1;
    int framesDrawn = 0;
    int shadowsMade = 0;
};

bool allCoversShown(test::TestApp& app, int magazines) {
    auto screen = std::static_pointer_cast<PageListScreen>(app.root()->listController()->getView());
    if (!screen || !screen->isListBuilt()) return false;
    auto& list = *screen->list();
    list.validate();
    if (list.numItemRenderers() != magazines) return false;
    for (int i = 0; i < magazines; ++i) {
        auto* tile = dynamic_cast<ThumbnailListItemRenderer*>(list.itemRendererControlAt(i));
        if (!tile || !tile->imgThumb() || tile->imgThumb()->color() != 0xFFFFFF) return false;
    }
    return true;
}

Drag drag(int magazines) {
    Drag out;
    test::GeneratedCompany company(magazines);
    test::TestApp app(company.serviceOptions());
    app.launch(HeadlessDrawing::SOFTWARE);
    if (!app.root()) return out;
    app.signIn();
    app.answerDialog(0);
    if (!app.settleUntil([&] { return allCoversShown(app, magazines); }, 150000)) return out;
    app.settle(1000);

    auto& input = app.backend().input();
    double y = 900, dir = -8;
    input.touchBegin(384, y);
    app.loop().advance(FRAME_MS);
    const int drawn0 = app.backend().framesDrawn();
    const int shadows0 = app.backend().renderer()->shadowsRendered();
    double best = 1e9, worst = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < STEPS_PER_ROUND; ++i) {
            y += dir;
            if (y < 150 || y > 900) dir = -dir;
            input.touchMove(384, y);
            app.loop().advance(FRAME_MS);
        }
        const double ms = bench::secondsSince(start) * 1000 / STEPS_PER_ROUND;
        best = std::min(best, ms);
        worst = std::max(worst, ms);
    }
    input.touchEnd(384, y);
    out.bestMs = best;
    out.worstMs = worst;
    out.framesDrawn = app.backend().framesDrawn() - drawn0;
    out.shadowsMade = app.backend().renderer()->shadowsRendered() - shadows0;
    return out;
}

Drag short30, long300;

void BM_ListDrag(benchmark::State& state) {
    const int magazines = int(state.range(0));
    for (auto _ : state) {
        Drag d = drag(magazines);
        if (d.bestMs < 0) {
            bench::skipWithError(state, "the list or its covers did not come");
            return;
        }
        // Mean frame time of the best round, in seconds, as the iteration's time.
        state.SetIterationTime(d.bestMs / 1000);
        state.counters["frames_drawn"] = d.framesDrawn;
        state.counters["shadows_made"] = d.shadowsMade;
        (magazines == 30 ? short30 : long300) = d;
    }
}
BENCHMARK(BM_ListDrag)->Arg(30)->Arg(300)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::runSilenced(&argc, argv);
    if (short30.bestMs < 0 || long300.bestMs < 0) return 1;
    for (const Drag* d : {&short30, &long300}) {
        std::printf(
            "list drag, %d magazines: %.2f ms a frame (rounds %.2f..%.2f ms), %d of %d frames drawn, "
            "%d shadows made\n",
            d == &short30 ? 30 : 300, d->bestMs, d->bestMs, d->worstMs, d->framesDrawn,
            ROUNDS * STEPS_PER_ROUND, d->shadowsMade);
    }
    bench::reportTarget("list drag frame, 30 magazines, ms", short30.bestMs, TARGET_MS);
    bench::reportTarget("list drag frame, 300 magazines, ms", long300.bestMs, TARGET_MS);
    bench::reportTarget("list drag frame, 300 against 30 magazines", long300.bestMs / short30.bestMs, 1.5);
    return bench::errorSeen ? 1 : 0;
}
