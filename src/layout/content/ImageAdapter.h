// Makes the ImageModel that a static view shows from its placeholder's record.
#pragma once

#include <memory>

#include "layout/content/ImageModel.h"
#include "layout/model/PHDataImage.h"

namespace tarsel {

class ImageAdapter {
  public:
    ImageAdapter() = delete;

    // A new model with a fresh GUID.
    static std::shared_ptr<ImageModel> Convert(const PHDataImage& val);
};

}  // namespace tarsel
