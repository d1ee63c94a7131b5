/*
 * Keeps one best game for each theme in a map, and writes the whole map to storage after each
 * registration or clearing. Loading happens once, in the constructor.
 */
#include "model/runner/statistics/StatisticsModel.h"

#include "base/math/Numbers.h"
#include "base/value/Conversions.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "services/storage/SecureLocalStorageService.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* RECORD_NAME = "Statistics";
constexpr const char* TOP_GAMES_KEY = "topGamesByGameId";

} // namespace

StatisticsModel::StatisticsModel(EventBus& bus, SecureLocalStorageService& storage) : Actor(bus), _storage(storage) {
    load();
}

std::shared_ptr<GameStatisticsVO> StatisticsModel::getTopGameByGameId(MissionId gameId) const {
    const auto found = _topGamesByGameId.find(gameId);
    return found == _topGamesByGameId.end() ? nullptr : found->second;
}

void StatisticsModel::registerGameStatistics(const std::shared_ptr<GameStatisticsVO>& statistics) {
    // For a new theme this inserts a null pointer. `beats()` is true against null, so the slot is
    // filled before it is dereferenced below.
    std::shared_ptr<GameStatisticsVO>& best = _topGamesByGameId[statistics->gameId];
    // Read before the best game may be replaced, so that the count passes to the new one: a record
    // with 4 games that is beaten leaves its successor with 5.
    const int gamesPlayed = best ? best->gamesPlayed : 0;
    if (statistics->beats(best.get())) {
        best = statistics;
    }
    best->gamesPlayed = toInt32(gamesPlayed + 1.0);
    save();
}

void StatisticsModel::clear() {
    _topGamesByGameId.clear();
    save();
}

void StatisticsModel::save() const {
    Value topGames = Value::object();
    for (const auto& [gameId, game] : _topGamesByGameId) {
        topGames[gameId.name()] = game->toObject();
    }
    _storage.saveObject(RECORD_NAME, {{TOP_GAMES_KEY, std::move(topGames)}});
}

void StatisticsModel::load() {
    const Value record = _storage.loadObject(RECORD_NAME);
    const Value& topGames = member(record, TOP_GAMES_KEY);
    // Without a stored object of games the map simply stays empty.
    if (!topGames.is_object()) {
        return;
    }
    for (const auto& stored : topGames.items()) {
        auto game = std::make_shared<GameStatisticsVO>();
        game->fromObject(stored.value());
        _topGamesByGameId.insert_or_assign(MissionId::fromName(stored.key()), std::move(game));
    }
}

} // namespace qm
