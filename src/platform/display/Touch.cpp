/*
 * Converts a touch's stored stage positions into an object's coordinates and tests whether the
 * touch's target sits within a given object.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tarsel {

Point Touch::getLocation(DisplayObject* space) const {
    if (!space) return {_globalX, _globalY};
    return space->globalToLocal({_globalX, _globalY});
}

Point Touch::getPreviousLocation(DisplayObject* space) const {
    if (!space) return {_previousGlobalX, _previousGlobalY};
    return space->globalToLocal({_previousGlobalX, _previousGlobalY});
}

Point Touch::getMovement(DisplayObject* space) const {
    // Both points go through the transform the space has now. In a space scaled by 2, a stage move
    // from 10 to 16 gives 3.
    Point now = getLocation(space), before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
    if (!object) return false;
    // Starts at the target itself, so an object counts as inside itself; a target that is gone
    // gives false.
    for (const DisplayObject* o = target(); o; o = o->parent()) {
        if (o == object) return true;
    }
    return false;
}

}  // namespace tarsel
