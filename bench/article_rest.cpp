// An article page at rest: the whole app headless on the software renderer against the stand-in, signed
// in, the Spring Issue open on its first article and settled (the spinner faded out). Then 10 s of frames on
// the virtual clock with nothing moving: how many of them are drawn (target 0 a second: the window keeps the
// last picture) and what an undrawn frame still costs (juggler, enter-frame, validation, flattening and the
// comparison), as a share of one core at 60 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "BenchTarget.h"
#include "assets/screens/LoadingSpinner.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/renderer/ListItemRendererBase.h"
#include "platform/ui/List.h"
#include "support/TestApp.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageController.h"
#include "viewer/controller/PageSectionScreenArticle.h"

using namespace tarsel;

namespace {

constexpr double REST_MS = 10000;

struct Rest {
    bool ok = false;
    double drawnPerSecond = 0;
    int framesRun = 0;
    double idleFrameMs = 0;
};
Rest rest;

Rest measure() {
    Rest out;
    // Every page processed already: no notice comes up over the article later.
    service::ServiceOptions options = test::ServiceFixture::defaultOptions();
    options.pendingPolls = 0;
    test::TestApp app(options);
    app.launch(HeadlessDrawing::SOFTWARE);
    auto* root = app.root();
    if (!root) return out;
    app.signIn();
    app.answerDialog(0);
    auto list = std::static_pointer_cast<PageListScreen>(root->listController()->getView());
    if (!list || !list->isListBuilt()) return out;
    list->list()->validate();
    auto* tile = dynamic_cast<ListItemRendererBase*>(list->list()->itemRendererControlAt(0));
    if (!tile) return out;
    tile->setIsSelected(true);
    auto opened = [&] {
        auto viewer = root->listController()->viewer("Mag1");
        if (!viewer || viewer->pageControllers().empty()) return false;
        auto article =
            std::dynamic_pointer_cast<PageSectionScreenArticle>(viewer->pageControllers()[0]->view());
        return article && article->sectionScreen() && article->sectionScreen()->isSetupCompleted();
    };
    if (!app.settleUntil(opened, 30000)) return out;
    // The loading spinner's fade-out is the last thing that moves.
    app.settle(LoadingSpinner::FADE_SECONDS * 1000 + 1000);

    const int drawn0 = app.backend().framesDrawn(), run0 = app.backend().framesRun();
    const auto start = std::chrono::steady_clock::now();
    app.settle(REST_MS);
    const double wall = bench::secondsSince(start);
    out.framesRun = app.backend().framesRun() - run0;
    out.drawnPerSecond = (app.backend().framesDrawn() - drawn0) / (REST_MS / 1000);
    out.idleFrameMs = out.framesRun > 0 ? wall * 1000 / out.framesRun : 0;
    out.ok = out.framesRun > 0;
    return out;
}

void BM_ArticleAtRest(benchmark::State& state) {
    for (auto _ : state) {
        rest = measure();
        if (!rest.ok) {
            bench::skipWithError(state, "the article did not open");
            return;
        }
        state.SetIterationTime(rest.idleFrameMs / 1000);
        state.counters["drawn_per_second"] = rest.drawnPerSecond;
        state.counters["frames_run"] = rest.framesRun;
    }
}
BENCHMARK(BM_ArticleAtRest)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::runSilenced(&argc, argv);
    if (!rest.ok) return 1;
    std::printf(
        "article at rest: %d frames run in %.0f s, %.1f drawn a second; a frame not drawn costs %.3f ms "
        "(%.2f%% of one core at 60 frames a second)\n",
        rest.framesRun, REST_MS / 1000, rest.drawnPerSecond, rest.idleFrameMs, rest.idleFrameMs * 60 / 10);
    bench::reportTarget("article page at rest, frames drawn per second", rest.drawnPerSecond, 0);
    return bench::errorSeen ? 1 : 0;
}
