#pragma once

#include "engine/display/Sprite.h"
#include "screens/runner/views/JedrowState.h"

namespace qm {

class MovieClip;

/// The picture of the runner's hero, the park's sheriff: one clip for each state, of which one is shown. Every clip but
/// the run's plays once and leads back to the run. He moves only when he is advanced, so he pauses with his world.
class Jedrow final : public Sprite {
public:
    /// At `baseSpeed` the run plays at the rate at which it was drawn.
    explicit Jedrow(double baseSpeed);

    /// None until he is first told what to do.
    std::optional<JedrowState> state() const { return _state; }

    /// Paces the run. Too slow for one frame a second, he stands idle, whatever he was doing.
    void setSpeed(double speed);

    /// With `force` he skips the run-up.
    void run(bool force = false) { switchTo(force ? JedrowState::RUN : JedrowState::START); }
    void jump() { switchTo(JedrowState::JUMP); }
    void hit() { switchTo(JedrowState::HIT); }
    /// He goes down, and stays there until `stopSliding()` lets him get up.
    void startSliding() { switchTo(JedrowState::SLIDE); }
    void stopSliding();

    void advanceTime(double seconds);

private:
    MovieClip& addClip(std::string_view prefix, bool loop = false);
    MovieClip& clipOf(JedrowState state) const;
    void switchTo(JedrowState state);

    double _baseSpeed;
    MovieClip& _startClip;
    MovieClip& _runClip;
    MovieClip& _hitClip;
    MovieClip& _slideClip;
    MovieClip& _jumpClip;
    MovieClip* _currentClip = &_startClip;
    std::optional<JedrowState> _state;
};

} // namespace qm
