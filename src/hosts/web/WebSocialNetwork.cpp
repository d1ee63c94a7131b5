#include "hosts/web/WebSocialNetwork.h"

#include "base/loop/RunLoop.h"
#include "engine/gpu/BitmapCodec.h"

namespace qm {

namespace {

ShareOutcome outcomeOf(const std::string& errorName) {
    if (errorName.empty()) {
        // The sheet does not say where the picture went, and a share without a post id would not count.
        return {ShareOutcome::COMPLETED, "shared"};
    }
    return {errorName == "AbortError" ? ShareOutcome::CANCELLED : ShareOutcome::FAILED, ""};
}

} // namespace

WebSocialNetwork::WebSocialNetwork(Page& page) : _page(page) {
    listen(page.event("shareAnswer"),
           [this](const JsValue& errorName) { shareFinished.dispatch(outcomeOf(errorName.as<std::string>())); });
}

void WebSocialNetwork::signIn(const std::vector<std::string>&) {
    RunLoop::current().post(*this, [this] { signInFinished.dispatch(false); });
}

bool WebSocialNetwork::sharePhoto(const Bitmap& photo) {
    if (!isSupported()) {
        return false;
    }
    const Bytes png = BitmapCodec::encodePng(photo);
    _page.call("system", "sharePicture", emscripten::typed_memory_view(png.size(), png.data()));
    return true;
}

} // namespace qm
