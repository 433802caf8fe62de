/*
 * Runs timers, timeouts, posted work and frames on a loop whose clock moves when the test advances
 * it, so long delays cost no real time. A timer built without a loop argument still fires as the
 * virtual loop advances, which is why the loop is created before a timer is started. The tests fix
 * the firing order, the counts and what happens when a timer is reset or destroyed at an awkward
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::VirtualLoop;

TEST(Timer, RepeatCountsTickThenCompleteOnVirtualTime) {
    struct Case {
        double delay;
        int repeat;
        double advance;
        int ticks;
        bool complete;
    };
    // The fifth tick of 3000 ms falls at 15000, so an advance of 14999 leaves four ticks and no
    // completion. With a repeat of 0 the ticks fall at 30000, 60000 and 90000, and the timer is
    // still running at 95000.
    const Case cases[] = {
        {3000, 5, 15000, 5, true},    // five retries 3000 ms apart
        {3000, 5, 14999, 4, false},   // the fifth is not yet due
        {30000, 0, 95000, 3, false},  // repeating forever
        {1, 1, 1, 1, true},
    };
    for (const auto& c : cases) {
        VirtualLoop vl;
        Timer timer(c.delay, c.repeat);
        int ticks = 0;
        int completes = 0;
        timer.onTick = [&] { ++ticks; };
        timer.onComplete = [&] { ++completes; };
        timer.start();
        vl.advance(c.advance);
        EXPECT_EQ(ticks, c.ticks) << c.delay << " x " << c.repeat;
        EXPECT_EQ(completes, c.complete ? 1 : 0) << c.delay << " x " << c.repeat;
        EXPECT_EQ(timer.running(), !c.complete && c.repeat != 1);
        // Stepping from timer to timer must not push the clock past the requested time; the small
        // margin allows for floating point.
        EXPECT_LE(vl.now(), c.advance + 1e-9);
    }
}

TEST(Timer, FiresInDueOrderThenSetOrder) {
    VirtualLoop vl;
    std::vector<std::string> order;
    // Two timeouts share the due time of 20 ms, and the one set first must run first. The 10 ms
    // one runs before both although it was set between them.
    vl.loop().setTimeout(20, [&] { order.push_back("b20"); });
    vl.loop().setTimeout(10, [&] { order.push_back("a10"); });
    vl.loop().setTimeout(20, [&] { order.push_back("c20"); });
    vl.advance(50);
    EXPECT_EQ(order, (std::vector<std::string>{"a10", "b20", "c20"}));
}

TEST(Timer, TimerSetInsideCallbackWaitsForLaterIteration) {
    VirtualLoop vl;
    int inner = 0;
    // A timeout of zero set from inside a callback waits for the next iteration. If it ran in the
    // same one, a callback that keeps setting itself again would hold the loop forever.
    vl.loop().setTimeout(0, [&] { vl.loop().setTimeout(0, [&] { ++inner; }); });
    vl.loop().runOnce();
    EXPECT_EQ(inner, 0);
    vl.loop().runOnce();
    EXPECT_EQ(inner, 1);
}

TEST(Timer, ZeroDelayRepeatingFiresOncePerIteration) {
    VirtualLoop vl;
    Timer timer(0, 0);
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    timer.start();
    // A repeating timer with no delay is always due, so it gets one tick per iteration and lets
    // the loop return.
    for (int i = 0; i < 3; ++i)
        vl.loop().runOnce();
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, StopResetAndDestroyInsideTick) {
    VirtualLoop vl;
    auto timer = std::make_unique<Timer>(100, 0);
    int ticks = 0;
    timer->onTick = [&] {
        ++ticks;
        // The callback being run belongs to the timer it destroys, so the reset is its last step
        // and the timer must not use its own members afterwards.
        if (ticks == 2) timer.reset();  // destroys the timer inside its own tick
    };
    timer->start();
    vl.advance(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer, nullptr);

    Timer t2(100, 3);
    int ticks2 = 0;
    t2.onTick = [&] { ++ticks2; };
    t2.start();
    // One tick has fired at 100 ms when the reset comes at 150. The count returns to 0 and the
    // timer stops, so the next 1000 ms add no tick.
    vl.advance(150);
    t2.reset();
    EXPECT_EQ(t2.currentCount(), 0);
    vl.advance(1000);
    EXPECT_EQ(ticks2, 1);
}

TEST(Timer, ClearedTimeoutNeverRunsAndOutlivingTheLoopIsSafe) {
    auto timer = std::make_unique<Timer>(10, 1);
    {
        VirtualLoop vl;
        bool ran = false;
        auto id = vl.loop().setTimeout(10, [&] { ran = true; });
        vl.loop().clearTimeout(id);
        vl.advance(100);
        EXPECT_FALSE(ran);
        // This timer is bound to the inner loop and started, so it is still pending when the scope
        // ends and the loop is destroyed before it.
        timer = std::make_unique<Timer>(10, 1, &vl.loop());
        timer->start();
    }
    timer.reset();  // the loop is gone; stopping must not touch it
    SUCCEED();
}

TEST(Loop, RunUntilIdleJumpsTimersAndStopsWhenNothingIsLeft) {
    VirtualLoop vl;
    std::vector<double> at;
    // The clock jumps to the next due time when nothing else is left. The posted task runs at 0,
    // the first timeout at 3000, and the one it sets counts from there and runs at 6000.
    vl.loop().setTimeout(3000, [&] {
        at.push_back(vl.now());
        vl.loop().setTimeout(3000, [&] { at.push_back(vl.now()); });
    });
    vl.loop().post([&] { at.push_back(vl.now()); });
    vl.runUntilIdle();
    EXPECT_EQ(at, (std::vector<double>{0, 3000, 6000}));
}

TEST(Loop, FramesRunAtTheFrameRateOnVirtualTime) {
    VirtualLoop vl;
    int frames = 0;
    vl.loop().setFrameRate(60);
    vl.loop().setFrameHandler([&] { ++frames; });
    vl.advance(1000);
    EXPECT_NEAR(frames, 61, 1);  // one at 0 ms, then every 1/60 s
    vl.loop().setFramesEnabled(false);
    frames = 0;
    vl.advance(1000);
    EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace tarsel
