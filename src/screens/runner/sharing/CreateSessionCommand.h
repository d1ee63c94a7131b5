#pragma once

#include "base/context/AsyncCommand.h"

namespace qm {

class ISocialNetwork;

/// A step for a sequence that needs the player signed in to the social network. It fails when the player declines.
class CreateSessionCommand final : public AsyncCommand {
public:
    explicit CreateSessionCommand(ISocialNetwork& network) : _network(network) {}

private:
    void execute() override;

    ISocialNetwork& _network;
};

} // namespace qm
