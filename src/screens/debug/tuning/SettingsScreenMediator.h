/*
 * Declares the mediator that lends the form its records from initialize() on and saves them in
 * destroy().
 */
#pragma once

#include "base/context/Mediator.h"
#include "screens/debug/tuning/SettingsScreen.h"

namespace qm {

class ISocialNetwork;

/// Hands the two tuning records to the form, and saves both when it closes.
class SettingsScreenMediator final : public Mediator<SettingsScreen> {
public:
    SettingsScreenMediator(RunnerGameSettingsVO& runnerGameSettings, CompassGameSettingsVO& compassGameSettings,
                           ISocialNetwork& socialNetwork)
        : _runnerGameSettings(runnerGameSettings), _compassGameSettings(compassGameSettings),
          _socialNetwork(socialNetwork) {}

private:
    void initialize() override;
    void destroy() override;
    void view_geoLocationServiceHandler(const std::string& service);
    void view_facebookInfoHandler();

    // Neither record is const, because the form edits these very objects. They belong to the
    // caller and must outlive both the mediator and the form.
    RunnerGameSettingsVO& _runnerGameSettings;
    CompassGameSettingsVO& _compassGameSettings;
    ISocialNetwork& _socialNetwork;
};

} // namespace qm
