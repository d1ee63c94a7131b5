#pragma once

#include "base/context/Mediator.h"
#include "base/files/NamedPaths.h"
#include "screens/home/information/Slides2018Screen.h"

namespace qm {

class MissionsModel;

/// Gives the tutorial its slides in the player's language. Opening them is all it takes to complete the tutorial.
class Slides2018ScreenMediator final : public Mediator<Slides2018Screen> {
public:
    Slides2018ScreenMediator(MissionsModel& missions, const AssetsDir& assetsDir)
        : _missions(missions), _assetsDir(assetsDir) {}

private:
    void initialize() override;

    MissionsModel& _missions;
    const AssetsDir& _assetsDir;
};

} // namespace qm
