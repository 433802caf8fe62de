// Reading a 1 MB item document into models against parsing the same bytes with pugixml alone. The models
// time is the parse, every item read (a list this long is read in pieces on the decode pool's workers),
// and the models and the tree dropped again; an item keeps its properties as records and makes their
// PropertyItem objects when something first asks, which this read does not. Also printed: the same read
// with every item's properties asked for afterwards, and the parse plus a bare walk over every node and
// attribute on one thread, the floor of a reader that goes through pugixml's tree on one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "BenchTarget.h"
#include "base/item/ItemBase.h"
#include "base/item/ItemRoot.h"
#include "base/item/ItemXml.h"
#include "platform/io/ImageDecodePool.h"

namespace {

// Placed items with a few properties each, the mix the content documents carry.
const std::string& document() {
    static const std::string text = [] {
        std::string s = "<CONTENT><ITEMROOT>";
        for (int i = 0; s.size() < 1024 * 1024; ++i) {
            const std::string n = std::to_string(i);
            s += "<ITEM itemId=\"ID-" + n + "\" name=\"item" + n +
                 "\" type=\"3\" width=\"768\" height=\"1024\" positionX=\"12.5\" positionY=\"" + n +
                 "\" rotation=\"0\" viewClassName=\"ImageView\" allowDrag=\"true\" borderColor=\"cccccc\">"
                 "<ITEMPROPERTIES><PROPERTYITEM itemId=\"P" +
                 n +
                 "\" key=\"menutype\" value=\"2\" type=\"2\"/><PROPERTYITEM key=\"topImage\" value=\"img" +
                 n + ".png\" type=\"0\"/></ITEMPROPERTIES></ITEM>";
        }
        return s + "</ITEMROOT></CONTENT>";
    }();
    return text;
}

enum class Properties { KEPT, ASKED_FOR };

void readModels(Properties properties = Properties::KEPT) {
    pugi::xml_document doc;
    tarsel::ItemRoot root(false);
    root.setDataXML(tarsel::ItemXml::parse(doc, document()));
    benchmark::DoNotOptimize(root.numChildren());
    if (properties == Properties::ASKED_FOR) {
        for (const auto& child : root.children())
            benchmark::DoNotOptimize(static_cast<tarsel::ItemBase&>(*child).getProperties().size());
    }
}

size_t walked = 0;

void walk(const pugi::xml_node& node) {
    for (auto a = node.first_attribute(); a; a = a.next_attribute())
        walked += static_cast<unsigned char>(a.name()[0]) + static_cast<unsigned char>(a.value()[0]);
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        walked += static_cast<unsigned char>(c.name()[0]);
        walk(c);
    }
}

void parseAndWalk() {
    pugi::xml_document doc;
    walk(tarsel::ItemXml::parse(doc, document()));
    benchmark::DoNotOptimize(walked);
}

void parseOnly() {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(document().data(), document().size()));
}

void models(benchmark::State& state) {
    for (auto _ : state)
        readModels();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(document().size()));
}

void pugixmlOnly(benchmark::State& state) {
    for (auto _ : state)
        parseOnly();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(document().size()));
}

BENCHMARK(models)->Unit(benchmark::kMillisecond);
BENCHMARK(pugixmlOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Rounds of the two alternate, so that a change in the machine's speed during the run (it is shared)
    // weighs on both sides of the ratio alike.
    double a = 1e9;
    double b = 1e9;
    double w = 1e9;
    double asked = 1e9;
    for (int round = 0; round < 20; ++round) {
        a = std::min(a, bench::bestSeconds(1, [] { readModels(); }));
        b = std::min(b, bench::bestSeconds(1, parseOnly));
        w = std::min(w, bench::bestSeconds(1, parseAndWalk));
        asked = std::min(asked, bench::bestSeconds(1, [] { readModels(Properties::ASKED_FOR); }));
    }
    std::printf("item document of %zu bytes: models %.2f ms, pugixml alone %.2f ms\n", document().size(),
                a * 1e3, b * 1e3);
    std::printf(
        "models: parse, items read in pieces on this thread and %d workers, properties kept as records (no "
        "PropertyItem made), all dropped\n",
        tarsel::ImageDecodePool::workerCount());
    std::printf("with every property asked for (PropertyItems made): %.2f ms (%.2f x pugixml alone)\n",
                asked * 1e3, asked / b);
    std::printf("one thread's floor: pugixml and a bare walk of its tree %.2f ms (%.2f x pugixml alone)\n",
                w * 1e3, w / b);
    bench::reportTarget("models against pugixml alone", a / b, 2.5);
    return 0;
}
