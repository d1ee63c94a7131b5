#pragma once

namespace qm {

class RunnerGame;

/// Plays the runner as a careful child would: it looks at what lies ahead, taps to jump holes, walls and hurdles, and
/// holds to slide under what hangs low. It never goes out of its way for a coin, and changes nothing by itself:
///
///     const bool down = bot.steer(game); // Once a frame; then press or release the screen when this changes.
class RunnerBot {
public:
    /// `lateness` shifts every press by so many seconds from its best moment; a negative one is early.
    explicit RunnerBot(double lateness = 0) : _lateness(lateness) {}

    /// Whether the finger is to be on the screen during the next frame.
    bool steer(const RunnerGame& game);

private:
    double _lateness;
    int _framesToHold = 0;
    double _holdUntilX = 0;
    bool _down = false;
};

} // namespace qm
