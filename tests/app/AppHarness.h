// The whole app on the headless back end and virtual time, against the stand-in service in-process, with
// temporary storage and a data folder whose settings point at the service.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/Tarsel.h"
#include "app/TarselMainMobile.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/command/CommandManager.h"
#include "base/ui/DialogManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/io/LocalStore.h"
#include "platform/native/AlertDialog.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/Theme.h"
#include "support/ServiceFixture.h"
#include "support/TempDir.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

inline void resetProcessState() {
    AlertDialog::dismissAll();
    StageReference::reset();
    Platform::reset();
    CommandManager::getInstance().cleanUp();
    UserRightsManager::getInstance().setSaveCallback({});
    UserRightsManager::getInstance().userProperties() = {};
    DialogManager::getInstance().cleanUp();
    ContentAssetsManager::getInstance().purge();
    ContentAssetsManager::getInstance().removeXML("config");
    ContentAssetsManager::getInstance().removeXML("iconsatlas");
    ContentUrlManager::getInstance().reset();
    LoadingSpinner::textureSource = {};
    ControlGlobals::reset();
    LocalStore::forgetAll();
}

class AppHarness {
  public:
    // `appApiUrl`, when given, replaces the application API (log-in and registration) of the settings.
    explicit AppHarness(bool withService = true, const std::string& appApiUrl = "")
        : AppHarness(withService ? std::optional(ServiceFixture::defaultOptions()) : std::nullopt,
                     appApiUrl) {}
    // Against the service run with `options` (another root, such as a generated company's).
    explicit AppHarness(const std::optional<service::ServiceOptions>& options,
                        const std::string& appApiUrl = "") {
        if (options) _service = std::make_unique<ServiceFixture>(*options);
        std::filesystem::copy(
            ServiceFixture::dataFolder(), _folders.data(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::string base = _service ? _service->baseUrl() : "http://127.0.0.1:9/";
        std::ofstream(_folders.data() / "services.json")
            << "{\"useTest\": true, \"DEFAULT_WEBSERVER_URL_TEST\": \"" << base
            << "\", \"PREVIEW_URL_TEST\": \"" << base << "preview/\", \"APPAPI_URL_TEST\": \""
            << (appApiUrl.empty() ? base + "appapi/" : appApiUrl)
            << "\", \"SITE_URL\": \"http://www.veltrano.example\", \"VIDEO_EMBED_URL\": "
               "\"https://www.youtube.com/embed/\"}";
        resetProcessState();
    }
    ~AppHarness() {
        _entry.reset();
        _backend.reset();
        resetProcessState();
    }

    // Starts the app as the runtime would and lets the start-up run.
    void launch(HeadlessDrawing drawing = HeadlessDrawing::NONE) {
        _entry.reset();
        _backend = std::make_unique<HeadlessBackend>(768, 1024, drawing);
        _backend->attach(_loop.loop());
        _entry = Tarsel::launch(_backend->nativeStage());
        settle();
    }
    // Runs the loop for a while of virtual time (transitions, requests, dialogs).
    void settle(double ms = 2000) { _loop.advance(ms); }

    TarselMainMobile* root() const {
        auto& main = _entry->appMain();
        return main && main->gpu() ? dynamic_cast<TarselMainMobile*>(main->gpu()->root().get()) : nullptr;
    }
    HeadlessBackend& backend() { return *_backend; }
    VirtualLoop& loop() { return _loop; }
    ServiceFixture& service() { return *_service; }
    TempAppFolders& folders() { return _folders; }
    const std::shared_ptr<Tarsel>& entry() const { return _entry; }

  private:
    VirtualLoop _loop;
    std::unique_ptr<ServiceFixture> _service;
    TempAppFolders _folders;
    std::unique_ptr<HeadlessBackend> _backend;
    std::shared_ptr<Tarsel> _entry;
};

}  // namespace tarsel::test
