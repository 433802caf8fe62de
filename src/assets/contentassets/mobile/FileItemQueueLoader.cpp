#include "assets/contentassets/mobile/FileItemQueueLoader.h"

#include <algorithm>

#include "assets/contentassets/utils/ContentUrlManager.h"
#include "assets/contentassets/utils/UrlPath.h"
#include "base/item/FileItem.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageDecodePool.h"

namespace tarsel {

namespace {

std::optional<std::string> addressOf(const FileItem& item) {
    auto root = ContentUrlManager::getInstance().getServerUrlFromFileItem(item);
    if (!root) return std::nullopt;
    return UrlPath::join(*root, item.fileName);
}

}  // namespace

size_t FileItemQueueLoader::lookAhead() const {
    if (_lookAhead) return *_lookAhead;
    return ImageDecodePool::usesWorkers() ? LOOK_AHEAD : 0;
}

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
    if (queue.empty()) return;
    const size_t depth = std::min(queue.size(), 1 + lookAhead());
    for (size_t i = 0; i < depth; ++i) {
        if (!queue[i]->loading) begin(queue[i]);
    }
    auto head = queue.front();
    Outcome& outcome = _outcomes[head->queueId];
    if (currentQueuedObj != head) {
        currentQueuedObj = head;
        loader = outcome.loader;
        if (outcome.progress) {
            const double ratio = *outcome.progress;
            outcome.progress.reset();
            invokeIf(head->onProgressCallback, ratio);
        }
    }
    // A request fetched ahead may be ready already; it completes in a turn of its own.
    auto it = _outcomes.find(head->queueId);
    if (it != _outcomes.end() && it->second.ended && !_deliveryPosted) {
        _deliveryPosted = true;
        Loop::current().post(weakLambda(shared_from_this(), [](FileItemQueueLoader& self) {
            self._deliveryPosted = false;
            self.deliverHead();
        }));
    }
}

void FileItemQueueLoader::begin(const std::shared_ptr<FileItemQueueArgs>& entry) {
    entry->loading = true;
    if (!entry->fullPath) trace("FileItemQueueLoader - no address for file: " + entry->fileItem->fileName);
    const int32_t id = entry->queueId;
    auto me = shared_from_this();
    auto one = std::make_shared<FileItemBitmapLoader>(_fetcher);
    _outcomes[id].loader = one;
    one->load(
        entry->fullPath.value_or(""),
        weakLambda(me,
                   [id](FileItemQueueLoader& queueLoader, double ratio) {
                       if (queueLoader.currentQueuedObj && queueLoader.currentQueuedObj->queueId == id) {
                           invokeIf(queueLoader.currentQueuedObj->onProgressCallback, ratio);
                       } else if (auto it = queueLoader._outcomes.find(id);
                                  it != queueLoader._outcomes.end()) {
                           it->second.progress = ratio;
                       }
                   }),
        weakLambda(me,
                   [id](FileItemQueueLoader& queueLoader, const std::shared_ptr<Bitmap>& bitmap) {
                       queueLoader.onEnded(id, bitmap, std::nullopt);
                   }),
        weakLambda(me, [id](FileItemQueueLoader& queueLoader, const std::optional<std::string>& error) {
            queueLoader.onEnded(id, nullptr, error ? error : std::string());
        }));
}

void FileItemQueueLoader::onEnded(int32_t queueId, std::shared_ptr<Bitmap> bitmap,
                                  const std::optional<std::string>& error) {
    auto it = _outcomes.find(queueId);
    if (it == _outcomes.end()) return;
    if (error && !error->empty()) {
        std::string url;
        for (const auto& e : queue) {
            if (e->queueId == queueId) url = e->fullPath.value_or("");
        }
        trace("FileItemQueueLoader - " + *error + ", url: " + url);
    }
    it->second.ended = true;
    it->second.bitmap = error ? nullptr : std::move(bitmap);
    it->second.failed = error.has_value();
    if (!queue.empty() && queue.front()->queueId == queueId) deliverHead();
}

void FileItemQueueLoader::deliverHead() {
    if (queue.empty()) return;
    auto entry = queue.front();
    auto it = _outcomes.find(entry->queueId);
    if (it == _outcomes.end() || !it->second.ended) return;
    // Marked as taken: a request made inside the callback finds the head busy, as it is.
    it->second.ended = false;
    const bool failed = it->second.failed;
    auto bitmap = std::move(it->second.bitmap);
    const int32_t id = entry->queueId;
    std::weak_ptr<FileItemQueueLoader> weak = shared_from_this();
    // The caller runs while its entry is still the head: what it requests now completes behind the rest.
    if (failed) {
        invokeIf(entry->onFailedCallback);
    } else {
        invokeIf(entry->onCompletedCallback, bitmap);
    }
    if (auto self = weak.lock()) self->finish(id);
}

void FileItemQueueLoader::finish(int32_t queueId) {
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        if ((*it)->queueId == queueId) {
            queue.erase(std::next(it).base());
            break;
        }
    }
    _outcomes.erase(queueId);
    if (currentQueuedObj && currentQueuedObj->queueId == queueId) currentQueuedObj.reset();
    loader.reset();
    start();
}

void FileItemQueueLoader::loadFileOLD(const FileItem& fileItem, const std::any& data,
                                      std::function<void(double)> onProgress,
                                      std::function<void(const std::shared_ptr<Bitmap>&)> onCompleted,
                                      std::function<void(const std::any&)> onFailed) {
    auto one = std::make_shared<FileItemBitmapLoader>(_fetcher);
    one->load(addressOf(fileItem).value_or(""), std::move(onProgress), std::move(onCompleted),
              [one, data, onFailed](const std::optional<std::string>&) { invokeIf(onFailed, data); });
}

}  // namespace tarsel
