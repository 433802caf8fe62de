/*
 * Control moves through this code by queue callbacks: start() sets up the services and fills the
 * local-file queue, whose completion leads to onLocalStorageEnqueuCompleted, and the texture
 * queue's completion leads to onAtlassesLoadCompleted. A flag for each of the two later phases
 * lets it run once, however often completion is reported. The theme exists from the first phase
 * but gets its texture source only in the last, just before the screens are built. Callbacks
 * handed to longer-lived objects are bound weakly through self(), so the root has to be owned by a
 * shared_ptr before start() is called.
 */
#include "app/TarselMainMobile.h"

#include <regex>

#include "app/ContentAssetsTextureSource.h"
#include "app/IApplicationNative.h"
#include "app/StageAlert.h"
#include "apptheme/AppTheme.h"
#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/LocalFileObject.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/command/CommandArgs.h"
#include "base/command/CommandManager.h"
#include "base/command/CommandType.h"
#include "base/ui/DialogManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/FileUtil.h"
#include "base/utils/URLUtil.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagebase/PageMainController.h"
#include "front/pagelist/ContentListService.h"
#include "front/pagelist/PageListController.h"
#include "front/pagelist/PageListModel.h"
#include "front/pagelogin/LoginController.h"
#include "front/pagelogin/LoginService.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "shell/analytics/AppAnalyticsManager.h"
#include "shell/analytics/AppAnalyticsSetupArgs.h"
#include "shell/dialog/NativeDialogHandle.h"
#include "shell/preview/PreviewController.h"
#include "shell/preview/PreviewModel.h"
#include "shell/preview/PreviewProcessService.h"
#include "shell/storage/AppMobileStorageManager.h"
#include "shell/storage/AppUserManager.h"
#include "shell/webservice/WebServiceBase.h"
#include "shell/webservice/WebServiceSettings.h"
#include "shell/webservice/WebServiceUrlUtil.h"

namespace tarsel {

TarselMainMobile::TarselMainMobile() : appLocalDir(Files::storageDir()) {
    // Own events: the listeners die with the root.
    _addedSub = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        // The container size is copied once, when the root reaches the stage. getAssetsSubPath
        // computes its ratio from these values, so the root must be on a stage before start().
        if (Stage* s = stage()) {
            StageReference::setContainerWidth(static_cast<int32_t>(s->stageWidth()));
            StageReference::setContainerHeight(static_cast<int32_t>(s->stageHeight()));
        }
        // One-shot: the handler takes itself off, and the listener for leaving the stage is
        // installed only now, so it can't fire before the root was added.
        removeEventListener(_addedSub);
        _removedSub =
            addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { removeEventListener(_removedSub); });
    });
}

TarselMainMobile::~TarselMainMobile() {
    // The controller is made in phase 3, so a root destroyed earlier has none to clean up.
    if (controller) controller->cleanUp();
}

// Not usable in the constructor: shared_from_this throws std::bad_weak_ptr until a shared_ptr owns
// the object.
std::shared_ptr<TarselMainMobile> TarselMainMobile::self() {
    return std::static_pointer_cast<TarselMainMobile>(shared_from_this());
}

// A phone at 0.5 gets 0.75, while a tablet at 0.5 keeps 0.5 and a phone at 1 or more keeps its
// scale.
double TarselMainMobile::themeScale(double appScale, bool isTablet) {
    return (!isTablet && appScale < 1) ? appScale * 1.5 : appScale;
}

std::string TarselMainMobile::getAssetsSubPath() {
    bool tablet = Platform::isTablet();
    std::string p = tablet ? "assets/1/" : "assets/2/";
    double w = StageReference::containerWidth();
    double h = StageReference::containerHeight();
    // Height over width in portrait and width over height otherwise, so that 800 x 1280 and 1280 x
    // 800 give the same ratio.
    double r = StageReference::isPortraitMode() ? h / w : w / h;
    // Exact on purpose: 1280/800, 1920/1200 and 2560/1600 all give exactly 1.6.
    if (r == 1.6) {
        // This case comes first and applies to tablets and phones alike, replacing the path chosen
        // above.
        p = "assets/3/";
        StageReference::calcScale(800, 1200);
    } else if (!tablet && r > 1.6) {
        // Longer phones, such as 1920 x 1080 with about 1.78. A phone of 960 x 640 has 1.5 and
        // keeps "assets/2/", and a tablet of another ratio keeps "assets/1/"; neither is rescaled
        // here.
        p = "assets/4/";
        StageReference::calcScale(800, 1200);
    }
    return p;
}

bool TarselMainMobile::isValidVideoId(const std::string& id) {
    static const std::regex pattern("[A-Za-z0-9_-]{1,64}");
    // regex_match has to cover the whole string, so an empty id, one of 65 characters, or one
    // holding "/", "?" or "&" is refused. The native shell appends the id to an address unescaped,
    // so this test keeps it from changing the path or the query.
    return std::regex_match(id, pattern);
}

// ---- Phase 1

void TarselMainMobile::start() {
    auto& cam = ContentAssetsManager::getInstance();
    contentAssetsManager = &cam;
    // Before setupPlatform: only the simulator flag and the kit's own tablet test count here.
    theme = std::make_unique<AppTheme>(nullptr, themeScale(StageReference::appScale, Platform::isTablet()));
    Platform::setupPlatform();
    if (auto gpu = StageReference::getGpuStage()) {
        // Only a stage wider than high is landscape; a square one counts as portrait.
        StageReference::setOrientation(gpu->stageWidth() > gpu->stageHeight()
                                           ? StageReference::ORIENTATION_FORMAT_LANDSCAPE
                                           : StageReference::ORIENTATION_FORMAT_PORTRAIT);
    }
    // The default settings stay in force when the file is missing or can't be read as settings.
    WebServiceSettings settings;
    if (auto text = Files::readData(WebServiceSettings::FILE_NAME)) {
        if (auto read = WebServiceSettings::fromJson(*text)) settings = *read;
    }
    // The endpoint has to be set before the later phases, which build the content, log-in,
    // register and preview addresses from it.
    WebServiceBase::setupEndpoint(settings);
    DialogManager::getInstance().init(std::make_shared<NativeDialogHandle>(std::make_shared<StageAlert>()));
    // Captures nothing and looks the manager up at each call, so the function stays usable after
    // this root is gone.
    LoadingSpinner::textureSource = [](const std::string& name) {
        return ContentAssetsManager::getInstance().getTexture(name);
    };

    // Holds through the local-file and texture queues; onAtlassesLoadCompleted switches it off
    // again.
    cam.setIsMobile(true);
    cam.initStorage(std::make_shared<AppMobileStorageManager>());
    // The call can also rescale StageReference. The theme above has already taken its scale by
    // then and isn't affected.
    cam.setAssetsSubPath(getAssetsSubPath());
    cam.setVersionFileName("MenuConfig.xml");
    cam.enqueue({std::any(DeviceFile{appLocalDir})});
    cam.setupQueue(weakLambda(self(), [](TarselMainMobile& root, double ratio) {
        // Lower ratios are mere progress; only exactly 1 moves the start-up on.
        if (ratio == 1) root.onLocalStorageEnqueuCompleted();
    }));
}

// ---- Phase 2

void TarselMainMobile::onLocalStorageEnqueuCompleted() {
    // A repeated report of 1 must not register and queue the start-up textures again.
    if (_phase2Started) return;
    _phase2Started = true;
    auto& cam = *contentAssetsManager;
    configXML = cam.getXML("config");
    // A document without the attribute gives an empty string, since pugixml returns empty values
    // for missing nodes and attributes. Without a document the address keeps its initial empty
    // value.
    if (configXML) apiAnalyticsUrl = configXML->document_element().attribute("analyticsServerPath").value();
    cam.setServerUrlContentFiles(WebServiceUrlUtil::webServerUrl() + "Files/");
    cam.loadTextureAtlasses({"iconsatlas"}, {}, {}, {});
    // A sub-texture of the icon atlas: registering it queues the atlas image.
    cam.registerTexture("PageDown_128x128", "Theme", ContentAssetsManager::PRIORITY_HIGH);
    addImageToLoad("loginbackground.jpg");
    addImageToLoad("TarselTopImage.jpg");
    loadStartupTextures();
}

// Used for the first run and again after a failure, so each run gets the same pair of callbacks.
void TarselMainMobile::loadStartupTextures() {
    auto me = self();
    contentAssetsManager->loadTextures(weakLambda(me,
                                                  [](TarselMainMobile& root, double ratio) {
                                                      if (ratio == 1) root.onAtlassesLoadCompleted();
                                                  }),
                                       weakCallback(me, &TarselMainMobile::onAtlassesLoadFailed));
}

void TarselMainMobile::addImageToLoad(const std::string& fileName) {
    try {
        contentAssetsManager->addImageToLoad(fileName);
    } catch (const DuplicateTextureNameError& e) {
        // A stored file of the same name already holds the entry: that one is loaded instead.
        trace(std::string("TarselMainMobile - ") + e.what());
        contentAssetsManager->registerTexture(FileUtil::getNameFromFileName(fileName), "Theme",
                                              ContentAssetsManager::PRIORITY_HIGH);
    }
}

void TarselMainMobile::onAtlassesLoadFailed(const std::any&) {
    trace("Error - onAtlassesLoadFailed!");
    // Never end on an empty stage. The run stopped at the failed picture, which is off the queue now:
    // the rest (the icon atlas among them) still loads, and phase 3 follows when the queue is empty. A
    // missing texture then falls back to the 1 x 1 placeholder. A run of someone else's refused ours:
    // asking again would only be refused again.
    if (contentAssetsManager->texQLoader().running()) {
        // Carries on with the textures that are there. Should 1 still be reported later, the phase
        // flag turns that second call away.
        onAtlassesLoadCompleted();
        return;
    }
    // Each failure takes one picture off the queue, so the repeated runs come to an end: with one
    // bad picture, the second run loads the rest.
    loadStartupTextures();
}

// ---- Phase 3

void TarselMainMobile::onAtlassesLoadCompleted() {
    // Reached both from the queue's completion and from the failure handler, so the flag is needed
    // to build the screens just once.
    if (_phase3Started) return;
    _phase3Started = true;
    trace("onAtlassesLoadCompleted!");
    // Until now the theme had a null source and answered content textures with a transparent one.
    // The source must be in place before setupPages makes controls that ask for skins.
    theme->initAppTextures(std::make_shared<ContentAssetsTextureSource>(*contentAssetsManager));
    contentAssetsManager->setIsMobile(false);
    // The handlers are registered before the screens exist, so a command sent while a screen is
    // being set up already finds its handler.
    setupCommandMapping();
    setupPages();
}

void TarselMainMobile::setupPages() {
    StageReference::previewMode = StageReference::PREVIEW_MODE_TABLET;
    controller = std::make_shared<PageMainController>();
    // The result is kept for the choice of the first screen at the end of this method.
    isNewUser = AppUserManager::getInstance().init(companyGuid, appGuid);
    controller->init(std::static_pointer_cast<DisplayObjectContainer>(shared_from_this()));

    const std::string& api = WebServiceBase::urlAppAPI();
    _loginController = std::make_shared<LoginController>(
        controller, std::make_shared<LoginModel>(), std::make_shared<LoginService>(api + "api/login"),
        std::make_shared<RegisterService>(api + "api/register"));
    _loginController->init();

    // The reference names the manager singleton, not a local object, so the lambda below may use
    // it after this method has returned.
    auto& cam = *contentAssetsManager;
    _previewController = std::make_shared<PreviewController>(
        std::make_shared<PreviewModel>(),
        std::make_shared<PreviewProcessService>(WebServiceBase::urlPreview()),
        [&cam](const std::string& name) { cam.removeXML(name); });

    model = std::make_shared<PageListModel>();
    model->itemId = "contentListScreen";
    StageReference::screenMainName = "contentListScreen";
    _listController = std::make_shared<PageListController>(
        controller, model, std::make_shared<ContentListService>(WebServiceUrlUtil::webServerUrl()));
    // The list controller is handed the hub, so the hub refers back to it weakly; two strong
    // references could keep both alive for good.
    controller->onLoggedOut = weakCallback(_listController, &PageListController::onLoggedOut);
    // The preview controller is registered before init(), so it is known to the list controller
    // when that starts.
    _listController->registerComponent(_previewController);
    _listController->init();

    const auto& record = AppUserManager::getInstance().appUserArgs();
    // No record, or a record without a company, gives an empty guid, which leads to the log-in
    // screen below.
    companyGuid = record && record->companyProfileGuid ? *record->companyProfileGuid : "";
    UserRightsManager::getInstance().setSaveCallback(
        weakCallback(self(), &TarselMainMobile::onSaveUserProperties));
    // Both conditions count: a returning user whose record holds no company still has to log in.
    if (isNewUser || companyGuid.empty()) {
        controller->showLoginScreen();
    } else {
        // Comes before the guid is passed on, so that traces written from there on are already
        // covered.
        concealInTraces(companyGuid);
        // onActivate reads this property to tell whether someone is signed in, so it is filled
        // before the main screen is shown.
        UserRightsManager::getInstance().userProperties().companyGuid = companyGuid;
        controller->showMainScreen();
    }
}

void TarselMainMobile::onSaveUserProperties() {
    AppUserManager::getInstance().saveUserProperties(UserRightsManager::getInstance().userProperties());
}

// ---- Activation

void TarselMainMobile::onDeactivate() {
    trace("onDeactivate!");
}

void TarselMainMobile::onActivate() {
    // The app can be activated while the start-up queues still run, before there is a controller.
    if (!controller || !controller->isInitialized()) return;
    // Only a signed-in user comes back to the content list.
    if (UserRightsManager::getInstance().userProperties().companyGuid.empty()) return;
    trace("onActivate!");
    // On the desktop simulator activation leaves the current screen as it is.
    if (!Platform::isUsingSimulator) controller->showMainScreen();
}

// ---- Commands

void TarselMainMobile::setupCommandMapping() {
    // The command manager is a singleton and may outlive this root, hence the weak callbacks.
    auto& commands = CommandManager::getInstance();
    auto me = self();
    commands.registerCommandExecuteFunc(CommandType::COMMAND_TYPE_OPEN_WEBPAGE,
                                        weakCallback(me, &TarselMainMobile::cmdOpenWebPage));
    commands.registerCommandExecuteFunc(CommandType::COMMAND_TYPE_PLAY_VIDEO,
                                        weakCallback(me, &TarselMainMobile::cmdPlayVideo));
    commands.registerCommandExecuteFunc(CommandType::COMMAND_TYPE_STOP_VIDEO,
                                        weakCallback(me, &TarselMainMobile::cmdStopVideo));
}

void TarselMainMobile::cmdOpenWebPage(const CommandArgs& args) {
    // Addresses come from downloaded content: only http and https are opened.
    std::optional<std::string> url = URLUtil::safeWebUrl(args.commandValue);
    if (!url) {
        trace("TarselMainMobile - refused to open an address that is not a web address");
        return;
    }
    // The stage's browser: none in a headless run.
    if (Stage* s = stage()) invokeIf(s->services().openPage, *url);
}

void TarselMainMobile::cmdPlayVideo(const CommandArgs& args) {
    // The pointer form of any_cast gives null instead of throwing when the parameters are empty or
    // hold another type. The sender has to store a Rectangle by value; without one the command is
    // dropped.
    const Rectangle* rect = std::any_cast<Rectangle>(&args.parameters);
    if (!rect || !nativeAppInterface) return;
    if (!isValidVideoId(args.commandValue)) {
        trace("TarselMainMobile - ignored a video id that is not a video reference");
        return;
    }
    nativeAppInterface->showVideo(args.commandValue, *rect,
                                  weakCallback(self(), &TarselMainMobile::onVideoLoadCompleted));
}

void TarselMainMobile::cmdStopVideo(const CommandArgs&) {
    // Acts only on a mobile device with a native shell attached; elsewhere the command does
    // nothing.
    if (Platform::isMobile() && nativeAppInterface) nativeAppInterface->closeVideo();
}

void TarselMainMobile::setupAnalytics(const std::string& appGuidArg, const std::string& appVersionArg,
                                      const std::string& appUserGuid, const std::string& apiAnalyticsUrlArg,
                                      bool isNewUserArg) {
    if (isAnalyticsInitialized) return;
    AppAnalyticsSetupArgs args;
    args.appGuid = appGuidArg;
    args.appVersion = appVersionArg;
    args.appUserGuid = appUserGuid;
    args.apiKey = "";
    args.serverURL = apiAnalyticsUrlArg;
    args.isNewUser = isNewUserArg;
    AppAnalyticsManager::getInstance().init(args);
    isAnalyticsInitialized = true;
}

}  // namespace tarsel
