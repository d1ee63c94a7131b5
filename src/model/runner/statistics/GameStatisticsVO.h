#pragma once

#include "model/missions/MissionId.h"
#include "model/runner/statistics/CoinEntryVO.h"

#include <map>
#include <span>
#include <unordered_map>

namespace qm {

class CollectibleTypeGroup;
class RunnerGameItemVO;

/// One runner game: what the hero has picked up and left behind, and the score that this makes.
///
/// Collectibles are told apart by their item record, which all placements of a pattern share. Only the public fields
/// are stored.
class GameStatisticsVO final : public ValueObject {
public:
    GameStatisticsVO();

    static int getScoreForCoinByType(std::optional<CollectibleType> type);
    /// What a group earns for the share of it that was picked up: more at each quarter.
    static int percentCollectedToBonusScore(int percent);

    /// Counts each time, and makes up for an earlier miss of the item.
    void addCollectedCoinItem(const RunnerGameItemVO& item);
    /// Counts once, however often the item is reported.
    void addMissedCoinItem(const RunnerGameItemVO& item);

    /// Works out `score` and the answers of the three functions below, from scratch.
    void calculateFromItemVOs();
    std::span<const CoinEntryVO> getCollectedCoinsByType(CollectibleType type) const;
    /// Those picked up, then those left behind.
    std::span<const CoinEntryVO> getAllCoinsByType(CollectibleType type) const;
    /// From 0 to 100; 0 for a group of which the hero met nothing.
    int percentCollected(const CollectibleTypeGroup& group) const;

    /// Whether this game is a new record: there is no best game yet, or that one's score is lower.
    bool beats(const GameStatisticsVO* best) const { return !best || best->score < score; }

    void fromObject(const Value& source) override;
    Value toObject() const override;
    std::string toString() const override;

    /// The mission whose theme the game has.
    MissionId gameId = MissionId::UNDEFINED;
    /// The game's node on the server; 0 until it is uploaded.
    int nodeId = 0;
    /// The points and the bonuses of the groups.
    int score = 0;
    /// Milliseconds since 1970-01-01 UTC.
    double gameStartTimestamp = 0;
    double gameEndTimestamp = 0;
    bool sharedOnFacebook = false;
    /// How many games of this theme were finished. Only the best game keeps count.
    int gamesPlayed = 0;

private:
    /// Never followed: a best game outlives its level.
    using ItemKey = const void*;
    using EntriesByType = std::map<std::optional<CollectibleType>, std::vector<CoinEntryVO>>;

    static std::span<const CoinEntryVO> entriesOf(const EntriesByType& entries, CollectibleType type);

    std::vector<ItemKey> _collectedItems;
    std::unordered_map<ItemKey, CoinEntryVO> _collectedEntries;
    std::vector<ItemKey> _missedItems;
    std::unordered_map<ItemKey, CoinEntryVO> _missedEntries;
    EntriesByType _collectedCoinsByType;
    EntriesByType _allCoinsByType;
};

} // namespace qm
