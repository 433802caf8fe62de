// The page-processing monitor. After every load of the root content list it asks the preview server
// whether the listed magazines' pages are processed. While some are not it says so once and asks again
// every 30 s; when all are, it stops, drops the cached documents of the listed items so they are fetched
// anew, and offers to reload.
//
//   state     processStatus  timer    reply with pending           reply without pending
//   idle      0              stopped  notice, timer on: polling    drop, ask unless asked: idle
//   polling   1              running  nothing                      timer off, drop, ask: settled
//   settled   1              stopped  nothing                      drop, ask unless asked: settled
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/io/Json.h"
#include "shell/preview/IPreviewController.h"
#include "shell/preview/IPreviewModel.h"
#include "shell/preview/IPreviewProcessService.h"
#include "shell/preview/PreviewItemModel.h"

namespace tarsel {

class PreviewController : public IPreviewController, public std::enable_shared_from_this<PreviewController> {
  public:
    // Drops a cached document by its registered name; the content-assets manager's, handed down at start-up.
    using RemoveXMLCallback = std::function<void(const std::string& name)>;

    static constexpr double UPDATE_INTERVAL_MS = 30000;
    static constexpr const char* PENDING_MESSAGE =
        "All the pages has not been completely processed, it may take several minutes to complete. You can "
        "still start previewing your magazine.";
    static constexpr const char* RELOAD_QUESTION =
        "All pages has been processed. Would you like to reload the magazine?";
    static constexpr const char* TITLE = "Info";

    // Make it shared: replies reach it through weak references.
    PreviewController(std::shared_ptr<IPreviewModel> model, std::shared_ptr<IPreviewProcessService> service,
                      RemoveXMLCallback removeXML = {});
    ~PreviewController() override;

    void init(const std::shared_ptr<DisplayObjectContainer>& parent,
              std::function<void()> onPreviewProcessCompleted) override;
    void setItemIDs(const std::vector<std::string>& list) override;

    bool isActive() const;
    // Stops and drops the poll timer.
    void dispose();
    void stop();

    // A decoded status reply, and the failure of a status request.
    void onCompleted(const Json::Value& reply);
    void onFailed();
    // The yes answer to the reload question.
    void onPreviewDialogCompleted();

    void setRemoveXML(RemoveXMLCallback removeXML) { _removeXML = std::move(removeXML); }

    const std::optional<PreviewItemListModel>& itemList() const { return _itemList; }
    int32_t processStatus() const { return _processStatus; }
    bool isDialogOpen() const { return _isDialogOpen; }
    bool isPolling() const { return _updateTimer && _updateTimer->running(); }
    int requestsInFlight() const { return _requestsInFlight; }

  private:
    void start();
    void onUpdateStatusHandler();
    void sendStatusRequest();
    void dropDocuments(const PreviewItemListModel& list);

    std::shared_ptr<IPreviewModel> _model;
    std::shared_ptr<IPreviewProcessService> _service;
    RemoveXMLCallback _removeXML;
    std::optional<PreviewItemListModel> _itemList;
    std::unique_ptr<Timer> _updateTimer;
    int32_t _processStatus = 0;
    std::function<void()> _onPreviewProcessCompleted;
    bool _isDialogOpen = false;
    int _requestsInFlight = 0;
};

}  // namespace tarsel
