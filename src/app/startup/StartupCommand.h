#pragma once

#include "base/context/SequenceCommand.h"

namespace qm {

class ProgressVO;

/// Everything between the launch and the home screen, in order. Its steps fill the loader's bar.
class StartupCommand final : public SequenceCommand {
public:
    explicit StartupCommand(ProgressVO& progress);
};

} // namespace qm
