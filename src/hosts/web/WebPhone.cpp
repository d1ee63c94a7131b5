/*
 * Starts the app in two stages: the constructor asks the page to unpack the content, and the
 * "unpacked" event then launches the app. From there each "refresh" event drives one frame.
 */
#include "hosts/web/WebPhone.h"

#include "services/assets/Assets.h"

#include <fmt/core.h>

#include <random>

namespace qm {

WebPhone::WebPhone(JsValue pageParts) : _page(std::move(pageParts)) {
    listen(_page.event("unpacked"), [this] { launch(); });

    JsValue packs = JsValue::array();
    // The second pack is chosen by the largest texture the GPU takes.
    packs.call<void>("push", std::string("shared.pack"),
                     fmt::format("{}x.pack", Assets::scaleFor(_screen.maxTextureSize())));
    _page.call("files", "unpack", packs, _system.directories().application.string());
}

void WebPhone::launch() {
    const Device device{_system, _location, _orientation.heading, _orientation.motion, _camera,
                        _system, _dialogs,  _socialNetwork,       _satelliteMap,       _http,
                        _store,  _speaker};
    // The screen may have changed its size since WebSystem was constructed.
    _system.measure(_screen);
    _clock = {};
    _app.emplace(App::Host{device, _clock, std::random_device()()});
    _frames.emplace(*_app, _clock, _speaker);
    _screen.connect(_app->stage());
    // Comes after _frames is filled, because the handler dereferences it.
    listen(_page.event("refresh"), [this] { page_refreshHandler(); });

    // The app's own logo takes over from the page's.
    _app->stage().draw();
}

void WebPhone::page_refreshHandler() {
    const bool changed = _frames->refresh([this] {
        _orientation.update();
        _camera.update();
    });
    // Without a context the frame still advances, but nothing is drawn.
    if (changed && _screen.canDraw()) {
        _app->stage().draw();
    }
}

} // namespace qm
