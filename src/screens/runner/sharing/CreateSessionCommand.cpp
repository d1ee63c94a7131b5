/*
 * Succeeds at once for a signed-in player; otherwise it listens before signing in, so that no
 * early answer is missed.
 */
#include "screens/runner/sharing/CreateSessionCommand.h"

#include "device/ISocialNetwork.h"

namespace qm {

void CreateSessionCommand::execute() {
    if (_network.isSignedIn()) {
        dispatchComplete(true);
        return;
    }
    listen(_network.signInFinished, [this](bool signedIn) { dispatchComplete(signedIn); });
    _network.signIn({"public_profile", "email"});
}

} // namespace qm
