// The container over the viewer's own screens and a magazine on the local server, without the hub: the
// page-down button, the scroll that closes the selector, and the overlay positions reaching the text masks
// of every article.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/render/ClickImage.h"
#include "base/ui/screens/ScreenBase.h"
#include "support/TraceCapture.h"
#include "viewer/ViewerScene.h"
#include "viewer/controller/PageContainerController.h"
#include "viewer/controller/PageController.h"
#include "viewer/controller/PageNavigationLayerOverlays.h"
#include "viewer/controller/PageSectionScreenArticle.h"
#include "viewer/model/PageContainerModel.h"
#include "viewer/model/PageModel.h"
#include "viewer/navigation/PageDownButton.h"
#include "viewer/navigation/PageSelector.h"
#include "viewer/navigation/TopBar.h"
#include "viewer/service/MagazinePageService.h"

namespace tarsel {
namespace {

// Two articles; the first has one section of two groups (two pages), each with a text box.
constexpr const char* ARTICLE = R"(<A itemID="%ID%"><PAGE><PT itemID="T1"><GR><LS x="60" y="0">
      <PH type="1" x="70" y="100" width="600" height="300"><TEXT text="&lt;p&gt;%ID% one&lt;/p&gt;"/></PH>
    </LS></GR><GR><LS x="60" y="0">
      <PH type="1" x="70" y="100" width="600" height="300"><TEXT text="&lt;p&gt;%ID% two&lt;/p&gt;"/></PH>
    </LS></GR></PT></PAGE></A>)";

class StandardViewsTest : public test::ViewerScene {
  protected:
    static constexpr const char* FOLDER = "/Files/CompA/Mag/assets/1/";

    StandardViewsTest() {
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url(FOLDER));
        serveJson(std::string(FOLDER) + "mag.json",
                  R"(<M itemID="Mag"><ARTICLE itemID="A1"/><ARTICLE itemID="A2"/></M>)");
        for (std::string id : {"A1", "A2"}) {
            std::string xml = ARTICLE;
            for (size_t at; (at = xml.find("%ID%")) != std::string::npos;)
                xml.replace(at, 4, id);
            serveJson(std::string(FOLDER) + id + ".json", xml);
        }
        model->itemId = "Mag";
        model->fileItem->fileName = "Mag.xml";
    }
    ~StandardViewsTest() override {
        viewer.reset();
        stage().removeChildren();
        for (const char* name : {"mag", "A1", "A2"})
            ContentAssetsManager::getInstance().removeXML(name);
    }

    // Opens the viewer as the list does and lets the first article build.
    void open() {
        viewer = std::make_shared<PageContainerController>(model);
        viewer->init(std::make_shared<MagazinePageService>(), true);
        stage().addChild(viewer->getView());
        viewer->loadData({}, {});
        settle(20000);
    }
    std::shared_ptr<PageSectionScreenBase> article(size_t i) const {
        return std::static_pointer_cast<PageSectionScreenArticle>(viewer->pageControllers()[i]->view())
            ->sectionScreen();
    }
    PageNavigationLayer& overlays() const {
        return *std::static_pointer_cast<PageNavigationLayerOverlays>(viewer->navigationLayer())
                    ->navigationLayer();
    }

    std::shared_ptr<PageContainerModel> model = std::make_shared<PageContainerModel>();
    std::shared_ptr<PageContainerController> viewer;
    test::TraceCapture quiet;
};

TEST_F(StandardViewsTest, ThePageDownButtonPagesTheShownArticleAndHidesOnItsLastPage) {
    open();
    ASSERT_EQ(viewer->screens(), (std::vector<std::string>{"1", "2"}));
    auto first = article(0);
    ASSERT_TRUE(first->isSetupCompleted());
    EXPECT_EQ(first->lastPageIdx(), 1);
    EXPECT_FALSE(article(1)->isSetupCompleted());
    auto& button = *overlays().pageDownButton();
    settle(4000);
    EXPECT_GT(button.alpha(), 0.9);

    button.button()->dispatchEventWith(Event::TRIGGERED);
    settle(4000);
    EXPECT_EQ(first->verticalPageIndex(), 1);
    EXPECT_LT(button.alpha(), 0.1);
}

TEST_F(StandardViewsTest, ScrollingWithTheSelectorOpenClosesItAndTheTopBar) {
    open();
    viewer->onClicked();
    settle(2000);
    ASSERT_TRUE(overlays().selector()->isActive());
    ASSERT_TRUE(overlays().topBar()->isActive());

    // A drag up the article, away from the edge strips and the selector.
    touch.swipe(384, 600, 384, 200, 300, 8);
    settle(3000);
    EXPECT_FALSE(overlays().selector()->isActive());
    EXPECT_FALSE(overlays().topBar()->isActive());
}

TEST_F(StandardViewsTest, TheTopBarMovesTheTextMasksOfArticlesNotYetShown) {
    open();
    // The second article is not built: its text masks come with its views, on its first showing.
    viewer->gotoNextScreen();
    settle(2000);
    ASSERT_TRUE(article(1)->isSetupCompleted());
    viewer->gotoPrevScreen();
    settle(2000);
    auto second = viewer->pageControllers()[1]->model();
    ASSERT_GT(second->numMasks(), 0);

    viewer->onClicked();
    settle(2000);
    ASSERT_TRUE(overlays().topBar()->isActive());
    const double barBottom = overlays().topBar()->y() + overlays().topBar()->topBarHeight();
    for (int32_t i = 0; i < second->numMasks(); ++i)
        EXPECT_NEAR(second->getMask(i)->visibleArea().y, barBottom, 1) << i;
}

}  // namespace
}  // namespace tarsel
