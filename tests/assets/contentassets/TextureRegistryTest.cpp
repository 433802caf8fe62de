/*
 * Checks how an entry turns an uploaded bitmap into textures and how the static TextureManager
 * registers, shares and frees such entries. Small helpers build bitmaps, entries and atlas
 * documents; a test uploads through addBitmap and reads back sizes, pixels or the memory counter.
 * With a rectangle, addBitmap makes a level kept under the requested size; without one it makes
 * the plain texture. The registry and the counter outlive a test, so the fixture resets them
 * before and after it.
 */
#include <gtest/gtest.h>

#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/platform/StageReference.h"
#include "support/CoordinateBitmap.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

std::shared_ptr<Bitmap> bitmapOf(int w, int h, uint32_t argb = 0xFF336699) {
    return std::make_shared<Bitmap>(BitmapData::create(w, h, true, argb));
}

std::shared_ptr<TextureObject> entry(const std::string& name, const std::string& ext = "jpg",
                                     int32_t prio = 0) {
    auto obj = std::make_shared<TextureObject>(name, ext);
    obj->priority = prio;
    return obj;
}

// Regions are 4 x 4 and lie side by side in one row: the names home and back get x = 0 and x = 4,
// which an 8 x 4 bitmap covers exactly.
XmlDocPtr atlasDoc(const std::string& imagePath, std::initializer_list<const char*> names) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto root = doc->append_child("TextureAtlas");
    root.append_attribute("imagePath").set_value(imagePath.c_str());
    int x = 0;
    for (const char* n : names) {
        auto sub = root.append_child("SubTexture");
        sub.append_attribute("name").set_value(n);
        sub.append_attribute("x").set_value(x);
        sub.append_attribute("y").set_value(0);
        sub.append_attribute("width").set_value(4);
        sub.append_attribute("height").set_value(4);
        x += 4;
    }
    return doc;
}

// Size of the texture an entry answers for that level.
std::pair<double, double> sizeOf(const std::shared_ptr<Texture>& t) {
    // A missing texture becomes -1 x -1, a size no case expects, so the comparison fails where
    // reading a width through null would crash.
    return t ? std::pair<double, double>{t->width(), t->height()} : std::pair<double, double>{-1, -1};
}

// RGBA of one pixel of a texture.
uint32_t pixelOf(const std::shared_ptr<Texture>& t, int x, int y) {
    const auto& px = t->root()->pixels();
    // The index uses the root's width and ignores where a region starts in it, so x and y are root
    // coordinates. For x = 200, y = 10 in a root 400 wide it is (10 * 400 + 200) * 4 = 16800.
    size_t i = (size_t(y) * t->root()->width() + x) * 4;
    return uint32_t(px[i]) << 24 | uint32_t(px[i + 1]) << 16 | uint32_t(px[i + 2]) << 8 | px[i + 3];
}

class TextureRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TextureManager::purge();
        // Zeroed after the purge, so whatever releasing old entries does to the counter cannot
        // carry over into the test.
        TextureManager::totalMemoryAllocationMB = 0;
        StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_DEFAULT);
        StageReference::setContainerWidth(0);
        StageReference::setContainerHeight(0);
    }
    void TearDown() override { SetUp(); }

    test::TraceCapture traces;
};

TEST_F(TextureRegistryTest, LevelsFitOrFillAndCutToTheRectangle) {
    struct Case {
        int bw, bh;
        double rw, rh;
        bool fill;
        double cutX, cutY;
    };
    // Scaled sizes: 800x400, 800x400, 300x300, 800x400 (fill x0.8), 400x200 (bands).
    const Case cases[] = {
        {1000, 500, 300, 400, false, 250, 0},        {200, 100, 300, 400, false, 250, 0},
        {100, 100, 300, 200, false, 0, 100.0 / 3},   {1000, 500, 300, 400, true, 0, 0},
        {1000, 500, 400, 300, false, 0, -100.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bw) + "x" + std::to_string(c.bh) + " into " +
                     std::to_string(int(c.rw)) + "x" + std::to_string(int(c.rh)) +
                     (c.fill ? " fill" : " fit"));
        auto obj = entry("img");
        obj->fillRect = c.fill;
        Rectangle rect{0, 0, c.rw, c.rh};
        // The rectangle works both ways: its size goes in as the box, its x and y come back as the
        // origin of the cut. 1000 x 500 into 300 x 400 is scaled by 400 / 500 = 0.8 to 800 x 400,
        // so x = (800 - 300) / 2 = 250 and y = 0. Vertically the surplus is divided by three, not
        // two: 300 x 300 cut to 300 x 200 gives y = 100 / 3.
        obj->addBitmap(bitmapOf(c.bw, c.bh), &rect);
        auto tex = obj->getTextureLOD("img", int(c.rw), int(c.rh));
        EXPECT_EQ(sizeOf(tex), (std::pair<double, double>{c.rw, c.rh}));
        if (!c.fill) {
            EXPECT_DOUBLE_EQ(rect.x, c.cutX);
            EXPECT_NEAR(rect.y, c.cutY, 1e-9);
        }
        obj->dispose();
    }
}

TEST_F(TextureRegistryTest, ARectangleWithoutWidthOrHeightStillScalesButCutsNothing) {
    struct Case {
        double rw, rh;
        double width, height;
    };
    // 200 x 50 is wider than any of them: to the height when it is the larger side, else to the width.
    const Case cases[] = {{0, 100, 400, 100}, {100, 0, 100, 25}, {0, 0, 200, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.rw)) + "x" + std::to_string(int(c.rh)));
        auto obj = entry("img");
        Rectangle rect{0, 0, c.rw, c.rh};
        obj->addBitmap(bitmapOf(200, 50), &rect);
        // The level is stored under the box asked for, not the size it got: 200 x 50 for the box 0
        // x 100 is scaled by 2 to 400 x 100 and still found as 0 x 100.
        ASSERT_TRUE(obj->HasLOD(int(c.rw), int(c.rh)));
        EXPECT_EQ(sizeOf(obj->getTextureLOD("img", int(c.rw), int(c.rh))),
                  (std::pair<double, double>{c.width, c.height}));
        EXPECT_EQ(rect.x, 0);
        EXPECT_EQ(rect.y, 0);
        obj->dispose();
    }
}

TEST_F(TextureRegistryTest, FitAndCutIsOpaqueWithBlackWhereTheImageDoesNotReach) {
    // 1000x500 into 400x300 scales to 400x200, cut from y = -33: black above and below the picture.
    auto obj = entry("band", "png");
    Rectangle rect{0, 0, 400, 300};
    obj->addBitmap(bitmapOf(1000, 500, 0x00000000), &rect);  // fully transparent picture
    auto tex = obj->getTextureLOD("band", 400, 300);
    ASSERT_TRUE(tex);
    // The picture fills rows 33 to 232 of the 300, so rows 10 and 290 lie in the bands and row 150
    // in the picture.
    EXPECT_EQ(pixelOf(tex, 200, 10), 0x000000FFu);   // top band, black
    EXPECT_EQ(pixelOf(tex, 200, 150), 0xFFFFFFFFu);  // transparent became white
    EXPECT_EQ(pixelOf(tex, 200, 290), 0x000000FFu);  // bottom band
}

// Wide and narrow strips scale far beyond the caps when fitted to a box's long side; only the cut is made,
// and each of its pixels is the strip's pixel under it, or black where the strip does not reach.
TEST_F(TextureRegistryTest, StripsFitAndCutIntoEveryBox) {
    struct Case {
        int bw, bh;
        double rw, rh;
    };
    const Case cases[] = {
        {600, 20, 300, 400}, {600, 20, 768, 1024}, {600, 20, 1024, 100}, {20, 600, 400, 300},
        {556, 20, 100, 100}, {556, 20, 768, 1024}, {556, 20, 1024, 768}, {556, 20, 50, 400},
        {556, 20, 556, 20},  {556, 20, 2048, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bw) + "x" + std::to_string(c.bh) + " into " +
                     std::to_string(int(c.rw)) + "x" + std::to_string(int(c.rh)));
        auto obj = entry("strip");
        Rectangle rect{0, 0, c.rw, c.rh};
        obj->addBitmap(test::coordinateBitmap(c.bw, c.bh), &rect);
        auto tex = obj->getTextureLOD("strip", int(c.rw), int(c.rh));
        ASSERT_TRUE(obj->HasLOD(int(c.rw), int(c.rh)));
        ASSERT_EQ(sizeOf(tex), (std::pair<double, double>{c.rw, c.rh}));
        const double bw = c.bw, bh = c.bh;
        // The expected scale. If the strip exceeds the box on a side, the longer side of the box
        // decides: 600 x 20 into 300 x 400 is scaled by 400 / 20 = 20 to 12000 x 400. If it fits,
        // the side with the larger gap decides: 556 x 20 into 1024 x 768 leaves 468 across and 748
        // down, so the height gives 768 / 20 = 38.4 although the box is wider. On a tie the width
        // wins.
        const double s = (bw > c.rw || bh > c.rh) ? (c.rh > c.rw ? c.rh / bh : c.rw / bw)
                                                  : (c.rh - bh > c.rw - bw ? c.rh / bh : c.rw / bw);
        const double sw = std::trunc(bw * s), sh = std::trunc(bh * s);
        EXPECT_DOUBLE_EQ(rect.x, (sw - c.rw) / 2);
        EXPECT_DOUBLE_EQ(rect.y, (sh - c.rh) / 3);
        // The rectangle keeps the fractions, but the pixels start at the offset cut toward zero.
        // 556 x 20 into 100 x 100 shrinks to 3 rows, so y = (3 - 100) / 3 = -32.33 becomes -32 and
        // the strip covers rows 32 to 34.
        const int cutX = int(std::trunc(rect.x)), cutY = int(std::trunc(rect.y));
        int wrong = 0;
        for (int v = 0; v < int(c.rh); ++v) {
            for (int u = 0; u < int(c.rw); ++u) {
                const int x = u + cutX, y = v + cutY;
                const bool inside = x >= 0 && y >= 0 && x < sw && y < sh;
                // The source pixel is the one under the centre of the scaled pixel, hence the
                // added 0.5: at scale 20, x = 5850 maps to 5850.5 / 20 = 292.5, which is column
                // 292.
                const uint32_t argb =
                    inside ? test::coordinate(int((x + 0.5) / s), int((y + 0.5) / s)) : 0xFF000000u;
                // Mismatches are counted and checked once, since an expectation per pixel would
                // flood the log. The shift drops the ARGB alpha and sets 0xFF in its RGBA place,
                // so the level must be opaque.
                wrong += pixelOf(tex, u, v) != (argb << 8 | 0xFF);
            }
        }
        EXPECT_EQ(wrong, 0);
        obj->dispose();
    }
}

TEST_F(TextureRegistryTest, PlainImagesShrinkToTheContainer) {
    struct Case {
        int32_t orientation, cw, ch;
        int bw, bh;
        double w, h;
    };
    const Case cases[] = {
        {StageReference::ORIENTATION_FORMAT_LANDSCAPE, 1024, 768, 2048, 1024, 1024, 512},
        {StageReference::ORIENTATION_FORMAT_DEFAULT, 768, 1024, 600, 1200, 512, 1024},
        {StageReference::ORIENTATION_FORMAT_LANDSCAPE, 1024, 768, 300, 200, 300, 200},
        {StageReference::ORIENTATION_FORMAT_DEFAULT, 0, 0, 3000, 100, 3000, 100},
    };
    // A plain image is scaled by the tighter side and not enlarged: 2048 x 1024 in 1024 x 768
    // takes 1024 / 2048 = 0.5 and gives 1024 x 512, while 300 x 200 stays. A container of 0 x 0
    // sets no limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bw) + "x" + std::to_string(c.bh));
        StageReference::setOrientation(c.orientation);
        StageReference::setContainerWidth(c.cw);
        StageReference::setContainerHeight(c.ch);
        auto obj = entry("plain", "png");
        auto source = bitmapOf(c.bw, c.bh, 0x80FF0000);
        obj->addBitmap(source);
        auto tex = obj->getTexture("plain");
        EXPECT_EQ(sizeOf(tex), (std::pair<double, double>{c.w, c.h}));
        // Transparency is kept.
        EXPECT_EQ(pixelOf(tex, 0, 0) & 0xFF, 0x80u);
        obj->dispose();
    }
}

TEST_F(TextureRegistryTest, MemoryCounterFollowsWhatIsHeld) {
    // The extension decides the bytes per pixel, whatever its case or leading dot: .PNG counts
    // four, so 512 * 512 * 4 bytes are 1 MB, and jpg counts three, which makes 0.75 MB.
    auto png = entry("p", ".PNG");
    auto jpg = entry("j", "jpg");
    png->addBitmap(bitmapOf(512, 512));
    EXPECT_DOUBLE_EQ(png->getSizeInMB(), 1.0);
    EXPECT_TRUE(png->hasAlpha);
    jpg->addBitmap(bitmapOf(512, 512));
    EXPECT_DOUBLE_EQ(jpg->getSizeInMB(), 0.75);
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 1.75);

    Rectangle a{0, 0, 256, 256}, b{0, 0, 128, 64};
    jpg->addBitmap(bitmapOf(512, 512), &a);
    jpg->addBitmap(bitmapOf(512, 512), &b);
    EXPECT_DOUBLE_EQ(jpg->getSizeInMB(), 0.75 + 0.1875 + 128.0 * 64 * 3 / 1024 / 1024);
    jpg->dispose();
    // The second dispose must change nothing; taking the share off twice would leave the counter
    // below the 1.0 MB the png still holds.
    jpg->dispose();
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 1.0);

    // An upload that cannot be made holds and counts nothing.
    auto broken = entry("broken");
    broken->addBitmap(std::make_shared<Bitmap>(nullptr));
    EXPECT_FALSE(broken->isInMemory());
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 1.0);
    EXPECT_TRUE(traces.contains("TextObject error, name: broken, fullPath: , error: "));
    png->dispose();
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 0.0);
}

TEST_F(TextureRegistryTest, UploadedBitmapLosesItsPixelsUnlessKept) {
    auto obj = entry("k");
    auto source = bitmapOf(8, 8);
    obj->addBitmap(source);
    EXPECT_EQ(source->bitmapData(), nullptr);
    EXPECT_FALSE(obj->isBitmapInMemory());

    obj->keepBitmap = true;
    auto second = bitmapOf(4, 4);
    obj->addBitmap(second, nullptr, false);
    ASSERT_TRUE(second->bitmapData());
    ASSERT_TRUE(obj->isBitmapInMemory());
    EXPECT_EQ(obj->getBitmap()->bitmapData()->width(), 4);

    // A new plain texture drops the levels and the kept bitmap of the old one first.
    Rectangle r{0, 0, 2, 2};
    obj->addBitmap(bitmapOf(4, 4), &r);
    EXPECT_TRUE(obj->HasLOD(2, 2));
    // Cleared before the upload; otherwise the entry could hold the new bitmap and the last check
    // would say nothing about the old one.
    obj->keepBitmap = false;
    obj->addBitmap(bitmapOf(4, 4));
    EXPECT_FALSE(obj->HasLOD(2, 2));
    EXPECT_FALSE(obj->isBitmapInMemory());
}

TEST_F(TextureRegistryTest, LevelsAreKeyedByTruncatedSize) {
    auto obj = entry("lod");
    Rectangle r{0, 0, 300.7, 200.2};
    obj->addBitmap(bitmapOf(600, 400), &r);
    EXPECT_TRUE(obj->HasLOD(300, 200));
    EXPECT_FALSE(obj->isInMemory());
    // Without a plain texture the oldest level answers other sizes.
    EXPECT_EQ(obj->getTextureLOD("lod", 300, 201), obj->getTextureLOD("lod", 300, 200));

    const double before = TextureManager::totalMemoryAllocationMB;
    Rectangle again{0, 0, 300, 200};
    obj->addBitmap(bitmapOf(600, 400), &again);
    EXPECT_EQ(obj->levelCount(), 1u);
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, before);

    obj->addBitmap(bitmapOf(10, 10));
    EXPECT_TRUE(obj->isInMemory());
    EXPECT_EQ(sizeOf(obj->getTextureLOD("lod", 1, 1)), (std::pair<double, double>{10, 10}));
}

TEST_F(TextureRegistryTest, EmptyEntryAnswersNothingWithATrace) {
    auto obj = entry("none");
    EXPECT_EQ(obj->getTexture("none"), nullptr);
    EXPECT_TRUE(traces.contains("texture should not be null, name: none"));
}

TEST_F(TextureRegistryTest, AtlasKeysLeadToOneSharedEntry) {
    auto atlas = entry("iconsatlas", "png");
    auto other = entry("home");
    TextureManager::addTextureObject(atlas);
    TextureManager::addTextureObject(other);
    EXPECT_THROW(TextureManager::addTextureObject(entry("home")), DuplicateTextureNameError);

    // An atlas over an existing key takes it over silently.
    TextureManager::addTextureAtlas("iconsatlas", atlasDoc("iconsatlas.png", {"home", "back"}));
    // An atlas needs an entry already registered under its own name: none exists for absent, so
    // its region x gets no key.
    TextureManager::addTextureAtlas("absent", atlasDoc("absent.png", {"x"}));
    EXPECT_EQ(TextureManager::getTextureObject("home"), atlas);
    EXPECT_EQ(TextureManager::getTextureObject("back"), atlas);
    EXPECT_EQ(TextureManager::getTextureObject("x"), nullptr);
    try {
        TextureManager::addTextureObject(entry("back"));
        ADD_FAILURE() << "no error";
    } catch (const DuplicateTextureNameError& e) {
        EXPECT_STREQ(e.what(), "Duplicate texture name: back");
    }

    EXPECT_EQ(TextureManager::getTexture("back"), nullptr);  // not loaded yet
    atlas->addBitmap(bitmapOf(8, 4));
    EXPECT_TRUE(atlas->isInMemory());
    EXPECT_EQ(sizeOf(TextureManager::getTexture("back")), (std::pair<double, double>{4, 4}));
    EXPECT_EQ(TextureManager::getTexture("iconsatlas"), nullptr);  // no region of that name

    // Removing one key frees the texture that the keys share, yet drops just that key. The entry
    // stays under back, unloaded, so getTexture answers null for it.
    TextureManager::removeTextureObject("home");
    EXPECT_EQ(TextureManager::getTextureObject("home"), nullptr);
    ASSERT_EQ(TextureManager::getTextureObject("back"), atlas);
    EXPECT_FALSE(atlas->isInMemory());
    EXPECT_TRUE(atlas->isAtlas);
    EXPECT_EQ(TextureManager::getTexture("back"), nullptr);
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 0.0);
}

TEST_F(TextureRegistryTest, ClearingByPriorityKeepsHigherPrioritiesAndEveryKey) {
    for (int32_t p : {0, 1, 2}) {
        auto obj = entry("p" + std::to_string(p), "jpg", p);
        obj->addBitmap(bitmapOf(4, 4));
        TextureManager::addTextureObject(obj);
    }
    // The limit is inclusive and a higher number means a lower priority: with 1, the entries of
    // priority 1 and 2 are unloaded and 0 stays. Their keys remain, so an entry can be looked up
    // after its texture is gone.
    TextureManager::clearTextureMemory(1);
    EXPECT_TRUE(TextureManager::getTextureObject("p0")->isInMemory());
    EXPECT_FALSE(TextureManager::getTextureObject("p1")->isInMemory());
    EXPECT_FALSE(TextureManager::getTextureObject("p2")->isInMemory());
    EXPECT_EQ(TextureManager::keyCount(), 3u);

    // removeTexture unloads but keeps the key, whereas removeTextureObject in the atlas test drops
    // the key as well.
    TextureManager::removeTexture("p0");
    EXPECT_FALSE(TextureManager::getTextureObject("p0")->isInMemory());
    TextureManager::purge();
    EXPECT_EQ(TextureManager::keyCount(), 0u);
    EXPECT_DOUBLE_EQ(TextureManager::totalMemoryAllocationMB, 0.0);
}

}  // namespace
}  // namespace tarsel
