#pragma once

#include "base/context/SequenceCommand.h"
#include "screens/runner/sharing/ShareCommand.h"

namespace qm {

/// Answers "share". The network's own dialog signs the player in, so showing it is the only step.
class ShareGameOnFacebookCommand final : public SequenceCommand {
public:
    ShareGameOnFacebookCommand() { add<ShareCommand>(); }
};

} // namespace qm
