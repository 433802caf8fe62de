// The display-list helpers of Utils for the GPU display list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/utils/transformer/Utils.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tarsel {

// Forwards to the templates in Utils with the GPU display types filled in, so a rule changed there
// changes here too.
class UtilsGpu {
  public:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    static double toRad(double degrees) { return Utils::toRad(degrees); }
    static double toDegrees(double radians) { return Utils::toDegrees(radians); }
    // An object without a parent is left as it is; otherwise it takes the last child index,
    // numChildren() - 1.
    static void sendToFront(DisplayObject& object) { Utils::sendToFront(object); }
    static void sendToBack(DisplayObject& object) { Utils::sendToBack(object); }
    static void addMultipleChild(DisplayObjectContainer& container, const Objects& children) {
        Utils::addMultipleChild(container, children);
    }
    // A null object still yields an empty subscription, so entry i of the result belongs to object
    // i.
    static std::vector<Subscription> addMultipleListeners(const std::string& type, const Listener& handler,
                                                          const Objects& objects) {
        return Utils::addMultipleListeners(type, handler, objects);
    }
    // Pairs are matched by index, so pass the objects in the order used for adding; entries beyond
    // the shorter list are left alone.
    static void removeMultipleListeners(std::vector<Subscription>& subscriptions, const Objects& objects) {
        Utils::removeMultipleListeners(subscriptions, objects);
    }
    static void alignToCenter(const Objects& objects) { Utils::alignToCenter(objects); }
    static void roundAllPosition(DisplayObjectContainer& container, bool showMessageLog = true) {
        Utils::roundAllPosition(container, showMessageLog);
    }
};

}  // namespace tarsel
