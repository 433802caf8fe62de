// Styling functions of the control kinds: per kind one optional default function and any number of
// functions by style name. When a control initialises, the first of its style names registered for its
// kind picks the function; otherwise the kind's default runs; a kind without a default leaves the
// control unstyled. A name registered for one kind means nothing to another.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace tarsel {

class Control;

using StyleFunction = std::function<void(Control&)>;

class StyleRegistry {
  public:
    void setDefault(const std::string& kind, StyleFunction fn);
    void setForName(const std::string& kind, const std::string& styleName, StyleFunction fn);
    void clearDefault(const std::string& kind);
    void clearForName(const std::string& kind, const std::string& styleName);

    // Typed forms: the function receives the control as `T` (the kind's class or a subclass).
    template <class T>
    void setDefault(const std::string& kind, std::function<void(T&)> fn) {
        setDefault(kind, wrap<T>(std::move(fn)));
    }
    template <class T>
    void setForName(const std::string& kind, const std::string& styleName, std::function<void(T&)> fn) {
        setForName(kind, styleName, wrap<T>(std::move(fn)));
    }

    bool hasDefault(const std::string& kind) const;
    bool hasName(const std::string& kind, const std::string& styleName) const;
    // The function that would style `control`, or an empty one.
    StyleFunction select(const Control& control) const;
    // Styles `control` by the rule above; false when nothing applied.
    bool apply(Control& control) const;
    void clear() { _kinds.clear(); }

  private:
    template <class T>
    static StyleFunction wrap(std::function<void(T&)> fn) {
        return [fn = std::move(fn)](Control& c) {
            if (auto* t = dynamic_cast<T*>(&c)) fn(*t);
        };
    }

    struct Kind {
        StyleFunction defaultFn;
        std::map<std::string, StyleFunction> byName;
    };
    std::map<std::string, Kind> _kinds;
};

}  // namespace tarsel
