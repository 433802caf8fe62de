// Cold start: the headless app from launch to the first drawn frame of the log-in screen, against a bare
// platform start (a drawing surface and one empty frame) in the same run. Timers run on the virtual clock,
// so the time measured is the work done, not the queues' 1 ms steps.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHarness.h"
#include "app/Tarsel.h"
#include "app/TarselMainMobile.h"
#include "apptheme/SkinAtlasData.h"
#include "front/pagebase/PageMainController.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/io/ImageCodec.h"
#include "support/TempDir.h"
#include "support/VirtualLoop.h"

using namespace tarsel;

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double timed(const std::function<void()>& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return seconds(std::chrono::steady_clock::now() - t0);
}

double bareStart() {
    test::VirtualLoop loop;
    return timed([&] {
        HeadlessBackend backend(768, 1024, HeadlessDrawing::SOFTWARE);
        backend.attach(loop.loop());
        backend.renderFrame();
    });
}

// What a start-up that loads its pictures before the log-in screen cannot skip before its first frame:
// decoding the skin atlas, the icon atlas and the two start-up pictures. Returns a negative time when one of
// them does not decode.
double decodeFloor() {
    std::vector<std::string> pictures{
        std::string(reinterpret_cast<const char*>(skinatlas::PNG_BYTES), skinatlas::PNG_SIZE)};
    const std::filesystem::path data = test::ServiceFixture::dataFolder();
    for (const char* name :
         {"icons/iconsatlas.png", "image/loginbackground.jpg", "image/TarselTopImage.jpg"}) {
        std::ifstream in(data / name, std::ios::binary);
        pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool decoded = true;
    double t = timed([&] {
        for (const auto& bytes : pictures)
            decoded = ImageCodec::decode(bytes).has_value() && decoded;
    });
    return decoded ? t : -1;
}

// Returns a negative time when the log-in screen never showed.
double appStart() {
    test::VirtualLoop loop;
    test::TempAppFolders folders;
    std::filesystem::copy(
        test::ServiceFixture::dataFolder(), folders.data(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folders.data() / "services.json")
        << "{\"useTest\": true, \"DEFAULT_WEBSERVER_URL_TEST\": \"http://127.0.0.1:9/\", "
           "\"APPAPI_URL_TEST\": \"http://127.0.0.1:9/appapi/\"}";
    test::resetProcessState();
    bool shown = false;
    double t = 0;
    {
        std::unique_ptr<HeadlessBackend> backend;
        std::shared_ptr<Tarsel> entry;
        t = timed([&] {
            backend = std::make_unique<HeadlessBackend>(768, 1024, HeadlessDrawing::SOFTWARE);
            backend->attach(loop.loop());
            entry = Tarsel::launch(backend->nativeStage());
            auto& main = entry->appMain();
            for (int step = 0; step < 2000; ++step) {
                // The display list makes its root on a later iteration.
                auto* root = main && main->gpu() ? dynamic_cast<TarselMainMobile*>(main->gpu()->root().get())
                                                 : nullptr;
                auto hub = root ? root->controller : nullptr;
                if (hub && hub->navigator() && hub->navigator()->activeScreenID() == "LoginScreen") {
                    shown = true;
                    break;
                }
                loop.advance(1);
            }
            backend->renderFrame();
        });
        entry.reset();
        backend.reset();
    }
    test::resetProcessState();
    return shown ? t : -1;
}

}  // namespace

int main() {
    // The first of each is the cold start; the best of the following runs shows the warm cost.
    double bareCold = bareStart();
    double appCold = appStart();
    double bareWarm = 1e9, appWarm = 1e9, floorWarm = 1e9;
    for (int i = 0; i < 5; ++i) {
        bareWarm = std::min(bareWarm, bareStart());
        floorWarm = std::min(floorWarm, decodeFloor());
        double a = appStart();
        if (a < 0) {
            appWarm = -1;
            break;
        }
        appWarm = std::min(appWarm, a);
    }
    if (floorWarm < 0) {
        std::printf("cold start: a start-up picture did not decode\n");
        return 1;
    }
    if (appCold < 0 || appWarm < 0) {
        std::printf("cold start: the log-in screen never showed\n");
        return 1;
    }
    double ratio = appCold / bareCold;
    std::printf(
        "cold start to the first frame of the log-in screen: app %.1f ms, bare platform %.1f ms, "
        "ratio %.2f (target 2)\n",
        appCold * 1e3, bareCold * 1e3, ratio);
    std::printf("warm (best of 5): app %.1f ms, bare platform %.1f ms, ratio %.2f\n", appWarm * 1e3,
                bareWarm * 1e3, appWarm / bareWarm);
    std::printf(
        "decoding the two atlases and the two start-up pictures alone: %.1f ms; bare platform plus "
        "that decoding %.1f ms, app against it: ratio %.2f\n",
        floorWarm * 1e3, (bareCold + floorWarm) * 1e3, appCold / (bareCold + floorWarm));
    // A miss is a result, not a failure: only a start that never reached the log-in screen exits non-zero.
    std::printf("%s\n", ratio <= 2 ? "target met" : "target missed");
    return 0;
}
