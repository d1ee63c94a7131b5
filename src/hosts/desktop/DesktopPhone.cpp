/*
 * Builds a phone out of desktop parts, hands them to the app as one Device and runs the main loop.
 * Each pass first drains SDL's events into Controls, then asks the frame driver to refresh, with
 * the visitor's step passed in. A refresh that returns true is shown in the window; otherwise the
 * loop sleeps briefly.
 */
#include "hosts/desktop/DesktopPhone.h"

#include "engine/ui/core/ScreenDensityScaleManager.h"
#include "hosts/common/FrameDriver.h"
#include "hosts/desktop/Controls.h"
#include "hosts/desktop/MapOverlay.h"
#include "hosts/desktop/phone/Environment.h"

#include <SDL.h>

#include <cstdio>

namespace qm {

namespace {

/// How long the loop sleeps when nothing is drawn, and so nothing waits for the display.
constexpr int IDLE_MILLISECONDS = 4;

/// The app also starts without a park, so the phone must too.
PackagedPark readPark(const Environment& environment) {
    try {
        return PackagedPark::read(environment.directories.application);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "The simulated phone knows no park: %s\n", problem.what());
        return {};
    }
}

double pixelsPerPoint(const Environment::Screen& screen) {
    return ScreenDensityScaleManager::contentScaleFactor(screen.width, screen.height, screen.density);
}

} // namespace

// Members are made in the order the class declares them. The window must precede the system,
// because the texture limit is read from its OpenGL context, and the app comes last because
// device() names the parts before it.
DesktopPhone::DesktopPhone(const Environment& environment)
    : _window({1.0 * environment.screen.width, 1.0 * environment.screen.height}), _park(readPark(environment)),
      _system(environment, _window.maxTextureSize()), _visitor(_park.start),
      _socialNetwork(environment.directories.storage / "social"),
      _satelliteMap(_park, pixelsPerPoint(environment.screen)), _store(environment.directories.storage),
      _app({device(), _clock, environment.seed}) {}

Device DesktopPhone::device() {
    return {_system,  _visitor,       _visitor.heading, _visitor.motion, _camera, _vibrator,
            _dialogs, _socialNetwork, _satelliteMap,    _http,           _store,  _speaker};
}

void DesktopPhone::run() {
    NativeStage& stage = _app.stage();
    stage.pictures().add<MapOverlay>(_satelliteMap);
    Controls controls(_window, stage, _visitor, _satelliteMap);
    FrameDriver frames(_app, _clock, _speaker);

    _window.show(stage);
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                // Closing the window deactivates the stage before the loop ends, and drops any
                // events still queued.
                return stage.deactivate();
            }
            RunLoop::guarded([&] { controls.handle(event); });
        }
        if (frames.refresh([&] { _visitor.advance(controls.stride()); })) {
            _window.show(stage);
        } else {
            // At 4 milliseconds a pass, an idle loop turns at most 250 times a second.
            SDL_Delay(IDLE_MILLISECONDS);
        }
    }
}

} // namespace qm
