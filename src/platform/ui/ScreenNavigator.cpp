/*
 * Moves between registered screens one change at a time. startChange() swaps the active and
 * previous screens, prepares the new one and starts the transition, and finishChange() removes the
 * old screen and then serves a queued request. While a change runs, further requests are stored in
 * a single slot instead of starting another change. Event subscriptions belong to the active
 * screen, so they are removed before that screen is replaced and installed after the new one is
 * set up.
 */
#include "platform/ui/ScreenNavigator.h"

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/ui/IScreen.h"
#include "platform/ui/PanelScreen.h"

namespace tarsel {

ScreenNavigator::~ScreenNavigator() {
    if (_transition) _transition->cancel();
}

void ScreenNavigator::addScreen(const std::string& id, ScreenNavigatorItem item) {
    _items[id] = std::move(item);
}

void ScreenNavigator::removeScreen(const std::string& id) {
    auto it = _items.find(id);
    if (it == _items.end()) return;
    // During a transition just the item is erased, and the screens taking part in the change are
    // left alone.
    if (id == _activeID && !_transitionActive) {
        // Must come before the active screen is reset, since the listeners are removed from that
        // screen.
        removeEvents();
        if (_active) {
            removeChild(_active);
            if (auto* s = dynamic_cast<IScreen*>(_active.get())) s->clearOwner();
        }
        _active.reset();
        _activeID.clear();
    }
    _items.erase(it);
}

void ScreenNavigator::removeAllScreens() {
    // The ids are copied first because removeScreen() erases from the map, which would invalidate
    // the iterator of a loop over it.
    std::vector<std::string> ids;
    for (auto& [id, item] : _items)
        ids.push_back(id);
    for (auto& id : ids)
        removeScreen(id);
}

bool ScreenNavigator::hasScreen(const std::string& id) const {
    return _items.count(id) != 0;
}

const ScreenNavigatorItem* ScreenNavigator::screenItem(const std::string& id) const {
    auto it = _items.find(id);
    return it == _items.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> ScreenNavigator::showScreen(const std::string& id) {
    std::string error;
    auto shown = showScreenOrFail(id, error);
    if (!error.empty()) trace("ScreenNavigator - " + error);
    return shown;
}

std::shared_ptr<DisplayObject> ScreenNavigator::showScreenOrFail(const std::string& id, std::string& error) {
    error.clear();
    auto it = _items.find(id);
    if (it == _items.end() || !it->second.screen) {
        error = "Screen with id \"" + id + "\" cannot be shown because it is not registered.";
        return nullptr;
    }
    if (_transitionActive) {
        // Already coming in: nothing more to do; otherwise it follows the running change.
        if (id == _activeID) {
            // Asking again for the screen coming in also cancels a request queued earlier: the
            // latest wish is to stay on it.
            _queued.reset();
        } else {
            _queued = id;
        }
        // The screen returned here may not be showing yet; it follows when the running change
        // ends.
        return it->second.screen;
    }
    if (id == _activeID && _active) return _active;
    startChange(id);
    return _active;
}

void ScreenNavigator::clearScreen() {
    if (_transitionActive) {
        // An empty string in the slot stands for a clear, as opposed to an empty slot, which means
        // nothing is waiting.
        _queued = std::string();
        return;
    }
    if (!_active) return;
    startChange({});
}

void ScreenNavigator::layoutScreen(DisplayObject& screen) {
    // A screen that is not a Control keeps its own size.
    if (auto* c = dynamic_cast<Control*>(&screen)) {
        c->setSize(actualWidth(), actualHeight());
        c->validate();
    }
}

void ScreenNavigator::startChange(const std::string& id) {
    // Keeps the navigator alive through the listeners called below.
    auto me = self<ScreenNavigator>();
    removeEvents();
    _previous = _active;
    _previousID = _activeID;
    _active.reset();
    _activeID.clear();
    if (!id.empty()) {
        auto& item = _items[id];
        _active = item.screen;
        _activeID = id;
        try {
            if (auto* s = dynamic_cast<IScreen*>(_active.get())) {
                // Owner and properties are set before the screen is added, so code that runs on
                // adding or layout can already use them.
                s->setOwner(me, id);
                for (auto& [name, value] : item.properties)
                    s->setScreenProperty(name, value);
            }
            // Brings the navigator's own size up to date, because layoutScreen() gives that size
            // to the new screen.
            validate();
            addChild(_active);
            layoutScreen(*_active);
        } catch (...) {
            // A screen that fails while it is set up leaves the one shown before in place.
            if (_active->parent() == this) removeChild(_active);
            if (auto* s = dynamic_cast<IScreen*>(_active.get())) s->clearOwner();
            _active = std::move(_previous);
            _activeID = std::move(_previousID);
            _previous.reset();
            _previousID.clear();
            installEvents();
            throw;
        }
        installEvents();
    }
    // Set before the events go out, so that a listener asking for another screen gets it queued
    // rather than starting a second change inside this one.
    _transitionActive = true;
    uint64_t serial = ++_changeSerial;
    dispatchEventWith(TRANSITION_START);
    if (_previous) _previous->dispatchEventWith(TRANSITION_OUT_START);
    if (_active) _active->dispatchEventWith(TRANSITION_IN_START);
    dispatchEventWith(Event::CHANGE);

    auto done = weakLambda(me, [serial](ScreenNavigator& nav) {
        // Accepts a completion just for the change it was made for. If change 3 has ended and
        // change 4 is running, a late or repeated call from 3 does not match the serial and is
        // ignored.
        if (nav._transitionActive && nav._changeSerial == serial) nav.finishChange();
    });
    if (_transition && _previous && _active) {
        _transition->run(*this, _previous, _previousID, _active, _activeID, done);
    } else if (_transition && (_previous || _active)) {
        _transition->run(*this, _previous, _previousID, _active, _activeID, done);
    } else {
        done();
    }
}

void ScreenNavigator::finishChange() {
    auto keep = shared_from_this();
    // Moved into a local so that the members are already clear when listeners run, while the old
    // screen stays alive until the end.
    auto previous = std::move(_previous);
    _previous.reset();
    _previousID.clear();
    // The same object can be registered under two ids; it is then both old and new and must not be
    // removed.
    if (previous && previous != _active) {
        // Sent before the removal, so its listeners still find the screen inside the navigator.
        previous->dispatchEventWith(TRANSITION_OUT_COMPLETE);
        removeChild(previous);
        if (auto* s = dynamic_cast<IScreen*>(previous.get())) s->clearOwner();
    }
    // Cleared before the completion events, so a request made by their listeners starts at once.
    _transitionActive = false;
    if (_active) _active->dispatchEventWith(TRANSITION_IN_COMPLETE);
    dispatchEventWith(TRANSITION_COMPLETE);
    if (_queued) {
        // Copied out because resetting the slot destroys the string, and the calls below may fill
        // the slot again.
        std::string next = *_queued;
        _queued.reset();
        if (next.empty()) {
            clearScreen();
        } else {
            showScreen(next);
        }
    }
}

void ScreenNavigator::installEvents() {
    if (!_active) return;
    auto it = _items.find(_activeID);
    if (it == _items.end()) return;
    auto me = self<ScreenNavigator>();
    // The listener is stored on the screen itself; a strong pointer in it would form a cycle and
    // keep the screen alive.
    std::weak_ptr<DisplayObject> screen = _active;
    for (auto& [type, target] : it->second.events) {
        // A copy, since the item may be replaced or erased while the listener is still installed.
        std::string to = target;
        _eventSubs.push_back(
            _active->addEventListener(type, weakLambda(me, [screen, to](ScreenNavigator& nav, Event&) {
                                          // Only the active screen moves the navigator on.
                                          if (nav._active != screen.lock()) return;
                                          nav.showScreen(to);
                                      })));
    }
}

void ScreenNavigator::removeEvents() {
    if (_active)
        for (auto& s : _eventSubs)
            _active->removeEventListener(s);
    _eventSubs.clear();
}

bool ScreenNavigator::handleBackButton() {
    // Reported as unhandled during a transition, so the key reaches neither the outgoing nor the
    // incoming screen.
    if (!_active || _transitionActive) return false;
    if (auto* s = dynamic_cast<IScreen*>(_active.get())) {
        if (s->handleBackButton()) return true;
    }
    // A nested navigator directly inside the active screen (a panel screen holds its children in its
    // scrolling content).
    DisplayObjectContainer* c = _active->asContainer();
    if (auto* panel = dynamic_cast<PanelScreen*>(_active.get())) c = panel->content().get();
    if (c) {
        // The screen's own handler has been asked first. Direct children are searched here, and
        // each navigator found repeats the same steps for its own active screen.
        for (auto& child : c->children())
            if (auto* nav = dynamic_cast<ScreenNavigator*>(child.get()))
                if (nav->handleBackButton()) return true;
    }
    return false;
}

void ScreenNavigator::draw() {
    double w = actualWidth(), h = actualHeight();
    // On a stage the navigator measures as the full stage; off it, as the active screen, or its
    // present size when there is none.
    if (auto* st = stage()) {
        w = st->stageWidth();
        h = st->stageHeight();
    } else if (_active) {
        w = _active->width();
        h = _active->height();
    }
    saveMeasurements(w, h);
    if (_active && !_transitionActive) layoutScreen(*_active);
}

void ScreenNavigator::dispose() {
    // Cancelling ends the animation without its completion call, so finishChange() does not run on
    // a navigator being disposed.
    if (_transition) _transition->cancel();
    removeEvents();
    _items.clear();
    _queued.reset();
    Control::dispose();
}

}  // namespace tarsel
