#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ListNetScene.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "front/pagelist/renderer/ThumbnailListItemRenderer.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

class ThumbnailTest : public test::ListNetScene {
  protected:
    ThumbnailTest() {
        ContentAssetsManager::getInstance().setServerUrlUserFiles(server.url("/Files/CompA/Open/assets/1/"));
        ContentAssetsManager::getInstance().addBitmapFromName(
            ThumbnailListItemRenderer::MISSING_THUMBNAIL, std::make_shared<Bitmap>(BitmapData::create(4, 4)));
        missing = TextureManager::getTexture(ThumbnailListItemRenderer::MISSING_THUMBNAIL);
    }

    std::shared_ptr<ThumbnailListItemRenderer> tile(const std::string& id, const std::string& thumbnail,
                                                    bool contentRoot = false, bool ownFolders = false) {
        auto e = std::make_shared<PageThumbnailModel>();
        e->itemId = id;
        e->fileItem->fileName = thumbnail;
        e->isContentRoot = contentRoot;
        auto r = std::make_shared<ThumbnailListItemRenderer>();
        r->setUseOwnFolderForContentRoots(ownFolders);
        r->setData(std::any(e));
        stage().addChild(r);
        r->validate();
        return r;
    }

    std::shared_ptr<Texture> missing;
};

TEST_F(ThumbnailTest, CoverTileIsGreyWithAFrameUntilItsPictureArrives) {
    servePng("/Files/CompA/Open/assets/1/image/cover.jpg", 100, 120);
    auto r = tile("e", "cover.jpg");
    EXPECT_EQ(r->imgThumb()->width(), 340);
    EXPECT_EQ(r->imgThumb()->height(), 456);
    EXPECT_EQ(r->imgThumb()->color(), 0x888888u);
    ASSERT_TRUE(r->imgThumb()->filter());
    EXPECT_TRUE(r->imgThumb()->filter()->asDropShadow());
    EXPECT_EQ(r->border()->width(), 344);
    EXPECT_EQ(r->border()->x(), -2);
    settle();
    EXPECT_EQ(requestPaths(), Strings{"/Files/CompA/Open/assets/1/image/cover.jpg"});
    EXPECT_EQ(r->imgThumb()->color(), 0xFFFFFFu);
    EXPECT_EQ(r->textureName(), "cover");
    auto shown = r->imgThumb()->texture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 340);
    EXPECT_EQ(shown->height(), 456);
    EXPECT_EQ(shown, TextureManager::getTextureLOD("cover", 340, 456));

    // A second tile of the same picture shares that level without a download.
    auto again = tile("f", "cover.jpg");
    EXPECT_EQ(again->imgThumb()->texture(), shown);
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ThumbnailTest, NoThumbnailOrAFailedDownloadShowsTheMissingPicture) {
    test::TraceCapture traces;
    auto none = tile("e", "");
    EXPECT_EQ(none->textureName(), ThumbnailListItemRenderer::MISSING_THUMBNAIL);
    EXPECT_EQ(none->imgThumb()->texture(), missing);

    auto failed = tile("g", "gone.jpg");
    settle();
    EXPECT_TRUE(traces.contains("MagThumbnailItemRenderer - onLoadFailed!"));
    EXPECT_EQ(failed->imgThumb()->texture(), missing);
    EXPECT_EQ(failed->imgThumb()->color(), 0xFFFFFFu);
    EXPECT_EQ(failed->imgThumb()->width(), 340);
}

TEST_F(ThumbnailTest, ContentRootsOfTheRootListUseTheirOwnFolder) {
    servePng("/Files/CompA/MagX/assets/1/image/x.jpg", 30, 40);
    servePng("/Files/CompA/Open/assets/1/image/y.jpg", 30, 40);
    auto own = tile("MagX", "x.jpg", true, true);
    auto plain = tile("Sub", "y.jpg", true, false);
    settle();
    EXPECT_EQ(own->textureName(), "x");
    EXPECT_EQ(plain->textureName(), "y");
    auto paths = requestPaths();
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths,
              (Strings{"/Files/CompA/MagX/assets/1/image/x.jpg", "/Files/CompA/Open/assets/1/image/y.jpg"}));

    // An id that is no plain folder name fetches nothing.
    test::TraceCapture traces;
    auto odd = tile("../Other", "z.jpg", true, true);
    settle();
    EXPECT_EQ(odd->imgThumb()->texture(), missing);
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(ThumbnailTest, PhoneTilesAreOneAndAHalfTimesLarger) {
    StageReference::setAppScaleMobile(1.5);
    auto r = tile("e", "");
    EXPECT_EQ(r->imgThumb()->width(), 510);
    EXPECT_EQ(r->imgThumb()->height(), 684);
}

TEST_F(ThumbnailTest, ADownloadEndingAfterTheTileWentShowsNothing) {
    server.reply("/Files/CompA/Open/assets/1/image/slow.jpg",
                 test::TestReply(200, png(10, 10), "image/png").withDelay(50));
    auto r = tile("e", "slow.jpg");
    r->removeFromParent();
    r->dispose();
    r.reset();
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
}  // namespace tarsel
