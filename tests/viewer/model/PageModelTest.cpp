/*
 * Runs PageModel through its three jobs: reading an article document, keeping native text masks,
 * and acting as the cursor from which a layout takes content region by region. The cursor tests
 * depend on call order, since taking a title, word or image uses it up and nextRegion moves on
 * past regions with nothing left. When the current region runs dry, the model may borrow from
 * later ones without moving the cursor. The mask tests need process-wide stage state, so they have
 * a fixture of their own that sets it up and clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item/ItemXml.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/ImageModel.h"
#include "platform/display/RenderList.h"
#include "platform/native/NativeShape.h"
#include "platform/native/NativeStage.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "viewer/model/PageModel.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Passing true turns page sections on; a default-built model has them off. The document ends with
// this call, so the model must hold its own copies.
std::shared_ptr<PageModel> article(const std::string& xml) {
    pugi::xml_document doc;
    auto model = std::make_shared<PageModel>(true);
    model->setDataXML(ItemXml::parse(doc, xml));
    return model;
}

std::string idOf(const std::shared_ptr<IImageModel>& image) {
    auto* model = dynamic_cast<ImageModel*>(image.get());
    return model ? model->itemId : "<none>";
}

// Page sections are gathered from the ARTICLE and the PAGE alike and numbered straight through, T1
// to T4. The PT directly under the root belongs to neither and is left out. REGION and SECTION
// both make regions, OTHER makes none.
TEST(PageModelTest, ReadsRootSectionsFromEveryContainerAndRegionsInDocumentOrder) {
    auto a = article(R"(<ANY itemID="A1" pageType="5.9">
        <PROPERTY name="k" value="v"/>
        <ARTICLE><PT itemID="T1"/><GR/><PT itemID="T2"/></ARTICLE>
        <REGION itemID="R1"><IMAGE fileName="a.jpg"/><IMAGE fileName="b.jpg" width="2" height="1"/></REGION>
        <PT itemID="outside"/>
        <PAGE><PT itemID="T3"/><PT itemID="T4"/></PAGE>
        <SECTION itemID="R2"><IMAGE fileName="c.jpg"/></SECTION>
        <OTHER itemID="R3"/>
      </ANY>)");
    EXPECT_EQ(a->itemId, "A1");
    EXPECT_EQ(a->pageType(), 5);
    EXPECT_TRUE(a->usePageSections());
    EXPECT_EQ(a->getPropertyValue("k"), "v");
    Strings sections;
    for (int i = 0; i < a->numPageSections(); ++i)
        sections.push_back(a->getPageSection(i)->itemId);
    EXPECT_EQ(sections, (Strings{"T1", "T2", "T3", "T4"}));
    EXPECT_EQ(a->getPageSection(4), nullptr);
    ASSERT_EQ(a->numRegions(), 2);
    EXPECT_EQ(a->getRegion(1)->itemId, "R2");
    EXPECT_EQ(a->getRegionItemId(), "R1");
    // Counted over both regions: two images in R1 and one in R2.
    EXPECT_EQ(a->numImagesToLoad(), 3);

    struct Case {
        const char* pageType;
        int32_t read;
    };
    // The fraction is cut towards zero, so "-2.7" gives -2 and not -3. Text that is no number
    // gives 0.
    for (const Case& c : {Case{"-2.7", -2}, Case{"x", 0}, Case{"", 0}}) {
        auto p = article(std::string("<A pageType=\"") + c.pageType + "\"/>");
        EXPECT_EQ(p->pageType(), c.read) << c.pageType;
        EXPECT_EQ(p->itemId, "");
    }
}

// The id made at construction is the marker here: a successful read without itemID would have
// emptied it, so an unchanged id shows that reading stopped before touching the model.
TEST(PageModelTest, NoDocumentOrAMalformedOneChangesNothing) {
    auto a = std::make_shared<PageModel>();
    const std::string id = a->itemId;
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(a->usePageSections());
    pugi::xml_document doc;
    a->setDataXML(ItemXml::parse(doc, "<A itemID=\"x\"><REGION></A>"));
    a->setDataXML(pugi::xml_node());
    EXPECT_EQ(a->itemId, id);
    EXPECT_EQ(a->numRegions(), 0);
    EXPECT_EQ(a->numPageSections(), 0);
}

TEST(PageModelTest, AnArticleWithoutRegionsGivesEmptyValuesEverywhere) {
    auto a = article(R"(<A itemID="A"><PAGE><PT itemID="T"/></PAGE></A>)");
    EXPECT_EQ(a->numPageSections(), 1);
    EXPECT_EQ(a->subTitle(), "");
    EXPECT_EQ(a->getRegionItemId(), "");
    // With no region at all the title is an empty string, not nullopt. A region whose titles have
    // been used up answers nullopt, so callers can meet both.
    EXPECT_EQ(a->getNextTitle(), std::optional<std::string>(""));
    EXPECT_EQ(a->getNextWord(), "");
    EXPECT_FALSE(a->hasMoreWords());
    EXPECT_FALSE(a->hasContentLeft());
    EXPECT_FALSE(a->hasMoreRegions());
    EXPECT_EQ(a->getNextImageLandscape(), nullptr);
    EXPECT_EQ(a->getNextVideo(), nullptr);
    EXPECT_TRUE(a->getImagesLeft().empty());
    EXPECT_EQ(a->numTitlesLeft() + a->numImageCaptions() + a->numCharacters() + a->numVideosLeft(), 0);
    IPageModel::FileItems files;
    EXPECT_TRUE(a->getFileItems(files).empty());
    a->nextRegion();
    EXPECT_EQ(a->getRegionItemId(), "");
}

// The shape order holds within one region, not across the article: the portrait image of the first
// region comes before the landscape image of the second. An image without a size counts as square.
TEST(PageModelTest, FileItemsListSquareThenLandscapeThenPortraitAsTheImagesOwnFiles) {
    auto a = article(R"(<A>
        <REGION><IMAGE fileName="port.jpg" width="6" height="8"/><IMAGE fileName="sq.jpg"/></REGION>
        <REGION><IMAGE fileName="land_LOD2.png" width="8" height="6"/></REGION>
      </A>)");
    IPageModel::FileItems files;
    // A filled list is passed in to show that items are appended. The loop below therefore starts
    // at 1.
    files.push_back(std::make_shared<FileItem>());
    a->getFileItems(files);
    ASSERT_EQ(files.size(), 4u);
    Strings names;
    for (size_t i = 1; i < files.size(); ++i)
        names.push_back(files[i]->fileName);
    // "land_LOD2.png" already names its level, in upper case, and is left as it is; the other two
    // get "_lod1" before the extension.
    EXPECT_EQ(names, (Strings{"sq_lod1.jpg", "port_lod1.jpg", "land_LOD2.png"}));
    EXPECT_EQ(files[1], a->getRegion(0)->images(PageRegionModel::Shape::Square)[0]->fileItem());

    // A name given without its level of detail gets the first one, except in the creator mode.
    files[1]->fileName = "raw.jpg";
    IPageModel::FileItems again;
    a->getFileItems(again);
    EXPECT_EQ(again[0]->fileName, "raw_lod1.jpg");
    // The list holds the image's own FileItem, so the call above rewrote this same object and the
    // bare name has to be put back.
    files[1]->fileName = "raw.jpg";
    StageReference::isCreator = true;
    IPageModel::FileItems creator;
    a->getFileItems(creator);
    // The flag is static and this test has no fixture to restore it; left on, it would change the
    // file names in tests that run later in the process.
    StageReference::isCreator = false;
    EXPECT_EQ(creator[0]->fileName, "raw.jpg");
}

TEST(PageModelTest, LinkedImagesAreReplacedByIdAndMissingOnesGiveEmptyTexts) {
    auto a = article("<A/>");
    auto first = std::make_shared<ImageModel>();
    first->setCaption("one");
    auto second = std::make_shared<ImageModel>();
    second->setCaption("two");
    second->setCredits("by");
    a->addLinkedImage(1, first);
    a->addLinkedImage(1, second);
    EXPECT_EQ(a->getLinkedImage(1), second);
    EXPECT_EQ(a->getLinkedImageCaption(1), "two");
    EXPECT_EQ(a->getLinkedImageCredits(1), "by");
    EXPECT_EQ(a->getLinkedImage(2), nullptr);
    EXPECT_EQ(a->getLinkedImageCaption(2), "");
    EXPECT_EQ(a->getLinkedImageCredits(2), "");

    // The counter goes up by one per call. It is not tied to the images of the article, which has
    // none in its document.
    a->onImageLoadCompleted();
    a->onImageLoadCompleted();
    EXPECT_EQ(a->numImagesLoaded(), 2);
}

// Counts plain updates and ignores typed ones, so `updates` shows how often notifyObservers
// reached this object.
class CountingObserver : public IItemObserver {
  public:
    void update(IItemObservable&) override { ++updates; }
    void updateWithType(IItemObservable&, int32_t) override {}
    int updates = 0;
};

// Registrations are not merged: two of them give two calls per notification. Unregistering takes
// away one, so the next round adds a single call, 2 + 1 = 3, and after dispose the count stands
// still.
TEST(PageModelTest, ObserversAreCalledPerRegistrationUntilDisposed) {
    auto a = article("<A/>");
    auto observer = std::make_shared<CountingObserver>();
    IPageModel& view = *a;
    view.registerObserver(observer);
    view.registerObserver(observer);
    view.notifyObservers();
    EXPECT_EQ(observer->updates, 2);
    view.unregisterObserver(observer);
    view.notifyObservers();
    EXPECT_EQ(observer->updates, 3);
    view.dispose();
    view.notifyObservers();
    EXPECT_EQ(observer->updates, 3);
}

// ---- Native text masks

class PageModelMaskTest : public ::testing::Test {
    // Declared before `native`, so it is constructed first and destroyed last, after the stage has
    // gone.
    test::ProcessStateGuard processState;

  protected:
    // `native` is already built when this body runs, as members are initialised first.
    // getNewTextMask finds the stage through StageReference, so it must be set before a test asks
    // for a mask.
    PageModelMaskTest() {
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
        StageReference::setStage(native);
    }
    // Runs while `native` is still alive, so the shared state is reset before the stage it refers
    // to can be destroyed.
    ~PageModelMaskTest() override {
        native->removeChildren();
        ProcessState::resetAll();
    }

    std::shared_ptr<NativeStage> native = std::make_shared<NativeStage>(768, 1024);
};

TEST_F(PageModelMaskTest, EachTextMaskGoesOnTopOfTheNativeStageIntoTheRegistryAndStaysWithTheArticle) {
    auto a = article("<A/>");
    native->addChild(std::make_shared<NativeSprite>());
    // Held weakly on purpose: the returned pointer dies at the end of this statement, so the mask
    // lives on only if something other than the test owns it.
    std::weak_ptr<INativeMask> first = a->getNewTextMask();
    auto second = a->getNewTextMask();

    ASSERT_FALSE(first.expired());
    EXPECT_EQ(a->numMasks(), 2);
    EXPECT_EQ(StageReference::numMasks(), 2);
    EXPECT_EQ(StageReference::getMask(1), second);
    EXPECT_EQ(native->numChildren(), 3);
    // The sprite has index 0 and the masks 1 and 2, so the newest mask is on top.
    EXPECT_EQ(native->getChildAt(2), a->getMask(1));
    EXPECT_EQ(a->getMask(0)->x(), 0);
    EXPECT_EQ(a->getMask(0)->y(), 0);
    EXPECT_TRUE(a->getMask(0)->isSetUp());

    // The overlays' reports reach every mask of the article.
    a->updateTopBarMaskPosition(0, 100);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a->getMask(i)->visibleArea().y, 100);
        // The height shrinks by four times the edge: 1024 - 4 x 100 = 624.
        EXPECT_EQ(a->getMask(i)->visibleArea().height, 624);
    }
    a->updateMaskPosition(0, 1024);
    EXPECT_EQ(a->getMask(1)->visibleArea().height, 1024);
}

TEST_F(PageModelMaskTest, AMaskWhoseTextIsGoneNeitherDrawsNorTakesThePointer) {
    auto a = article("<A/>");
    auto mask = std::dynamic_pointer_cast<NativeSprite>(a->getNewTextMask());
    ASSERT_NE(mask, nullptr);
    auto text = std::make_shared<NativeShape>();
    text->graphics().fillRect(0, 0, 768, 1024, 0x333333);
    text->setMask(mask);
    native->addChild(text);
    EXPECT_TRUE(text->clipRegion().contains(10, 10));

    // The article keeps its masks after its text views have gone.
    native->removeChild(text);
    // Drops the last reference the test holds to the text, while the mask stays a child of the
    // stage.
    text.reset();
    RenderList drawn;
    // The mask is now the only child, so anything drawn or hit here could come from nothing else.
    native->render(drawn);
    EXPECT_EQ(drawn.size(), 0u);
    EXPECT_EQ(native->hitTarget({10, 10}), nullptr);
}

TEST_F(PageModelMaskTest, WithoutANativeStageTheMaskIsStillKeptAndRegistered) {
    // Takes back the stage set by the fixture. The mask is set up by being added to a stage, so
    // here it is kept and registered but never built.
    StageReference::reset();
    test::TraceCapture traces;
    auto a = article("<A/>");
    auto mask = a->getNewTextMask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(StageReference::numMasks(), 1);
    EXPECT_FALSE(a->getMask(0)->isSetUp());
    EXPECT_TRUE(traces.contains("no native stage"));
}

// ---- The content cursor of the flowing layout

TEST(PageModelTest, NextRegionSkipsEmptyRegionsButTheLastStaysCurrent) {
    // Captures the trace output, which is how the test sees that R2 was visited and passed over
    // rather than never looked at.
    test::TraceCapture traces;
    auto a = article(R"(<A>
        <REGION itemID="R1" title1="t"/><REGION itemID="R2"/><REGION itemID="R3" subTitle="s"/><REGION itemID="R4"/>
      </A>)");
    // One call goes from R1 over the empty R2 to R3, where a subtitle alone is enough to stop.
    a->nextRegion();
    EXPECT_EQ(a->getRegionItemId(), "R3");
    EXPECT_TRUE(traces.contains("No content, RegionID: R2"));
    EXPECT_EQ(a->subTitle(), "s");
    // R4 is empty as well, but there is nothing behind it to move to, so it becomes current and
    // further calls leave it there.
    a->nextRegion();
    EXPECT_EQ(a->getRegionItemId(), "R4");
    EXPECT_FALSE(a->hasMoreRegions());
    a->nextRegion();
    EXPECT_EQ(a->getRegionItemId(), "R4");
}

// The cursor stays on R1 throughout. Its own landscape image is given first; the second request
// looks past the empty R2 and takes the one in R3.
TEST(PageModelTest, ImagesAndVideosAreBorrowedFromLaterRegionsOnlyWithAutoRegionFlow) {
    test::TraceCapture traces;
    const char* xml = R"(<A>
        <REGION itemID="R1"><IMAGE itemId="own" fileName="a.jpg" width="8" height="6" caption="c"/></REGION>
        <REGION itemID="R2"/>
        <REGION itemID="R3"><IMAGE itemId="lent" fileName="b.jpg" width="8" height="6" caption="c"/>
          <VIDEO itemId="v"/></REGION>
      </A>)";
    auto a = article(xml);
    EXPECT_EQ(a->numImageCaptions(), 1);
    EXPECT_EQ(idOf(a->getNextImageLandscape()), "own");
    EXPECT_EQ(a->numImageCaptions(), 0);
    EXPECT_EQ(idOf(a->getNextImageLandscape()), "lent");
    EXPECT_TRUE(traces.contains("WARNING: UseAutoRegionFlow on Image Landscape!"));
    // A borrowed image leaves the caption count of its region at 1, whereas the region's own image
    // took its count from 1 to 0.
    EXPECT_EQ(a->getRegion(2)->numImageCaptions(), 1);
    EXPECT_EQ(a->getNextImageLandscape(), nullptr);
    EXPECT_EQ(a->getNextImagePortrait(), nullptr);
    EXPECT_NE(a->getNextVideo(), nullptr);
    EXPECT_EQ(a->getNextVideo(), nullptr);

    auto strict = article(xml);
    // With the flow off, a request ends at the current region, so the second landscape image and
    // the video in R3 are out of reach.
    strict->setUseAutoRegionFlow(false);
    strict->getNextImageLandscape();
    EXPECT_EQ(strict->getNextImageLandscape(), nullptr);
    EXPECT_EQ(strict->getNextVideo(), nullptr);
}

TEST(PageModelTest, WordsGoOnInTheNextRegionOnlyAndTheLoanEndsWithNextRegion) {
    test::TraceCapture traces;
    auto a = article(R"(<A>
        <REGION itemID="R1" text="one"/><REGION itemID="R2" text="two three"/><REGION itemID="R3" text="four"/>
      </A>)");
    Strings words;
    while (a->hasMoreWords())
        words.push_back(a->getNextWord());
    // The last two words come from R2 although R1 is still current. Borrowing goes one region
    // ahead and no further, so "four" has to wait.
    EXPECT_EQ(words, (Strings{"<p>one</p><br/>", "<p>two", "three</p><br/>"}));
    EXPECT_EQ(a->getRegionItemId(), "R1");
    EXPECT_EQ(a->getNextWord(), "");

    // R2 was emptied by the loan and is skipped, so the cursor lands on R3 and its words are not
    // given twice.
    a->nextRegion();
    EXPECT_EQ(a->getRegionItemId(), "R3");
    EXPECT_TRUE(a->hasMoreWords());
    EXPECT_EQ(a->getNextWord(), "<p>four</p><br/>");
    // "<p>four</p>" has 3 + 4 + 4 = 11 characters, while the word handed out also carries the 5 of
    // "<br/>", which makes 16 used. More used than counted still reads as 0 percent left, not as a
    // negative share.
    EXPECT_EQ(a->numCharacters(), 11);
    EXPECT_EQ(a->numCharactersUsed(), 16);
    EXPECT_EQ(a->numCharactersPercentLeft(), 0);
    EXPECT_FALSE(a->hasMoreWords());
}

// Reading a template document switches useTemplates on by itself. Ids are given once each in
// document order, then as empty strings; templates noted as used are kept with their duplicates.
TEST(PageModelTest, TemplateIdsAreGivenInTurnAndUsedTemplatesAreKept) {
    auto a = article("<A/>");
    a->useTemplates = false;
    pugi::xml_document doc;
    a->setDataTemplateXML(
        ItemXml::parse(doc, R"(<T><TEMPLATE itemID="x"/><OTHER/><TEMPLATE itemID="y"/></T>)"));
    EXPECT_TRUE(a->useTemplates);
    EXPECT_EQ(a->getTemplateList(), (Strings{"x", "y"}));
    EXPECT_EQ(a->getNextPageTemplateItemId(), "x");
    EXPECT_EQ(a->getNextPageTemplateItemId(), "y");
    EXPECT_EQ(a->getNextPageTemplateItemId(), "");
    a->addPageTemplate("x");
    a->addPageTemplate("x");
    EXPECT_EQ(a->getPageTemplateList(), (Strings{"x", "x"}));
}

}  // namespace
}  // namespace tarsel
