#pragma once

#include "support/RunnerPlayer.h"
#include "support/Visitor.h"

namespace qm {

/// An offline phone of 750 by 1334 pixels that uses the GPU and the storage as a real one does, and has a camera. It
/// stands in the park, and notes what each frame costs the app; what the visitor and the player compute is left out.
class Bench final : public Owner {
public:
    struct Frame {
        /// Seconds by the clock on the wall, with the driver's work and the reading of files. A frame that is done
        /// early still lasts a sixtieth of a second.
        double duration = 0;
        /// Seconds of CPU outside the driver.
        double cpu = 0;
        /// None when nothing has changed.
        int drawCalls = 0;
    };

    Bench();

    /// No frame has run yet.
    void launch();
    /// Launches, unlocks the runner games, and waits for the home screen.
    void launchToHome();

    /// The frames that run during the action.
    std::vector<Frame> record(const std::function<void()>& action);
    /// The same for the frames from the app's request for a load until the condition holds.
    std::vector<Frame> recordLoad(const std::function<void()>& action, const std::function<bool()>& isLoaded);

    // From the mission selector and back to it.
    void collectOneItem(MissionId theme);
    void playRunnerGame(MissionId theme);

    /// Catches the star, and waits until the results are complete.
    void watchResults();
    void leaveMission();
    void leaveRunnerGame();

    const GpuStatistics& gpu() { return phone.app().stage().gpu().statistics(); }
    /// Drops what the fakes have noted, which grows with every sound and event. No sound may be playing.
    void clearRecords();

    TestPhone phone;
    Visitor visitor{phone};
    RunnerPlayer player{phone};

private:
    void phone_workBeganHandler();
    void phone_workEndedHandler();
    void phone_frameEndedHandler();
    void feedCamera();

    double _beganAt = 0;
    double _cpuAtBeginning = 0;
    int _changedFrames = 0;
    Frame _frame;
    /// Dispatched at the end of each frame.
    Signal<const Frame&> _measured;
};

} // namespace qm
