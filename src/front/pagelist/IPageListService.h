// Fills a list model from the service, then calls exactly one of the callbacks.
#pragma once

#include <functional>
#include <memory>

#include "front/pagelist/PageListModel.h"

namespace tarsel {

class IPageListService {
  public:
    using Callback = std::function<void()>;
    virtual ~IPageListService() = default;
    virtual void load(const std::shared_ptr<PageListModel>& model, Callback onCompleted,
                      Callback onFailed) = 0;
};

}  // namespace tarsel
