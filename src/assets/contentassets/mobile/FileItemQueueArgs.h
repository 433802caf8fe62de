// One request of the file-item download queue. Its address is fixed when the request is made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarsel {

class Bitmap;
class FileItem;

struct FileItemQueueArgs {
    int32_t queueId = 0;
    std::string texName;
    std::shared_ptr<const FileItem> fileItem;
    std::function<void(double)> onProgressCallback;
    std::function<void(const std::shared_ptr<Bitmap>&)> onCompletedCallback;
    std::function<void()> onFailedCallback;
    // None when the item's path type has no root or its name is refused.
    std::optional<std::string> fullPath;
    bool loading = false;
};

}  // namespace tarsel
