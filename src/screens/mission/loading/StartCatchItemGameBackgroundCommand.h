#pragma once

#include "base/context/Command.h"
#include "services/Globals.h"

namespace qm {

/// Looks the device's camera up ahead of time. It is the catch screen that starts it.
class StartCatchItemGameBackgroundCommand final : public Command {
private:
    void execute() override { Globals::camera(); }
};

} // namespace qm
