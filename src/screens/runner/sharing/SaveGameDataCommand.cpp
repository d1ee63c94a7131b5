/*
 * Uploads one game in up to two requests: a login when the server service has none, then the node
 * with the score. Each response handler starts the next stage or ends the command through
 * report(). The login is kept in the server service, as two headers and a flag, so a later command
 * can go straight to createNode().
 */
#include "screens/runner/sharing/SaveGameDataCommand.h"

#include "base/log/Log.h"
#include "base/value/Conversions.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "screens/runner/sharing/CreateGameNodeRequest.h"
#include "services/server/IServerService.h"
#include "services/server/WriterLoginRequest.h"

namespace qm {

namespace {

constexpr const char* COOKIE_HEADER = "Cookie";
constexpr const char* TOKEN_HEADER = "X-CSRF-Token";

} // namespace

void SaveGameDataCommand::execute() {
    log("Saving game", *_game);
    if (_server.loggedIn()) {
        createNode();
    } else {
        logIn();
    }
}

void SaveGameDataCommand::logIn() {
    const auto request = std::make_shared<WriterLoginRequest>(_build);
    listen(request->completeSignal, [this](const ServerResponse& response) { login_completeHandler(response); });
    _server.send(request);
}

bool SaveGameDataCommand::installLogin(const Value& reply) {
    const std::string name = textOf(member(reply, "session_name"));
    const std::string id = textOf(member(reply, "sessid"));
    const std::string token = textOf(member(reply, "token"));
    // All three parts are required. The cookie joins the first two, so the name "S" and the id
    // "42" give "S=42".
    if (name.empty() || id.empty() || token.empty() || !_server.addHeader(COOKIE_HEADER, name + "=" + id)) {
        return false;
    }
    if (!_server.addHeader(TOKEN_HEADER, token)) {
        // The headers are installed together or not at all, so the cookie is taken out again when
        // the token is refused.
        _server.removeHeader(COOKIE_HEADER);
        return false;
    }
    // The flag is set last, because execute() skips the login as soon as it is up.
    _server.setLoggedIn(true);
    return true;
}

void SaveGameDataCommand::createNode() {
    const auto request =
        std::make_shared<CreateGameNodeRequest>(_game->gameId, _game->score, sharedDate(_game->gameEndTimestamp));
    listen(request->completeSignal, [this](const ServerResponse& response) { node_completeHandler(response); });
    _server.send(request);
}

void SaveGameDataCommand::report(const std::optional<ServerError>& failure) {
    // The event goes out before the command completes, for success and failure alike.
    dispatch(SaveGameDataEvent::saved(_game, failure));
    dispatchComplete(!failure);
}

void SaveGameDataCommand::login_completeHandler(const ServerResponse& response) {
    if (response.error || !installLogin(response.data)) {
        // The server's own error comes first. The text here is used when a reply came without an
        // error but its login could not be installed.
        const ServerError failure = response.error.value_or(ServerError{"The server's reply holds no login"});
        error("response.error: " + failure.toString());
        report(failure);
        return;
    }
    log("User logged in");
    createNode();
}

void SaveGameDataCommand::node_completeHandler(const ServerResponse& response) {
    // Zero stands for no node, so a reply without an error still fails when its "nid" reads as 0.
    const int nodeId = intOf(member(response.data, "nid"));
    if (response.error || nodeId == 0) {
        const ServerError failure = response.error.value_or(ServerError{"The server's reply names no node"});
        error(failure.message);
        report(failure);
        return;
    }
    // The node is noted and saved before report(), so whoever hears "saved" already finds it in
    // the record.
    _game->nodeId = nodeId;
    _statistics.save();
    report({});
}

} // namespace qm
