/*
 * Gathers what happened to each item during a game, and turns it into a score when asked. Reports
 * go into a list, which keeps order and repeats, and a map, which holds one entry for each item.
 * `calculateFromItemVOs()` then groups the entries by type, and the lookups and percentages answer
 * from those groups. Until it has run, they do not reflect newer reports.
 */
#include "model/runner/statistics/GameStatisticsVO.h"

#include "base/math/Numbers.h"
#include "base/value/Conversions.h"
#include "model/runner/CollectibleTypeGroup.h"
#include "model/runner/level/RunnerGameItemVO.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qm {

namespace {

struct BonusStep {
    int percent;
    int points;
};

/// The steps add up.
constexpr BonusStep BONUS_STEPS[] = {{25, 25}, {50, 50}, {75, 75}, {100, 100}};

} // namespace

GameStatisticsVO::GameStatisticsVO() {
    addSharedProperty("nodeId", &GameStatisticsVO::nodeId);
    addSharedProperty("score", &GameStatisticsVO::score);
    addSharedProperty("gameStartTimestamp", &GameStatisticsVO::gameStartTimestamp);
    addSharedProperty("gameEndTimestamp", &GameStatisticsVO::gameEndTimestamp);
    addSharedProperty("sharedOnFacebook", &GameStatisticsVO::sharedOnFacebook);
    addSharedProperty("gamesPlayed", &GameStatisticsVO::gamesPlayed);
}

int GameStatisticsVO::getScoreForCoinByType(std::optional<CollectibleType> type) {
    return type ? type->points() : 0;
}

// Each threshold that is reached adds its points to those below it: 80 percent gives 25 + 50 + 75
// = 150, and 100 percent gives 250.
int GameStatisticsVO::percentCollectedToBonusScore(int percent) {
    int bonus = 0;
    for (const BonusStep& step : BONUS_STEPS) {
        if (percent >= step.percent) {
            bonus += step.points;
        }
    }
    return bonus;
}

// An item picked up twice is listed twice but has one entry, that of the latest pick-up. The
// calculation therefore scores it twice, with the same time.
void GameStatisticsVO::addCollectedCoinItem(const RunnerGameItemVO& item) {
    _collectedItems.push_back(&item);
    _collectedEntries.insert_or_assign(&item, CoinEntryVO::create(item.collectibleType));
    // The list and the map have to lose the item together, because the calculation looks up each
    // listed item with `at()`, which throws for a missing key.
    if (_missedEntries.erase(&item) > 0) {
        std::erase(_missedItems, &item);
    }
}

void GameStatisticsVO::addMissedCoinItem(const RunnerGameItemVO& item) {
    if (!_missedEntries.contains(&item)) {
        _missedEntries.emplace(&item, CoinEntryVO::create(item.collectibleType));
        _missedItems.push_back(&item);
    }
}

// Needs the items reported to this very object. They are not stored, so on a game read back from a
// record this would reset the score to 0.
void GameStatisticsVO::calculateFromItemVOs() {
    score = 0;
    _collectedCoinsByType.clear();
    for (const ItemKey item : _collectedItems) {
        const CoinEntryVO& entry = _collectedEntries.at(item);
        _collectedCoinsByType[entry.type].push_back(entry);
        score += getScoreForCoinByType(entry.type);
    }

    _allCoinsByType = _collectedCoinsByType;
    for (const ItemKey item : _missedItems) {
        const CoinEntryVO& entry = _missedEntries.at(item);
        _allCoinsByType[entry.type].push_back(entry);
    }

    // Has to come after both groupings are complete, since the percentages are worked out from
    // them.
    for (const CollectibleTypeGroup& group : CollectibleTypeGroup::getItemGroupsByGameId(gameId)) {
        score += percentCollectedToBonusScore(percentCollected(group));
    }
}

std::span<const CoinEntryVO> GameStatisticsVO::getCollectedCoinsByType(CollectibleType type) const {
    return entriesOf(_collectedCoinsByType, type);
}

std::span<const CoinEntryVO> GameStatisticsVO::getAllCoinsByType(CollectibleType type) const {
    return entriesOf(_allCoinsByType, type);
}

int GameStatisticsVO::percentCollected(const CollectibleTypeGroup& group) const {
    std::size_t collected = 0;
    std::size_t total = 0;
    for (const CollectibleType type : group.types) {
        collected += getCollectedCoinsByType(type).size();
        total += getAllCoinsByType(type).size();
    }
    // Dividing as doubles keeps the fraction: 2 of 3 comes to about 66.7, which reaches the steps
    // at 25 and 50 and earns 75 points.
    return total == 0 ? 0 : toInt32(static_cast<double>(collected) / static_cast<double>(total) * 100);
}

void GameStatisticsVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    gameId = MissionId::fromName(textOf(member(source, "gameId")));
}

Value GameStatisticsVO::toObject() const {
    Value record = ValueObject::toObject();
    record["gameId"] = gameId.name();
    return record;
}

std::string GameStatisticsVO::toString() const {
    std::vector<std::string> counts;
    for (const auto& [type, entries] : _collectedCoinsByType) {
        counts.push_back(fmt::format("{}:{}", type ? type->value() : "null", entries.size()));
    }
    return fmt::format("{}{{gameId={},nodeId={},score={},gamesPlayed={},collectedCoinsByType=[{}]}}",
                       ValueObject::toString(), gameId.name(), nodeId, score, gamesPlayed, fmt::join(counts, ","));
}

// The span is a view into the map's vector and owns nothing, so the next calculation invalidates
// it.
std::span<const CoinEntryVO> GameStatisticsVO::entriesOf(const EntriesByType& entries, CollectibleType type) {
    const auto found = entries.find(type);
    return found == entries.end() ? std::span<const CoinEntryVO>() : found->second;
}

} // namespace qm
