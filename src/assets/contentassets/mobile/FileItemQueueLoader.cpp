#include "assets/contentassets/mobile/FileItemQueueLoader.h"

#include "assets/contentassets/utils/ContentUrlManager.h"
#include "assets/contentassets/utils/UrlPath.h"
#include "base/item/FileItem.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

std::optional<std::string> addressOf(const FileItem& item) {
    auto root = ContentUrlManager::getInstance().getServerUrlFromFileItem(item);
    if (!root) return std::nullopt;
    return UrlPath::join(*root, item.fileName);
}

}  // namespace

void FileItemQueueLoader::loadFile(const std::string& texName, const FileItem& fileItem, const std::any&,
                                   std::function<void(double)> onProgressCallback,
                                   std::function<void(const std::shared_ptr<Bitmap>&)> onCompletedCallback,
                                   std::function<void()> onFailedCallback) {
    auto args = std::make_shared<FileItemQueueArgs>();
    args->queueId = _queueCounter++;
    args->texName = texName;
    args->fileItem = FileItem::clone(fileItem);
    args->onProgressCallback = std::move(onProgressCallback);
    args->onCompletedCallback = std::move(onCompletedCallback);
    args->onFailedCallback = std::move(onFailedCallback);
    args->fullPath = addressOf(fileItem);
    queue.push_back(std::move(args));
    start();
}

void FileItemQueueLoader::start() {
    if (queue.empty() || queue.front()->loading) return;
    currentQueuedObj = queue.front();
    currentQueuedObj->loading = true;
    const int32_t id = currentQueuedObj->queueId;
    if (!currentQueuedObj->fullPath) {
        trace("FileItemQueueLoader - no address for file: " + currentQueuedObj->fileItem->fileName);
    }
    std::weak_ptr<FileItemQueueLoader> weak = shared_from_this();
    auto entry = currentQueuedObj;
    loader = std::make_shared<FileItemBitmapLoader>();
    loader->load(
        entry->fullPath.value_or(""), entry->onProgressCallback,
        [weak, entry, id](const std::shared_ptr<Bitmap>& bitmap) {
            // The caller runs while its entry is still the head: what it requests now waits behind the rest.
            invokeIf(entry->onCompletedCallback, bitmap);
            if (auto self = weak.lock()) self->finish(id);
        },
        [weak, entry, id](const std::optional<std::string>& error) {
            if (error) trace("FileItemQueueLoader - " + *error + ", url: " + entry->fullPath.value_or(""));
            invokeIf(entry->onFailedCallback);
            if (auto self = weak.lock()) self->finish(id);
        });
}

void FileItemQueueLoader::finish(int32_t queueId) {
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        if ((*it)->queueId == queueId) {
            queue.erase(std::next(it).base());
            break;
        }
    }
    if (currentQueuedObj && currentQueuedObj->queueId == queueId) currentQueuedObj.reset();
    loader.reset();
    start();
}

void FileItemQueueLoader::loadFileOLD(const FileItem& fileItem, const std::any& data,
                                      std::function<void(double)> onProgress,
                                      std::function<void(const std::shared_ptr<Bitmap>&)> onCompleted,
                                      std::function<void(const std::any&)> onFailed) {
    auto one = std::make_shared<FileItemBitmapLoader>();
    one->load(addressOf(fileItem).value_or(""), std::move(onProgress), std::move(onCompleted),
              [one, data, onFailed](const std::optional<std::string>&) { invokeIf(onFailed, data); });
}

}  // namespace tarsel
