/*
 * Copies a placeholder's video record into a new model.
 */
#include "layout/content/VideoAdapter.h"

namespace tarsel {

std::shared_ptr<VideoModel> VideoAdapter::Convert(const PHDataVideo& val) {
    auto model = std::make_shared<VideoModel>();
    // Only the name is copied; the model keeps its own FileItem.
    model->fileItem()->fileName = val.fileItem->fileName;
    model->setVideoRefId(val.videoRefId);
    model->setTitle(val.title);
    model->setUrl(val.url);
    return model;
}

}  // namespace tarsel
