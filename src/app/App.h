#pragma once

#include "base/BuildSettings.h"
#include "base/loop/RunLoop.h"
#include "device/Device.h"
#include "engine/display/NativeStage.h"

namespace qm {

class Injector;
class Main;

/// One run of the app, from launch to quit. A host makes it, reports touches and keys to `stage()`, and then, for each
/// refresh of its display:
///
///     bool changed = false;
///     for (int frames = pacer.framesDue(clock.milliseconds()); frames > 0; --frames) { changed |= app.advanceFrame();
///     } if (changed) { app.stage().draw(); swapBuffers(); }
///
/// One app runs at a time, and leaves nothing behind for the next one but what it has stored.
class App {
public:
    /// What the references name must outlive the app.
    struct Host {
        Device device;
        const IClock& clock;
        std::uint64_t seed;
        BuildSettings settings = BuildSettings::compiled();
        /// Only for a host that leaves OpenGL alone until a picture is drawn; see `GpuContext`.
        std::function<void()> openGpuLazily = {};
    };

    /// The stage starts at the size of the device's screen, showing the logo.
    explicit App(Host host);
    ~App();

    NativeStage& stage() { return _stage; }

    /// Runs a sixtieth of a second: transfers, timers, animations and layout. Returns whether the picture has changed.
    bool advanceFrame();

    /// The models and services, for a test to look at; null before the first frame has run.
    Injector* injector();

private:
    Host _host;
    RunLoop _loop;
    NativeStage _stage;
    std::unique_ptr<Main> _main;
};

} // namespace qm
