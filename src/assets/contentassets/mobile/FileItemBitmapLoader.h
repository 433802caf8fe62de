// One image download: raw bytes by address, decoded (off the loop) to a bitmap before completion is
// reported. Make it with std::make_shared; exactly one of onCompleted and onFailed runs, in a later loop
// turn. Given a PictureFetcher it fetches through it, so a picture already fetched is not fetched again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarsel {

class Bitmap;
class PictureFetcher;

class FileItemBitmapLoader : public std::enable_shared_from_this<FileItemBitmapLoader> {
  public:
    using ProgressCallback = std::function<void(double ratio)>;
    using CompletedCallback = std::function<void(const std::shared_ptr<Bitmap>& bitmap)>;
    // The I/O or decoder error; none for an empty address, an empty body or content that is no image.
    using FailedCallback = std::function<void(const std::optional<std::string>& error)>;

    FileItemBitmapLoader() = default;
    explicit FileItemBitmapLoader(std::shared_ptr<PictureFetcher> fetcher) : _fetcher(std::move(fetcher)) {}

    void checkPolicyFile(bool value) { _mCheckPolicyFile = value; }

    void load(const std::string& url, ProgressCallback onProgress, CompletedCallback onCompleted,
              FailedCallback onFailed);

  private:
    bool _mCheckPolicyFile = false;
    std::shared_ptr<PictureFetcher> _fetcher;
};

}  // namespace tarsel
