// Loads the images of registry entries into GPU textures: as a queue whose run reports one ratio from 0 to
// exactly 1 (last registered, first loaded; one 1 ms step per entry), or as a single download. Make it with
// std::make_shared: its steps hold it weakly.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/TextureObject.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class Bitmap;

class TextureQueueLoader : public std::enable_shared_from_this<TextureQueueLoader> {
  public:
    using ProgressCallback = std::function<void(double)>;
    using DataCallback = std::function<void(const std::any&)>;

    void checkPolicyFile(bool value) { _mCheckPolicyFile = value; }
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

  private:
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
};

}  // namespace tarsel
