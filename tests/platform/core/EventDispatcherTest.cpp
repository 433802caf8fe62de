/*
 * Exercises event dispatch and the callback helpers through the cases where lifetimes and lists
 * change underway. Listeners are added to a dispatcher by type, an event is sent, and the order of
 * the recorded calls is compared. The callback tests use a small shared object to show that a
 * bound call turns into nothing once that object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"

namespace tarsel {
namespace {

TEST(EventDispatcher, ListenersRunInOrderWithTargetAndData) {
    EventDispatcher d;
    std::vector<std::string> seen;
    d.addEventListener("a", [&](Event& e) {
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
        seen.push_back("1:" + *e.dataAs<std::string>());
    });
    d.addEventListener("b", [&](Event&) { seen.push_back("b"); });
    d.addEventListener("a", [&](Event&) { seen.push_back("2"); });
    // The payload must be read back as the same type it was sent with, here std::string. Listener
    // "b" stays out of the result because its type differs.
    d.dispatchEventWith("a", false, std::string("x"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1:x", "2"}));
    EXPECT_TRUE(d.hasEventListener("b"));
    d.removeEventListeners("b");
    EXPECT_FALSE(d.hasEventListener("b"));
}

TEST(EventDispatcher, RemovalAndAdditionDuringDispatch) {
    EventDispatcher d;
    std::vector<std::string> seen;
    Subscription second;
    // The first listener changes the list that is being walked. The removed one must not run
    // although it was still due, and the added one has to wait for a later dispatch, so a single
    // entry is recorded.
    d.addEventListener("e", [&](Event&) {
        seen.push_back("first");
        d.removeEventListener(second);
        d.addEventListener("e", [&](Event&) { seen.push_back("added"); });
    });
    second = d.addEventListener("e", [&](Event&) { seen.push_back("second"); });
    d.dispatchEventWith("e");
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    // Removal also clears the caller's handle, so it tests false afterwards. Removing an empty
    // handle reports false.
    EXPECT_FALSE(second);
    Subscription none;
    EXPECT_FALSE(d.removeEventListener(none));
}

TEST(EventDispatcher, StopImmediatePropagationSkipsLaterListeners) {
    EventDispatcher d;
    int later = 0;
    d.addEventListener("e", [](Event& e) { e.stopImmediatePropagation(); });
    d.addEventListener("e", [&](Event&) { ++later; });
    d.dispatchEventWith("e");
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, DestroyedInsideItsOwnListener) {
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    // The listener frees the dispatcher that is calling it. Dispatch must then end without
    // touching the freed object or going on to the second listener.
    d->addEventListener("e", [&](Event&) { d.reset(); });
    d->addEventListener("e", [&](Event&) { ++after; });
    d->dispatchEventWith("e");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(after, 0);
}

struct Counter {
    int hits = 0;
    void hit(int n) { hits += n; }
};

TEST(Callback, WeakCallbackSkipsDeadObjectsAndInvokeIfSkipsEmpty) {
    auto c = std::make_shared<Counter>();
    auto cb = weakCallback(c, &Counter::hit);
    cb(2);
    EXPECT_EQ(c->hits, 2);
    // The object is handed in as a reference, so the lambda needs no capture that would keep it
    // alive. The count goes from 2 to 2 + 10 * 1 = 12.
    auto lam = weakLambda(c, [](Counter& self, int n) { self.hits += 10 * n; });
    lam(1);
    EXPECT_EQ(c->hits, 12);
    c.reset();
    cb(5);  // no object: nothing happens
    lam(5);
    std::function<void(int)> empty;
    invokeIf(empty, 3);
    int called = 0;
    invokeIf(std::function<void(int)>([&](int n) { called = n; }), 4);
    EXPECT_EQ(called, 4);
}

}  // namespace
}  // namespace tarsel
