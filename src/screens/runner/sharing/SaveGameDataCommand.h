#pragma once

#include "base/context/AsyncCommand.h"
#include "screens/runner/sharing/SaveGameDataEvent.h"

namespace qm {

struct BuildSettings;
class IServerService;
class StatisticsModel;

/// Answers "save": posts a game's score to the server, notes its node in the game's record, and reports with "saved".
/// The first upload of a launch logs in as the writer.
class SaveGameDataCommand final : public AsyncCommand {
public:
    SaveGameDataCommand(const SaveGameDataEvent& event, IServerService& server, StatisticsModel& statistics,
                        const BuildSettings& build)
        : _game(event.statistics), _server(server), _statistics(statistics), _build(build) {}

private:
    void execute() override;
    void logIn();
    /// False, with nothing installed, when the reply does not hold a usable login.
    bool installLogin(const Value& reply);
    void createNode();
    void report(const std::optional<ServerError>& failure);

    void login_completeHandler(const ServerResponse& response);
    void node_completeHandler(const ServerResponse& response);

    std::shared_ptr<GameStatisticsVO> _game;
    IServerService& _server;
    StatisticsModel& _statistics;
    const BuildSettings& _build;
};

} // namespace qm
