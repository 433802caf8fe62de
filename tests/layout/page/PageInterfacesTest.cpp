#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemRoot.h"
#include "layout/content/ImageModel.h"
#include "layout/page/IPageModel.h"
#include "layout/page/PageFakes.h"

namespace tarsel {
namespace {

// An article over the item base, as the viewer builds one: the observer operations are single forwards
// that serve both bases. The rest comes from the page fake; this file checks the seam.
class ArticleOverItems : public ItemRoot, public test::FakePageModel {
  public:
    ArticleOverItems() : ItemRoot(false) {}
    using ItemRoot::numObservers;

    void registerObserver(const std::shared_ptr<IItemObserver>& o) override { ItemRoot::registerObserver(o); }
    void unregisterObserver(const std::shared_ptr<IItemObserver>& o) override {
        ItemRoot::unregisterObserver(o);
    }
    void dispose() override { ItemRoot::dispose(); }
    void notifyObservers() override { ItemRoot::notifyObservers(); }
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
    auto article = std::make_shared<ArticleOverItems>();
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
