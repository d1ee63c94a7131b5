#pragma once

#include "device/ISocialNetwork.h"

#include <filesystem>

namespace qm {

/// A social network that is a folder. All that it is told becomes a line of JSON in "events.jsonl", and a shared
/// picture becomes a PNG file. Signing in and sharing always succeed.
class FileSocialNetwork final : public ISocialNetwork, public Owner {
public:
    explicit FileSocialNetwork(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool isSupported() const override { return true; }
    std::string version() const override { return "folder 1.0"; }
    void initialiseApp(const std::string& appId) override;

    void setUserId(const std::string& id) override;
    void setUserProperties(const Value& properties) override;
    void logEvent(const std::string& name, const Value& parameters) override;

    bool isSignedIn() const override { return _signedIn; }
    void signIn(const std::vector<std::string>& permissions) override;
    void signOut() override { _signedIn = false; }

    bool requestGraph(const std::string& path, const std::vector<std::string>& fields, GraphHandler handler) override;
    bool sharePhoto(const Bitmap& photo) override;

private:
    void append(Value line) const;

    std::filesystem::path _folder;
    bool _signedIn = false;
};

} // namespace qm
