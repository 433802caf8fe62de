// A list of 500 rows dragged by one frame step: the validation it causes plus flattening into the
// RenderList, which must stay under 2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchTarget.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/LayoutGroupListItemRenderer.h"
#include "platform/ui/List.h"
#include "support/VirtualLoop.h"

using namespace tarsel;

namespace {

class Row : public LayoutGroupListItemRenderer {
  protected:
    void initialize() override {
        addChild(std::make_shared<Quad>(768, 71, 0xFFFFFF));
        addChild(std::make_shared<Quad>(768, 1, 0xCCCCCC))->setY(71);
        addChild(std::make_shared<Quad>(40, 40, 0x3366FF))->setX(20);
    }
};

struct Scene {
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(768, 1024);
    std::shared_ptr<List> list = std::make_shared<List>();
    double y = 500;
    double dir = -8;

    Scene() {
        list->setSize(768, 1024);
        list->setItemRendererFactory([] { return std::make_shared<Row>(); });
        std::vector<std::any> items;
        for (int i = 0; i < 500; ++i)
            items.emplace_back(i);
        list->setDataProvider(std::make_shared<ListCollection>(items));
        stage->addChild(list);
        stage->advanceTime(0);
        stage->handleTouch(0, TouchPhase::BEGAN, 384, y);
    }
    // One frame of a drag: the finger moves, then validation and flattening.
    void step() {
        y += dir;
        if (y < 100 || y > 900) dir = -dir;
        stage->handleTouch(0, TouchPhase::MOVED, 384, y);
        stage->advanceTime(1.0 / 60);
        stage->flatten();
    }
};

void BM_ListDragFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.step();
        benchmark::DoNotOptimize(s.stage->renderList().size());
    }
}
BENCHMARK(BM_ListDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Scene s;
    for (int i = 0; i < 20; ++i)
        s.step();
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i)
            s.step();
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 100);
    }
    std::printf("list of 500 rows, one drag frame: %.3f ms (limit 2 ms)\n", best);
    bench::reportTarget("drag frame against 2 ms", best / 2, 1, true);
    return 0;
}
