/*
 * Records what the app reports, and answers sign-in, graph and share requests from fields that a
 * test sets. The answers are posted to the run loop. A sign-in or graph request reads its field
 * only then, so a test may change it after the request, while the share outcome is copied at the
 * time of sharing.
 */
#include "support/fakes/FakeSocialNetwork.h"

#include "base/loop/RunLoop.h"

#include <nlohmann/json.hpp>

namespace qm {

void FakeSocialNetwork::setUserProperties(const Value& properties) {
    userProperties = properties.dump();
}

void FakeSocialNetwork::logEvent(const std::string& name, const Value& parameters) {
    events.push_back({name, parameters.dump()});
}

void FakeSocialNetwork::signIn(const std::vector<std::string>& permissions) {
    requestedPermissions = permissions;
    RunLoop::current().post(*this, [this] {
        signedIn = signInSucceeds;
        signInFinished.dispatch(signedIn);
    });
}

bool FakeSocialNetwork::requestGraph(const std::string& path, const std::vector<std::string>&, GraphHandler handler) {
    if (supported) {
        RunLoop::current().post(*this, [this, path, handler] {
            // Checked before the lookup below, because operator[] would insert an empty text for
            // an unknown path, and that does not parse as JSON.
            if (!graphReplies.contains(path)) {
                return handler(nullptr, {404, "Unknown path " + path});
            }
            const Value reply = Value::parse(graphReplies[path]);
            // The reply is a local value, so the pointer is valid only during this call.
            handler(&reply, {});
        });
    }
    // When unsupported, false is the only answer: the handler is not called.
    return supported;
}

bool FakeSocialNetwork::sharePhoto(const Bitmap& photo) {
    if (!supported || !canShowShareDialog) {
        return false;
    }
    // Reached only when the dialog can show, so refused photos are not recorded.
    sharedPhotos.push_back(photo);
    if (shareOutcome) {
        RunLoop::current().post(*this, [this, outcome = *shareOutcome] { shareFinished.dispatch(outcome); });
    }
    return true;
}

std::vector<std::string> FakeSocialNetwork::eventNames() const {
    std::vector<std::string> names;
    for (const LoggedEvent& event : events) {
        names.push_back(event.name);
    }
    return names;
}

} // namespace qm
