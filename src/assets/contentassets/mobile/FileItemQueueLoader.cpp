/*
 * Keeps a request's place in the queue apart from the Outcome of its download; queueId links the
 * two through _outcomes. loadFile() appends and calls start(), which begins the downloads within
 * the look-ahead and watches the head. A download that ends reaches onEnded(), which just records
 * the result unless it belongs to the head. For the head, deliverHead() runs the callback, then
 * finish() removes the entry and calls start() again to move on. prepareFile() fills _prepared
 * with outcomes that begin() later moves into _outcomes.
 */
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
    // With a look-ahead of 4 and ten requests the first five are under way; with a look-ahead of 0
    // it is just the head.
    const size_t depth = std::min(queue.size(), 1 + lookAhead());
    for (size_t i = 0; i < depth; ++i) {
        // start() runs after each new request and each finished one, so this flag keeps a download
        // from being begun twice.
        if (!queue[i]->loading) begin(queue[i]);
    }
    auto head = queue.front();
    Outcome* outcome = headOutcome();
    if (currentQueuedObj != head) {
        // Set before the progress callback, which may request another file and so enter start()
        // again; that call then finds the head already known.
        currentQueuedObj = head;
        loader = outcome ? outcome->loader : nullptr;
        if (outcome && outcome->progress) {
            const double ratio = *outcome->progress;
            outcome->progress.reset();
            invokeIf(head->onProgressCallback, ratio);
        }
    }
    // A request fetched ahead may be ready already; it completes in a turn of its own.
    outcome = headOutcome();
    // The outcome was read again because the progress callback may have changed the queue. The
    // flag keeps repeated calls of start() from posting more than one delivery at a time.
    if (outcome && outcome->ended && !_deliveryPosted) {
        _deliveryPosted = true;
        Loop::current().post(weakLambda(shared_from_this(), [](FileItemQueueLoader& self) {
            self._deliveryPosted = false;
            self.deliverHead();
        }));
    }
}

void FileItemQueueLoader::prepareFile(const FileItem& fileItem) {
    const size_t ahead = lookAhead();
    if (ahead == 0) return;
    auto address = addressOf(fileItem);
    if (!address) return;
    for (const auto& p : _prepared) {
        if (p->address == *address) return;
    }
    // With a look-ahead of 4 the ninth picture drops the oldest, and with it the last strong
    // reference to its Outcome.
    while (_prepared.size() >= 2 * ahead)
        _prepared.pop_front();
    _prepared.push_back(download(*address));
}

void FileItemQueueLoader::begin(const std::shared_ptr<FileItemQueueArgs>& entry) {
    entry->loading = true;
    if (entry->fullPath) {
        auto it = std::find_if(_prepared.begin(), _prepared.end(),
                               [&](const auto& p) { return p->address == *entry->fullPath; });
        if (it != _prepared.end()) {
            // The same Outcome object moves over, so a download still running finds it through its
            // weak reference, and one that has ended is delivered through start() when its request
            // is the head.
            _outcomes[entry->queueId] = std::move(*it);
            _prepared.erase(it);
            return;
        }
    } else {
        trace("FileItemQueueLoader - no address for file: " + entry->fileItem->fileName);
    }
    // Without an address the loader gets an empty one and fails in a later turn, so the failure is
    // still reported in request order.
    _outcomes[entry->queueId] = download(entry->fullPath.value_or(""));
}

std::shared_ptr<FileItemQueueLoader::Outcome> FileItemQueueLoader::download(const std::string& address) {
    auto outcome = std::make_shared<Outcome>();
    outcome->address = address;
    outcome->loader = std::make_shared<FileItemBitmapLoader>(_fetcher);
    std::weak_ptr<FileItemQueueLoader> weak = shared_from_this();
    // Held weakly: a prepared picture that is dropped ends unheard.
    std::weak_ptr<Outcome> weakOutcome = outcome;
    outcome->loader->load(
        address,
        [weak, weakOutcome](double ratio) {
            auto self = weak.lock();
            auto o = weakOutcome.lock();
            if (!self || !o) return;
            if (self->currentQueuedObj && self->headOutcome() == o.get()) {
                invokeIf(self->currentQueuedObj->onProgressCallback, ratio);
            } else {
                // Only the latest ratio is kept; start() reports it once when the request becomes
                // the head.
                o->progress = ratio;
            }
        },
        [weak, weakOutcome](const std::shared_ptr<Bitmap>& bitmap) {
            auto self = weak.lock();
            if (auto o = weakOutcome.lock(); self && o) self->onEnded(o, bitmap, std::nullopt);
        },
        [weak, weakOutcome](const std::optional<std::string>& error) {
            auto self = weak.lock();
            // A failure without text is passed on as an empty string, because onEnded() reads a
            // missing error as success.
            if (auto o = weakOutcome.lock(); self && o)
                self->onEnded(o, nullptr, error ? error : std::string());
        });
    return outcome;
}

FileItemQueueLoader::Outcome* FileItemQueueLoader::headOutcome() {
    if (queue.empty()) return nullptr;
    auto it = _outcomes.find(queue.front()->queueId);
    return it == _outcomes.end() ? nullptr : it->second.get();
}

void FileItemQueueLoader::onEnded(const std::shared_ptr<Outcome>& outcome, std::shared_ptr<Bitmap> bitmap,
                                  const std::optional<std::string>& error) {
    if (error && !error->empty()) trace("FileItemQueueLoader - " + *error + ", url: " + outcome->address);
    outcome->ended = true;
    outcome->bitmap = error ? nullptr : std::move(bitmap);
    outcome->failed = error.has_value();
    // The result of any other request stays in its Outcome until that request is the head and
    // start() finds it ended.
    if (headOutcome() == outcome.get()) deliverHead();
}

void FileItemQueueLoader::deliverHead() {
    if (queue.empty()) return;
    auto entry = queue.front();
    Outcome* outcome = headOutcome();
    if (!outcome || !outcome->ended) return;
    // Marked as taken: a request made inside the callback finds the head busy, as it is.
    outcome->ended = false;
    const bool failed = outcome->failed;
    auto bitmap = std::move(outcome->bitmap);
    const int32_t id = entry->queueId;
    // The callback may release the last reference to this queue, so the queue is looked up again
    // before finish().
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
            // base() of a reverse iterator points one past its element, so the extra step gives
            // the element itself: for the last entry, end() - 1.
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
    // The failure callback keeps the loader and a copy of data, which is all that onFailed
    // receives; the error text is dropped. An item without an address fails the way an empty
    // address does.
    one->load(addressOf(fileItem).value_or(""), std::move(onProgress), std::move(onCompleted),
              [one, data, onFailed](const std::optional<std::string>&) { invokeIf(onFailed, data); });
}

}  // namespace tarsel
