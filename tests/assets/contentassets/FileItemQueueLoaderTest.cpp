#include "assets/contentassets/mobile/FileItemQueueLoader.h"

#include <gtest/gtest.h>

#include "NetAssetsFixture.h"
#include "assets/contentassets/PictureFetcher.h"
#include "base/item/FileItem.h"
#include "base/render/Bitmap.h"
#include "base/utils/platform/StageReference.h"
#include "support/DecodeWorkers.h"
#include "support/PictureWriter.h"

namespace tarsel {
namespace {

class FileItemQueueLoaderTest : public test::NetAssetsTest {
  protected:
    FileItemQueueLoaderTest() { manager->setServerUrlUserFiles(server.url("/mag/")); }

    std::shared_ptr<FileItem> item(const std::string& fileName,
                                   int32_t pathType = FileItem::FILE_PATH_TYPE_APP) {
        auto f = std::make_shared<FileItem>();
        f->fileName = fileName;
        f->pathType = pathType;
        return f;
    }
    // Requests `name` and records "ok:<name>" or "fail:<name>" when it ends.
    void request(const std::string& name, std::function<void()> inside = {},
                 int32_t pathType = FileItem::FILE_PATH_TYPE_APP) {
        queue->loadFile(
            name, *item(name, pathType), {}, {},
            [this, name, inside](const std::shared_ptr<Bitmap>& bmp) {
                events.push_back("ok:" + name);
                // The next download must not have started while this callback runs.
                inFlightAtCallback.push_back(server.requestCount());
                bitmaps.push_back(bmp);
                if (inside) inside();
            },
            [this, name, inside] {
                events.push_back("fail:" + name);
                inFlightAtCallback.push_back(server.requestCount());
                if (inside) inside();
            });
    }

    FileItemQueueLoader* queue = &manager->fileItemQueueLoader();
    std::vector<std::string> events;
    std::vector<size_t> inFlightAtCallback;
    std::vector<std::shared_ptr<Bitmap>> bitmaps;
};

TEST_F(FileItemQueueLoaderTest, StrictlySerialInRequestOrderWithLateRequestsBehind) {
    for (const char* n : {"a.png", "b.png", "c.png", "d.png"})
        server.reply(std::string("/mag/image/") + n, test::TestReply(200, test::pngBytes(3, 2), "image/png"));
    request("a.png", [this] { request("d.png"); });
    request("b.png");
    request("c.png");
    EXPECT_EQ(queue->pendingCount(), 4u - 1);
    loop.runUntilIdle();

    EXPECT_EQ(events, (std::vector<std::string>{"ok:a.png", "ok:b.png", "ok:c.png", "ok:d.png"}));
    EXPECT_EQ(requestPaths(), (std::vector<std::string>{"/mag/image/a.png", "/mag/image/b.png",
                                                        "/mag/image/c.png", "/mag/image/d.png"}));
    // One request at a time: at each callback the server had seen exactly the downloads so far.
    EXPECT_EQ(inFlightAtCallback, (std::vector<size_t>{1, 2, 3, 4}));
    ASSERT_TRUE(bitmaps[0] && bitmaps[0]->bitmapData());
    EXPECT_EQ(bitmaps[0]->bitmapData()->width(), 3);
    EXPECT_EQ(queue->pendingCount(), 0u);
    EXPECT_EQ(queue->queueCounter(), 4);
}

TEST_F(FileItemQueueLoaderTest, EveryFailureEndsInOneCallbackAndTheQueueGoesOn) {
    std::string corrupt = test::jpegBytes(8, 8);
    corrupt.resize(corrupt.size() / 3);
    server.reply("/mag/image/empty.png", test::TestReply(200, "", "image/png"));
    server.reply("/mag/image/page.png",
                 test::TestReply(200, "<html><body>Not here</body></html>", "text/html"));
    server.reply("/mag/image/corrupt.jpg", test::TestReply(200, corrupt, "image/jpeg"));
    server.reply("/mag/image/good.png", test::TestReply(200, test::pngBytes(1, 1), "image/png"));
    request("empty.png");
    request("page.png");
    request("missing.png");  // 404
    request("bg.png", {}, FileItem::FILE_PATH_TYPE_BACKGROUND);
    request("corrupt.jpg");
    request("../escape.png");
    request("good.png");
    loop.runUntilIdle();

    EXPECT_EQ(events,
              (std::vector<std::string>{"fail:empty.png", "fail:page.png", "fail:missing.png", "fail:bg.png",
                                        "fail:corrupt.jpg", "fail:../escape.png", "ok:good.png"}));
    EXPECT_TRUE(traced("FileItemBitmap Error loading Url: " + server.url("/mag/image/empty.png")));
    EXPECT_TRUE(traced("Unsupported asset type: markup"));
    // Neither the item without a root nor the refused name reached the server.
    EXPECT_EQ(server.requestCount(), 5u);
}

// What the device decoders show arrives as a bitmap: other kinds, CMYK, a JPEG without its end marker, and
// a camera photo beyond the caps, decoded at the scale that covers a full page of the stage container.
TEST_F(FileItemQueueLoaderTest, EveryPictureTheDecoderReadsArrivesAndCameraPhotosAreScaledToAPage) {
    const std::string camera = test::writeJpeg(6000, 4000, [](int, uint8_t* out) {
        for (int x = 0; x < 6000 * 3; ++x)
            out[x] = uint8_t(x % 255);
    });
    const std::string jpeg = test::jpegBytes(40, 30);
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    };
    const Case cases[] = {
        {"first.gif", test::writeGif(5, 3, {0, 0, 0}, {{std::vector<uint8_t>(15, 0), -1}}), 5, 3},
        {"photo.webp", test::writeWebp(4, 2, std::vector<uint8_t>(32, 0x99)), 4, 2},
        {"scan.bmp", test::writeBmp(3, 7, std::vector<uint8_t>(63, 0x10)), 3, 7},
        {"print.jpg",
         test::writeJpeg(16, 16, std::vector<uint8_t>(16 * 16 * 4, 0x30), {test::JpegInk::ADOBE_CMYK}), 16,
         16},
        {"unended.jpg", jpeg.substr(0, jpeg.size() - 2), 40, 30},
        // Three eighths: 1500 high covers the 1024 of a portrait page.
        {"camera.jpg", camera, 2250, 1500},
    };
    StageReference::setContainerWidth(768);
    StageReference::setContainerHeight(1024);
    for (const Case& c : cases) {
        // Only names holding "jpg" or "png" are looked for in the image folder.
        const std::string name = c.name;
        const bool image = name.find("jpg") != std::string::npos;
        server.reply((image ? "/mag/image/" : "/mag/") + name, test::TestReply(200, c.bytes, "image/jpeg"));
        request(c.name);
    }
    loop.runUntilIdle();
    StageReference::setContainerWidth(0);
    StageReference::setContainerHeight(0);
    ASSERT_EQ(bitmaps.size(), std::size(cases));
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(bitmaps[i] && bitmaps[i]->bitmapData());
        EXPECT_EQ(bitmaps[i]->bitmapData()->width(), cases[i].width);
        EXPECT_EQ(bitmaps[i]->bitmapData()->height(), cases[i].height);
    }
}

TEST_F(FileItemQueueLoaderTest, APictureFetchedOnceIsNotFetchedAgainYetEachRequesterGetsItsOwnBitmap) {
    server.reply("/mag/image/p.png", test::TestReply(200, test::pngBytes(2, 2), "image/png"));
    request("p.png");
    request("p.png");
    loop.runUntilIdle();
    request("p.png");
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ok:p.png", "ok:p.png", "ok:p.png"}));
    EXPECT_EQ(server.requestCount(), 1u);
    ASSERT_EQ(bitmaps.size(), 3u);
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        ASSERT_TRUE(bitmaps[i] && bitmaps[i]->bitmapData());
        for (size_t k = 0; k < i; ++k)
            EXPECT_NE(bitmaps[i]->bitmapData(), bitmaps[k]->bitmapData());
    }
}

TEST_F(FileItemQueueLoaderTest, BytesThatGaveNoPictureAreFetchedAgain) {
    std::string cut = test::jpegBytes(8, 8);
    cut.resize(cut.size() / 3);
    server.reply("/mag/image/q.jpg", test::TestReply(200, cut, "image/jpeg"));
    request("q.jpg");
    loop.runUntilIdle();
    server.reply("/mag/image/q.jpg", test::TestReply(200, test::jpegBytes(8, 8), "image/jpeg"));
    request("q.jpg");
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"fail:q.jpg", "ok:q.jpg"}));
    EXPECT_EQ(server.requestCount(), 2u);
    // The good picture is kept now.
    EXPECT_TRUE(manager->pictureFetcher().isKept(server.url("/mag/image/q.jpg")));
}

// With the decoders on workers the queue fetches ahead and decodes in parallel; a big picture at the head
// finishes decoding after the small ones behind it, and still the callbacks come one at a time, in request
// order, with a failure and a request made inside a callback in their places.
TEST_F(FileItemQueueLoaderTest, WithDecodeWorkersCallbacksKeepRequestOrder) {
    test::DecodeWorkersOn workers;
    ASSERT_EQ(queue->lookAhead(), FileItemQueueLoader::LOOK_AHEAD);
    server.reply("/mag/image/big.png", test::TestReply(200, test::pngBytes(1500, 1500, 3), "image/png"));
    for (const char* n : {"s1.png", "s2.png", "s3.png", "late.png"})
        server.reply(std::string("/mag/image/") + n, test::TestReply(200, test::pngBytes(4, 3), "image/png"));
    size_t startedAtFirst = 0;
    request("big.png", [&] {
        startedAtFirst = queue->startedCount();
        request("late.png");
    });
    request("s1.png");
    request("missing.png");
    request("s2.png");
    request("big.png");
    request("s3.png");
    loop.runUntilIdle();

    EXPECT_EQ(events, (std::vector<std::string>{"ok:big.png", "ok:s1.png", "fail:missing.png", "ok:s2.png",
                                                "ok:big.png", "ok:s3.png", "ok:late.png"}));
    // The head and four behind it had begun when the first callback ran.
    EXPECT_EQ(startedAtFirst, 1 + FileItemQueueLoader::LOOK_AHEAD);
    size_t bigFetches = 0;
    for (const auto& path : requestPaths())
        bigFetches += path == "/mag/image/big.png";
    EXPECT_EQ(bigFetches, 1u);
    ASSERT_EQ(bitmaps.size(), 6u);
    EXPECT_EQ(bitmaps[0]->bitmapData()->width(), 1500);
    EXPECT_EQ(bitmaps[1]->bitmapData()->width(), 4);
    EXPECT_EQ(queue->pendingCount(), 0u);
    EXPECT_EQ(queue->startedCount(), 0u);
}

// A prepared picture is taken over by the next request for its address, without a second download; those
// nobody asks for are dropped beyond twice the look-ahead. Without a look-ahead nothing is prepared.
TEST_F(FileItemQueueLoaderTest, APreparedPictureIsTakenOverAndUnclaimedOnesAreBounded) {
    for (int i = 0; i < 12; ++i) {
        const std::string n = "p" + std::to_string(i) + ".png";
        server.reply("/mag/image/" + n, test::TestReply(200, test::pngBytes(2 + i, 2), "image/png"));
    }
    queue->prepareFile(*item("p0.png"));
    EXPECT_EQ(queue->preparedCount(), 0u) << "no look-ahead on the virtual clock";

    test::DecodeWorkersOn workers;
    queue->prepareFile(*item("p0.png"));
    queue->prepareFile(*item("p0.png"));
    queue->prepareFile(*item("p1.png"));
    queue->prepareFile(*item("bg.png", FileItem::FILE_PATH_TYPE_BACKGROUND));
    EXPECT_EQ(queue->preparedCount(), 2u);
    loop.runUntilIdle();
    request("p1.png");
    EXPECT_EQ(queue->preparedCount(), 1u);
    loop.runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"ok:p1.png"}));
    ASSERT_TRUE(bitmaps[0] && bitmaps[0]->bitmapData());
    EXPECT_EQ(bitmaps[0]->bitmapData()->width(), 3);
    EXPECT_EQ(server.requestCount(), 2u);

    for (int i = 2; i < 12; ++i)
        queue->prepareFile(*item("p" + std::to_string(i) + ".png"));
    EXPECT_EQ(queue->preparedCount(), 2 * FileItemQueueLoader::LOOK_AHEAD);
    loop.runUntilIdle();
    // "p0" was dropped: its request downloads it again (the bytes are kept, so nothing is fetched).
    request("p0.png");
    loop.runUntilIdle();
    EXPECT_EQ(events.back(), "ok:p0.png");
    EXPECT_EQ(server.requestCount(), 12u);
}

TEST_F(FileItemQueueLoaderTest, ProgressIsARatioAndAnUnknownTotalReportsZero) {
    server.reply("/mag/image/big.png", test::TestReply(200, test::pngBytes(64, 64, 7), "image/png"));
    server.reply("/mag/image/chunked.png",
                 test::TestReply(200, test::pngBytes(64, 64, 9), "image/png").chunked(64));
    std::vector<double> known, unknown;
    queue->loadFile("big", *item("big.png"), {}, [&](double r) { known.push_back(r); }, {}, {});
    queue->loadFile("chunked", *item("chunked.png"), {}, [&](double r) { unknown.push_back(r); }, {}, {});
    loop.runUntilIdle();
    ASSERT_FALSE(known.empty());
    EXPECT_DOUBLE_EQ(known.back(), 1.0);
    for (double r : known)
        EXPECT_TRUE(r >= 0 && r <= 1) << r;
    for (double r : unknown)
        EXPECT_TRUE(r == 0 || r == 1) << r;
}

}  // namespace
}  // namespace tarsel
