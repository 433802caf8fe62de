// Loads the company's root content list: web server + "Files/" + company id + "/contentlist.xml".
#pragma once

#include <string>

#include "front/pagelist/IPageListService.h"

namespace tarsel {

class ContentListService : public IPageListService, public std::enable_shared_from_this<ContentListService> {
  public:
    explicit ContentListService(std::string serverUrl) : _serverUrl(std::move(serverUrl)) {}

    void load(const std::shared_ptr<PageListModel>& model, Callback onCompleted, Callback onFailed) override;

  private:
    std::string _serverUrl;
};

}  // namespace tarsel
