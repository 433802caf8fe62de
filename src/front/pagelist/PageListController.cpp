/*
 * Runs one list from registering its screen to opening its entries. init comes first, since it
 * creates the screen and the content service; the screen then calls loadData, and a selection
 * comes back through show. Content roots pass through the content service before showInternal
 * picks a sub-list or a viewer. A generation counter ties loadData, reload and onLoggedOut
 * together: a load remembers the value it started with, and when it finishes under a newer one its
 * result is thrown away instead of reaching the screen.
 */
#include "front/pagelist/PageListController.h"

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/screens/ScreenNavigationLayer.h"
#include "base/ui/DialogManager.h"
#include "base/utils/platform/StageReference.h"
#include "front/pagebase/IPageMainController.h"
#include "front/pagelist/ContentService.h"
#include "front/pagelist/ListPaths.h"
#include "front/pagelist/ListRules.h"
#include "front/pagelist/PageListScreen.h"
#include "front/pagelist/PageListService.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/corecom/CoreEvent.h"
#include "shell/preview/IPreviewController.h"
#include "shell/storage/AppMobileStorageManager.h"
#include "shell/webservice/WebServiceUrlUtil.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/screen/PageContainerScreen.h"
#include "viewer/service/MagazinePageService.h"

namespace tarsel {

PageListController::PageListController(std::shared_ptr<IPageMainController> parentController,
                                       std::shared_ptr<PageListModel> model,
                                       std::shared_ptr<IPageListService> service)
    : _parentController(parentController), _model(std::move(model)), _service(std::move(service)) {}

// Empty before init and again once the hub has let the screen go, so callers test the result.
std::shared_ptr<PageListScreen> PageListController::screen() const {
    return _screen.lock();
}

std::shared_ptr<ScreenPanelBase> PageListController::getView() const {
    return screen();
}

void PageListController::registerComponent(std::shared_ptr<IPreviewController> comCon) {
    _previewController = std::move(comCon);
}

// The controller must already be owned by a shared_ptr, because the screen takes shared_from_this.
// Only a weak pointer to the screen is kept here; the registration with the hub at the end is what
// keeps it alive.
void PageListController::init(const std::string& completeScreenID) {
    // A service given earlier through setContentService is kept.
    if (!_contentService) _contentService = std::make_shared<ContentService>();
    auto screen = std::make_shared<PageListScreen>(shared_from_this(), _model);
    _screen = screen;
    _completeScreenID = completeScreenID;
    // Reading the list replaces the model's id; the screen stays registered under this one.
    _registrationId = _model->itemId;
    auto hub = _parentController.lock();
    if (_previewController && hub) {
        // This controller owns the monitor, so strong pointers inside the monitor's callback could
        // keep both alive in a circle.
        std::weak_ptr<PageListController> weak = weak_from_this();
        std::weak_ptr<IPageMainController> weakHub = hub;
        _previewController->init(hub->getNavigaionLayer(), [weak, weakHub] {
            // "Reload" means the list is fetched again, not only shown again.
            if (auto self = weak.lock()) self->reload();
            if (auto h = weakHub.lock()) h->showMainScreen();
        });
    }
    if (hub) hub->addPanelScreen(_registrationId, screen, completeScreenID);
}

// The loading mark set here is cleared only in finish. The service must therefore call one of its
// callbacks, or this list would refuse every later load.
void PageListController::loadData(Callback onCompleted, Callback onFailed) {
    if (_isLoading) return;
    _isLoading = true;
    const int generation = _generation;
    auto finish =
        weakLambda(weak_from_this(), [generation](PageListController& c, bool ok, const Callback& callback) {
            // A failed load must not keep the mark, or this list could never load again.
            c._isLoading = false;
            if (generation != c._generation) {
                // Overtaken by a log-out or a reload: what it brought is not shown.
                c._model->cleanUp();
                // Only a reload sets this mark; after a mere log-out the load ends here and
                // neither callback runs. The mark goes down before reload is called, and as
                // _isLoading is already false, that call goes straight to rebuilding the screen.
                if (c._reloadPending) {
                    c._reloadPending = false;
                    c.reload();
                }
                return;
            }
            // Done before the callback, so the monitor has the ids by the time the screen reacts.
            // A failed load or a sub-list hands over nothing.
            if (ok && c._previewController && c._model->isContentRoot)
                c._previewController->setItemIDs(c._model->getItemIDs());
            invokeIf(callback);
        });
    _service->load(
        _model, [finish, onCompleted] { finish(true, onCompleted); },
        [finish, onFailed] { finish(false, onFailed); });
}

// loadData refuses a second call, so a reload during a load has to wait. Say the generation goes
// from 3 to 4: the running load still carries 3, so its finish empties the model and calls reload
// again. Several reloads during one load thus end in a single new load.
void PageListController::reload() {
    ++_generation;
    if (_isLoading) {
        _reloadPending = true;
        return;
    }
    _model->cleanUp();
    if (auto s = screen()) s->rebuild();
}

// A running load is not restarted from here. The raised generation makes its finish empty the
// model, and the new load starts when the screen is next added to the stage.
void PageListController::onLoggedOut() {
    ++_generation;
    // The hub forgets the viewers' screens; their controllers go with them.
    _viewers.clear();
    _model->cleanUp();
    if (auto s = screen()) s->reloadWhenShown();
}

void PageListController::show(const std::shared_ptr<PageThumbnailModel>& item) {
    if (!item) return;
    if (!item->isContentRoot) {
        showInternal(item);
        return;
    }
    // The question goes to the class, not to this controller's _contentService, so it is not tied
    // to the service object held here.
    if (ContentService::isPreparing()) {
        trace("PageListController - a magazine is being prepared; selection ignored: " + item->itemId);
        return;
    }
    // The callback holds its own pointer to the item, so the entry is still there when the
    // preparation ends, even if the list was emptied meanwhile.
    _contentService->load(item,
                          weakLambda(weak_from_this(),
                                     [item](PageListController& c) {
                                         // Comes before showInternal, so whatever the theme set-up
                                         // changes is in place when the new screen is made.
                                         if (auto hub = c._parentController.lock()) hub->setupTheme();
                                         c.showInternal(item);
                                     }),
                          [] {
                              trace("PageListController - onLoadContentFailed");
                              // Not silently: the list stays, and a later selection tries again.
                              DialogManager::getInstance().showInfo(PageContainerScreen::LOAD_FAILED_TITLE,
                                                                    PageContainerScreen::LOAD_FAILED_MESSAGE);
                          });
}

void PageListController::setTopBarVisibility(bool visible) {
    if (auto hub = _parentController.lock()) hub->setTopBarVisibility(visible);
}

void PageListController::showInternal(const std::shared_ptr<PageThumbnailModel>& item) {
    auto hub = _parentController.lock();
    if (!hub) return;
    const std::string& id = item->itemId;
    const std::string fileName = id + ".xml";
    switch (ListRules::openKind(item->pageType)) {
        case ListRules::OpenKind::SubList: {
            auto model = std::make_shared<PageListModel>();
            model->itemId = id;
            model->fileItem->fileName = fileName;
            auto controller = std::make_shared<PageListController>(
                hub, model, std::make_shared<PageListService>(WebServiceUrlUtil::webServerUrl()));
            // init registers the new screen under the entry's id, which is why showViewFromID can
            // find it below, and passes this list's id on as the completeScreenID. Once this
            // function returns, the controller lives through its screen; _lastOpened is weak and
            // does not hold it.
            controller->init(_registrationId);
            _lastOpened = controller;
            hub->showViewFromID(id);
            hub->setTopBarVisibility(true);
            break;
        }
        case ListRules::OpenKind::Viewer: {
            hub->setTopBarVisibility(false);
            auto magazine = std::make_shared<PageContainerModel>();
            magazine->itemId = id;
            magazine->fileItem->fileName = fileName;
            // The properties come from this list's model, not from the selected entry. The popup
            // event goes out only when the newsletter flag was copied and a stage exists.
            if (ListRules::copyMarketingProperties(*_model, *magazine)) {
                if (auto stage = StageReference::getGpuStage())
                    stage->dispatchEventWith(CoreEvent::ENABLE_NEWSLETTER_POPUP, true);
            }
            _lastMagazine = magazine;
            openViewer(*hub, id, magazine);
            break;
        }
        case ListRules::OpenKind::Nothing:
            break;
    }
}

void PageListController::openViewer(IPageMainController& hub, const std::string& id,
                                    std::shared_ptr<PageContainerModel> magazine) {
    // Every opening gets a new controller, model and loader; the earlier viewer of the entry goes.
    auto viewer = std::make_shared<PageContainerController>(std::move(magazine));
    viewer->init(std::make_shared<MagazinePageService>(), true);
    // Stored before the screen is registered, because the viewer's screen does not own its
    // controller and would lose it when this function returns. Assigning to the same key also
    // drops the hold on the earlier viewer.
    _viewers[id] = viewer;
    hub.addScreen(id, viewer->getView(), _registrationId);
    hub.showViewFromID(id);
}

// An unknown id gives nullptr, and find adds no empty entry to the map as operator[] would.
std::shared_ptr<PageContainerController> PageListController::viewer(const std::string& id) const {
    auto found = _viewers.find(id);
    return found == _viewers.end() ? nullptr : found->second;
}

void PageListController::show_OLD(const std::shared_ptr<PageThumbnailModel>& item) {
    if (!item) return;
    const std::string id = item->itemId;
    // The id names a file in the magazine folder: one plain segment or nothing.
    if (!ListPaths::idSegment(id)) {
        trace("onLoadFailed magazine itemId: " + id);
        return;
    }
    const std::string fileName = AppMobileStorageManager::lowerCaseName(id + ".xml");
    ContentAssetsManager::getInstance().loadXMLFromUserFiles(
        fileName, {}, {},
        weakLambda(weak_from_this(), [item, fileName](PageListController& c,
                                                      const XmlDocPtr&) { c.openLoaded(item, fileName); }),
        [id] { trace("onLoadFailed magazine itemId: " + id); });
}

void PageListController::openLoaded(const std::shared_ptr<PageThumbnailModel>& item,
                                    const std::string& fileName) {
    auto hub = _parentController.lock();
    if (!hub) return;
    const std::string& id = item->itemId;
    // Registered under the file's base name, which is the lower-cased id for any id without a dot.
    auto document = ContentAssetsManager::getInstance().getXML(ListPaths::indexBaseName(fileName));
    const pugi::xml_node root = document ? document->document_element() : pugi::xml_node();
    switch (ListRules::openKind(item->pageType)) {
        case ListRules::OpenKind::SubList: {
            auto model = std::make_shared<PageListModel>();
            model->itemId = id;
            model->fileItem->fileName = fileName;
            auto controller = std::make_shared<PageListController>(
                hub, model, std::make_shared<PageListService>(WebServiceUrlUtil::webServerUrl()));
            controller->init();
            // Filled after init: reading replaces the model's id, and the screen belongs under the entry's.
            model->setDataXML(root);
            hub->addPanelScreen(id, controller->getView(), _registrationId);
            _lastOpened = controller;
            hub->showViewFromID(id);
            break;
        }
        case ListRules::OpenKind::Viewer: {
            auto magazine = std::make_shared<PageContainerModel>();
            magazine->itemId = id;
            magazine->fileItem->fileName = fileName;
            magazine->setDataXML(root);
            _lastMagazine = magazine;
            openViewer(*hub, id, magazine);
            break;
        }
        case ListRules::OpenKind::Nothing:
            break;
    }
}

}  // namespace tarsel
