// Makes the InfoBoxModel that a static view shows from its placeholder's record.
#pragma once

#include <memory>

#include "layout/content/InfoBoxModel.h"
#include "layout/model/PHDataInfoBox.h"

namespace tarsel {

class InfoBoxAdapter {
  public:
    InfoBoxAdapter() = delete;

    // A new model with a fresh GUID.
    static std::shared_ptr<InfoBoxModel> Convert(const PHDataInfoBox& val);
};

}  // namespace tarsel
