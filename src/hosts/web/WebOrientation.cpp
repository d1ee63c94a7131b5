/*
 * Passes the page's orientation events to the shared BrowserOrientation logic, with readings the
 * browser lacks left empty, and switches the browser's sensors on and off from the per-frame
 * update.
 */
#include "hosts/web/WebOrientation.h"

namespace qm {

WebOrientation::WebOrientation(Page& page) : _page(page) {
    heading.supported = motion.supported = page.call<bool>("orientation", "isSupported");
    listen(page.event("orientation"), [this](const JsValue& event) {
        handle({.absolute = event["absolute"].isTrue(),
                .alpha = optionalNumber(event["alpha"]),
                .beta = optionalNumber(event["beta"]),
                .gamma = optionalNumber(event["gamma"]),
                .compassHeading = optionalNumber(event["webkitCompassHeading"]),
                .compassAccuracy = optionalNumber(event["webkitCompassAccuracy"])});
    });
}

void WebOrientation::update() {
    const bool wanted = heading.running || motion.running;
    // Calls the page only on a change: if motion starts while heading already runs, nothing is
    // sent.
    if (std::exchange(_listening, wanted) != wanted) {
        _page.call("orientation", wanted ? "start" : "stop");
    }
}

} // namespace qm
