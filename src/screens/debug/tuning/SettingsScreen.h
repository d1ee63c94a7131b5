#pragma once

#include "screens/debug/ToolScreen.h"

namespace qm {

class CompassGameSettingsVO;
class RunnerGameSettingsVO;
class TuningSection;

/// The form on which a tester tunes the compass and the runner game. It edits the records in place, and is only in
/// English.
class SettingsScreen final : public ToolScreen {
public:
    static constexpr std::string_view RUNNER_GAME_SETTINGS_FLAG = "runnerGameSettings";
    static constexpr std::string_view COMPASS_GAME_SETTINGS_FLAG = "compassGameSettings";

    SettingsScreen();

    /// The records must outlive the screen.
    void setRunnerGameSettings(RunnerGameSettingsVO& settings) {
        change(_runnerGameSettings, &settings, RUNNER_GAME_SETTINGS_FLAG);
    }
    void setCompassGameSettings(CompassGameSettingsVO& settings) {
        change(_compassGameSettings, &settings, COMPASS_GAME_SETTINGS_FLAG);
    }

    /// Carries the name of the geolocation back-end that was chosen in place of the record's.
    Signal<const std::string&> geoLocationServiceSignal;
    Signal<> facebookInfoSignal;

private:
    void draw() override;
    void fillMissionSection(const CompassGameSettingsVO& settings);
    void fillMapSection(CompassGameSettingsVO& settings);
    void fillRunnerSection(RunnerGameSettingsVO& settings);

    LayoutGroup& _form;
    TuningSection& _missionSection;
    TuningSection& _mapSection;
    TuningSection& _runnerSection;
    RunnerGameSettingsVO* _runnerGameSettings = nullptr;
    CompassGameSettingsVO* _compassGameSettings = nullptr;
};

} // namespace qm
