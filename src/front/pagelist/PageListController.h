// The root content list's controller as start-up wires it: it keeps the page-processing monitor, starts
// it under the hub's navigation layer and registers its list screen with the hub.
//
// FIXME: the list screen registered here is a stand-in that only names the signed-in company; the content
// list with its loaders and renderers replaces it.
#pragma once

#include <memory>
#include <string>

#include "front/pagelist/PageListModel.h"

namespace tarsel {

class IPageMainController;
class IPreviewController;
class DisplayObject;

class IPageListController {
  public:
    virtual ~IPageListController() = default;
    virtual void registerComponent(std::shared_ptr<IPreviewController> comCon) = 0;
    virtual void init(const std::string& completeScreenID = "") = 0;
};

class PageListController : public IPageListController,
                           public std::enable_shared_from_this<PageListController> {
  public:
    PageListController(std::shared_ptr<IPageMainController> parentController,
                       std::shared_ptr<PageListModel> model);

    void registerComponent(std::shared_ptr<IPreviewController> comCon) override;
    void init(const std::string& completeScreenID = "") override;

    const std::shared_ptr<DisplayObject>& screen() const { return _screen; }
    const std::shared_ptr<PageListModel>& model() const { return _model; }

  private:
    std::weak_ptr<IPageMainController> _parentController;
    std::shared_ptr<PageListModel> _model;
    std::shared_ptr<IPreviewController> _previewController;
    std::shared_ptr<DisplayObject> _screen;
    std::string _completeScreenID;
};

}  // namespace tarsel
