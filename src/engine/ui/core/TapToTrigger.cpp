/*
 * Turns a touch that ends on an object into its triggered event, if the object can be reached at
 * that moment.
 */
#include "engine/ui/core/TapToTrigger.h"

#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace qm {

Subscription triggerOnTap(DisplayObject& object) {
    return object.listen<TouchEvent>(object, TouchEvent::TOUCH, [&object](const TouchEvent& touch) {
        if (touch.endedOn(object) && isReachable(object)) {
            object.dispatchEventWith(Event::TRIGGERED);
        }
    });
}

bool isReachable(const DisplayObject& object) {
    // The climb ends at the object without a parent, on a stage or not.
    return object.visible() && object.touchable() && (!object.parent() || isReachable(*object.parent()));
}

} // namespace qm
