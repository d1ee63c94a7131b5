#include "services/server/LoadServerRequestCommand.h"

#include "base/files/FileUtils.h"
#include "base/log/Attempt.h"
#include "base/loop/RunLoop.h"
#include "base/progress/ProgressVO.h"
#include "device/ISystem.h"
#include "services/server/IServerService.h"
#include "services/server/ServerRequest.h"

namespace qm {

LoadServerRequestCommand::LoadServerRequestCommand(IServerService& serverService, ProgressVO& progress,
                                                   const ISystem& system)
    : _serverService(serverService), _progress(progress), _directories(system.directories()) {}

void LoadServerRequestCommand::loadRequest(std::shared_ptr<ServerRequest> request, std::filesystem::path localFilePath,
                                           int timeout) {
    log("Loading request", *request);
    _progress.startNextPart();
    _serverRequest = request;
    _localFilePath = std::move(localFilePath);

    // Whichever of the reply and the timer comes first completes the command, and so silences the other.
    listen(request->progressSignal, [this](double fraction) { request_progressHandler(fraction); });
    listen(request->completeSignal, [this](const ServerResponse& response) { request_completeHandler(response); });
    if (timeout > 0) {
        RunLoop::current().after(*this, timeout, [this] { timer_timeoutHandler(); });
    }
    _serverService.send(std::move(request));
}

void LoadServerRequestCommand::request_progressHandler(double fraction) {
    log("\t progress", fraction);
    _progress.setCurrentPartProgress(fraction);
}

void LoadServerRequestCommand::request_completeHandler(const ServerResponse& response) {
    if (response.error) {
        warning("request error", response.request, *response.error);
        fallBack();
        return;
    }
    log("request complete", response.request);
    if (attempt("The server's reply can't be read", [&] { requestComplete(response.data); })) {
        storeReply(response.data);
        dispatchComplete(true);
    } else {
        fallBack();
    }
}

void LoadServerRequestCommand::timer_timeoutHandler() {
    log("request timeout", *_serverRequest);
    fallBack();
}

void LoadServerRequestCommand::storeReply(const Value& data) const {
    if (!_localFilePath.empty()) {
        const std::filesystem::path file = _directories.storage / _localFilePath;
        log("saving into", file.string());
        attempt("The server's reply can't be stored", [&] { FileUtils::writeJSONToFile(data, file); });
    }
}

bool LoadServerRequestCommand::readFileIn(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / _localFilePath;
    log("loading local file", file.string());
    return attempt(file.string() + " can't be read", [&] { requestComplete(FileUtils::readJSONFromFile(file)); });
}

void LoadServerRequestCommand::fallBack() {
    if (!_localFilePath.empty()) {
        std::error_code ignored;
        const bool stored = std::filesystem::exists(_directories.storage / _localFilePath, ignored);
        if (!stored || !readFileIn(_directories.storage)) {
            readFileIn(_directories.application);
        }
    }
    dispatchComplete(true);
}

} // namespace qm
