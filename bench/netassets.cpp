// A magazine-sized set from a loopback server: 1 index and 20 wrapped article documents of about 50 KB,
// then 60 images of about 100 KB. Once through the content-assets manager (documents unwrapped, parsed
// and registered, the article list's next few fetched and decoded on the workers ahead of their turn;
// images through the file-item list and queue, the next few fetched and decoded on the workers, and
// registered as textures; every round fetches everything anew), and once with a bare libcurl easy
// handle fetching the same files one after another and doing the same work by hand on the one thread
// (JSON, Base64, XML, image decode). The target is the facade against that bare loop, <= 1; the bare
// fetch alone is printed beside it. A missed target is printed, not an exit status: scripts/bench runs
// every benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "BareCurl.h"
#include "BenchTarget.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/PictureFetcher.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/cdn/CDNFilePrefetch.h"
#include "assets/contentassets/mobile/FileItemQueueLoader.h"
#include "base/item/FileItem.h"
#include "base/utils/crypto/Base64.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "support/TestHttpServer.h"

namespace {

constexpr int ARTICLES = 20;
constexpr int IMAGES = 60;
double bestFacade = std::numeric_limits<double>::infinity();
double bestCurl = std::numeric_limits<double>::infinity();
double bestCurlWork = std::numeric_limits<double>::infinity();

std::string wrap(const std::string& xml) {
    return "{\"data\":\"" + tarsel::Base64::encode(xml) + "\"}";
}

// About 50 KB of wrapped article markup.
std::string article(int i) {
    std::string xml = "<ARTICLE itemID=\"art" + std::to_string(i) + "\">";
    for (int p = 0; xml.size() < 36 * 1024; ++p) {
        xml += "<PARAGRAPH id=\"p" + std::to_string(p) +
               "\" style=\"body\"><![CDATA[Spring issue text, paragraph " + std::to_string(p) +
               ", set in the body style with a little more text to fill the line.]]></PARAGRAPH>";
    }
    return wrap(xml + "</ARTICLE>");
}

// About 100 KB of PNG: noise does not compress.
std::string image(int i) {
    std::mt19937 rng(i);
    tarsel::RgbaImage img{160, 160, std::vector<uint8_t>(160 * 160 * 4)};
    for (auto& b : img.pixels)
        b = uint8_t(rng());
    return tarsel::ImageCodec::encodePng(img).value();
}

struct Set {
    tarsel::test::TestHttpServer server;
    std::vector<std::string> paths;
    std::vector<std::string> articleNames;
    size_t bytes = 0;

    Set() {
        std::string index = "<INDEX>";
        auto add = [&](const std::string& path, std::string body) {
            bytes += body.size();
            server.reply(path, tarsel::test::TestReply(200, std::move(body)));
            paths.push_back(path);
        };
        for (int i = 0; i < ARTICLES; ++i) {
            articleNames.push_back("art" + std::to_string(i) + ".json");
            index += "<ARTICLE id=\"art" + std::to_string(i) + "\"/>";
        }
        add("/mag/index.json", wrap(index + "</INDEX>"));
        for (int i = 0; i < ARTICLES; ++i)
            add("/mag/" + articleNames[i], article(i));
        for (int i = 0; i < IMAGES; ++i)
            add("/mag/image/img" + std::to_string(i) + ".png", image(i));
    }
};

Set& set() {
    static Set s;
    return s;
}

void BM_Facade(benchmark::State& state) {
    Set& s = set();
    tarsel::setTraceSink([](const std::string&) {});
    tarsel::Loop loop;
    loop.makeCurrent();
    tarsel::HttpClient client(loop);
    auto manager = std::make_shared<tarsel::ContentAssetsManager>();
    manager->setServerUrlUserFiles(s.server.url("/mag/"));
    std::vector<std::shared_ptr<tarsel::FileItem>> items;
    for (int i = 0; i < IMAGES; ++i) {
        items.push_back(std::make_shared<tarsel::FileItem>());
        items.back()->fileName = "img" + std::to_string(i) + ".png";
    }
    for (auto _ : state) {
        tarsel::TextureManager::purge();
        // Every round fetches its pictures, as the bare loop does: none are kept from the last one.
        manager->pictureFetcher().clear();
        int failures = 0;
        const auto start = std::chrono::steady_clock::now();
        manager->loadXMLFromUserFiles(
            "index.json", {}, {},
            [&](const tarsel::XmlDocPtr&) {
                auto list = std::make_shared<std::vector<std::string>>(s.articleNames);
                manager->loadXMLListFromUserFiles(
                    list, {}, {},
                    [&](const std::any&) {
                        manager->loadFileItemList(
                            items, {}, {}, [&](const std::any&) { loop.quit(); }, [&] { ++failures; });
                    },
                    {});
            },
            [&] {
                ++failures;
                loop.quit();
            });
        loop.run();
        bench::endIteration(state, bestFacade, start);
        if (failures || !manager->getXML("art0") || !manager->isTextureInMemory("img59"))
            bench::skipWithError(state, "a file failed");
        // Whatever was fetched ahead must have been used in this round, not saved for the next.
        if (manager->fileItemQueueLoader().preparedCount() || manager->documentPrefetch().preparedCount())
            bench::skipWithError(state, "work left over for the next round");
    }
    tarsel::TextureManager::purge();
    tarsel::setTraceSink({});
}

// What the manager must do with a reply in any case, written directly against the libraries.
bool work(const std::string& path, const std::string& body) {
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) {
        auto json = nlohmann::json::parse(body, nullptr, false);
        if (json.is_discarded() || !json.contains("data") || !json["data"].is_string()) return false;
        std::vector<uint8_t> xml;
        const auto& data = json["data"].get_ref<const std::string&>();
        if (!tarsel::Base64::decodeInto(data.data(), data.size(), xml)) return false;
        pugi::xml_document doc;
        return bool(doc.load_buffer(xml.data(), xml.size()));
    }
    auto image = tarsel::ImageCodec::decode(body);
    return image && image->valid();
}

void BM_CurlEasyWithWork(benchmark::State& state) {
    Set& s = set();
    bench::fetchInTurnKeeping(state, s.server, s.paths, bestCurlWork,
                              [&](size_t i, bool performed, const std::string& body) {
                                  if (!performed || !work(s.paths[i], body))
                                      bench::skipWithError(state, "a file failed");
                              });
}

void BM_CurlEasy(benchmark::State& state) {
    Set& s = set();
    bench::fetchInTurn(state, s.server, s.paths, s.bytes, bestCurl);
}

// Best of ten: the machine is shared, and the best run is the one least disturbed.
BENCHMARK(BM_CurlEasy)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlEasyWithWork)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Facade)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double NONE = std::numeric_limits<double>::infinity();
    if (bestFacade < NONE && bestCurl < NONE) {
        std::printf("bare libcurl fetching %d documents and %d images (%.1f MB) without any work: %.1f ms\n",
                    ARTICLES + 1, IMAGES, double(set().bytes) / 1e6, bestCurl * 1000);
    }
    if (bestFacade < NONE && bestCurlWork < NONE) {
        std::printf(
            "facade %.1f ms, bare libcurl fetching and decoding the same files one after another %.1f ms\n",
            bestFacade * 1000, bestCurlWork * 1000);
        bench::reportTarget("magazine fetch against a bare serial fetch and decode",
                            bestFacade / bestCurlWork, 1.0);
    }
    return bench::errorSeen ? 1 : 0;
}
