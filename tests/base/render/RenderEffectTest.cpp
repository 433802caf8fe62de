/*
 * Drives the fade and slide effects on a quad and checks its alpha and position, the callbacks and
 * the tweens left behind. The stage is registered with StageReference, and the effects progress
 * only as run advances its juggler. A run cut by start or reverse calls its callback at once,
 * while dispose drops it silently. Callbacks made by note append their names to calls, so the
 * tests can compare both order and count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/render/effect/RenderFadeEffect.h"
#include "base/render/effect/RenderSlideEffect.h"
#include "base/render/effect/RenderSlideUpEffect.h"
#include "base/utils/platform/StageReference.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "support/ProcessStateGuard.h"
#include "support/TraceCapture.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// A 100 x 100 quad on a GPU stage whose juggler the test drives by hand.
struct EffectFixture : ::testing::Test {
    // Declared first, so it is built before the stage and the quad and destroyed after them.
    test::ProcessStateGuard processState;
    test::VirtualLoop vl;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1024, 768);
    std::shared_ptr<Quad> target = std::make_shared<Quad>(100, 100);
    Strings calls;

    void SetUp() override {
        StageReference::setGpuStage(stage);
        stage->addChild(target);
    }
    void TearDown() override { ProcessState::resetAll(); }

    // Advances the clock in 10 ms frames.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count; without it 0.29 * 100, slightly under 29
        // in floating point, would give 28 frames.
        for (int i = 0, n = int(seconds * 100 + 0.5); i < n; ++i)
            stage->juggler().advanceTime(0.01);
    }
    // The callback holds a pointer to the fixture and may run only while the fixture lives; the
    // name is copied.
    IRenderEffect::Callback note(const std::string& name) {
        return [this, name]() { calls.push_back(name); };
    }
};

using FadeEffect = EffectFixture;
using SlideEffect = EffectFixture;

// With a delay of 1 and a time of 3, the checks fall at 0.99, 2.49 and 4.01 seconds. The last is a
// frame past the end, so that rounding in the summed steps cannot leave the tween unfinished.
TEST_F(FadeEffect, SetUpHidesAndPostSetupFadesInAfterTheDelay) {
    RenderFadeEffect fade(target);
    fade.setDelay(1);
    fade.setTime(3);
    fade.onSetup();
    EXPECT_EQ(target->alpha(), 0);
    fade.onSetupPost();
    run(0.99);
    EXPECT_EQ(target->alpha(), 0);
    run(1.5);
    EXPECT_GT(target->alpha(), 0);
    EXPECT_LT(target->alpha(), 1);
    EXPECT_FALSE(fade.isComplete());
    run(1.52);  // t = 4.01
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_TRUE(fade.isComplete());
    EXPECT_EQ(stage->juggler().size(), 0u);
}

TEST_F(FadeEffect, StartAndReverseCutEachOtherAndEveryCallbackRunsOnce) {
    RenderFadeEffect fade(target);
    target->setAlpha(0);
    fade.start(note("A"));
    run(0.15);  // ease-out: well on the way
    double cutAt = target->alpha();
    // Linear progress over one second would stand at 0.15, so the lower bound depends on the
    // ease-out.
    EXPECT_GT(cutAt, 0.2);
    EXPECT_LT(cutAt, 0.8);

    fade.reverse(note("B"));
    EXPECT_EQ(calls, (Strings{"A"}));  // cut short: called at once
    EXPECT_EQ(target->alpha(), 1);     // the hide run starts from fully shown
    EXPECT_FALSE(fade.isComplete());   // the cut show run never counts
    run(0.5);
    EXPECT_GT(target->alpha(), 0);
    EXPECT_LT(target->alpha(), 1);
    run(0.6);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(calls, (Strings{"A", "B"}));

    fade.start();
    run(1.1);
    EXPECT_EQ(calls, (Strings{"A", "B"}));
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_TRUE(fade.isComplete());
}

// Unlike reverse, which jumps to full alpha before it fades, start goes on from the current alpha.
TEST_F(FadeEffect, StartCutsARunningHideRunWhereItIs) {
    RenderFadeEffect fade(target);
    fade.reverse(note("out"));
    run(0.2);
    double at = target->alpha();
    ASSERT_LT(at, 1);
    fade.start(note("in"));
    EXPECT_EQ(calls, (Strings{"out"}));
    EXPECT_EQ(target->alpha(), at);  // no jump: fades in from where it stood
    run(1.1);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_EQ(calls, (Strings{"out", "in"}));
}

TEST_F(FadeEffect, RestartedEveryFrameStillEndsFullyShown) {
    RenderFadeEffect fade(target);
    target->setAlpha(0);
    for (int frame = 0; frame < 10; ++frame) {
        fade.start();
        stage->juggler().advanceTime(1.0 / 60);
    }
    // An older run ending late must not take the newest one off the clock.
    run(1.2);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_TRUE(fade.isComplete());
    EXPECT_EQ(stage->juggler().size(), 0u);
}

TEST_F(FadeEffect, DisposeMidRunStopsTheTargetAndCallsNothing) {
    auto fade = std::make_unique<RenderFadeEffect>(target);
    target->setAlpha(0);
    fade->start(note("A"));
    run(0.2);
    double at = target->alpha();
    // The alpha stays where dispose finds it, and the callback is dropped instead of being called
    // early as in a cut. The effect can still be started again afterwards.
    fade->dispose();
    run(1);
    EXPECT_EQ(target->alpha(), at);
    EXPECT_TRUE(calls.empty());

    // Destroyed while running: the tween leaves the clock and its end reaches nothing.
    fade->start(note("B"));
    fade.reset();
    run(1.2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(stage->juggler().size(), 0u);
}

TEST_F(FadeEffect, ACallbackMayStartTheNextRun) {
    RenderFadeEffect fade(target);
    target->setAlpha(0);
    // This runs at the end of the first run and starts another on the same effect. The finished
    // run must not clear the new one once its callback returns.
    fade.start([&]() {
        calls.push_back("in");
        fade.reverse(note("out"));
    });
    run(2.2);
    EXPECT_EQ(calls, (Strings{"in", "out"}));
    EXPECT_EQ(target->alpha(), 0);
}

TEST_F(SlideEffect, ShowsToItsEndAndHidesBackToWhereItStarted) {
    test::TraceCapture traces;
    RenderSlideEffect slide(target);
    target->setX(0);
    target->setY(500);
    slide.onSetup();
    EXPECT_EQ(target->alpha(), 0);
    slide.onSetupPost();
    EXPECT_EQ(stage->juggler().size(), 0u);  // a slide does not start by itself

    slide.setToPosY(100);
    // isComplete is already true before the first run, with the quad still at 500, so it does not
    // mean that the target has arrived.
    EXPECT_TRUE(slide.isComplete());
    slide.start(note("in"));
    EXPECT_FALSE(slide.isComplete());
    run(1.01);
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(target->y(), 100);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_TRUE(slide.isComplete());
    // start recorded the position it found, and reverse uses it as its destination.
    EXPECT_EQ(slide.fromPosY(), 500);

    slide.reverse(note("out"));
    run(1.01);
    EXPECT_EQ(target->y(), 500);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(calls, (Strings{"in", "out"}));
    EXPECT_TRUE(traces.contains("toPosX: 0, Y: 100"));
    EXPECT_TRUE(traces.contains("fromPosX: 0, Y: 500"));
}

// A negative timeOut means not set, and the hide run then takes the show run's time of 1. Zero
// counts as set: the hide run has no length and ends within the single frame that run(0.01) gives.
TEST_F(SlideEffect, HideRunLastsTimeOutWhenSetElseTime) {
    struct Case {
        double timeOut;
        double hideSeconds;
    };
    for (const Case& c : {Case{0.1, 0.1}, Case{-1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.timeOut);
        test::TraceCapture quiet;
        RenderSlideEffect slide(target);
        slide.setTimeOut(c.timeOut);
        target->setX(0);
        target->setY(500);
        slide.setToPosY(100);
        slide.start();
        ASSERT_NE(slide.tween(), nullptr);
        EXPECT_EQ(slide.tween()->totalTime(), 1);
        run(1.01);
        slide.reverse();
        EXPECT_EQ(slide.tween()->totalTime(), c.hideSeconds);
        run(c.hideSeconds + 0.01);
        EXPECT_EQ(target->y(), 500);
        EXPECT_TRUE(slide.isComplete());
    }
}

TEST_F(SlideEffect, ReverseWithoutStartGoesToTheDefaultOrigin) {
    test::TraceCapture quiet;
    RenderSlideEffect slide(target);
    slide.setUseFading(false);
    target->setX(40);
    target->setY(60);
    // No start has recorded an origin, so the quad goes to (0, 0) and does not stay at (40, 60).
    slide.reverse(note("out"));
    run(1.01);
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(target->y(), 0);
    EXPECT_EQ(target->alpha(), 1);  // no fading asked
    EXPECT_EQ(calls, (Strings{"out"}));
}

TEST_F(SlideEffect, StartDuringAHideRunCutsItWithItsCallback) {
    test::TraceCapture quiet;
    RenderSlideEffect slide(target);
    target->setX(0);
    target->setY(500);
    slide.setToPosY(100);
    slide.start();
    run(1.01);
    slide.reverse(note("out"));
    run(0.3);
    slide.start(note("in"));
    EXPECT_EQ(calls, (Strings{"out"}));
    run(1.01);
    EXPECT_EQ(target->y(), 100);
    EXPECT_EQ(calls, (Strings{"out", "in"}));
    EXPECT_EQ(stage->juggler().size(), 0u);
}

// The centre is (1024 - 400) / 2 = 312, taken from the container height; the stage's 768 would
// give 184. Only y moves, and reverse returns the quad to the bottom edge at 1024.
TEST_F(SlideEffect, SlideUpComesFromTheContainerBottomToItsCentre) {
    test::TraceCapture quiet;
    StageReference::setContainerHeight(1024);
    target->setHeight(400);
    target->setX(30);
    RenderSlideUpEffect slide(target);
    slide.start();
    EXPECT_EQ(target->y(), 1024);
    run(0.5);
    EXPECT_LT(target->y(), 1024);
    EXPECT_GT(target->y(), 312);
    run(0.51);
    EXPECT_EQ(target->y(), 312);
    EXPECT_EQ(target->x(), 30);
    slide.reverse();
    run(1.01);
    EXPECT_EQ(target->y(), 1024);
}

}  // namespace
}  // namespace tarsel
