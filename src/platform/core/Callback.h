// Helpers for optional callbacks and for callbacks that must not outlive their object.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tarsel {

// Calls an optional callback; an empty one is skipped.
template <class F, class... A>
void invokeIf(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

// A callback that calls `method` on `self` only while `self` is still alive.
template <class T, class U, class R, class... Args>
std::function<void(Args...)> weakCallback(const std::shared_ptr<T>& self, R (U::*method)(Args...)) {
    std::weak_ptr<T> weak = self;
    return [weak, method](Args... args) {
        if (auto strong = weak.lock()) ((*strong).*method)(std::forward<Args>(args)...);
    };
}

template <class T, class U, class R, class... Args>
std::function<void(Args...)> weakCallback(const std::weak_ptr<T>& weak, R (U::*method)(Args...)) {
    return [weak, method](Args... args) {
        if (auto strong = weak.lock()) ((*strong).*method)(std::forward<Args>(args)...);
    };
}

// A lambda `fn(T& self, args...)` run only while `self` is alive: weakLambda(self(), [](auto& s, int v) {}).
template <class T, class F>
auto weakLambda(const std::shared_ptr<T>& self, F fn) {
    std::weak_ptr<T> weak = self;
    return [weak, fn](auto&&... args) {
        if (auto strong = weak.lock()) fn(*strong, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class F>
auto weakLambda(const std::weak_ptr<T>& weak, F fn) {
    return [weak, fn](auto&&... args) {
        if (auto strong = weak.lock()) fn(*strong, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace tarsel
