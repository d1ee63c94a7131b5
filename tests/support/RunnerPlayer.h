#pragma once

#include "base/lifetime/Weak.h"
#include "model/missions/MissionId.h"
#include "support/RunnerBot.h"
#include "support/TestPhone.h"

namespace qm {

class RunnerGameScreen;

/// A visitor who plays the runner games of a test phone with one finger, steered by a `RunnerBot`.
///
///     player.unlockAllGames();
///     player.open(MissionId::PIRATE);
///     player.start();
///     player.playUntilStar();
class RunnerPlayer {
public:
    /// Clear of every button.
    static constexpr Point THUMB{160, 300};

    explicit RunnerPlayer(TestPhone& phone) : _phone(phone) {}

    /// The one thing that is not done by touch: stores a completion of all missions, and relaunches to the home screen.
    void unlockAllGames();
    /// From the home screen to "Tap to start".
    void open(MissionId theme);
    void start();

    /// One frame of play, with the finger down or up as the bot wants it.
    void frame();
    /// These throw when the hero falls, or when a game's time has passed in vain. They end with the finger lifted.
    void playUntil(const std::function<bool()>& condition);
    void playFor(double seconds);
    /// Returns on the frame in which the results open.
    void playUntilStar();

    /// The active runner screen. Throws when there is none.
    RunnerGameScreen& screen();

private:
    void setFinger(bool down);

    TestPhone& _phone;
    RunnerBot _bot;
    Weak<RunnerGameScreen> _screen;
    bool _fingerIsDown = false;
};

} // namespace qm
