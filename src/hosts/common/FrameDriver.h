#pragma once

#include "base/loop/FramePacer.h"

#include <functional>

namespace qm {

class App;
class IClock;
class OpenAlSpeaker;

/// Runs an app on real time, one refresh of the display after another.
class FrameDriver {
public:
    FrameDriver(App& app, const IClock& clock, OpenAlSpeaker& speaker) : _app(app), _clock(clock), _speaker(speaker) {}

    /// Runs the frames that are due, each after `readSensors`. Returns whether the stage has to be drawn.
    bool refresh(const std::function<void()>& readSensors);

private:
    App& _app;
    const IClock& _clock;
    OpenAlSpeaker& _speaker;
    FramePacer _pacer;
};

} // namespace qm
