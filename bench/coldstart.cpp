// Cold start: the headless app from launch to the first drawn frame of the log-in screen, against a bare
// platform start (a drawing surface and one empty frame) plus decoding the start-up pictures one after
// another on one thread, each measured in a fresh process. Timers run on the virtual clock, so the time
// measured is the work done, not the queues' 1 ms steps. The first run's user record reaches the disk on
// the local store's writer thread, as on a device; each run waits for it after its measure.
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

#include "BenchTarget.h"
#include "app/AppTestKit.h"
#include "app/Tarsel.h"
#include "app/TarselMainMobile.h"
#include "apptheme/SkinAtlasData.h"
#include "front/pagebase/PageMainController.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/io/ImageCodec.h"
#include "platform/io/ImageDecodePool.h"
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
    ProcessState::resetAll();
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
    ProcessState::resetAll();
    return shown ? t : -1;
}

// Each cold figure comes from a fresh process of this program (`--one <what>`), so that every side pays
// its own first-time costs: libraries bound, pages faulted, decoders set up.
double inFreshProcess(const std::string& self, const char* what) {
    const std::string command = "'" + self + "' --one " + what + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    double ms = -1;
    if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
    pclose(pipe);
    return ms;
}

double measureOne(const std::string& what) {
    if (what == "bare") return bareStart() * 1e3;
    if (what == "decode") return decodeFloor() * 1e3;
    if (what == "app") return appStart() * 1e3;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // The app decodes on its workers as it does on a device; the virtual clock alone would keep them off.
    ImageDecodePool::setMode(ImageDecodePool::Mode::Workers);
    if (argc == 3 && std::string(argv[1]) == "--one") {
        std::printf("%.4f\n", measureOne(argv[2]));
        return 0;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    constexpr int RUNS = 5;
    double bare = 1e9, decode = 1e9, app = 1e9;
    for (int i = 0; i < RUNS; ++i) {
        const double b = inFreshProcess(self, "bare"), d = inFreshProcess(self, "decode"),
                     a = inFreshProcess(self, "app");
        if (b < 0 || d < 0 || a < 0) {
            std::printf("cold start: %s\n", a < 0 ? "the log-in screen never showed"
                                                  : "a start-up picture did not decode or a run failed");
            return 1;
        }
        bare = std::min(bare, b), decode = std::min(decode, d), app = std::min(app, a);
    }
    // In one process, after a first run: what is left once everything is bound and faulted in.
    appStart();
    double bareWarm = 1e9, decodeWarm = 1e9, appWarm = 1e9;
    for (int i = 0; i < RUNS; ++i) {
        bareWarm = std::min(bareWarm, bareStart());
        decodeWarm = std::min(decodeWarm, decodeFloor());
        appWarm = std::min(appWarm, appStart());
    }
    std::printf(
        "warm (best of %d in one process): app %.1f ms, bare platform %.1f ms plus serial decoding %.1f ms\n",
        RUNS, appWarm * 1e3, bareWarm * 1e3, decodeWarm * 1e3);
    std::printf(
        "cold (best of %d fresh processes): app %.1f ms; bare platform %.1f ms plus decoding the skin "
        "atlas, the icon atlas and the two start-up pictures one after another %.1f ms = %.1f ms\n",
        RUNS, app, bare, decode, bare + decode);
    // A miss is a result, not a failure: only a start that never reached the log-in screen exits non-zero.
    bench::reportTarget(
        "cold start to the first frame of the log-in screen against a bare platform start "
        "plus serial decoding",
        app / (bare + decode), 1.0);
    return 0;
}
