#pragma once

#include "base/context/AsyncCommand.h"
#include "services/server/ServerResponse.h"

#include <filesystem>

namespace qm {

class IServerService;
class ISystem;
class ProgressVO;
struct Directories;

/// The base of commands that fetch something from the game server, yet must work without it.
///
/// A reply that comes in time and can be read is used, and stored for later launches. Failing that, the stored reply is
/// used, and failing that the copy packaged with the app. The command succeeds whatever happens.
class LoadServerRequestCommand : public AsyncCommand {
protected:
    LoadServerRequestCommand(IServerService& serverService, ProgressVO& progress, const ISystem& system);

    /// `localFilePath` names both the stored reply and the packaged copy; without one there is nothing to fall back on.
    /// `timeout` is in milliseconds; 0 waits as long as it takes.
    void loadRequest(std::shared_ptr<ServerRequest> request, std::filesystem::path localFilePath = {}, int timeout = 0);

    /// Reads a reply or a file into the model. When it cannot, it throws before it has changed anything.
    virtual void requestComplete(const Value& data) = 0;

private:
    void request_progressHandler(double fraction);
    void request_completeHandler(const ServerResponse& response);
    void timer_timeoutHandler();
    void storeReply(const Value& data) const;
    bool readFileIn(const std::filesystem::path& directory);
    void fallBack();

    IServerService& _serverService;
    ProgressVO& _progress;
    const Directories& _directories;
    std::shared_ptr<ServerRequest> _serverRequest;
    std::filesystem::path _localFilePath;
};

} // namespace qm
