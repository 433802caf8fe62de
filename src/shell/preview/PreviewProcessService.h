// The status request to the preview server ("api/process"): the model in the request wrapper, the reply
// carrying the Base64 of its JSON text. A failure is reported to the user with the "Service failed"
// dialog, once per outage: not again until a reply decodes.
#pragma once

#include <memory>
#include <string>

#include "shell/preview/IPreviewProcessService.h"

namespace tarsel {

class HttpClient;

class PreviewProcessService : public IPreviewProcessService,
                              public std::enable_shared_from_this<PreviewProcessService> {
  public:
    static constexpr const char* PATH = "api/process";
    static constexpr const char* FAILED_TITLE = "Service failed";

    // `serverUrl` ends with "/". `client` defaults to the loop's shared client.
    explicit PreviewProcessService(std::string serverUrl, HttpClient* client = nullptr);

    void getProcessStatus(const std::string& externalRef, const IPreviewModel& model,
                          CompletedCallback onCompleted, FailedCallback onFailed) override;

    // The decoded object of a reply, or none when it has no usable "data" (missing, not a text, empty, not
    // Base64, or not the JSON of a value other than null).
    static std::optional<Json::Value> decodeReply(const std::string& reply);

  private:
    void onReply(const std::string& reply, const CompletedCallback& onCompleted,
                 const FailedCallback& onFailed);
    void onServiceFailed(const FailedCallback& onFailed);

    std::string _serverUrl;
    HttpClient* _client;
    bool _failureShown = false;
};

}  // namespace tarsel
