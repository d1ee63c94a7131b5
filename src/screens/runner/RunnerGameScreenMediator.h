#pragma once

#include "base/context/Mediator.h"
#include "screens/runner/RunnerGameScreen.h"

namespace qm {

class ISystem;
class MissionsModel;
class StatisticsModel;
class UserSettingsVO;

/// Gives a runner screen the selected mission's level and record, keeps the phone's screen on while it is shown, and
/// turns its events into analytics, stored statistics, sharing and navigation.
class RunnerGameScreenMediator final : public Mediator<RunnerGameScreen> {
public:
    RunnerGameScreenMediator(UserSettingsVO& userSettings, StatisticsModel& statistics,
                             const RunnerGameSettingsVO& gameSettings, MissionsModel& missions, ISystem& system)
        : _userSettings(userSettings), _statistics(statistics), _gameSettings(gameSettings), _missions(missions),
          _system(system) {}

private:
    void initialize() override;
    void destroy() override;

    void view_goBackHandler();
    void view_replayHandler();
    void view_saveScoreHandler();

    UserSettingsVO& _userSettings;
    StatisticsModel& _statistics;
    const RunnerGameSettingsVO& _gameSettings;
    MissionsModel& _missions;
    ISystem& _system;
};

} // namespace qm
