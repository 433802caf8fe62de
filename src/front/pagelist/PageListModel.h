// The model of one list screen: a content index, marked when it is the company's root content list.
#pragma once

#include "viewer/model/PageContainerModel.h"

namespace tarsel {

class PageListModel : public PageContainerModel {
  public:
    bool isContentRoot = false;
};

}  // namespace tarsel
