/*
 * setupMainApp creates the display list and subscribes to its ROOT_CREATED event; onCreatedHandler
 * then starts rendering and hands control to the root through IAppRoot. Deactivation stops
 * rendering and installs a listener for the next activation, which undoes both. For videos the
 * shell keeps one web view from the first showVideo until closeVideo: each load begins in a tiny
 * viewport, and onComplete moves the view to the requested one. The GPU display list and the web
 * view are both optional, so the handlers test for them.
 */
#include "app/TarselMainNativeMobile.h"

#include <algorithm>
#include <iomanip>
#include <random>
#include <sstream>

#include "app/IAppRoot.h"
#include "app/TarselMainMobile.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/native/NativeStage.h"
#include "shell/webservice/WebServiceBase.h"

namespace tarsel {

namespace {

double random01() {
    // The engine is seeded once, at the first call, and keeps its state between calls. Results lie
    // from 0 up to but not including 1.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

TarselMainNativeMobile::TarselMainNativeMobile(SetupCallback setupCallback,
                                               GpuDisplayList::RootFactory rootFactory)
    : _setupRoot(std::move(setupCallback)), _rootFactory(std::move(rootFactory)) {
    if (!_rootFactory) _rootFactory = [] { return std::make_shared<TarselMainMobile>(); };
}

TarselMainNativeMobile::~TarselMainNativeMobile() {
    // The native stage can outlive the shell, so its two listeners are taken off here; off the
    // stage there is nothing to remove them from.
    if (auto native = nativeStage()) {
        native->removeEventListener(_deactivateSub);
        native->removeEventListener(_activateSub);
    }
    if (_stageWebView) _stageWebView->dispose();
}

IAppRoot* TarselMainNativeMobile::root() const {
    // Null before the display list or its root exists, and also when the factory's object doesn't
    // implement IAppRoot. Callers have to test the result.
    return mGpu ? dynamic_cast<IAppRoot*>(mGpu->root().get()) : nullptr;
}

Rectangle TarselMainNativeMobile::fitViewport(double fullWidth, double fullHeight, int32_t gameWidth,
                                              int32_t gameHeight) {
    // The smaller factor decides the width alone. For 1920 x 1080 the factors are 4 and 3.375,
    // giving 1620 x 1080; for 1024 x 768 they are about 2.13 and 2.4, giving 1024 x 768.
    double f = std::min(fullWidth / gameWidth, fullHeight / gameHeight);
    return {0, 0, gameWidth * f, fullHeight};
}

std::string TarselMainNativeMobile::embedAddress(const std::string& extVideoId) {
    std::ostringstream out;
    // Streams print six significant digits by default; 17 keep the full double, so two loads
    // hardly ever share an address. The query ends in "decacher=", so the number follows directly.
    out << WebServiceBase::settings().videoEmbedUrl << extVideoId << EMBED_QUERY << std::setprecision(17)
        << random01();
    return out.str();
}

void TarselMainNativeMobile::setupNative() {
    if (auto native = nativeStage()) native->setIdleMode(IdleMode::KEEP_AWAKE);
}

void TarselMainNativeMobile::setupMainApp() {
    auto native = nativeStage();
    if (!native) return;
    // On the desktop the full screen is the simulated device: the window.
    Rectangle viewPort =
        fitViewport(native->fullScreenWidth(), native->fullScreenHeight(), gameStageWidth, gameStageHeight);
    if (native->orientation() == StageOrientation::ROTATED_RIGHT)
        native->setOrientation(StageOrientation::ROTATED_LEFT);
    auto gpuStage = native->gpuStage();
    // Without a GPU stage mGpu stays null and no root is made.
    if (!gpuStage) {
        trace("TarselMainNativeMobile - no GPU stage");
        return;
    }
    mGpu = GpuDisplayList::create(_rootFactory, gpuStage, viewPort);
    mGpu->setSimulateMultitouch(true);
    // The optional callback gets the display list before the shell subscribes to ROOT_CREATED and
    // before rendering starts.
    if (_setupRoot) _setupRoot(*mGpu);
    auto me = self<TarselMainNativeMobile>();
    _createdSub = mGpu->addEventListener(GpuDisplayList::ROOT_CREATED,
                                         weakCallback(me, &TarselMainNativeMobile::onCreatedHandler));
    listenForResizes();
    _deactivateSub = native->addEventListener(
        Event::DEACTIVATE,
        weakLambda(me, [](TarselMainNativeMobile& shell, Event&) { shell.onStageDeactivate(); }));
}

void TarselMainNativeMobile::onCreatedHandler(Event&) {
    setX(0);
    setY(0);
    TextureUtil::colorableTexture();
    mGpu->start();
    // The root's start() reads the GPU stage for the orientation, so the stage must be published
    // first. The native interface is likewise set before start(), ready for the first video
    // command.
    StageReference::setGpuStage(mGpu->stage());
    IAppRoot* appRoot = root();
    if (!appRoot) return;
    appRoot->setNativeAppInterface(this);
    appRoot->start();
}

void TarselMainNativeMobile::onStageDeactivate() {
    // The root hears of the deactivation while rendering still runs; on activation the order is
    // reversed, and rendering is back before the root is told.
    if (IAppRoot* appRoot = root()) appRoot->onDeactivate();
    if (mGpu) mGpu->stop();
    auto native = nativeStage();
    // A second deactivation without an activation between them finds _activateSub set and adds no
    // second listener.
    if (!native || !stage() || _activateSub) return;
    _activateSub = native->addEventListener(
        Event::ACTIVATE, weakLambda(self<TarselMainNativeMobile>(),
                                    [](TarselMainNativeMobile& shell, Event&) { shell.onStageActivate(); }));
}

void TarselMainNativeMobile::onStageActivate() {
    if (auto native = nativeStage()) native->removeEventListener(_activateSub);
    // Emptied so that the next deactivation can subscribe again.
    _activateSub = {};
    if (mGpu) mGpu->start();
    if (IAppRoot* appRoot = root()) appRoot->onActivate();
}

void TarselMainNativeMobile::showVideo(const std::string& extVideoId, const Rectangle& viewport,
                                       LoadCallback onLoadCompleted) {
    // Only remembered here; onComplete applies it once the page has loaded. The callback of an
    // earlier video is replaced.
    _viewportWebView = viewport;
    _onWebViewLoadCompletedCallback = std::move(onLoadCompleted);
    if (!_stageWebView) {
        auto native = nativeStage();
        if (!native) return;
        _stageWebView = std::make_shared<WebView>();
        // A 1 x 1 viewport keeps the page practically out of sight while it loads.
        _stageWebView->setViewPort(viewportWebViewTemp);
        _stageWebView->setStage(native);
        auto me = self<TarselMainNativeMobile>();
        // One handler serves every load of this view.
        _webViewCompleteSub = _stageWebView->addEventListener(
            Event::COMPLETE,
            weakLambda(me, [](TarselMainNativeMobile& shell, Event&) { shell.onComplete(); }));
        _webViewLocationSub = _stageWebView->addEventListener(
            WebView::LOCATION_CHANGE,
            weakLambda(me, [](TarselMainNativeMobile& shell, Event&) { shell.onLocationChange(); }));
    } else {
        // Shrinks the reused view again, so the previous video doesn't stay at full size during
        // the new load.
        _stageWebView->setViewPort(viewportWebViewTemp);
    }
    _stageWebView->loadURL(embedAddress(extVideoId));
}

void TarselMainNativeMobile::onComplete() {
    if (!_stageWebView) return;
    if (_viewportWebView) _stageWebView->setViewPort(*_viewportWebView);
    if (_onWebViewLoadCompletedCallback) _onWebViewLoadCompletedCallback();
}

void TarselMainNativeMobile::closeVideo() {
    if (!_stageWebView) return;
    // The member is emptied before the teardown, so an event raised meanwhile makes onComplete
    // return at once. The local pointer keeps the view alive until dispose() is done, and the next
    // showVideo builds a new one.
    auto view = std::move(_stageWebView);
    _stageWebView.reset();
    view->removeEventListener(_webViewCompleteSub);
    view->removeEventListener(_webViewLocationSub);
    view->setViewPort({0, 0, 0, 0});
    view->setStage(nullptr);
    view->dispose();
    _viewportWebView.reset();
}

// Has no effect while no video view is open.
void TarselMainNativeMobile::changeVideoViewport(const Rectangle& viewport) {
    if (_stageWebView) _stageWebView->setViewPort(viewport);
}

}  // namespace tarsel
