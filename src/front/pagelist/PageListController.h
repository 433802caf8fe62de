// Drives one list (the root content list or a sub-list): registers its screen with the hub, loads the list
// through its service, feeds the root list's ids to the page-processing monitor, and opens what the user
// selects: a content root is prepared first (folder and master page; when that fails a dialog says so and
// the list stays), then by page type a sub-list gets a new controller, model and screen, and a magazine
// goes to the viewer.
//
// Ownership: the hub holds the screen, the screen holds its controller; the controller sees its screen
// and the hub weakly.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "front/pagelist/IContentService.h"
#include "front/pagelist/IPageListController.h"
#include "front/pagelist/IPageListService.h"
#include "front/pagelist/PageListModel.h"

namespace tarsel {

class IPageMainController;
class PageContainerController;
class PageListScreen;

class PageListController : public IPageListController,
                           public std::enable_shared_from_this<PageListController> {
  public:
    PageListController(std::shared_ptr<IPageMainController> parentController,
                       std::shared_ptr<PageListModel> model, std::shared_ptr<IPageListService> service);

    std::shared_ptr<ScreenPanelBase> getView() const override;
    void registerComponent(std::shared_ptr<IPreviewController> comCon) override;
    void init(const std::string& completeScreenID = "") override;
    void loadData(Callback onCompleted, Callback onFailed) override;
    void show(const std::shared_ptr<PageThumbnailModel>& item) override;
    void setTopBarVisibility(bool visible) override;
    // The earlier opening, which nothing calls: it fetches the entry's own document (lower-cased id +
    // ".xml" from the magazine folder) and opens it by page type from what that document holds.
    void show_OLD(const std::shared_ptr<PageThumbnailModel>& item);

    // After a log-out: the list is emptied and loaded again when it is next shown, for whoever signed in.
    void onLoggedOut();
    // Also the monitor's "reload" answer.
    void reload() override;

    const std::shared_ptr<PageListModel>& model() const { return _model; }
    const std::string& registrationId() const { return _registrationId; }
    bool isLoading() const { return _isLoading; }
    // The content service; tests and start-up may replace it before the first selection.
    void setContentService(std::shared_ptr<IContentService> service) { _contentService = std::move(service); }
    // The controller that the last sub-list opening made (it lives as long as its screen).
    std::weak_ptr<PageListController> lastOpened() const { return _lastOpened; }
    // The magazine model the last viewer opening made.
    const std::shared_ptr<PageContainerModel>& lastMagazine() const { return _lastMagazine; }
    // The viewer opened for that entry id, until the entry is opened again or the user logs out.
    std::shared_ptr<PageContainerController> viewer(const std::string& id) const;

  private:
    void showInternal(const std::shared_ptr<PageThumbnailModel>& item);
    void openLoaded(const std::shared_ptr<PageThumbnailModel>& item, const std::string& fileName);
    // A new viewer for the magazine, registered with the hub under the entry id in place of an earlier one.
    void openViewer(IPageMainController& hub, const std::string& id,
                    std::shared_ptr<PageContainerModel> magazine);
    std::shared_ptr<PageListScreen> screen() const;

    std::weak_ptr<IPageMainController> _parentController;
    std::shared_ptr<PageListModel> _model;
    std::shared_ptr<IPageListService> _service;
    std::shared_ptr<IContentService> _contentService;
    std::shared_ptr<IPreviewController> _previewController;
    std::weak_ptr<PageListScreen> _screen;
    std::weak_ptr<PageListController> _lastOpened;
    std::shared_ptr<PageContainerModel> _lastMagazine;
    // The viewer screen holds its controller only weakly: the opening list keeps it, one per entry.
    std::map<std::string, std::shared_ptr<PageContainerController>> _viewers;
    std::string _registrationId;
    std::string _completeScreenID;
    bool _isLoading = false;
    // Bumped by a reload, so a load that was running before it cannot finish it.
    int _generation = 0;
    bool _reloadPending = false;
};

}  // namespace tarsel
