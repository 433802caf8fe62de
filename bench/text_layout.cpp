// Laying out a 100,000-character paragraph without spaces (Chinese or Japanese text is written so)
// against the same text with a space every 8 characters. Widths are forgotten before each run, so both
// measure their text afresh, as a new page does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchTarget.h"
#include "platform/native/HtmlMarkup.h"
#include "platform/native/HtmlTextLayout.h"

namespace {

constexpr size_t LENGTH = 100000;
constexpr double WIDTH = 744;  // a text box across a tablet page, less its paddings

tarsel::NativeTextFormat format() {
    tarsel::NativeTextFormat f = tarsel::NativeTextFormat::fieldDefaults();
    f.font = "DejaVu Sans";
    f.size = 18;
    return f;
}

// Letters in no repeating order, so that neither text is helped by widths remembered for its words.
const tarsel::StyledText& text(bool spaced) {
    static const auto make = [](bool withSpaces) {
        std::string s;
        uint32_t seed = 11;
        for (size_t i = 0; i < LENGTH; ++i) {
            seed = seed * 1103515245u + 12345u;
            s += withSpaces && i % 8 == 7 ? ' ' : char('a' + (seed >> 16) % 26);
        }
        return tarsel::HtmlMarkup::plain(s, format());
    };
    static const tarsel::StyledText solid = make(false), withSpaces = make(true);
    return spaced ? withSpaces : solid;
}

void layOut(bool spaced) {
    tarsel::HtmlTextLayout::forgetMeasures();
    tarsel::HtmlLayout l = tarsel::HtmlTextLayout::layOut(text(spaced), WIDTH, true);
    benchmark::DoNotOptimize(l.lines.data());
}

void oneWord(benchmark::State& state) {
    for (auto _ : state)
        layOut(false);
}

void spacedWords(benchmark::State& state) {
    for (auto _ : state)
        layOut(true);
}

BENCHMARK(oneWord)->Unit(benchmark::kMillisecond);
BENCHMARK(spacedWords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    size_t lines = tarsel::HtmlTextLayout::layOut(text(false), WIDTH, true).lines.size();
    const double a = bench::bestSeconds(10, [] { layOut(false); });
    const double b = bench::bestSeconds(10, [] { layOut(true); });
    std::printf(
        "laying out %zu characters in %.0f px: one word %.1f ms (%zu lines), a space every 8 %.1f ms\n",
        LENGTH, WIDTH, a * 1e3, lines, b * 1e3);
    bench::reportTarget("one long word against spaced words", a / b, 2.0);
    return 0;
}
