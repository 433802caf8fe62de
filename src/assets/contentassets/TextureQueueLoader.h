// Loads the images of registry entries into GPU textures: as a queue whose run reports one ratio from 0 to
// exactly 1 (last registered, first loaded; one 1 ms step per entry), or as a single download. Pictures are
// decoded off the loop; while pictures decode on workers a run fetches and decodes the next few entries
// (`lookAhead`) before their steps, which still add them one at a time in queue order. Make it with
// std::make_shared: its steps hold it weakly.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/contentassets/TextureObject.h"
#include "platform/display/Geometry.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

class Bitmap;
class PictureFetcher;

class TextureQueueLoader : public std::enable_shared_from_this<TextureQueueLoader> {
  public:
    using ProgressCallback = std::function<void(double)>;
    using DataCallback = std::function<void(const std::any&)>;

    // Entries of a run fetched ahead of their steps while the decoders work off the loop.
    static constexpr size_t LOOK_AHEAD = 4;

    void checkPolicyFile(bool value) { _mCheckPolicyFile = value; }
    // Pictures are fetched through it when set, so that one already fetched is not fetched again.
    void setPictureFetcher(std::shared_ptr<PictureFetcher> fetcher) { _fetcher = std::move(fetcher); }
    // LOOK_AHEAD while pictures decode on workers, else 0 (one download at a time). A value set here wins.
    size_t lookAhead() const;
    void setLookAhead(std::optional<size_t> value) { _lookAhead = value; }
    // Called after each successful single download.
    std::function<void(const std::shared_ptr<Bitmap>&, const std::shared_ptr<TextureObject>&)>
        onContentLoadCompleted;

    // Empties the queue. A run under way ends with its onFailed (no data).
    void clear();
    // Queues the entry of `name` (a region name leads to its atlas) unless it is unknown or in memory.
    void registerTexture(const std::string& name, const std::string& screenId, int32_t priority = 2);
    // Runs the queue: onProgress(0) before returning, k/n after k entries, exactly 1 at the end (at once for
    // an empty queue). The first failure calls onFailed and stops the run; what is left stays queued. A
    // call while a run is under way is refused through onFailed.
    void loadTextures(ProgressCallback onProgress, DataCallback onFailed = {});
    // One download of `texObj`; with `scaleRect` it becomes a level of detail of that size (the rectangle
    // receives the cut offsets). Exactly one of onComplete and onFailed is called with `data`, later.
    void loadQueuedTextureObject(const std::shared_ptr<TextureObject>& texObj, std::any data,
                                 std::shared_ptr<Rectangle> scaleRect, ProgressCallback onProgress,
                                 DataCallback onComplete, DataCallback onFailed);

    const std::vector<std::shared_ptr<TextureObject>>& queue() const { return _queue; }
    bool running() const { return _run != nullptr; }
    size_t fetchedAheadCount() const { return _ahead.size(); }

  private:
    // One picture being fetched and decoded; its ending runs `onEnded` once.
    struct Pending {
        std::string fullPath;
        bool ended = false;
        std::optional<std::string> ioError;
        std::optional<RgbaImage> image;
        ProgressCallback onProgress;
        std::function<void(Pending&)> onEnded;
        void end();
    };
    // `cover` is what the decoder has to cover; it is read from the stage on the loop.
    std::shared_ptr<Pending> fetch(const std::string& address, DecodeCover cover);
    void download(const std::shared_ptr<TextureObject>& texObj, std::any data,
                  std::shared_ptr<Rectangle> scaleRect, ProgressCallback onProgress, DataCallback onComplete,
                  DataCallback onFailed, std::shared_ptr<Pending> pending);
    void fetchAhead();
    struct Run {
        size_t n = 0;
        double ratio = 0;
        ProgressCallback onProgress;
        DataCallback onFailed;
    };
    void resume(const std::shared_ptr<Run>& run);
    void step(const std::shared_ptr<Run>& run);
    void endRun(const std::shared_ptr<Run>& run) {
        if (_run == run) _run.reset();
    }

    bool _mCheckPolicyFile = false;
    std::vector<std::shared_ptr<TextureObject>> _queue;
    std::shared_ptr<Run> _run;
    uint64_t _timer = 0;
    std::shared_ptr<PictureFetcher> _fetcher;
    std::optional<size_t> _lookAhead;
    std::map<std::shared_ptr<TextureObject>, std::shared_ptr<Pending>> _ahead;
};

}  // namespace tarsel
