// From the log-in reply to the first frame of the content list with every tile's cover shown: 30
// magazines of one company on a loopback server, each cover a 384 x 512 JPEG in its own magazine folder.
// Once through the list controller, its services, the list screen and its tiles (document parsed, covers
// through the file-item queue with its look-ahead, decoded on the workers, registered as levels of detail,
// a frame flattened), and once with a bare libcurl easy handle fetching the same files one after another
// and decoding every cover on the one thread. The target is the list against that bare loop, <= 1. The
// bare fetch alone (no decoding) is printed beside it: on loopback the decoder is most of the work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BareCurl.h"
#include "BenchTarget.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagebase/IPageMainController.h"
#include "front/pagelist/ContentListService.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/io/ImageCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/List.h"
#include "platform/ui/ScreenNavigator.h"
#include "shell/webservice/WebServiceUrlUtil.h"
#include "support/TestHttpServer.h"

using namespace tarsel;

namespace {

constexpr int ENTRIES = 30;
constexpr const char* COMPANY = "Bench-Company";
double bestList = std::numeric_limits<double>::infinity();
double bestCurl = std::numeric_limits<double>::infinity();
double bestCurlDecode = std::numeric_limits<double>::infinity();

std::string cover(int i) {
    std::mt19937 rng(i);
    RgbaImage img{384, 512, std::vector<uint8_t>(384 * 512 * 4)};
    for (size_t p = 0; p < img.pixels.size(); p += 4) {
        img.pixels[p] = uint8_t(rng() % 64 + 40 * (i % 4));
        img.pixels[p + 1] = uint8_t(p / 4 % 384);
        img.pixels[p + 2] = uint8_t(p / 4 / 384 % 256);
        img.pixels[p + 3] = 255;
    }
    return ImageCodec::encodeJpeg(img).value();
}

struct Company {
    test::TestHttpServer server;
    std::vector<std::string> paths;
    size_t bytes = 0;

    Company() {
        const std::string folder = std::string("/Files/") + COMPANY + "/";
        std::string list =
            "<CONTENTLIST itemID=\"contentListScreen\"><PROPERTY name=\"menutype\" value=\"12\"/>";
        std::vector<std::pair<std::string, std::string>> files;
        for (int i = 0; i < ENTRIES; ++i) {
            const std::string id = "Mag" + std::to_string(i);
            list += "<CONTENT itemID=\"" + id + "\" title=\"Issue " + std::to_string(i) +
                    "\" thumbnail=\"cover_" + id + ".jpg\" pageType=\"4\"/>";
            files.emplace_back(folder + id + "/assets/1/image/cover_" + id + ".jpg", cover(i));
        }
        files.insert(files.begin(), {folder + "contentlist.xml", list + "</CONTENTLIST>"});
        for (auto& [path, body] : files) {
            bytes += body.size();
            server.reply(path, test::TestReply(200, body));
            paths.push_back(path);
        }
    }
};

Company& company() {
    static Company c;
    return c;
}

// Holds the screens it is given; the benchmark puts the list on the stage itself.
class BenchHub : public IPageMainController {
  public:
    std::shared_ptr<DisplayObject> screen;
    void init(const std::shared_ptr<DisplayObjectContainer>&) override {}
    void cleanUp() override {}
    void addScreen(const std::string&, const std::shared_ptr<DisplayObject>&, const std::string&,
                   TextureListFunction) override {}
    void addPanelScreen(const std::string&, const std::shared_ptr<DisplayObject>& s, const std::string&,
                        TextureListFunction) override {
        screen = s;
    }
    void showMainScreen() override {}
    void showLoginScreen() override {}
    void showViewFromID(const std::string&, std::function<void()>) override {}
    bool isComponentActive() const override { return false; }
    void setTopBarVisibility(bool) override {}
    void setupTheme() override {}
    std::shared_ptr<ScreenNavigationLayer> getNavigaionLayer() const override { return nullptr; }
};

bool allCoversShown(PageListScreen& screen) {
    if (!screen.isListBuilt()) return false;
    auto& list = *screen.list();
    list.validate();
    if (list.numItemRenderers() != ENTRIES) return false;
    for (int i = 0; i < ENTRIES; ++i) {
        auto* tile = dynamic_cast<ThumbnailListItemRenderer*>(list.itemRendererControlAt(i));
        if (!tile || !tile->imgThumb() || tile->imgThumb()->color() != 0xFFFFFF) return false;
    }
    return true;
}

void BM_ContentList(benchmark::State& state) {
    Company& c = company();
    setTraceSink([](const std::string&) {});
    Loop loop;
    loop.makeCurrent();
    HeadlessBackend backend(768, 1024, HeadlessDrawing::NONE);
    backend.attach(loop);
    Platform::isUsingSimulator = true;
    StageReference::setGpuStage(backend.stage());
    StageReference::appScale = 1;
    StageReference::setAppScaleV(1);
    StageReference::setAppScaleMobile(1);
    StageReference::setContainerWidth(768);
    StageReference::setContainerHeight(1024);
    StageReference::screenMainName = "contentListScreen";
    auto& assets = ContentAssetsManager::getInstance();
    assets.setIsMobile(false);
    WebServiceUrlUtil::setWebServerUrl(c.server.url("/"));
    assets.setServerUrlContentFiles(c.server.url("/Files/"));
    assets.setAssetsSubPath("assets/1/");
    bool failed = false;
    for (auto _ : state) {
        TextureManager::purge();
        assets.removeXML("contentlist");
        auto hub = std::make_shared<BenchHub>();
        auto model = std::make_shared<PageListModel>();
        model->itemId = "contentListScreen";
        const auto start = std::chrono::steady_clock::now();
        // The log-in reply has given the company id; the hub shows the main screen.
        UserRightsManager::getInstance().userProperties().companyGuid = COMPANY;
        auto controller = std::make_shared<PageListController>(
            hub, model, std::make_shared<ContentListService>(WebServiceUrlUtil::webServerUrl()));
        controller->init();
        auto screen = std::static_pointer_cast<PageListScreen>(hub->screen);
        screen->setSize(768, 1024);
        backend.stage()->addChild(screen);
        Event in(ScreenNavigator::TRANSITION_IN_COMPLETE);
        screen->dispatchEvent(in);
        Timer watch(0);
        watch.onTick = [&] {
            if (allCoversShown(*screen)) {
                backend.renderFrame();
                loop.quit();
            }
        };
        Timer limit(30000, 1);
        limit.onTick = [&] {
            failed = true;
            loop.quit();
        };
        watch.start();
        limit.start();
        loop.run();
        bench::endIteration(state, bestList, start);
        if (failed) bench::skipWithError(state, "the covers did not all arrive");
        screen->removeFromParent();
        screen->dispose();
    }
    TextureManager::purge();
    HttpClient::resetShared();
    ContentUrlManager::getInstance().reset();
    setTraceSink({});
}

void BM_CurlEasy(benchmark::State& state) {
    Company& c = company();
    bench::fetchInTurn(state, c.server, c.paths, c.bytes, bestCurl);
}

// The bare loop plus what no list can skip: decoding each cover once.
void BM_CurlEasyWithDecode(benchmark::State& state) {
    Company& c = company();
    bench::fetchInTurnKeeping(state, c.server, c.paths, bestCurlDecode,
                              [&](size_t i, bool performed, const std::string& body) {
                                  if (!performed) bench::skipWithError(state, "a request failed");
                                  // The first file is the list document; the rest are covers.
                                  if (i > 0 && !ImageCodec::decode(body))
                                      bench::skipWithError(state, "a cover did not decode");
                              });
}

BENCHMARK(BM_CurlEasy)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlEasyWithDecode)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentList)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double NONE = std::numeric_limits<double>::infinity();
    if (bestList < NONE && bestCurl < NONE) {
        std::printf("bare libcurl fetching the list and %d covers (%.1f MB) without decoding: %.1f ms\n",
                    ENTRIES, double(company().bytes) / 1e6, bestCurl * 1000);
    }
    if (bestList < NONE && bestCurlDecode < NONE) {
        std::printf(
            "content list with all covers shown %.1f ms, bare libcurl fetching and decoding the same "
            "covers one after another %.1f ms\n",
            bestList * 1000, bestCurlDecode * 1000);
        bench::reportTarget("content list against a bare serial fetch and decode", bestList / bestCurlDecode,
                            1.0);
    }
    return bench::errorSeen ? 1 : 0;
}
