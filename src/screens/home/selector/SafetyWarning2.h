#pragma once

#include "screens/home/selector/SafetyWarning.h"

namespace qm {

/// Asks the player to look around, and dispatches `Event::COMPLETE` when they agree. Its owner sets its height.
class SafetyWarning2 final : public SafetyWarning {
private:
    void initialize() override;
};

} // namespace qm
