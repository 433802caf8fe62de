// The one image download queue for file items: strictly one download at a time, in request order, across
// every caller. Each request ends with exactly one of its callbacks; a failure of any kind is reported
// without argument and the queue goes on. Nothing is de-duplicated. Make it with std::make_shared.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "assets/contentassets/mobile/FileItemBitmapLoader.h"
#include "assets/contentassets/mobile/FileItemQueueArgs.h"

namespace tarsel {

class FileItemQueueLoader : public std::enable_shared_from_this<FileItemQueueLoader> {
  public:
    void checkPolicyFile(bool value) { _mCheckPolicyFile = value; }

    // Appends a request, its address read from the item's root now, and starts it when the queue is idle.
    // `data` is neither kept nor passed back.
    void loadFile(const std::string& texName, const FileItem& fileItem, const std::any& data,
                  std::function<void(double)> onProgressCallback,
                  std::function<void(const std::shared_ptr<Bitmap>&)> onCompletedCallback,
                  std::function<void()> onFailedCallback);
    // One download outside the queue; `data` goes to onFailed.
    void loadFileOLD(const FileItem& fileItem, const std::any& data, std::function<void(double)> onProgress,
                     std::function<void(const std::shared_ptr<Bitmap>&)> onCompleted,
                     std::function<void(const std::any&)> onFailed);

    size_t pendingCount() const { return queue.size(); }
    int32_t queueCounter() const { return _queueCounter; }

  private:
    void start();
    void finish(int32_t queueId);

    std::shared_ptr<FileItemQueueArgs> currentQueuedObj;
    int32_t _queueCounter = 0;
    std::shared_ptr<FileItemBitmapLoader> loader;
    bool _mCheckPolicyFile = false;
    std::deque<std::shared_ptr<FileItemQueueArgs>> queue;
};

}  // namespace tarsel
