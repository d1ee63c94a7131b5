#pragma once

#include "base/loop/FramePacer.h"
#include "base/loop/RunLoop.h"
#include "support/ManualClock.h"

namespace qm {

/// A run loop on virtual time, for tests that need no app. Declare it before whatever it serves.
struct TestLoop {
    void frame() {
        clock.advance(FRAME_MILLISECONDS);
        loop.runTimers();
        loop.endFrame();
    }

    void wait(double milliseconds) {
        for (double left = milliseconds; left > FRAME_MILLISECONDS / 2; left -= FRAME_MILLISECONDS) {
            frame();
        }
    }

    ManualClock clock;
    RunLoop loop{clock, 1};
};

} // namespace qm
