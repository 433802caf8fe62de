// The page-processing status request.
#pragma once

#include <functional>
#include <string>

#include "platform/io/Json.h"
#include "shell/preview/IPreviewModel.h"

namespace tarsel {

class IPreviewProcessService {
  public:
    using CompletedCallback = std::function<void(const Json::Value& reply)>;
    using FailedCallback = std::function<void()>;

    virtual ~IPreviewProcessService() = default;

    // Asks about the model's ids; exactly one callback runs, later. `externalRef` is not used.
    virtual void getProcessStatus(const std::string& externalRef, const IPreviewModel& model,
                                  CompletedCallback onCompleted, FailedCallback onFailed) = 0;
};

}  // namespace tarsel
