// The one image download queue for file items, across every caller: callbacks run strictly one at a
// time, in request order. Each request ends with exactly one of its callbacks; a failure of any kind is
// reported without argument and the queue goes on. While the head request completes, the next few
// (`lookAhead`) are already fetched and decoded, so their callbacks follow without a wait; with a look-ahead
// of 0 one download runs at a time. A caller that requests one file after another (the file-item list) can
// announce the next ones with `prepareFile`, so that they are fetched and decoded before their request is
// made. Pictures go through the manager's PictureFetcher, so the same picture is not fetched twice; each
// requester still gets its own bitmap. Make it with std::make_shared.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/contentassets/mobile/FileItemBitmapLoader.h"
#include "assets/contentassets/mobile/FileItemQueueArgs.h"

namespace tarsel {

class PictureFetcher;

class FileItemQueueLoader : public std::enable_shared_from_this<FileItemQueueLoader> {
  public:
    // Requests fetched ahead of the head while the decoders work off the loop.
    static constexpr size_t LOOK_AHEAD = 4;

    FileItemQueueLoader() = default;
    explicit FileItemQueueLoader(std::shared_ptr<PictureFetcher> fetcher) : _fetcher(std::move(fetcher)) {}

    void checkPolicyFile(bool value) { _mCheckPolicyFile = value; }

    // Appends a request, its address read from the item's root now, and starts it when the queue is idle.
    // `data` is neither kept nor passed back.
    void loadFile(const std::string& texName, const FileItem& fileItem, const std::any& data,
                  std::function<void(double)> onProgressCallback,
                  std::function<void(const std::shared_ptr<Bitmap>&)> onCompletedCallback,
                  std::function<void()> onFailedCallback);
    // Starts fetching and decoding the picture of `fileItem` for a request that will soon be made: the next
    // request for the same address takes it over instead of starting its own download. Nothing happens
    // without a look-ahead or an address. Prepared pictures nobody asks for are dropped, oldest first,
    // beyond twice the look-ahead.
    void prepareFile(const FileItem& fileItem);
    // One download outside the queue; `data` goes to onFailed.
    void loadFileOLD(const FileItem& fileItem, const std::any& data, std::function<void(double)> onProgress,
                     std::function<void(const std::shared_ptr<Bitmap>&)> onCompleted,
                     std::function<void(const std::any&)> onFailed);

    size_t pendingCount() const { return queue.size(); }
    // Requests whose download has begun and whose callback has not run yet.
    size_t startedCount() const { return _outcomes.size(); }
    // Pictures prepared and not yet requested.
    size_t preparedCount() const { return _prepared.size(); }
    // Drops them; those still under way end unheard.
    void clearPrepared() { _prepared.clear(); }
    int32_t queueCounter() const { return _queueCounter; }
    // Requests started ahead of the head: LOOK_AHEAD while pictures decode on workers, else 0 (one
    // download at a time, as the virtual-clock tests expect). A value set here wins.
    size_t lookAhead() const;
    void setLookAhead(std::optional<size_t> value) { _lookAhead = value; }

  private:
    // What became of a started download, kept until its request's turn comes.
    struct Outcome {
        std::string address;
        std::shared_ptr<FileItemBitmapLoader> loader;
        bool ended = false;
        bool failed = false;
        std::shared_ptr<Bitmap> bitmap;
        // Progress seen before the request was the head, reported when it is.
        std::optional<double> progress;
    };
    void start();
    void begin(const std::shared_ptr<FileItemQueueArgs>& entry);
    std::shared_ptr<Outcome> download(const std::string& address);
    // The outcome of the head request, when its download has begun.
    Outcome* headOutcome();
    void onEnded(const std::shared_ptr<Outcome>& outcome, std::shared_ptr<Bitmap> bitmap,
                 const std::optional<std::string>& error);
    void deliverHead();
    void finish(int32_t queueId);

    std::shared_ptr<FileItemQueueArgs> currentQueuedObj;
    int32_t _queueCounter = 0;
    std::shared_ptr<FileItemBitmapLoader> loader;
    bool _mCheckPolicyFile = false;
    std::deque<std::shared_ptr<FileItemQueueArgs>> queue;
    std::map<int32_t, std::shared_ptr<Outcome>> _outcomes;
    // Oldest first.
    std::deque<std::shared_ptr<Outcome>> _prepared;
    std::shared_ptr<PictureFetcher> _fetcher;
    std::optional<size_t> _lookAhead;
    bool _deliveryPosted = false;
};

}  // namespace tarsel
