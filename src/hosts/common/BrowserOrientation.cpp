#include "hosts/common/BrowserOrientation.h"

#include "hosts/common/Orientations.h"

namespace qm {

void BrowserOrientation::handle(const Event& event) {
    if (event.compassHeading) {
        heading.send({*event.compassHeading, event.compassAccuracy.value_or(GOOD_HEADING_ACCURACY)});
    }
    // A device without sensors sends one empty event.
    if (!event.alpha || !event.beta || !event.gamma) {
        return;
    }
    const Orientation orientation = Orientations::fromAngles(*event.alpha, *event.beta, *event.gamma);
    if (event.absolute && !event.compassHeading) {
        // Android tells a page nothing about accuracy.
        heading.send({Orientations::headingOf(orientation), GOOD_HEADING_ACCURACY});
    }
    // The two series start from different directions, so the view must follow only one.
    _hasGyroscope |= !event.absolute;
    if (!event.absolute || !_hasGyroscope) {
        motion.send(orientation);
    }
}

} // namespace qm
