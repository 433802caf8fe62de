// 1,000 sequential 2 KB GETs on loopback: through HttpClient on the loop, and through one bare libcurl easy
// handle with keep-alive. Prints both times and their ratio; the target is 1.15 or less.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sched.h>
#include <time.h>

#include "BareCurl.h"
#include "BenchTarget.h"
#include "platform/core/Loop.h"
#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"

namespace {

constexpr int REQUESTS = 1000;
// The ratio is taken in pairs of shorter runs, one of each side.
constexpr int PAIRS = 50;
constexpr int PAIR_REQUESTS = 200;

tarsel::test::TestHttpServer& server() {
    static tarsel::test::TestHttpServer s;
    static bool scripted = [] {
        s.reply("/2k", tarsel::test::TestReply(200, std::string(2048, 'x')));
        return true;
    }();
    (void)scripted;
    return s;
}

// One run of the requests through the client; false when one failed or came back short.
bool throughClient(tarsel::Loop& loop, tarsel::HttpClient& client, const std::string& url,
                   int requests = REQUESTS) {
    int left = requests;
    size_t bytes = 0;
    bool failed = false;
    std::function<void()> next = [&] {
        client.get(
            url,
            [&](const tarsel::HttpResponse& r) {
                bytes += r.text.size();
                if (--left == 0) {
                    loop.quit();
                } else {
                    next();
                }
            },
            [&](const std::string&) {
                failed = true;
                loop.quit();
            });
    };
    next();
    loop.run();
    return !failed && bytes == size_t(requests) * 2048;
}

bool throughCurl(bench::BareCurl& curl, size_t& bytes, int requests = REQUESTS) {
    bytes = 0;
    for (int i = 0; i < requests; ++i) {
        if (!curl.perform()) return false;
    }
    return bytes == size_t(requests) * 2048;
}

// Pins the calling thread (and the threads it starts from now on) to the `fromLast`-th processor, counting
// from the last, of those the process may use. Each side's keep-alive connection is served by a server
// thread of its own, and where the scheduler puts that thread against ours stays put for the run and
// changes a side's time by half: with the server's threads on one processor and ours on another, both
// sides meet the same placement. False when there are too few processors; the run goes on unpinned.
bool pinToProcessor(int fromLast) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
    std::vector<int> processors;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &allowed)) processors.push_back(i);
    if (int(processors.size()) <= fromLast + 1) return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processors[processors.size() - 1 - size_t(fromLast)], &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

// Seconds of processor time the calling thread has used: what each side costs on its own, without the
// server's time and the wake-ups between them.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The raw times of each side, as Google Benchmark lists them.
void BM_HttpClient(benchmark::State& state) {
    const std::string url = server().url("/2k");
    tarsel::Loop loop;
    loop.makeCurrent();
    tarsel::HttpClient client(loop);
    for (auto _ : state) {
        if (!throughClient(loop, client, url)) bench::skipWithError(state, "a request failed");
    }
}

void BM_CurlEasy(benchmark::State& state) {
    bench::BareCurl curl;
    size_t bytes = 0;
    curl.setUrl(server().url("/2k"));
    curl.countInto(bytes);
    for (auto _ : state) {
        if (!throughCurl(curl, bytes)) bench::skipWithError(state, "a request failed");
    }
}

BENCHMARK(BM_CurlEasy)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HttpClient)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    cpu_set_t all;
    CPU_ZERO(&all);
    const bool known = sched_getaffinity(0, sizeof all, &all) == 0;
    // The server's threads start on the processor the starting thread is pinned to.
    const bool pinned = known && pinToProcessor(1);
    server();
    if (pinned && !pinToProcessor(0)) sched_setaffinity(0, sizeof all, &all);
    std::printf("%s\n", pinned ? "server threads on one processor, this thread on another"
                               : "not pinned (too few processors)");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The machine is shared, and where the scheduler puts the server's thread against ours changes a
    // run's time by a third. So the two sides run in pairs of short runs, each pair close in time and in
    // alternating order, and the ratio is the median of the pairs' ratios; the time of 1,000 requests is
    // the median of each side's runs, scaled.
    const std::string url = server().url("/2k");
    tarsel::Loop loop;
    loop.makeCurrent();
    tarsel::HttpClient client(loop);
    bench::BareCurl curl;
    size_t bytes = 0;
    curl.setUrl(url);
    curl.countInto(bytes);
    std::vector<double> ratios, clientTimes, curlTimes, clientCpu, curlCpu;
    for (int pair = 0; pair < PAIRS; ++pair) {
        double wall[2] = {0, 0};
        double cpu[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int side = (pair + k) % 2;  // 0: bare libcurl, 1: HttpClient
            const double cpuStart = threadSeconds();
            const auto start = std::chrono::steady_clock::now();
            const bool ok = side == 0 ? throughCurl(curl, bytes, PAIR_REQUESTS)
                                      : throughClient(loop, client, url, PAIR_REQUESTS);
            wall[side] = bench::secondsSince(start);
            cpu[side] = threadSeconds() - cpuStart;
            if (!ok) bench::errorSeen = true;
        }
        ratios.push_back(wall[1] / wall[0]);
        curlTimes.push_back(wall[0]);
        clientTimes.push_back(wall[1]);
        curlCpu.push_back(cpu[0]);
        clientCpu.push_back(cpu[1]);
    }
    if (bench::errorSeen) {
        std::printf("a request failed\n");
        return 1;
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double scale = double(REQUESTS) / PAIR_REQUESTS;
    std::printf("HttpClient %.1f ms, bare libcurl %.1f ms for %d GETs of 2 KB (medians of %d runs of %d)\n",
                median(clientTimes) * scale * 1e3, median(curlTimes) * scale * 1e3, REQUESTS, PAIRS,
                PAIR_REQUESTS);
    std::printf("processor time of our thread per request: HttpClient %.1f us, bare libcurl %.1f us\n",
                median(clientCpu) / PAIR_REQUESTS * 1e6, median(curlCpu) / PAIR_REQUESTS * 1e6);
    bench::reportTarget("HttpClient against bare libcurl", median(ratios), 1.15);
    return 0;
}
