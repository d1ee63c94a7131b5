#pragma once

#include "device/ISocialNetwork.h"

#include <map>
#include <optional>

namespace qm {

/// Notes what it is told, and answers in the next frame. Plain values are kept as JSON text.
class FakeSocialNetwork final : public ISocialNetwork, public Owner {
public:
    struct LoggedEvent {
        std::string name;
        std::string parameters;
    };

    bool isSupported() const override { return supported; }
    std::string version() const override { return "fake 1.0"; }
    void initialiseApp(const std::string& id) override { appId = id; }

    void setUserId(const std::string& id) override { userId = id; }
    void setUserProperties(const Value& properties) override;
    void logEvent(const std::string& name, const Value& parameters) override;

    bool isSignedIn() const override { return signedIn; }
    void signIn(const std::vector<std::string>& permissions) override;
    void signOut() override { signedIn = false; }

    bool requestGraph(const std::string& path, const std::vector<std::string>& fields, GraphHandler handler) override;
    bool sharePhoto(const Bitmap& photo) override;

    std::vector<std::string> eventNames() const;

    bool supported = true;
    bool signInSucceeds = true;
    /// By path. A request for any other path is answered with an error.
    std::map<std::string, std::string> graphReplies;
    bool canShowShareDialog = true;
    /// With none the dialog stays open, until the test dispatches `shareFinished` itself.
    std::optional<ShareOutcome> shareOutcome = ShareOutcome{.postId = "1"};

    std::optional<std::string> appId;
    std::optional<std::string> userId;
    std::string userProperties;
    std::vector<LoggedEvent> events;
    bool signedIn = false;
    std::vector<std::string> requestedPermissions;
    std::vector<Bitmap> sharedPhotos;
};

} // namespace qm
