#pragma once

namespace qm {

constexpr int FRAMES_PER_SECOND = 60;
constexpr double FRAME_SECONDS = 1.0 / FRAMES_PER_SECOND;
constexpr double FRAME_MILLISECONDS = 1000.0 / FRAMES_PER_SECOND;

/// Turns the refreshes of any display into frames at a steady sixty a second, since several speeds of the app are
/// counted per frame.
class FramePacer {
public:
    /// How many frames to run now. A slow display catches up a few at a time; the rest of a stall is dropped.
    int framesDue(double milliseconds);

private:
    double _nextFrame = 0;
};

} // namespace qm
