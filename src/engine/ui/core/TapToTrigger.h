#pragma once

#include "base/lifetime/Subscription.h"

namespace qm {

class DisplayObject;

/// From now on a tap on the object makes it dispatch "triggered". A touch that a scroller takes over is no tap.
Subscription triggerOnTap(DisplayObject& object);

/// False when the object or one of its parents is hidden or takes no touches. A touch that began before that happened,
/// on a screen that has since started to leave for one, must not end as a tap.
bool isReachable(const DisplayObject& object);

} // namespace qm
