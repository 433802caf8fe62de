// Loads one magazine into the viewer's index model, then calls exactly one of the callbacks.
#pragma once

#include <functional>
#include <memory>

#include "viewer/model/PageContainerModel.h"

namespace tarsel {

class IPageService {
  public:
    using Callback = std::function<void()>;
    virtual ~IPageService() = default;
    // onFailed only when the index cannot be had; article and image failures are skipped.
    virtual void load(const std::shared_ptr<PageContainerModel>& model, Callback onCompleted,
                      Callback onFailed) = 0;
};

}  // namespace tarsel
