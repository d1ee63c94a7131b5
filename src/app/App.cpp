/*
 * Ties the run loop, the stage and the start-up object together, and steps them in a fixed order
 * for each frame.
 */
#include "app/App.h"

#include "app/boot/Main.h"
#include "device/IHttpClient.h"
#include "device/ISystem.h"

namespace qm {

namespace {

const DeviceInfo& infoOf(const App::Host& host) {
    return host.device.system.info();
}

} // namespace

// Members are built in the order the header declares them: `_loop` comes before `_main`, because
// Main's constructor posts to the current run loop.
App::App(Host host)
    : _host(std::move(host)), _loop(_host.clock, _host.seed),
      _stage(infoOf(_host).screenWidth, infoOf(_host).screenHeight, infoOf(_host).screenDensity, _host.openGpuLazily),
      _main(std::make_unique<Main>(_stage, _host.device, _host.settings)) {}

App::~App() = default;

bool App::advanceFrame() {
    RunLoop::guarded([this] { _host.device.http.poll(); });
    _loop.runTimers();
    const bool changed = _stage.advanceFrame();
    _loop.endFrame();
    return changed;
}

Injector* App::injector() {
    return _main->document() ? &_main->document()->injector() : nullptr;
}

} // namespace qm
