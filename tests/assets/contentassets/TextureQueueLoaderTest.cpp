/*
 * Checks how the texture queue loader works through registered entries: their order, the progress
 * it reports, and how a run ends on success, failure or clearing. Names are resolved through the
 * static TextureManager, so a test registers an entry there before it queues the name.
 * loadTextures takes entries from the end of the queue, and the loop must run for downloads to
 * finish. Single downloads through loadQueuedTextureObject cover decoding, scaling and the
 * addresses that are refused.
 */
#include "assets/contentassets/TextureQueueLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/platform/StageReference.h"
#include "platform/io/ImageCodec.h"
#include "support/DecodeWorkers.h"
#include "support/InProgramLog.h"
#include "support/ProcessStateGuard.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every channel is 0xFF, so the picture is opaque white. The width is widened to size_t before
// multiplying, so the byte count is not computed in int; value() throws if encoding gave nothing.
std::string pngBytes(int w, int h) {
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0xFF)};
    return ImageCodec::encodePng(img).value();
}

// The registry and the memory total are static and outlive a test, so both are emptied before each
// one, and the registry again afterwards. The in-program log is reset too, or its counts would
// include lines of earlier tests.
class TextureQueueLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DebugInfoManager::getInstance().reset();
        TextureManager::purge();
        TextureManager::totalMemoryAllocationMB = 0;
        // Records the entries in the order they are finished, which is what the tests compare with
        // the order of registration.
        loader->onContentLoadCompleted = [this](const std::shared_ptr<Bitmap>&,
                                                const std::shared_ptr<TextureObject>& obj) {
            loaded.push_back(obj->name);
        };
    }
    void TearDown() override { TextureManager::purge(); }

    // A registered entry whose image lies in the data folder (or is missing when `bytes` is empty).
    std::shared_ptr<TextureObject> image(const std::string& name, const std::string& bytes) {
        // The entry is registered even when no file is written, so a missing picture is discovered
        // only by the download. The address "app:/assets/data/" stands for folders.data().
        if (!bytes.empty()) writeBytes(folders.data() / "image" / (name + ".png"), bytes);
        auto obj = std::make_shared<TextureObject>(name, "png", "app:/assets/data/image/" + name + ".png");
        TextureManager::addTextureObject(obj);
        return obj;
    }

    // Members are destroyed in reverse order, so the fixture lets go of the loader before the
    // loop, the folders and the trace capture it works with.
    test::VirtualLoop loop;
    test::TempAppFolders folders;
    test::TraceCapture traces;
    std::shared_ptr<TextureQueueLoader> loader = std::make_shared<TextureQueueLoader>();
    std::vector<std::string> loaded;
    std::vector<double> progress;
    int failures = 0;
    TextureQueueLoader::ProgressCallback onProgress = [this](double r) { progress.push_back(r); };
    TextureQueueLoader::DataCallback onFailed = [this](const std::any&) { ++failures; };
};

TEST_F(TextureQueueLoaderTest, RunLoadsLastRegisteredFirstAndEndsAtExactlyOne) {
    for (const char* n : {"A", "B", "C"})
        image(n, pngBytes(4, 4));
    for (const char* n : {"A", "B", "C"})
        loader->registerTexture(n, "Theme", 0);

    loader->loadTextures(onProgress, onFailed);
    // The opening 0 is reported inside the call; everything after it needs the loop.
    EXPECT_EQ(progress, std::vector<double>{0.0});
    loop.runUntilIdle();

    EXPECT_EQ(loaded, (std::vector<std::string>{"C", "B", "A"}));
    // Each download reports once more, just below the next step.
    const double third = 1.0 / 3, part = third * 0.99;
    // With three entries a step is 1/3 and a download reports 0.99 of it, giving about 0, 0.33,
    // 0.333, 0.663, 0.667, 0.997 and 1.
    const std::vector<double> expected{0, part, third, third + part, 2 * third, 2 * third + part, 1};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(progress[i], expected[i], 1e-12) << i;
    // Compared without tolerance: the end of a run must be exactly 1, not a sum of thirds that
    // comes close.
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(TextureManager::getTextureObject("A")->isInMemory());
    EXPECT_EQ(TextureManager::getTextureObject("A")->priority, 0);
    EXPECT_FALSE(loader->running());
}

// With the decoders on workers a run fetches and decodes the entries ahead of their steps; the entries are
// still added one step at a time, last registered first, a failure still stops the run where it is, and
// what is left stays queued.
TEST_F(TextureQueueLoaderTest, WithDecodeWorkersARunFetchesAheadAndKeepsItsOrder) {
    test::DecodeWorkersOn workers;
    image("A", pngBytes(4, 4));
    image("B", "");  // missing
    image("C", pngBytes(8, 8));
    // "D" takes much longer to decode than "C", which is fetched ahead as well, yet "D" must still
    // be added first.
    image("D", pngBytes(1200, 1200));
    image("E", pngBytes(2, 2));
    for (const char* n : {"A", "B", "C", "D", "E"})
        loader->registerTexture(n, "Theme", 0);

    loader->loadTextures(onProgress, onFailed);
    // The fetches ahead start inside the call, before the loop has run.
    EXPECT_EQ(loader->fetchedAheadCount(), TextureQueueLoader::LOOK_AHEAD);
    loop.runUntilIdle();

    EXPECT_EQ(loaded, (std::vector<std::string>{"E", "D", "C"}));
    EXPECT_EQ(failures, 1);
    // Five entries make steps of 0.2, and three are added before "B" fails, so progress stops at
    // 0.6. The reports just below each step, seen without workers, do not occur here.
    const std::vector<double> steps{0, 0.2, 0.4, 0.6};
    ASSERT_EQ(progress.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(progress[i], steps[i], 1e-12) << i;
    // "B" has left the queue although it failed; only "A", which had not had its turn, remains.
    ASSERT_EQ(loader->queue().size(), 1u);
    EXPECT_EQ(loader->queue()[0]->name, "A");

    progress.clear();
    loader->loadTextures(onProgress, onFailed);
    loop.runUntilIdle();
    EXPECT_EQ(loaded, (std::vector<std::string>{"E", "D", "C", "A"}));
    // The second run measures progress by its own queue: one entry, so it goes from 0 straight to
    // 1.
    EXPECT_EQ(progress, (std::vector<double>{0, 1}));
    EXPECT_EQ(loader->fetchedAheadCount(), 0u);
}

TEST_F(TextureQueueLoaderTest, EmptyQueueReportsOneInsideTheCall) {
    loader->loadTextures(onProgress, onFailed);
    // There is no opening 0 and no need for the loop; a caller waiting for 1 gets it at once.
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_FALSE(loader->running());
}

TEST_F(TextureQueueLoaderTest, FailureStopsTheRunAndLeavesTheRestQueued) {
    image("A", pngBytes(4, 4));
    image("B", "");  // missing file
    image("C", pngBytes(4, 4));
    for (const char* n : {"A", "B", "C"})
        loader->registerTexture(n, "s");

    loader->loadTextures(onProgress, onFailed);
    loop.runUntilIdle();

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"C"});
    // "C" brings progress to 1/3 and the download of "B" can add at most 0.99 of a third, which is
    // 0.33. Anything higher would mean the failed step had been counted.
    for (double p : progress)
        EXPECT_LE(p, 1.0 / 3 + 0.33);
    // The failed entry is not put back, so the later run goes on to "A" and does not stop at "B"
    // again.
    ASSERT_EQ(loader->queue().size(), 1u);
    EXPECT_EQ(loader->queue()[0]->name, "A");
    EXPECT_TRUE(traces.contains("IO error: "));
    EXPECT_TRUE(test::inProgramLogCount("IO error: ") > 0);

    // A later run takes what was left.
    progress.clear();
    loader->loadTextures(onProgress, onFailed);
    loop.runUntilIdle();
    EXPECT_EQ(loaded, (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(TextureQueueLoaderTest, EntriesInMemoryAreSkippedAndAtlasNamesQueueTheAtlas) {
    auto a = image("A", pngBytes(4, 4));
    auto atlas = image("iconsatlas", pngBytes(8, 8));
    auto doc = std::make_shared<pugi::xml_document>();
    doc->load_string(
        "<TextureAtlas imagePath=\"iconsatlas.png\"><SubTexture name=\"PageDown_128x128\" x=\"0\" "
        "y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    TextureManager::addTextureAtlas("iconsatlas", doc);

    loader->registerTexture("", "s");
    loader->registerTexture("unknown", "s");
    loader->registerTexture("A", "s");
    loader->registerTexture("PageDown_128x128", "Theme", 0);
    // Four names are registered but two entries are queued: the empty and the unknown name are
    // ignored, and the icon name puts its atlas in the queue.
    ASSERT_EQ(loader->queue().size(), 2u);
    EXPECT_EQ(loader->queue()[1], atlas);
    // Brought into memory by another path after queuing.
    a->addBitmap(std::make_shared<Bitmap>(BitmapData::create(2, 2)));

    loader->loadTextures(onProgress, onFailed);
    loop.runUntilIdle();
    EXPECT_EQ(loaded, std::vector<std::string>{"iconsatlas"});
    // The atlas was queued last and goes first: 0, then 0.99 of its half, then 0.5. "A" still
    // counts as a step but needs no download, so there is no report between 0.5 and 1 and no load
    // callback for it.
    EXPECT_EQ(progress, (std::vector<double>{0, 0.5 * 0.99, 0.5, 1}));
    EXPECT_TRUE(TextureManager::getTexture("PageDown_128x128"));
    // The length is traced after the entry has been taken off, hence 1 and not 2.
    EXPECT_TRUE(traces.contains("processNext, qLen: 1, texName: iconsatlas, screenId: Theme, isAtlas: true"));

    // The atlas is in memory now, so asking for one of its icons queues nothing.
    loader->registerTexture("PageDown_128x128", "Theme", 0);
    EXPECT_TRUE(loader->queue().empty());
}

TEST_F(TextureQueueLoaderTest, SingleDownloadOfACorruptImageFails) {
    // The file exists and starts like a PNG, so reading it succeeds and the failure comes from
    // decoding. It ends in the same failure callback as a read error, with the caller's token.
    auto bad = image("bad", "\x89PNG not really");
    std::vector<std::string> events;
    loader->loadQueuedTextureObject(
        bad, std::string("token"), nullptr, {}, [&](const std::any&) { events.push_back("complete"); },
        [&](const std::any& d) { events.push_back("failed:" + std::any_cast<std::string>(d)); });
    EXPECT_TRUE(events.empty());
    // The entry is marked as queued as soon as the call returns, before any byte is read.
    EXPECT_TRUE(bad->isQueued);
    loop.runUntilIdle();
    EXPECT_EQ(events, std::vector<std::string>{"failed:token"});
    EXPECT_TRUE(test::inProgramLogCount("onIoErrorImage: ") > 0);
    EXPECT_TRUE(test::inProgramLogCount("url: app:/assets/data/image/bad.png") > 0);
}

TEST_F(TextureQueueLoaderTest, SingleDownloadAsLevelOfDetailWritesTheCut) {
    writeBytes(folders.data() / "icons" / "x.png", pngBytes(200, 100));
    auto obj = std::make_shared<TextureObject>("x", "png", "app:/assets/data/icons/x.png");
    auto rect = std::make_shared<Rectangle>(Rectangle{0, 0, 300, 400});
    int completes = 0;
    loader->loadQueuedTextureObject(obj, {}, rect, {}, [&](const std::any&) { ++completes; }, {});
    loop.runUntilIdle();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(obj->HasLOD(300, 400));
    // The picture is scaled to cover the rectangle: 300/200 is 1.5 and 400/100 is 4, so the larger
    // factor gives 800 by 400. The 500 surplus columns are split evenly, and the left offset of
    // 250 is written into the caller's rectangle.
    EXPECT_DOUBLE_EQ(rect->x, 250);
}

// The texture takes the decoded bytes over; they must be the very pixels of the bitmap handed on, in
// texture order, for pictures with alpha and for JPEGs (decoded without alpha).
TEST_F(TextureQueueLoaderTest, PlainImagesUploadThePixelsOfTheLoadedBitmap) {
    // Each channel follows its own ramp and the picture is not square, so swapped channels or
    // mixed-up rows would show. With i at most 34 all values stay within 0 to 255 and none wraps.
    RgbaImage img{7, 5, {}};
    for (int i = 0; i < 7 * 5; ++i) {
        for (int c : {i * 7, 255 - i * 5, i * 3 + 40, 60 + i * 5})
            img.pixels.push_back(uint8_t(c));
    }
    struct Case {
        const char* file;
        std::string bytes;
    };
    const std::vector<Case> cases = {{"alpha.png", *ImageCodec::encodePng(img)},
                                     {"photo.jpg", *ImageCodec::encodeJpeg(img, 90)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeBytes(folders.data() / "image" / c.file, c.bytes);
        auto obj = std::make_shared<TextureObject>(c.file,
                                                   std::string(c.file).substr(std::string(c.file).size() - 3),
                                                   std::string("app:/assets/data/image/") + c.file);
        obj->keepBitmap = true;  // the uploaded bitmap stays readable
        loader->loadQueuedTextureObject(obj, {}, nullptr, {}, {}, {});
        loop.runUntilIdle();
        auto texture = obj->getTexture(c.file);
        ASSERT_NE(texture, nullptr);
        ASSERT_TRUE(obj->getBitmap() && obj->getBitmap()->bitmapData());
        const auto& data = *obj->getBitmap()->bitmapData();
        EXPECT_EQ(texture->root()->width(), 7);
        EXPECT_EQ(texture->root()->height(), 5);
        EXPECT_EQ(texture->root()->pixels(), data.toRgba());
        // The reference is a second decode of the same bytes, not the source image, so what JPEG
        // compression loses does not affect the comparison.
        EXPECT_EQ(texture->root()->pixels(), ImageCodec::decode(c.bytes)->pixels);
    }
}

// A picture the entry takes as it is goes to the texture straight from the decoder; one it shrinks to the
// screen container or keeps is still turned into a bitmap of its own.
TEST_F(TextureQueueLoaderTest, OnlyPicturesThatAreShrunkOrKeptBecomeBitmaps) {
    // Orientation and container size are set through static functions and so reach beyond this
    // fixture; the guard is created before they are changed.
    test::ProcessStateGuard state;
    StageReference::setOrientation(StageReference::ORIENTATION_FORMAT_LANDSCAPE);
    StageReference::setContainerWidth(100);
    StageReference::setContainerHeight(80);
    struct Case {
        int w, h;
        bool keep;
        double texW, texH;
    };
    // The container is 100 by 80. A 200 by 100 picture is scaled by the smaller of 0.5 and 0.8,
    // giving 100 by 50, while one of exactly 100 by 80 already fits and stays as it is.
    const Case cases[] = {
        {40, 30, false, 40, 30},
        {100, 80, false, 100, 80},
        {200, 100, false, 100, 50},
        {40, 30, true, 40, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.keep ? " kept" : ""));
        RgbaImage img{c.w, c.h, {}};
        for (int i = 0; i < c.w * c.h; ++i) {
            // The three colour channels repeat after 251, 199 and 97 pixels, so shifted or swapped
            // data cannot match by chance; alpha is opaque throughout.
            for (int v : {i % 251, 255 - i % 199, 40 + i % 97, 255})
                img.pixels.push_back(uint8_t(v));
        }
        const std::string bytes = *ImageCodec::encodePng(img);
        auto obj = image("pic", bytes);
        obj->keepBitmap = c.keep;
        loader->loadQueuedTextureObject(obj, {}, nullptr, {}, {}, {});
        loop.runUntilIdle();
        auto texture = obj->getTexture("pic");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->root()->width(), c.texW);
        EXPECT_EQ(texture->root()->height(), c.texH);
        // Only a picture that kept its size can be compared pixel by pixel; shrinking computes new
        // ones.
        if (c.texW == c.w) {
            EXPECT_EQ(texture->root()->pixels(), img.pixels);
        }
        EXPECT_EQ(obj->isBitmapInMemory(), c.keep);
        if (c.keep) {
            ASSERT_TRUE(obj->getBitmap()->bitmapData());
            EXPECT_EQ(obj->getBitmap()->bitmapData()->toRgba(), img.pixels);
        }
        // Each round registers the name "pic" again, so the entry and the registry are cleared
        // before the next one.
        obj->dispose();
        TextureManager::purge();
    }
}

TEST_F(TextureQueueLoaderTest, AddressesOutsideTheFoldersAreRefused) {
    // A valid picture really lies where the second path leads, so that failure comes from the
    // address and not from a missing file. The other two are an app address that climbs out of the
    // data folder and a scheme that is not accepted.
    writeBytes(folders.storage().parent_path() / "secret.png", pngBytes(2, 2));
    for (const std::string& path : std::vector<std::string>{
             "app:/assets/data/../secret.png", (folders.storage() / ".." / "secret.png").string(),
             std::string("ftp://x/y.png")}) {
        SCOPED_TRACE(path);
        auto obj = std::make_shared<TextureObject>("s", "png", path);
        int failed = 0;
        loader->loadQueuedTextureObject(obj, {}, nullptr, {}, {}, [&](const std::any&) { ++failed; });
        loop.runUntilIdle();
        EXPECT_EQ(failed, 1);
        EXPECT_FALSE(obj->isInMemory());
    }
}

TEST_F(TextureQueueLoaderTest, ClearAndASecondRunDoNotLeaveACallerWaiting) {
    // The entry has to be registered before its name is queued, since the loader ignores names it
    // cannot find; the comma keeps that order within each round.
    for (const char* n : {"A", "B"})
        image(n, pngBytes(4, 4)), loader->registerTexture(n, "s");
    loader->loadTextures(onProgress, onFailed);
    int refused = 0;
    // A second run during the first fails inside the call and leaves the first one's callbacks
    // alone.
    loader->loadTextures({}, [&](const std::any&) { ++refused; });
    EXPECT_EQ(refused, 1);

    // Clearing tells the waiting caller of its failure before it returns. Whatever was already
    // under way then adds no entry and reports no progress, so the opening 0 remains the only
    // value.
    loader->clear();
    EXPECT_EQ(failures, 1);
    loop.runUntilIdle();
    EXPECT_EQ(progress, std::vector<double>{0.0});
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(loader->running());
}

}  // namespace
}  // namespace tarsel
