#pragma once

#include "base/context/Command.h"
#include "base/progress/ProgressVO.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "model/settings/UserSettingsVO.h"

namespace qm {

/// Asking for the settings records is what makes them, and each reads its stored values when it is made.
class LoadSettingsCommand final : public Command {
public:
    LoadSettingsCommand(UserSettingsVO&, CompassGameSettingsVO&, RunnerGameSettingsVO&, ProgressVO& progress)
        : _progress(progress) {}

private:
    void execute() override {
        _progress.startNextPart();
        _progress.setCurrentPartProgress(1);
    }

    ProgressVO& _progress;
};

} // namespace qm
