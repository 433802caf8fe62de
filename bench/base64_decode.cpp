// Decoding a 1.4 MB Base64 text (a large wrapped article): ours against OpenSSL's EVP_DecodeBlock.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BenchTarget.h"
#include "base/utils/crypto/Base64.h"

namespace {

// Built on the first call and shared by reference afterwards, so both decoders read the same text.
// The fixed seed repeats it from run to run.
const std::string& input() {
    static const std::string text = [] {
        std::mt19937 rng(3);
        // 1400 * 1024 / 4 * 3 is 1,075,200 bytes, a multiple of 3, so the encoding is 1,433,600
        // characters with no padding.
        std::vector<uint8_t> bytes(1400 * 1024 / 4 * 3);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(rng());
        return tarsel::Base64::encodeByteArray(bytes);
    }();
    return text;
}

void ours(benchmark::State& state) {
    // Fetched before the loop, so that making the text is not timed.
    const std::string& text = input();
    for (auto _ : state) {
        auto bytes = tarsel::Base64::decodeToByteArray(text);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Throughput counts Base64 characters read, not bytes decoded.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void openssl(benchmark::State& state) {
    const std::string& text = input();
    for (auto _ : state) {
        // EVP_DecodeBlock writes 3 bytes for every 4 characters into memory the caller provides.
        // Allocating inside the loop times the buffer too, as `ours` does with the vector it gets
        // back.
        std::vector<uint8_t> bytes(text.size() / 4 * 3);
        const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK(ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(openssl)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark filter may have skipped both runs above; this call then builds the text before
    // the timing starts.
    const std::string& text = input();
    const double a =
        bench::bestSeconds(50, [&] { benchmark::DoNotOptimize(tarsel::Base64::decodeToByteArray(text)); });
    const double b = bench::bestSeconds(50, [&] {
        std::vector<uint8_t> bytes(text.size() / 4 * 3);
        benchmark::DoNotOptimize(EVP_DecodeBlock(bytes.data(),
                                                 reinterpret_cast<const unsigned char*>(text.data()),
                                                 static_cast<int>(text.size())));
    });
    std::printf("base64 decode of %zu bytes: ours %.3f ms (%.2f GB/s), OpenSSL %.3f ms\n", text.size(),
                a * 1e3, text.size() / a / 1e9, b * 1e3);
    // Time over time: 0.5 ms against 1 ms gives 0.50, and equal times still meet the target.
    bench::reportTarget("ours against OpenSSL", a / b, 1.0);
    return 0;
}
