// The model of one list screen: the id it is registered under and whether its list is the company's root
// content list.
#pragma once

#include <string>

namespace tarsel {

class PageListModel {
  public:
    std::string itemId;
    bool isContentRoot = false;
};

}  // namespace tarsel
