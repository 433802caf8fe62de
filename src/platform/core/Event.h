// An event with a string type, optional data and propagation control. Display objects bubble it.
#pragma once

#include <any>
#include <string>

namespace tarsel {

class EventDispatcher;

class Event {
  public:
    // Common event types. "complete" and the kit's own events do not bubble unless the sender asks.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* SELECT = "select";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* PROGRESS = "progress";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : _type(std::move(type)), _bubbles(bubbles), _data(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }

    // Typed access to the data; nullptr when it holds another type or nothing.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }

    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() {
        _stopped = true;
        _stoppedImmediate = true;
    }
    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedImmediate; }

    // Set by the dispatchers while the event travels.
    void setTarget(EventDispatcher* target) { _target = target; }
    void setCurrentTarget(EventDispatcher* target) { _currentTarget = target; }

  private:
    std::string _type;
    bool _bubbles;
    std::any _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _stopped = false;
    bool _stoppedImmediate = false;
};

}  // namespace tarsel
