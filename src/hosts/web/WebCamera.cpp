#include "hosts/web/WebCamera.h"

namespace qm {

WebCamera::WebCamera(Page& page) : _page(page) {
    // A camera that is missing or busy is as good as one that is refused: the app shows its sky, and asks again later.
    listen(page.event("cameraAnswer"), [this](const JsValue& errorName) {
        _permission = errorName.as<std::string>().empty() ? Permission::GRANTED : Permission::DENIED;
    });
}

void WebCamera::start(int width, int height, int framesPerSecond) {
    _width = width;
    _height = height;
    _page.call("camera", "start", width, height, framesPerSecond);
}

void WebCamera::update() {
    if (_page.call<bool>("camera", "hasNewFrame")) {
        frameArrived.dispatch();
    }
}

} // namespace qm
