// 1,000 sequential 2 KB GETs on loopback: through HttpClient on the loop, and through one bare libcurl easy
// handle with keep-alive. Prints the ratio of the two; the target is 1.3 or less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

#include "BareCurl.h"
#include "BenchTarget.h"
#include "platform/core/Loop.h"
#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"

namespace {

constexpr int REQUESTS = 1000;
double bestClient = std::numeric_limits<double>::infinity();
double bestCurl = std::numeric_limits<double>::infinity();

tarsel::test::TestHttpServer& server() {
    static tarsel::test::TestHttpServer s;
    static bool scripted = [] {
        s.reply("/2k", tarsel::test::TestReply(200, std::string(2048, 'x')));
        return true;
    }();
    (void)scripted;
    return s;
}

void BM_HttpClient(benchmark::State& state) {
    const std::string url = server().url("/2k");
    tarsel::Loop loop;
    loop.makeCurrent();
    tarsel::HttpClient client(loop);
    for (auto _ : state) {
        int left = REQUESTS;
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
        const auto start = std::chrono::steady_clock::now();
        next();
        loop.run();
        bench::endIteration(state, bestClient, start);
        if (failed || bytes != size_t(REQUESTS) * 2048) bench::skipWithError(state, "a request failed");
    }
}

void BM_CurlEasy(benchmark::State& state) {
    bench::BareCurl curl;
    size_t bytes = 0;
    curl.setUrl(server().url("/2k"));
    curl.countInto(bytes);
    for (auto _ : state) {
        bytes = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < REQUESTS; ++i) {
            if (!curl.perform()) bench::skipWithError(state, "a request failed");
        }
        bench::endIteration(state, bestCurl, start);
        if (bytes != size_t(REQUESTS) * 2048) bench::skipWithError(state, "short replies");
    }
}

BENCHMARK(BM_CurlEasy)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HttpClient)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bestClient < std::numeric_limits<double>::infinity() &&
        bestCurl < std::numeric_limits<double>::infinity()) {
        const double ratio = bestClient / bestCurl;
        std::printf("HttpClient %.1f ms, bare libcurl %.1f ms for %d GETs of 2 KB\n", bestClient * 1000,
                    bestCurl * 1000, REQUESTS);
        bench::reportTarget("HttpClient against bare libcurl", ratio, 1.3);
    }
    return bench::errorSeen ? 1 : 0;
}
