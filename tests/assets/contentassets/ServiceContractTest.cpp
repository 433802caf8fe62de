// The content-assets manager against the stand-in service and its sample company: documents as text,
// wrapped ".json" documents unwrapped, images as bytes, and every failure road of the CDN ending in
// exactly one callback.
#include <gtest/gtest.h>

#include "NetAssetsFixture.h"
#include "assets/contentassets/mobile/FileItemQueueLoader.h"
#include "base/item/FileItem.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/utils/FileUtil.h"
#include "support/ServiceFixture.h"

namespace tarsel {
namespace {

using test::ServiceFixture;

class ServiceContractTest : public test::NetAssetsTest {
  protected:
    ServiceContractTest() { manager->setServerUrlUserFiles(mag1Url()); }
    // Kept-alive connections closed before the service stops, or it waits for them to time out.
    ~ServiceContractTest() override { HttpClient::resetShared(); }

    std::string mag1Url() const { return service.companyUrl() + "Mag1/assets/1/"; }
    std::string mag1Path(const std::string& name) const {
        return std::string("/Files/") + ServiceFixture::COMPANY_ID + "/Mag1/assets/1/" + name;
    }
    size_t requestsTo(const std::string& path) {
        size_t n = 0;
        for (const auto& r : service.service().requestLog())
            n += r.path == path;
        return n;
    }
    // One document from the magazine folder; counts how it ended.
    void loadDocument(const std::string& name) {
        manager->loadXMLFromUserFiles(
            name, {}, {},
            [this](const XmlDocPtr& doc) {
                ++completed;
                lastDoc = doc;
            },
            [this] { ++failed; });
    }
    // One picture of the magazine's image folder through the file-item queue.
    void loadPicture(const std::string& name) {
        FileItem item;
        item.fileName = name;
        item.pathType = FileItem::FILE_PATH_TYPE_APP;
        manager->fileItemQueueLoader().loadFile(
            FileUtil::getNameFromFileName(name), item, {}, {},
            [this](const std::shared_ptr<Bitmap>& bmp) {
                ++completed;
                lastBitmap = bmp;
            },
            [this] { ++failed; });
    }

    ServiceFixture service;
    int completed = 0;
    int failed = 0;
    XmlDocPtr lastDoc;
    std::shared_ptr<Bitmap> lastBitmap;
};

TEST_F(ServiceContractTest, ContentListAndWrappedIndexArriveAsDocuments) {
    manager->loadXMLFromURL(
        service.companyUrl(), "contentlist.xml", {}, {}, [this](const XmlDocPtr& doc) { lastDoc = doc; },
        [this] { ++failed; });
    loop.runUntilIdle();
    ASSERT_TRUE(lastDoc);
    EXPECT_STREQ(lastDoc->document_element().name(), "CONTENTLIST");
    EXPECT_EQ(manager->getXML("contentlist"), lastDoc);

    loadDocument("mag1.json");
    loop.runUntilIdle();
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(lastDoc);
    const pugi::xml_node index = lastDoc->document_element();
    EXPECT_STREQ(index.name(), "MAGAZINE");
    EXPECT_STREQ(index.attribute("itemID").value(), "Mag1");
    EXPECT_EQ(manager->getXML("mag1"), lastDoc);
    EXPECT_EQ(failed, 0);
}

TEST_F(ServiceContractTest, MissingFilesFailOnceDocumentsAfterTheirRetries) {
    // A3 has no file: a 404 is an I/O error, retried like any other.
    loadDocument("A3.json");
    loop.runUntilIdle();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(requestsTo(mag1Path("A3.json")), 5u);
    EXPECT_FALSE(manager->hasXML("A3"));

    // Pictures are never retried.
    failed = 0;
    loadPicture("nothere_lod1.jpg");
    loop.runUntilIdle();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(requestsTo(mag1Path("image/nothere_lod1.jpg")), 1u);
}

TEST_F(ServiceContractTest, DocumentFaultsEitherRecoverOrFailOnce) {
    struct Case {
        std::string outcome;
        bool completes;
        size_t requests;
        // The root element's name, "" for the absent document.
        std::string root;
    };
    const Case cases[] = {
        {"reset", true, 2, "ARTICLE"},  // an I/O error: the retry 3000 ms later gets the file
        {"500", true, 2, "ARTICLE"},
        {"html", false, 1, ""},  // a page where JSON was due cannot be decoded: no retry
        {"empty", false, 1, ""},
        {"non-json", false, 1, ""},
        {"bad-xml", false, 1, ""},
        {"data-empty", true, 1, ""},
        {"data-empty-object", true, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        completed = failed = 0;
        lastDoc = nullptr;
        manager->removeXML("A1");
        service.service().clearRequestLog();
        service.service().faults().set(mag1Path("A1.json"), {c.outcome});
        const double start = loop.now();
        loadDocument("A1.json");
        loop.runUntilIdle();
        EXPECT_EQ(completed + failed, 1);
        EXPECT_EQ(completed == 1, c.completes);
        EXPECT_EQ(requestsTo(mag1Path("A1.json")), c.requests);
        if (c.requests == 2) {
            EXPECT_GE(loop.now() - start, 3000);
        }
        if (!c.completes) continue;
        EXPECT_EQ(lastDoc ? std::string(lastDoc->document_element().name()) : "", c.root);
    }
}

TEST_F(ServiceContractTest, PictureFaultsEachFailOnceAndTheQueueGoesOn) {
    const std::string photo = "photo1_lod1.jpg";
    const char* outcomes[] = {"reset", "html", "empty", "404", "500", "truncated-image"};
    service.service().faults().set(mag1Path("image/" + photo),
                                   std::vector<std::string>(std::begin(outcomes), std::end(outcomes)));
    for (size_t i = 0; i < std::size(outcomes) + 1; ++i)
        loadPicture(photo);
    loop.runUntilIdle();

    EXPECT_EQ(failed, int(std::size(outcomes)));
    // The seventh request is answered normally: a picture as bytes, decoded at its size.
    ASSERT_EQ(completed, 1);
    ASSERT_TRUE(lastBitmap && lastBitmap->bitmapData());
    EXPECT_EQ(lastBitmap->bitmapData()->width(), 800);
    EXPECT_EQ(lastBitmap->bitmapData()->height(), 600);
    EXPECT_EQ(requestsTo(mag1Path("image/" + photo)), std::size(outcomes) + 1);
    EXPECT_TRUE(traced("FileItemBitmap Error loading Url: " + mag1Url() + "image/" + photo));
    EXPECT_TRUE(traced("Unsupported asset type: markup"));
}

}  // namespace
}  // namespace tarsel
