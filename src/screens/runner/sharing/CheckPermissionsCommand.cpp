/*
 * Asks the network for the player's permissions, logs the reply or the failure, and completes with
 * success only for a reply; a refused request fails the step at once.
 */
#include "screens/runner/sharing/CheckPermissionsCommand.h"

#include "base/log/Log.h"
#include "base/value/Json.h"
#include "device/ISocialNetwork.h"

namespace qm {

void CheckPermissionsCommand::execute() {
    const auto answerHandler = [this](const Value* reply, const GraphError& failure) {
        echo(reply ? Json::write(*reply) : "event.errorMessage: " + failure.message);
        dispatchComplete(reply != nullptr);
    };
    if (!_network.requestGraph("/me/permissions", {}, guard(answerHandler))) {
        dispatchComplete(false);
    }
}

} // namespace qm
