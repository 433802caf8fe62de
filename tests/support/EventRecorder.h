// Records the events that dispatchers see, in order: `types()` gives the types, `entries()` the types
// with the label of the dispatcher they were heard on ("screenA:transitionInStart").
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace tarsel::test {

class EventRecorder {
  public:
    EventRecorder() = default;
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Listens on `target` for each type; `label` names it in entries(). The recorder stops listening when
    // it is destroyed, if the target still exists.
    template <class T>
    void listen(const std::shared_ptr<T>& target, std::initializer_list<std::string> types,
                const std::string& label = "") {
        listenOn(std::static_pointer_cast<EventDispatcher>(target), types, label);
    }

    std::vector<std::string> types() const;
    const std::vector<std::string>& entries() const { return _entries; }
    // How many events of `type` were seen.
    int count(const std::string& type) const;
    void clear();

  private:
    void listenOn(const std::shared_ptr<EventDispatcher>& target, std::initializer_list<std::string> types,
                  const std::string& label);

    struct Binding {
        std::weak_ptr<EventDispatcher> target;
        Subscription sub;
    };
    std::vector<Binding> _bindings;
    std::vector<std::string> _types;
    std::vector<std::string> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tarsel::test
