#pragma once

#include "base/context/Command.h"
#include "services/navigation/BackgroundStage2DEvent.h"

namespace qm {

/// Unwraps an event that has come from the background layer. One that nobody here listens for is dropped.
class ForegroundContextCommand final : public Command {
public:
    explicit ForegroundContextCommand(const BackgroundStage2DEvent& event) : _event(event) {}

private:
    void execute() override {
        if (bus().hasEventListener(_event.event().type())) {
            dispatch(_event.event());
        }
    }

    const BackgroundStage2DEvent& _event;
};

} // namespace qm
