#pragma once

#include "base/context/Mediator.h"
#include "base/value/Value.h"
#include "screens/debug/logs/DebugScreen.h"

namespace qm {

class ISystem;

/// Logs a description of the device, then shows the log file as it stands, and empties it on request.
class DebugScreenMediator final : public Mediator<DebugScreen> {
public:
    explicit DebugScreenMediator(const ISystem& system) : _system(system) {}

private:
    void initialize() override;
    Value systemInfo() const;
    void view_clearLogHandler();

    const ISystem& _system;
};

} // namespace qm
