/*
 * Runs as many app frames as the pacer finds due, possibly none, and feeds the speaker once in
 * either case.
 */
#include "hosts/common/FrameDriver.h"

#include "app/App.h"
#include "hosts/common/OpenAlSpeaker.h"

namespace qm {

bool FrameDriver::refresh(const std::function<void()>& readSensors) {
    bool changed = false;
    for (int frames = _pacer.framesDue(_clock.milliseconds()); frames > 0; --frames) {
        RunLoop::guarded(readSensors);
        changed |= _app.advanceFrame();
    }
    _speaker.update();
    return changed;
}

} // namespace qm
