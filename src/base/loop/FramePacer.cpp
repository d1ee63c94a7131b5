#include "base/loop/FramePacer.h"

namespace qm {

namespace {

constexpr int MOST_FRAMES_AT_ONCE = 4;
// A display's own sixty refreshes come a little early or late. Without this slack they would run 0, 2, 0, 2 frames.
constexpr double SLACK = FRAME_MILLISECONDS / 4;

} // namespace

int FramePacer::framesDue(double milliseconds) {
    int frames = 0;
    while (_nextFrame <= milliseconds + (frames == 0 ? SLACK : -SLACK)) {
        if (frames == MOST_FRAMES_AT_ONCE) {
            _nextFrame = milliseconds + FRAME_MILLISECONDS;
            break;
        }
        _nextFrame += FRAME_MILLISECONDS;
        ++frames;
    }
    return frames;
}

} // namespace qm
