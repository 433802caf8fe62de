// Stand-ins for the viewer around a placeholder view: an article controller that records the commands
// views hand it, and an article that serves images by shape and keeps linked images.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/command/CommandArgs.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"

namespace tarsel::test {

// Keeps the commands in the order they arrive, so a test can check which one came first and which
// panel sent it. isScrolling is fixed at false, so code that asks it sees a page at rest.
class RecordingController : public IPageController {
  public:
    struct Call {
        std::shared_ptr<CommandArgs> args;
        std::shared_ptr<Sprite> panel;
    };

    void init() override {}
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    bool isScrolling() const override { return false; }
    void executeCommand(const std::shared_ptr<CommandArgs>& args,
                        const std::shared_ptr<Sprite>& panel) override {
        // Both shared pointers are copied, so a recorded call keeps its arguments and panel alive.
        // The objects themselves are not copied: a view that changes args afterwards also changes
        // what the record shows. Nulls are recorded like anything else.
        calls.push_back({args, panel});
    }

    // Grows with each command and is not cleared here, so a test that reuses the controller has to
    // clear it or count from the size it had before.
    std::vector<Call> calls;
};

// A test fills the three queues and the view drains them through the getNextImage calls. Titles,
// words, videos and regions always report none, so images are the only content a view can get.
class FakeArticle : public IPageModel {
  public:
    using Queue = std::deque<std::shared_ptr<IImageModel>>;

    Queue square, landscape, portrait;
    std::map<int32_t, std::shared_ptr<IImageModel>> linked;
    // Counts onImageLoadCompleted calls. numImagesToLoad stays 0, so this can be the larger of the
    // two.
    int32_t loaded = 0;

    // An empty queue gives null, so a view may ask for more images than the test supplied. The
    // pointer is copied before the pop, which destroys the queue's own element.
    static std::shared_ptr<IImageModel> take(Queue& q) {
        if (q.empty()) return nullptr;
        auto front = q.front();
        q.pop_front();
        return front;
    }

    bool hasMoreRegions() const override { return false; }
    void nextRegion() override {}
    int32_t processingPageIdx() const override { return 0; }
    void setProcessingPageIdx(int32_t) override {}
    int32_t pageType() const override { return 0; }
    int32_t numTitlesLeft() const override { return 0; }
    std::optional<std::string> getNextTitle() override { return std::nullopt; }
    std::string subTitle() const override { return {}; }
    int32_t numImagesLandscapeLeft() const override { return int32_t(landscape.size()); }
    std::shared_ptr<IImageModel> getNextImageLandscape() override { return take(landscape); }
    int32_t numImagesPortraitLeft() const override { return int32_t(portrait.size()); }
    std::shared_ptr<IImageModel> getNextImagePortrait() override { return take(portrait); }
    int32_t numImagesSquareLeft() const override { return int32_t(square.size()); }
    std::shared_ptr<IImageModel> getNextImageSquare() override { return take(square); }
    int32_t numVideosLeft() const override { return 0; }
    std::shared_ptr<IVideoModel> getNextVideo() override { return nullptr; }
    int32_t numImageTitles() const override { return 0; }
    int32_t numImageCaptions() const override { return 0; }
    int32_t numImageCredits() const override { return 0; }
    int32_t numImagesToLoad() const override { return 0; }
    int32_t numImagesLoaded() const override { return loaded; }
    void onImageLoadCompleted() override { ++loaded; }
    bool useAutoRegionFlow() const override { return true; }
    void setUseAutoRegionFlow(bool) override {}
    bool hasMoreWords() override { return false; }
    std::string getNextWord() override { return {}; }
    double numWordsPercentLeft() const override { return 0; }
    double numCharactersPercentLeft() const override { return 0; }
    int32_t numCharacters() const override { return 0; }
    int32_t numCharactersUsed() const override { return 0; }
    int32_t numCharactersLeft() const override { return 0; }
    // Fixed at false even while the queues hold images; the three image counts tell what is left.
    bool hasContentLeft() const override { return false; }
    std::shared_ptr<INativeMask> getNewTextMask() override { return nullptr; }
    FileItems& getFileItems(FileItems& fileItems) override { return fileItems; }
    ImageModels getImagesLeft() const override { return {}; }
    void addLinkedImage(int32_t id, std::shared_ptr<IImageModel> img) override {
        // A second image under the same id replaces the first.
        linked[id] = std::move(img);
    }
    std::shared_ptr<IImageModel> getLinkedImage(int32_t id) const override {
        // Looks up with find because operator[] is not const and would add an entry for an unknown
        // id. An id stored with a null image reads the same as one never added.
        auto it = linked.find(id);
        return it == linked.end() ? nullptr : it->second;
    }
    std::string getLinkedImageCaption(int32_t) const override { return {}; }
    std::string getLinkedImageCredits(int32_t) const override { return {}; }
    void registerObserver(const std::shared_ptr<IItemObserver>&) override {}
    void unregisterObserver(const std::shared_ptr<IItemObserver>&) override {}
    void dispose() override {}
    void notifyObservers() override {}
};

}  // namespace tarsel::test
