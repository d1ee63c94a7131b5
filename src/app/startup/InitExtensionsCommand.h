#pragma once

#include "base/BuildSettings.h"
#include "base/context/AsyncCommand.h"
#include "base/progress/ProgressVO.h"

namespace qm {

/// Logs what the device can do, and introduces the app and the device to the social network where there is one.
class InitExtensionsCommand final : public AsyncCommand {
public:
    InitExtensionsCommand(const BuildSettings& settings, ProgressVO& progress)
        : _settings(settings), _progress(progress) {}

private:
    void execute() override;
    void initExtensions() const;

    const BuildSettings& _settings;
    ProgressVO& _progress;
};

} // namespace qm
