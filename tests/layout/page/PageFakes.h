// Stand-ins for the viewer's article around the page-layout code: a page model with one region whose
// subtitle, body words, images and videos the test sets, native masks made as the viewer makes them
// (native sprites, put on the native stage when one is given, and kept), and the observers and calls a
// view makes, recorded; and an article controller that records the commands its views send.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/command/CommandArgs.h"
#include "base/item/ItemObservable.h"
#include "base/utils/platform/INativeMask.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"
#include "layout/popup/ComponentPopUpController.h"
#include "layout/popup/PopUpCommandArgs.h"
#include "platform/native/NativeSprite.h"
#include "platform/native/NativeStage.h"

namespace tarsel::test {

// A native sprite whose filled rectangle is the visible area, like the viewer's text masks.
class FakeTextMask : public NativeSprite, public INativeMask {
  public:
    FakeTextMask(double w, double h) { setArea(0, 0, w, h); }
    void setArea(double x, double y, double w, double h) {
        // Clearing first keeps the mask to one rectangle; otherwise the old area would stay
        // visible beside the new one.
        graphics().clear();
        graphics().fillRect(x, y, w, h, 0xFF0000);
    }
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    // Hands out 0, 1, 2 and so on as ids and ignores the rectangle, so the filled area does not
    // change. Removing a single rectangle leaves the counter alone; ids repeat only after
    // removeVisibleRectangles has set it back to 0.
    int32_t addVisibleRectangle(const Rectangle&) override { return _holes++; }
    void removeVisibleRectangles() override { _holes = 0; }
    void removeVisibleRectangle(int32_t) override {}

  private:
    int32_t _holes = 0;
};

// Works as a set of queues: what a view takes with a getNext call leaves the front of its list,
// and the counts and hasMoreWords follow from what remains. Regions, titles and character counts
// are fixed at none or 0, so they never drive a view here.
class FakePageModel : public IPageModel {
  public:
    // Masks cover maskWidth x maskHeight from the stage's top-left corner and go on `stage` when given.
    explicit FakePageModel(std::shared_ptr<NativeStage> stage = nullptr, double maskWidth = 2048,
                           double maskHeight = 2048)
        : _stage(std::move(stage)), _maskWidth(maskWidth), _maskHeight(maskHeight) {}

    // ---- What the test sets
    std::string subTitleText;
    std::deque<std::string> words;
    std::deque<std::shared_ptr<IImageModel>> landscapeImages, portraitImages, squareImages;
    std::deque<std::shared_ptr<IVideoModel>> videos;

    // Body words split at white space.
    void setBodyText(const std::string& text) {
        // New text replaces whatever is left of the old, but _wordsTaken runs on: after two words
        // of one text, the first word of the next makes it 3.
        words.clear();
        std::istringstream in(text);
        // Extraction skips runs of white space, so " a  b " gives two words and a blank text gives
        // none.
        for (std::string w; in >> w;)
            words.push_back(w);
    }

    // ---- What the views did
    const std::vector<std::shared_ptr<FakeTextMask>>& masks() const { return _masks; }
    size_t numObservers() const { return _observers.numObservers(); }
    int32_t wordsTaken() const { return _wordsTaken; }

    // ---- IPageModel
    bool hasMoreRegions() const override { return false; }
    void nextRegion() override {}
    int32_t processingPageIdx() const override { return _page; }
    void setProcessingPageIdx(int32_t value) override { _page = value; }
    int32_t pageType() const override { return 0; }
    int32_t numTitlesLeft() const override { return 0; }
    std::optional<std::string> getNextTitle() override { return std::nullopt; }
    std::string subTitle() const override { return subTitleText; }
    int32_t numImagesLandscapeLeft() const override { return int32_t(landscapeImages.size()); }
    std::shared_ptr<IImageModel> getNextImageLandscape() override { return take(landscapeImages); }
    int32_t numImagesPortraitLeft() const override { return int32_t(portraitImages.size()); }
    std::shared_ptr<IImageModel> getNextImagePortrait() override { return take(portraitImages); }
    int32_t numImagesSquareLeft() const override { return int32_t(squareImages.size()); }
    std::shared_ptr<IImageModel> getNextImageSquare() override { return take(squareImages); }
    int32_t numVideosLeft() const override { return int32_t(videos.size()); }
    std::shared_ptr<IVideoModel> getNextVideo() override { return take(videos); }
    int32_t numImageTitles() const override { return 0; }
    int32_t numImageCaptions() const override { return 0; }
    int32_t numImageCredits() const override { return 0; }
    // Stays 0 however many images the lists hold, while _loaded grows with each
    // onImageLoadCompleted call. The two do not form a progress pair.
    int32_t numImagesToLoad() const override { return 0; }
    int32_t numImagesLoaded() const override { return _loaded; }
    void onImageLoadCompleted() override { ++_loaded; }
    bool useAutoRegionFlow() const override { return _autoFlow; }
    void setUseAutoRegionFlow(bool value) override { _autoFlow = value; }
    bool hasMoreWords() override { return !words.empty(); }
    std::string getNextWord() override {
        // Asking when no word is left gives an empty string and is not counted as taken.
        if (words.empty()) return {};
        // Copied before pop_front, which destroys the element that front refers to.
        std::string w = words.front();
        words.pop_front();
        ++_wordsTaken;
        return w;
    }
    double numWordsPercentLeft() const override { return 0; }
    double numCharactersPercentLeft() const override { return 0; }
    int32_t numCharacters() const override { return 0; }
    int32_t numCharactersUsed() const override { return 0; }
    int32_t numCharactersLeft() const override { return 0; }
    // Only body words count as content: with images still queued but no words the answer is false.
    bool hasContentLeft() const override { return !words.empty(); }
    std::shared_ptr<INativeMask> getNewTextMask() override {
        // Each call makes a new mask. _masks keeps them in the order they were made and holds them
        // after a view has released its own, so a test can still inspect them.
        auto mask = std::make_shared<FakeTextMask>(_maskWidth, _maskHeight);
        if (_stage) _stage->addChild(mask);
        _masks.push_back(mask);
        return mask;
    }
    FileItems& getFileItems(FileItems& fileItems) override { return fileItems; }
    // Empty even while the image lists hold something; the numImages counts tell what remains.
    ImageModels getImagesLeft() const override { return {}; }
    void addLinkedImage(int32_t linkedID, std::shared_ptr<IImageModel> img) override {
        // A second image under the same id replaces the first.
        _linked[linkedID] = std::move(img);
    }
    std::shared_ptr<IImageModel> getLinkedImage(int32_t linkedID) const override {
        // find does not change the map, whereas operator[] would insert an empty entry and is not
        // allowed in a const method. An unknown id gives null, which the caption and credits
        // methods turn into an empty string.
        auto it = _linked.find(linkedID);
        return it == _linked.end() ? nullptr : it->second;
    }
    std::string getLinkedImageCaption(int32_t linkedID) const override {
        auto img = getLinkedImage(linkedID);
        return img ? img->caption() : std::string();
    }
    std::string getLinkedImageCredits(int32_t linkedID) const override {
        auto img = getLinkedImage(linkedID);
        return img ? img->credits() : std::string();
    }
    void registerObserver(const std::shared_ptr<IItemObserver>& o) override {
        _observers.registerObserver(o);
    }
    void unregisterObserver(const std::shared_ptr<IItemObserver>& o) override {
        _observers.unregisterObserver(o);
    }
    // Acts on the observers alone; words, images and masks stay readable afterwards.
    void dispose() override { _observers.dispose(); }
    void notifyObservers() override { _observers.notifyObservers(); }
    // Lets a test raise a change of a chosen type for the observers that the views have
    // registered.
    void notifyObserversWithType(int32_t type) { _observers.notifyObserversWithType(type); }

  private:
    template <class T>
    static std::shared_ptr<T> take(std::deque<std::shared_ptr<T>>& list) {
        // Null marks an exhausted list, so the getNext methods built on this can be called without
        // checking the count first.
        if (list.empty()) return nullptr;
        auto item = list.front();
        list.pop_front();
        return item;
    }

    std::shared_ptr<NativeStage> _stage;
    double _maskWidth, _maskHeight;
    std::vector<std::shared_ptr<FakeTextMask>> _masks;
    ItemObservable _observers;
    std::map<int32_t, std::shared_ptr<IImageModel>> _linked;
    int32_t _page = 0;
    int32_t _loaded = 0;
    int32_t _wordsTaken = 0;
    bool _autoFlow = true;
};

// Records the commands views send while the article does not scroll (the article controller drops the
// others); with `popUp` set, opens pop-up requests in it as the viewer does.
class RecordingPageController : public IPageController {
  public:
    struct Call {
        // Shared ownership keeps the command and its panel alive for checking after the view has
        // gone.
        std::shared_ptr<CommandArgs> args;
        std::shared_ptr<Sprite> panel;
    };

    std::vector<Call> calls;
    std::shared_ptr<ComponentPopUpController> popUp;
    bool scrolling = false;

    void init() override {}
    void updateTopBarMaskPosition(double, double) override {}
    void updateMaskPosition(double, double) override {}
    bool isScrolling() const override { return scrolling; }
    void executeCommand(const std::shared_ptr<CommandArgs>& args,
                        const std::shared_ptr<Sprite>& panel) override {
        // Returning before the push means that a command sent while scrolling neither appears in
        // calls nor opens a pop-up.
        if (scrolling) return;
        // Recorded before the pop-up is shown, so commands sent while it opens come later in the
        // list.
        calls.push_back({args, panel});
        // The cast gives null for commands of other kinds. Those are only recorded, as is a pop-up
        // request that comes without a panel.
        auto request = std::dynamic_pointer_cast<PopUpCommandArgs>(args);
        if (popUp && request && panel) popUp->show(panel, *request);
    }
};

}  // namespace tarsel::test
