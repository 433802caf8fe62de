// Prepares a content root (a magazine of the company's list) before it is opened.
#pragma once

#include <functional>
#include <memory>

#include "viewer/model/PageThumbnailModel.h"

namespace tarsel {

class IContentService {
  public:
    using Callback = std::function<void()>;
    virtual ~IContentService() = default;
    virtual void load(const std::shared_ptr<PageThumbnailModel>& item, Callback onCompleted,
                      Callback onFailed) = 0;
};

}  // namespace tarsel
