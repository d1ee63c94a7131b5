#pragma once

#include "base/context/AsyncCommand.h"
#include "base/files/Directories.h"
#include "base/files/NamedPaths.h"
#include "base/progress/ProgressVO.h"
#include "services/config/ConfigVO.h"

namespace qm {

/// Reads the configuration file. When it is missing or unreadable, that is logged and the defaults stay.
class LoadConfigCommand final : public AsyncCommand {
public:
    LoadConfigCommand(const ConfigURL& configURL, const Directories& directories, ConfigVO& config,
                      ProgressVO& progress)
        : _configURL(configURL), _directories(directories), _config(config), _progress(progress) {}

private:
    void execute() override;

    const ConfigURL& _configURL;
    const Directories& _directories;
    ConfigVO& _config;
    ProgressVO& _progress;
};

} // namespace qm
