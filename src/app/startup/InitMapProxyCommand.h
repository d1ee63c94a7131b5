#pragma once

#include "base/context/Command.h"
#include "base/log/Log.h"
#include "base/progress/ProgressVO.h"
#include "model/map/MapProxy.h"

namespace qm {

/// Creates the path finder, which listens for requests from then on.
class InitMapProxyCommand final : public Command {
public:
    InitMapProxyCommand(Injector& injector, ProgressVO& progress) : _injector(injector), _progress(progress) {}

private:
    void execute() override {
        info("Loading MapWorker");
        _progress.startNextPart();
        _injector.mapObject<IMapProxy>(_injector.create<MapProxy>());
        _progress.setCurrentPartProgress(1);
    }

    Injector& _injector;
    ProgressVO& _progress;
};

} // namespace qm
