/*
 * Steps a Juggler by hand with advanceTime, in seconds, so that tweens and delayed calls run
 * without a clock, and checks what they leave on a Quad. A Tween gets its target, duration and
 * goals first and is then handed to the juggler, which lets go of it once it completes. The last
 * test attaches a Stage to a virtual loop and lets its frames do the stepping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

// A view that overrides setY, as views do: a tween of y must run it.
class TrackingQuad : public Quad {
  public:
    int setYCalls = 0;
    void setY(double v) override {
        ++setYCalls;
        Quad::setY(v);
    }
};

TEST(Juggler, TweenOfXWithDelayReachesItsEndAndCompletesOnce) {
    Juggler j;
    auto q = std::make_shared<Quad>();
    q->setX(10);
    auto t = std::make_shared<Tween>(q, 1.0, Transition::EASE_OUT);
    t->animate("x", 110);
    t->setDelay(0.5);
    int completes = 0, updates = 0;
    t->onComplete = [&] { ++completes; };
    t->onUpdate = [&] { ++updates; };
    j.add(t);
    j.advanceTime(0.4);
    EXPECT_DOUBLE_EQ(q->x(), 10);  // still in its delay
    q->setX(20);                   // the start is read when the delay is over
    j.advanceTime(0.6);            // 0.1 s delay left, then half the time
    // Half the time is p = 0.5, and the cubic ease-out 1 - (1 - p)^3 gives 0.875, so x is 20 + 90
    // * 0.875 = 98.75.
    double eased = 1 - 0.5 * 0.5 * 0.5;
    EXPECT_NEAR(q->x(), 20 + 90 * eased, 1e-9);
    EXPECT_GT(q->x(), 20 + 90 * 0.5);  // ease-out runs ahead of linear
    j.advanceTime(0.7);
    EXPECT_DOUBLE_EQ(q->x(), 110);
    EXPECT_TRUE(t->isComplete());
    EXPECT_FALSE(j.contains(t));
    j.advanceTime(1);
    EXPECT_EQ(completes, 1);
    // The first step fell wholly inside the delay and the last came after the end, so just the two
    // steps that moved x count as updates.
    EXPECT_EQ(updates, 2);
}

TEST(Juggler, RemovalFreezesTheTweenWhereItIs) {
    Juggler j;
    auto q = std::make_shared<Quad>();
    auto t = std::make_shared<Tween>(q, 1.0);
    t->fadeTo(0);
    t->moveTo(100, 50);
    bool completed = false;
    t->onComplete = [&] { completed = true; };
    j.add(t);
    j.advanceTime(0.25);
    j.removeTweens(q);
    EXPECT_FALSE(j.containsTweens(q.get()));
    j.advanceTime(5);
    // A quarter of the way: 100 * 0.25, 50 * 0.25 and 1 - 0.25. The five seconds after the removal
    // add nothing, and being removed does not count as completing.
    EXPECT_DOUBLE_EQ(q->x(), 25);
    EXPECT_DOUBLE_EQ(q->y(), 12.5);
    EXPECT_DOUBLE_EQ(q->alpha(), 0.75);
    EXPECT_FALSE(completed);
}

TEST(Juggler, TweensRunVirtualSettersAndAnyProperty) {
    Juggler j;
    auto q = std::make_shared<TrackingQuad>();
    auto t = std::make_shared<Tween>(q, 0.5);
    t->animate("y", 40);
    t->animate(q, &Quad::rotation, &Quad::setRotation, 1.0);
    j.add(t);
    j.advanceTime(0.25);
    j.advanceTime(0.25);
    // One call for each step. The two steps of 0.25 add up to exactly 0.5, so the second lands on
    // the end.
    EXPECT_EQ(q->setYCalls, 2);
    EXPECT_DOUBLE_EQ(q->y(), 40);
    EXPECT_DOUBLE_EQ(q->rotation(), 1.0);
}

TEST(Juggler, TweenOutlivingItsTargetDoesNothing) {
    Juggler j;
    auto q = std::make_shared<Quad>();
    auto t = std::make_shared<Tween>(q, 1.0);
    t->animate("x", 100);
    j.add(t);
    // The test gives up its reference while the tween is still queued; the tween must run out its
    // time and complete all the same.
    q.reset();
    j.advanceTime(2);
    EXPECT_TRUE(t->isComplete());
}

TEST(Juggler, CallbacksMayChangeTheJugglerDuringAStep) {
    Juggler j;
    std::vector<int> order;
    // Declared ahead of the first call because that lambda captures it by reference; it is
    // assigned below, before a step can run the lambda.
    std::shared_ptr<DelayedCall> second;
    auto first = j.delayCall(
        [&] {
            order.push_back(1);
            j.remove(second);                             // removed before its turn in this step
            j.delayCall([&] { order.push_back(3); }, 0);  // waits for the next step
        },
        0.1);
    second = j.delayCall([&] { order.push_back(2); }, 0.1);
    j.advanceTime(0.1);
    EXPECT_EQ(order, (std::vector<int>{1}));
    j.advanceTime(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, RepeatingDelayedCall) {
    Juggler j;
    int calls = 0;
    auto c = std::make_shared<DelayedCall>([&] { ++calls; }, 0.2, 3);
    j.add(c);
    // 0.5 s covers the calls due at 0.2 and 0.4. The 10 s step after it spans many more periods,
    // but the count of 3 leaves one call to make.
    j.advanceTime(0.5);
    EXPECT_EQ(calls, 2);
    j.advanceTime(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(j.contains(c));
}

TEST(Juggler, StageFramesFromTheLoopDriveTheJuggler) {
    test::VirtualLoop vl;
    auto stage = std::make_shared<Stage>(100, 100);
    stage->attach(vl.loop());
    auto q = std::make_shared<Quad>();
    auto t = std::make_shared<Tween>(q, 0.5);
    t->animate("x", 50);
    int done = 0;
    t->onComplete = [&] { ++done; };
    stage->juggler().add(t);
    vl.advance(1000);
    EXPECT_DOUBLE_EQ(q->x(), 50);
    EXPECT_EQ(done, 1);
    // Stopped, the stage's frames leave tweens alone.
    auto t2 = std::make_shared<Tween>(q, 0.5);
    t2->animate("x", 0);
    stage->juggler().add(t2);
    // No frame has stepped t2 yet, so x must still be exactly 50 and not somewhere on the way to
    // 0.
    stage->stop();
    vl.advance(1000);
    EXPECT_DOUBLE_EQ(q->x(), 50);
}

}  // namespace
}  // namespace tarsel
