#pragma once

#include "base/context/Actor.h"
#include "model/missions/MissionId.h"

#include <map>
#include <memory>

namespace qm {

class GameStatisticsVO;
class SecureLocalStorageService;

/// The best game of each runner theme, kept from one launch to the next.
///
/// It holds the very records that it is given, so whoever changes a best game afterwards only has to call `save()`.
class StatisticsModel final : public Actor {
public:
    StatisticsModel(EventBus& bus, SecureLocalStorageService& storage);

    /// Null until a game of that theme has been finished.
    std::shared_ptr<GameStatisticsVO> getTopGameByGameId(MissionId gameId) const;
    /// Counts a finished game, keeps it if it beats the best one, and saves. A tie leaves the older game.
    void registerGameStatistics(const std::shared_ptr<GameStatisticsVO>& statistics);
    /// Forgets every game, and saves.
    void clear();

    void save() const;

private:
    void load();

    SecureLocalStorageService& _storage;
    std::map<MissionId, std::shared_ptr<GameStatisticsVO>> _topGamesByGameId;
};

} // namespace qm
