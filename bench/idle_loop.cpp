// An idle loop must sleep, not spin: CPU time of a loop with the HTTP client registered and nothing to do,
// over 5 s of real time. The target is under 2% of one core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "BenchTarget.h"
#include "platform/core/Loop.h"
#include "platform/net/HttpClient.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double idleShare = -1;

void BM_IdleLoop(benchmark::State& state) {
    const double runMs = double(state.range(0));
    for (auto _ : state) {
        tarsel::Loop loop;
        loop.makeCurrent();
        tarsel::HttpClient client(loop);
        loop.setTimeout(runMs, [&] { loop.quit(); });
        const double cpu0 = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        loop.run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double share = (cpuSeconds() - cpu0) / wall;
        state.counters["cpu_percent"] = share * 100;
        state.SetIterationTime(wall);
        idleShare = share;
    }
}

BENCHMARK(BM_IdleLoop)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (idleShare < 0) return 0;
    std::printf("idle loop: %.3f%% of one core over 5 s (target < 2%%)\n", idleShare * 100);
    bench::reportTarget("idle share against 2% of one core", idleShare / 0.02, 1, true);
    return 0;
}
