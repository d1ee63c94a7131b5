#pragma once

#include "model/missions/MissionsModel.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace qm {

/// The base of tests that play the whole app. An error that the app logs fails the test, unless it was expected.
class Journey : public testing::Test {
protected:
    /// Launches the app and waits until the home screen is there.
    void launchToHome(const TestPhone::Options& options = {});
    void relaunchToHome();
    /// From the mission selector.
    void openMenu();

    MissionsModel& missions() { return phone.get<MissionsModel>(); }
    MissionVO& mission(MissionId id) { return *missions().getMissionById(id); }
    /// Marks a mission's items as collected, all but the last few. Neither this nor the next one saves.
    void collectAllBut(MissionId id, int left);
    void collectEverything();

    /// The test must log at least one error with these words in it, at any time, and may log more of them.
    void expectError(std::string words) { _expectedErrors.push_back(std::move(words)); }

    void TearDown() override;

    TestPhone phone;

private:
    std::vector<std::string> _expectedErrors;
};

} // namespace qm
