// An optional value kept on the heap: one pointer wide while empty, for fields that are rarely set in
// objects made by the thousand. Reads like std::optional (has_value, ->, *, reset, assignment of a value)
// and copies deeply.
#pragma once

#include <memory>

namespace tarsel {

template <class T>
class Boxed {
  public:
    Boxed() = default;
    Boxed(T value) : _value(std::make_unique<T>(std::move(value))) {}
    Boxed(const Boxed& other) : _value(other._value ? std::make_unique<T>(*other._value) : nullptr) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other) {
        if (this != &other) _value = other._value ? std::make_unique<T>(*other._value) : nullptr;
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    Boxed& operator=(T value) {
        if (_value) {
            *_value = std::move(value);
        } else {
            _value = std::make_unique<T>(std::move(value));
        }
        return *this;
    }

    bool has_value() const { return _value != nullptr; }
    explicit operator bool() const { return has_value(); }
    void reset() { _value.reset(); }

    T& operator*() { return *_value; }
    const T& operator*() const { return *_value; }
    T* operator->() { return _value.get(); }
    const T* operator->() const { return _value.get(); }

  private:
    std::unique_ptr<T> _value;
};

}  // namespace tarsel
