#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemRoot.h"
#include "layout/content/ImageModel.h"
#include "layout/page/ILayoutComponent.h"
#include "layout/page/IPageController.h"
#include "layout/page/IPageModel.h"

namespace tarsel {
namespace {

// An article over the item base, as the viewer builds one: the observer operations are single forwards
// that serve both bases. The rest is filler; this file checks the seam, and the headers compile here.
class ArticleWithoutRegions : public ItemRoot, public IPageModel {
  public:
    ArticleWithoutRegions() : ItemRoot(false) {}

    void registerObserver(const std::shared_ptr<IItemObserver>& o) override { ItemRoot::registerObserver(o); }
    void unregisterObserver(const std::shared_ptr<IItemObserver>& o) override {
        ItemRoot::unregisterObserver(o);
    }
    void dispose() override { ItemRoot::dispose(); }
    void notifyObservers() override { ItemRoot::notifyObservers(); }

    bool hasMoreRegions() const override { return false; }
    void nextRegion() override {}
    int32_t processingPageIdx() const override { return _page; }
    void setProcessingPageIdx(int32_t value) override { _page = value; }
    int32_t pageType() const override { return 0; }
    int32_t numTitlesLeft() const override { return 0; }
    std::optional<std::string> getNextTitle() override { return std::string(); }
    std::string subTitle() const override { return {}; }
    int32_t numImagesLandscapeLeft() const override { return 0; }
    std::shared_ptr<IImageModel> getNextImageLandscape() override { return nullptr; }
    int32_t numImagesPortraitLeft() const override { return 0; }
    std::shared_ptr<IImageModel> getNextImagePortrait() override { return nullptr; }
    int32_t numImagesSquareLeft() const override { return 0; }
    std::shared_ptr<IImageModel> getNextImageSquare() override { return nullptr; }
    int32_t numVideosLeft() const override { return 0; }
    std::shared_ptr<IVideoModel> getNextVideo() override { return nullptr; }
    int32_t numImageTitles() const override { return 0; }
    int32_t numImageCaptions() const override { return 0; }
    int32_t numImageCredits() const override { return 0; }
    int32_t numImagesToLoad() const override { return 0; }
    int32_t numImagesLoaded() const override { return _loaded; }
    void onImageLoadCompleted() override { ++_loaded; }
    bool useAutoRegionFlow() const override { return _autoFlow; }
    void setUseAutoRegionFlow(bool value) override { _autoFlow = value; }
    bool hasMoreWords() override { return false; }
    std::string getNextWord() override { return {}; }
    double numWordsPercentLeft() const override { return 0; }
    double numCharactersPercentLeft() const override { return 0; }
    int32_t numCharacters() const override { return 0; }
    int32_t numCharactersUsed() const override { return 0; }
    int32_t numCharactersLeft() const override { return 0; }
    bool hasContentLeft() const override { return false; }
    std::shared_ptr<INativeMask> getNewTextMask() override { return nullptr; }
    FileItems& getFileItems(FileItems& fileItems) override { return fileItems; }
    ImageModels getImagesLeft() const override { return {}; }
    void addLinkedImage(int32_t, std::shared_ptr<IImageModel>) override {}
    std::shared_ptr<IImageModel> getLinkedImage(int32_t) const override { return nullptr; }
    std::string getLinkedImageCaption(int32_t) const override { return {}; }
    std::string getLinkedImageCredits(int32_t) const override { return {}; }

  private:
    int32_t _page = 0;
    int32_t _loaded = 0;
    bool _autoFlow = true;
};

class Observer : public IItemObserver {
  public:
    Observer(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void update(IItemObservable&) override { _log.push_back(_name); }
    void updateWithType(IItemObservable&, int32_t) override {}

  private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(PageInterfacesTest, ObserversThroughThePageModelReachTheItemBase) {
    auto article = std::make_shared<ArticleWithoutRegions>();
    IPageModel& model = *article;
    std::vector<std::string> log;
    auto a = std::make_shared<Observer>(log, "a");
    auto b = std::make_shared<Observer>(log, "b");
    model.registerObserver(a);
    model.registerObserver(b);
    model.registerObserver(a);
    model.notifyObservers();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    model.unregisterObserver(a);
    EXPECT_EQ(article->numObservers(), 2u);

    // dispose through either base releases observers, child items and properties.
    article->addChild(std::make_shared<ImageModel>());
    article->addProperty(std::make_shared<PropertyItem>("k", "v"));
    model.dispose();
    EXPECT_EQ(article->numObservers(), 0u);
    EXPECT_EQ(article->numChildren(), 0);
    EXPECT_EQ(article->numProperties(), 0);
    log.clear();
    model.notifyObservers();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tarsel
