// The root object of the GPU display list. It runs the start-up in three phases, each begun when a queue
// of the content-assets manager reports exactly 1: set-up and the local-file queue; the configuration and
// the start-up textures; then the command handlers and the front screens, ending on the log-in screen or
// the content list. Afterwards it holds the screen hub, answers the web-page and video commands, and
// returns to the content list on activation.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/IAppRoot.h"
#include "platform/display/Sprite.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

class AppTheme;
class CommandArgs;
class ContentAssetsManager;
class IApplicationNative;
class LoginController;
class PageListController;
class PageListModel;
class PageMainController;
class PreviewController;

class TarselMainMobile : public Sprite, public IAppRoot {
  public:
    TarselMainMobile();
    ~TarselMainMobile() override;

    // ---- IAppRoot
    void setNativeAppInterface(IApplicationNative* na) override { nativeAppInterface = na; }
    void start() override;
    void onDeactivate() override;
    void onActivate() override;

    void onAtlassesLoadFailed(const std::any& obj = {});
    void onAtlassesLoadCompleted();
    void onSaveUserProperties();
    void setupCommandMapping();
    void cmdOpenWebPage(const CommandArgs& args);
    void cmdPlayVideo(const CommandArgs& args);
    void cmdStopVideo(const CommandArgs& args);
    void onVideoLoadCompleted() {}

    // ---- Device class
    // Theme scale: the stage scale, times 1.5 on a phone below 1.
    static double themeScale(double appScale, bool isTablet);
    // The asset sub-path of a container; rescales against 800 x 1200 for "assets/3/" and "assets/4/".
    static std::string getAssetsSubPath();
    static bool isValidVideoId(const std::string& id);

    IApplicationNative* nativeAppInterface = nullptr;
    std::unique_ptr<AppTheme> theme;
    XmlDocPtr configXML;
    std::shared_ptr<PageMainController> controller;
    std::shared_ptr<PageListModel> model;
    ContentAssetsManager* contentAssetsManager = nullptr;
    bool isNewUser = true;
    std::string companyGuid;
    std::string appGuid;
    std::string appVersion;
    std::string apiAnalyticsUrl;
    bool isAnalyticsInitialized = false;
    std::filesystem::path appLocalDir;

    const std::shared_ptr<LoginController>& loginController() const { return _loginController; }
    const std::shared_ptr<PageListController>& listController() const { return _listController; }

  private:
    void onLocalStorageEnqueuCompleted();
    void addImageToLoad(const std::string& fileName);
    // Runs the texture queue; phase 3 starts when it reports 1, after any failures.
    void loadStartupTextures();
    void setupPages();
    void setupAnalytics(const std::string& appGuid, const std::string& appVersion,
                        const std::string& appUserGuid, const std::string& apiAnalyticsUrl, bool isNewUser);
    std::shared_ptr<TarselMainMobile> self();

    std::shared_ptr<LoginController> _loginController;
    std::shared_ptr<PreviewController> _previewController;
    std::shared_ptr<PageListController> _listController;
    Subscription _addedSub;
    Subscription _removedSub;
    bool _phase2Started = false;
    bool _phase3Started = false;
};

}  // namespace tarsel
