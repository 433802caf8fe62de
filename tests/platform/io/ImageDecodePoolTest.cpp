/*
 * Runs the decode pool inline and on worker threads and checks that a caller sees the same
 * behaviour from both: results arrive on the loop's thread after the call has returned, and work
 * done ahead runs once. The mode is shared by the whole process, so a test that changes it puts
 * Auto back at its end, which the Auto test relies on when it starts. The current loop decides
 * which way Auto goes and delivers what decode() finishes.
 */
#include "platform/io/ImageDecodePool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "support/DecodeWorkers.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

std::string png(int w, int h) {
    return ImageCodec::encodePng(RgbaImage{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0x7F)}).value();
}

// A PNG header that announces more pixels than the decoder takes: refused with a trace line.
std::string oversized() {
    std::string bytes = png(1, 1);
    // The width follows the 8 signature bytes and the chunk's 4-byte length and 4-byte type, so it
    // sits at bytes 16 to 19, highest first: 0x00004000 is 16384.
    bytes[16] = 0, bytes[17] = 0, bytes[18] = 0x40, bytes[19] = 0;  // width 16384
    return bytes;
}

// No lock guards these vectors: the sink and the callbacks are expected on the loop's thread, and
// threads records whether they were.
struct Seen {
    std::vector<std::string> order;
    std::vector<std::thread::id> threads;
};

TEST(ImageDecodePoolTest, ResultsComeBackOnTheLoopInBothModesWithTheDecodersLinesFirst) {
    for (auto mode : {ImageDecodePool::Mode::Inline, ImageDecodePool::Mode::Workers}) {
        SCOPED_TRACE(mode == ImageDecodePool::Mode::Inline ? "inline" : "workers");
        ImageDecodePool::setMode(mode);
        test::VirtualLoop loop;
        Seen seen;
        auto previous = setTraceSink([&](const std::string& line) {
            seen.order.push_back("trace");
            seen.threads.push_back(std::this_thread::get_id());
            (void)line;
        });
        std::optional<RgbaImage> good, bad;
        ImageDecodePool::decode(png(5, 3), {}, [&](std::optional<RgbaImage> image) {
            seen.threads.push_back(std::this_thread::get_id());
            good = std::move(image);
        });
        ImageDecodePool::decode(oversized(), {}, [&](std::optional<RgbaImage> image) {
            seen.order.push_back("bad");
            seen.threads.push_back(std::this_thread::get_id());
            bad = std::move(image);
        });
        EXPECT_FALSE(good || bad) << "never inside the call";
        loop.runUntilIdle();
        // The sink refers to seen, which ends with this round, so the old one returns before an
        // ASSERT can leave the test.
        setTraceSink(previous);

        ASSERT_TRUE(good);
        EXPECT_EQ(good->width, 5);
        EXPECT_EQ(good->height, 3);
        EXPECT_TRUE(good->valid());
        EXPECT_FALSE(bad);
        // The good picture adds nothing here: one trace line from the refused header, then its
        // callback.
        EXPECT_EQ(seen.order, (std::vector<std::string>{"trace", "bad"}));
        for (auto id : seen.threads)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
    ImageDecodePool::setMode(ImageDecodePool::Mode::Auto);
}

TEST(ImageDecodePoolTest, AutoDecodesInlineOnTheVirtualClockAndOnWorkersOnARealOne) {
    ASSERT_EQ(ImageDecodePool::mode(), ImageDecodePool::Mode::Auto);
    {
        test::VirtualLoop virt;
        EXPECT_FALSE(ImageDecodePool::usesWorkers());
        // While this object lives, workers are used even on a virtual clock.
        test::DecodeWorkersOn on;
        EXPECT_TRUE(ImageDecodePool::usesWorkers());
    }
    Loop real;
    real.makeCurrent();
    EXPECT_TRUE(ImageDecodePool::usesWorkers());
    EXPECT_GE(ImageDecodePool::workerCount(), 1);
    EXPECT_LE(ImageDecodePool::workerCount(), ImageDecodePool::MAX_WORKERS);
    // hardware_concurrency() may return 0 when the count is unknown, so the bound is checked from
    // two cores up: 4 cores allow at most 3 workers.
    const int cores = int(std::thread::hardware_concurrency());
    if (cores > 1) {
        EXPECT_LE(ImageDecodePool::workerCount(), cores - 1);
    }
}

TEST(ImageDecodePoolTest, APictureDecodedAheadIsTakenOnceInEitherMode) {
    for (auto mode : {ImageDecodePool::Mode::Inline, ImageDecodePool::Mode::Workers}) {
        ImageDecodePool::setMode(mode);
        test::VirtualLoop loop;
        auto good = ImageDecodePool::decodeAhead(png(7, 2));
        auto bad = ImageDecodePool::decodeAhead("not a picture");
        // The loop is not run in this test, so take() itself has to bring the finished picture.
        auto first = good->take();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->width, 7);
        EXPECT_TRUE(first->valid());
        EXPECT_FALSE(good->take());
        EXPECT_FALSE(bad->take());
    }
    ImageDecodePool::setMode(ImageDecodePool::Mode::Auto);
}

// Work run ahead is done once, by a worker or by the waiter, and done when the wait returns; inline it
// runs only when waited for, on the waiting thread.
TEST(ImageDecodePoolTest, WorkRunAheadIsDoneOnceAndBeforeTheWaitReturns) {
    for (auto mode : {ImageDecodePool::Mode::Inline, ImageDecodePool::Mode::Workers}) {
        ImageDecodePool::setMode(mode);
        test::VirtualLoop loop;
        constexpr int COUNT = 40;
        // Tasks write to their own elements through references, so the vectors have their full
        // size beforehand, and a ticket's wait() comes before its elements are read.
        std::vector<int> runs(COUNT, 0);
        std::vector<std::thread::id> where(COUNT);
        std::vector<std::shared_ptr<WorkTicket>> tickets;
        for (int i = 0; i < COUNT; ++i)
            tickets.push_back(ImageDecodePool::runAhead([&runs, &where, i] {
                // Pauses of 0, 200 and 400 microseconds mix finished and unfinished work when the
                // waits begin.
                std::this_thread::sleep_for(std::chrono::microseconds(i % 3 * 200));
                ++runs[i];
                where[i] = std::this_thread::get_id();
            }));
        const bool inline_ = mode == ImageDecodePool::Mode::Inline;
        // With workers some runs may already have happened, so a zero count is certain only
        // inline.
        if (inline_) {
            EXPECT_EQ(runs, std::vector<int>(COUNT, 0));
        }
        for (int i = 0; i < COUNT; ++i) {
            tickets[i]->wait();
            EXPECT_EQ(runs[i], 1) << i;
            tickets[i]->wait();
            EXPECT_EQ(runs[i], 1) << i;
            if (inline_) {
                EXPECT_EQ(where[i], std::this_thread::get_id());
            }
        }
    }
    ImageDecodePool::setMode(ImageDecodePool::Mode::Auto);
}

// A loop asleep with nothing due wakes for a delivery instead of sleeping out its wait.
TEST(ImageDecodePoolTest, ADeliveryWakesAnIdleLoop) {
    Loop real;
    real.makeCurrent();
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    ImageDecodePool::decode(png(64, 64), {}, [&](std::optional<RgbaImage> image) {
        done = image.has_value();
        real.quit();
    });
    // Nothing else is due: without a wake-up the loop would sleep its whole idle wait of a second.
    real.run();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(done);
    // Below the one-second idle wait, so sleeping it out would fail.
    EXPECT_LT(ms, 900);
}

}  // namespace
}  // namespace tarsel
