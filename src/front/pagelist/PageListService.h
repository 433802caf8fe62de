// Loads a sub-list from the current magazine folder: the lower-cased base of the model's file name +
// ".json". The server address is kept and not used: the folder decides.
#pragma once

#include <string>

#include "front/pagelist/IPageListService.h"

namespace tarsel {

class PageListService : public IPageListService, public std::enable_shared_from_this<PageListService> {
  public:
    explicit PageListService(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}

    void load(const std::shared_ptr<PageListModel>& model, Callback onCompleted, Callback onFailed) override;

  private:
    std::string _serverUrl;
};

}  // namespace tarsel
