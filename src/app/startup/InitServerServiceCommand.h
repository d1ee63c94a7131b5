/*
 * Creates and maps the server service within one part of the progress, and completes before
 * `execute()` returns although the command is asynchronous.
 */
#pragma once

#include "base/context/AsyncCommand.h"
#include "base/log/Log.h"
#include "base/progress/ProgressVO.h"
#include "services/config/ConfigVO.h"
#include "services/server/ServerService.h"

namespace qm {

/// Creates the request service for the server that the configuration names.
class InitServerServiceCommand final : public AsyncCommand {
public:
    InitServerServiceCommand(Injector& injector, const ConfigVO& config, ProgressVO& progress)
        : _injector(injector), _config(config), _progress(progress) {}

private:
    void execute() override {
        info("Loading ServerCommunicationWorker");
        _progress.startNextPart();
        // The configuration is read here and not in the constructor, so it must be filled by now.
        // Without a URL the service is still mapped, with an empty address.
        _injector.mapObject<IServerService>(_injector.create<ServerService>(_config.serverURL.value_or("")));
        _progress.setCurrentPartProgress(1);
        dispatchComplete(true);
    }

    Injector& _injector;
    const ConfigVO& _config;
    ProgressVO& _progress;
};

} // namespace qm
