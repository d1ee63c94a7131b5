#pragma once

#include "base/context/AsyncCommand.h"

namespace qm {

class ISocialNetwork;

/// A step that logs what the player has allowed the app on the social network. It fails when there is no answer.
class CheckPermissionsCommand final : public AsyncCommand {
public:
    explicit CheckPermissionsCommand(ISocialNetwork& network) : _network(network) {}

private:
    void execute() override;

    ISocialNetwork& _network;
};

} // namespace qm
