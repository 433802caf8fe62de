/*
 * Posts the ids, decodes the reply and passes the caller either a JSON value or a failure.
 * Transport failures and undecodable replies meet in onServiceFailed, which shares one flag with
 * onReply to limit the dialogs.
 */
#include "shell/preview/PreviewProcessService.h"

#include <utility>

#include "base/ui/DialogManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "shell/api/APICaller.h"
#include "shell/api/RequestWrapper.h"
#include "shell/preview/PreviewModel.h"

namespace tarsel {

PreviewProcessService::PreviewProcessService(std::string serverUrl, HttpClient* client)
    : _serverUrl(std::move(serverUrl)), _client(client) {}

void PreviewProcessService::getProcessStatus(const std::string&, const IPreviewModel& model,
                                             CompletedCallback onCompleted, FailedCallback onFailed) {
    // The model becomes JSON before the post is made, so a later change of its ids does not touch
    // this request.
    APICaller::create(_client)->Post(
        _serverUrl + PATH, PreviewModel::toJson(model),
        weakLambda(weak_from_this(),
                   [onCompleted, onFailed](PreviewProcessService& service, const std::string& reply) {
                       service.onReply(reply, onCompleted, onFailed);
                   }),
        weakLambda(weak_from_this(),
                   [onFailed](PreviewProcessService& service) { service.onServiceFailed(onFailed); }));
}

std::optional<Json::Value> PreviewProcessService::decodeReply(const std::string& reply) {
    auto text = RequestWrapper::readShapeB(reply);
    // Unlike the other shape, an empty "data" is a failure here.
    if (!text || text->empty()) return std::nullopt;
    auto value = Json::parse(*text);
    // The text "null" parses but carries no object, so it counts as a failure; an object with an
    // empty Items array passes.
    if (!value || value->is_null()) return std::nullopt;
    return value;
}

void PreviewProcessService::onReply(const std::string& reply, const CompletedCallback& onCompleted,
                                    const FailedCallback& onFailed) {
    auto decoded = decodeReply(reply);
    if (!decoded) {
        onServiceFailed(onFailed);
        return;
    }
    // Re-arms the dialog: failure, failure, good reply, failure shows it twice.
    _failureShown = false;
    invokeIf(onCompleted, *decoded);
}

void PreviewProcessService::onServiceFailed(const FailedCallback& onFailed) {
    trace("onPreviewServiceFailed.");
    // A lasting outage would otherwise add a dialog after every poll.
    if (!_failureShown) {
        _failureShown = true;
        DialogManager::getInstance().showInfo(FAILED_TITLE, "");
    }
    // Runs on every failure, also when the dialog is held back; PreviewController needs it to
    // lower its count of open requests.
    invokeIf(onFailed);
}

}  // namespace tarsel
