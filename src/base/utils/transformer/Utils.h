// Child-order, listener, alignment, angle and rounding helpers. The display-list operations are templates
// so the same rules serve the GPU display list (UtilsGpu) and the native stage's object tree: an object
// needs parent() with getChildIndex/setChildIndex/numChildren, x()/setX()/y()/setY()/width()/height() and
// name(); a container needs addChild and children().
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "base/utils/ValueConvert.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Trace.h"

namespace tarsel {

class Utils {
  public:
    Utils() = delete;

    static constexpr double PI = 3.141592653589793;

    static double toRad(double degrees) { return degrees * PI / 180; }
    static double toDegrees(double radians) { return radians * 180 / PI; }

    template <class Object>
    static void sendToFront(Object& object) {
        if (auto* p = object.parent()) p->setChildIndex(&object, p->numChildren() - 1);
    }

    template <class Object>
    static void sendToBack(Object& object) {
        if (auto* p = object.parent()) p->setChildIndex(&object, 0);
    }

    template <class Container, class Ptr>
    static void addMultipleChild(Container& container, const std::vector<Ptr>& children) {
        for (const auto& c : children)
            container.addChild(c);
    }

    // Subscriptions in the order of `objects`, for removeMultipleListeners.
    template <class Ptr>
    static std::vector<Subscription> addMultipleListeners(const std::string& type, const Listener& handler,
                                                          const std::vector<Ptr>& objects) {
        std::vector<Subscription> subs;
        for (const auto& o : objects)
            subs.push_back(o ? o->addEventListener(type, handler) : Subscription{});
        return subs;
    }

    template <class Ptr>
    static void removeMultipleListeners(std::vector<Subscription>& subscriptions,
                                        const std::vector<Ptr>& objects) {
        for (size_t i = 0; i < objects.size() && i < subscriptions.size(); ++i) {
            if (objects[i]) objects[i]->removeEventListener(subscriptions[i]);
        }
    }

    // Moves each object up and left by half its size, the half taken from the size cut to a whole
    // number (101.7 moves by 50).
    template <class Ptr>
    static void alignToCenter(const std::vector<Ptr>& objects) {
        for (const auto& o : objects) {
            if (!o) continue;
            o->setX(o->x() - (numberToInt(o->width()) >> 1));
            o->setY(o->y() - (numberToInt(o->height()) >> 1));
        }
    }

    // Rounds every child's position, halves upward (-2.5 becomes -2).
    template <class Container>
    static void roundAllPosition(Container& container, bool showMessageLog = true) {
        for (const auto& c : container.children()) {
            if (showMessageLog) trace(coordinates(c->name(), "Old Coordinates:", c->x(), c->y()));
            c->setX(std::floor(c->x() + 0.5));
            c->setY(std::floor(c->y() + 0.5));
            if (showMessageLog) trace(coordinates(c->name(), "New Coordinates:", c->x(), c->y()));
        }
    }

  private:
    static std::string coordinates(const std::string& name, const char* label, double x, double y) {
        return name + " " + label + " x: " + numberToString(x) + ", y: " + numberToString(y);
    }
};

}  // namespace tarsel
