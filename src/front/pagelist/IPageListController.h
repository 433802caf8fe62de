// A list's controller as its screen and start-up see it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "viewer/model/PageThumbnailModel.h"

namespace tarsel {

class IPreviewController;
class ScreenPanelBase;

class IPageListController {
  public:
    using Callback = std::function<void()>;
    virtual ~IPageListController() = default;

    // The list screen; nullptr before init.
    virtual std::shared_ptr<ScreenPanelBase> getView() const = 0;
    // The page-processing monitor; start-up attaches it to the root list before init.
    virtual void registerComponent(std::shared_ptr<IPreviewController> comCon) = 0;
    virtual void init(const std::string& completeScreenID = "") = 0;
    // Refused while a load runs: then neither callback of this call ever runs.
    virtual void loadData(Callback onCompleted, Callback onFailed) = 0;
    virtual void show(const std::shared_ptr<PageThumbnailModel>& item) = 0;
    virtual void setTopBarVisibility(bool visible) = 0;
    // Fetches the list again and rebuilds its screen; a load still running is not shown.
    virtual void reload() = 0;
};

}  // namespace tarsel
