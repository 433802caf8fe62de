/*
 * Turns each status reply into a notice, a poll or a reload question. A new id list sends a
 * request at once, and a timer tick sends one when none is in flight; the reply then either starts
 * the timer or stops it, drops the cached documents and asks. The timer and the service reach this
 * object through weak references, so an answer that comes after its end does nothing. Call init
 * before the first list: without the timer it makes, start has no effect.
 */
#include "shell/preview/PreviewController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/ui/DialogManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

PreviewController::PreviewController(std::shared_ptr<IPreviewModel> model,
                                     std::shared_ptr<IPreviewProcessService> service,
                                     RemoveXMLCallback removeXML)
    : _model(std::move(model)), _service(std::move(service)), _removeXML(std::move(removeXML)) {}

PreviewController::~PreviewController() {
    dispose();
}

void PreviewController::init(const std::shared_ptr<DisplayObjectContainer>&,
                             std::function<void()> onPreviewProcessCompleted) {
    _onPreviewProcessCompleted = std::move(onPreviewProcessCompleted);
    _updateTimer = std::make_unique<Timer>(UPDATE_INTERVAL_MS, 0);
    // Bound here and not in the constructor, because weak_from_this is empty until a shared_ptr
    // owns the object.
    _updateTimer->onTick = weakCallback(weak_from_this(), &PreviewController::onUpdateStatusHandler);
}

bool PreviewController::isActive() const {
    return _model && _model->isActive();
}

// A second call returns at once, and start and stop do nothing afterwards, since both test the
// pointer.
void PreviewController::dispose() {
    if (!_updateTimer) return;
    _updateTimer->onTick = nullptr;
    _updateTimer->stop();
    _updateTimer.reset();
}

void PreviewController::stop() {
    if (_updateTimer) _updateTimer->stop();
}

void PreviewController::start() {
    if (_updateTimer && !_updateTimer->running()) _updateTimer->start();
}

void PreviewController::onUpdateStatusHandler() {
    // Polls must not pile up behind a slow server: a request's retries alone can take longer than a tick.
    if (_requestsInFlight > 0) {
        trace("PreviewController - a status request is in flight; tick skipped");
        return;
    }
    trace("Process pages status update...");
    sendStatusRequest();
}

void PreviewController::setItemIDs(const std::vector<std::string>& list) {
    _model->setItemIDs(list);
    // Sent even while a poll is open, because the ids have changed. The count is then 2, and ticks
    // are skipped until both answers are in.
    sendStatusRequest();
}

void PreviewController::sendStatusRequest() {
    if (!_service || !_model) return;
    // Raised before the call and lowered first thing in either callback. The service runs exactly
    // one of them, which brings the count back to 0; a request left unanswered would block every
    // later tick.
    ++_requestsInFlight;
    _service->getProcessStatus("", *_model,
                               weakLambda(weak_from_this(),
                                          [](PreviewController& c, const Json::Value& reply) {
                                              --c._requestsInFlight;
                                              c.onCompleted(reply);
                                          }),
                               weakLambda(weak_from_this(), [](PreviewController& c) {
                                   --c._requestsInFlight;
                                   c.onFailed();
                               }));
}

void PreviewController::onCompleted(const Json::Value& reply) {
    auto items = Json::get(reply, "Items");
    if (!items || !items->is_array()) {
        trace("PreviewController - status reply without Items; ignored");
        return;
    }
    PreviewItemListModel list;
    // One unfinished row is enough: PagesCompleted of true, false, true leaves this true. An empty
    // Items array leaves it false and takes the finished branch. AllCompleted is stored but
    // decides nothing here.
    bool pending = false;
    for (const auto& row : *items) {
        PreviewItemModel item;
        // A row without a text id still counts towards pending; it only has no document to drop.
        if (auto id = Json::get(row, "ItemID"); id && id->is_string()) item.ItemID = id->get<std::string>();
        item.PagesCompleted = Json::getBool(row, "PagesCompleted");
        item.AllCompleted = Json::getBool(row, "AllCompleted");
        if (!item.PagesCompleted) {
            pending = true;
            trace("PageCompleted: false, ItemID: " + item.ItemID.value_or("null"));
        }
        list.items.push_back(std::move(item));
    }
    _itemList = list;

    if (pending) {
        if (_processStatus == 0) {
            _processStatus = 1;
            DialogManager::getInstance().showInfo(TITLE, PENDING_MESSAGE);
            start();
        }
    } else {
        stop();
        // Dropped before the question is put, so a reload after the yes answer finds no stale
        // copy.
        dropDocuments(list);
        if (!_isDialogOpen) {
            _isDialogOpen = true;
            DialogManager::getInstance().showDialogYesNo(
                TITLE, RELOAD_QUESTION,
                weakCallback(weak_from_this(), &PreviewController::onPreviewDialogCompleted), nullptr);
        }
    }
    trace("PreviewController service success.");
}

// Index documents are registered under the lower-cased id, so both forms are dropped.
void PreviewController::dropDocuments(const PreviewItemListModel& list) {
    if (!_removeXML) return;
    // For the id "AB-1" both "AB-1" and "ab-1" are dropped; for "ab-1" one call is enough.
    for (const auto& item : list.items) {
        if (!item.ItemID) continue;
        const std::string& id = *item.ItemID;
        std::string lower = id;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        _removeXML(id);
        if (lower != id) _removeXML(lower);
    }
}

void PreviewController::onPreviewDialogCompleted() {
    // Cleared before the callback, so that a finished reply to the reloaded list can ask again.
    _isDialogOpen = false;
    invokeIf(_onPreviewProcessCompleted);
}

// The timer and the status stay as they are: a running poll tries again on its next tick, while an
// idle monitor waits for the next id list.
void PreviewController::onFailed() {
    trace("PreviewController service failed.");
}

}  // namespace tarsel
