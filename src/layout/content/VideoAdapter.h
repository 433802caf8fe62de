// Makes the VideoModel that a static view shows from its placeholder's record.
#pragma once

#include <memory>

#include "layout/content/VideoModel.h"
#include "layout/model/PHDataVideo.h"

namespace tarsel {

class VideoAdapter {
  public:
    VideoAdapter() = delete;

    // A new model with a fresh GUID.
    static std::shared_ptr<VideoModel> Convert(const PHDataVideo& val);
};

}  // namespace tarsel
