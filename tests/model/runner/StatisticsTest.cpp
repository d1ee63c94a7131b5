/*
 * Covers the scoring of one finished run and the best runs kept per game. Scoring collects item
 * references in GameStatisticsVO and turns them into a score when calculateFromItemVOs() is
 * called. Records go through StatisticsModel, which keeps the best game for each id, counts the
 * games played and writes both to storage.
 */
#include "model/runner/CollectibleTypeGroup.h"
#include "model/runner/level/RunnerGameItemVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeKeyValueStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>

namespace qm {
namespace {

struct Scoring : testing::Test {
    const RunnerGameItemVO& item(std::optional<CollectibleType> type) {
        // A deque keeps references to its elements valid while it grows at the end; in a vector
        // they would dangle after a reallocation.
        items.emplace_back().collectibleType = type;
        return items.back();
    }

    int score() {
        game.calculateFromItemVOs();
        return game.score;
    }

    TestLoop time;
    std::deque<RunnerGameItemVO> items;
    GameStatisticsVO game;
};

TEST_F(Scoring, AGroupEarnsMoreAtEachQuarter) {
    struct Case {
        int collected, total, percent, bonus;
    };
    // Percentages are cut, not rounded: 2 of 3 is 66. That row earns 2 * 7 + 75 = 89 points. 24
    // percent earns no bonus where 25 does, 99 percent stays on the step below the full 250, and a
    // group without items gives 0 instead of dividing by zero.
    for (const Case& row : {Case{0, 0, 0, 0}, Case{6, 25, 24, 0}, Case{1, 4, 25, 25}, Case{2, 3, 66, 75},
                            Case{3, 4, 75, 150}, Case{99, 100, 99, 150}, Case{5, 5, 100, 250}}) {
        game = {};
        for (int index = 0; index < row.total; ++index) {
            if (index < row.collected) {
                game.addCollectedCoinItem(item(CollectibleType::GEM));
            } else {
                // The missed items are of another type than the collected ones, which shows that
                // the percentage is taken over the whole group.
                game.addMissedCoinItem(item(CollectibleType::GEM_BIG));
            }
        }
        EXPECT_EQ(score(), row.collected * 7 + row.bonus) << row.collected << " of " << row.total;
        EXPECT_EQ(game.percentCollected(CollectibleTypeGroup::GEMS), row.percent);
    }
}

TEST_F(Scoring, SilverCoinsEarnNoBonusAndUntypedPickupsNothing) {
    game.addCollectedCoinItem(item(CollectibleType::SILVER_COIN));
    game.addCollectedCoinItem(item(CollectibleType::NONE));
    game.addCollectedCoinItem(item(std::nullopt));
    // One of one silver coins is 100 percent of them, yet the score is just the coin's own point.
    EXPECT_EQ(score(), 1);
    EXPECT_EQ(score(), 1) << "calculating again must start from scratch";
}

TEST_F(Scoring, ThePlacementsOfAPatternShareTheirItems) {
    const auto counts = [this] {
        score();
        return std::pair(game.getCollectedCoinsByType(CollectibleType::COIN).size(),
                         game.getAllCoinsByType(CollectibleType::COIN).size());
    };
    const RunnerGameItemVO& coin = item(CollectibleType::COIN);
    // The same item object is reported for each placement. Misses of it count once, and collecting
    // it takes the place of the miss; two collections count as two, so a later miss makes three.
    game.addMissedCoinItem(coin);
    game.addMissedCoinItem(coin);
    EXPECT_EQ(counts(), std::pair(0uL, 1uL));
    game.addCollectedCoinItem(coin);
    game.addCollectedCoinItem(coin);
    EXPECT_EQ(counts(), std::pair(2uL, 2uL));
    game.addMissedCoinItem(coin);
    EXPECT_EQ(counts(), std::pair(2uL, 3uL));
}

struct Records : testing::Test {
    std::shared_ptr<GameStatisticsVO> finish(MissionId gameId, int score) {
        auto game = std::make_shared<GameStatisticsVO>();
        game->gameId = gameId;
        game->score = score;
        model.registerGameStatistics(game);
        return game;
    }

    TestLoop time;
    EventBus bus;
    FakeKeyValueStore store;
    SecureLocalStorageService storage{store};
    StatisticsModel model{bus, storage};
};

TEST_F(Records, OnlyAHigherScoreReplacesTheBestGameButEveryGameCounts) {
    const auto first = finish(MissionId::PIRATE, 100);
    // Changed after the game was registered. The model holds the same object, so the next game
    // that is registered writes the 7 to the store.
    first->nodeId = 7;
    finish(MissionId::PIRATE, 100);
    finish(MissionId::FARWEST, 500);
    // The second game only equals the score of 100, so the first one stays the best.
    EXPECT_EQ(model.getTopGameByGameId(MissionId::PIRATE), first);
    EXPECT_EQ(StatisticsModel(bus, storage).getTopGameByGameId(MissionId::PIRATE)->nodeId, 7);

    finish(MissionId::PIRATE, 101);
    // gamesPlayed is 3 because it is carried over to the new best game and includes the one that
    // was not better; the Far West game is counted apart. nodeId starts at 0 again, as it belongs
    // to the replaced game.
    EXPECT_EQ(storage.loadObject("Statistics")["topGamesByGameId"]["pirate"], Value::parse(R"({"nodeId": 0,
        "score": 101, "gameStartTimestamp": 0, "gameEndTimestamp": 0, "sharedOnFacebook": false, "gamesPlayed": 3,
        "gameId": "pirate"})"));

    model.clear();
    EXPECT_EQ(storage.loadObject("Statistics"), Value::parse(R"({"topGamesByGameId": {}})"));
}

TEST_F(Records, OddStoredRecordsAreReadAsFarAsTheyGo) {
    // "moon" is no known id and ends up under UNDEFINED. The 3 is not a record, so its game gets
    // the default score of 0; a game without an entry gives null.
    storage.saveObject("Statistics", Value::parse(R"({"topGamesByGameId": {"moon": {"score": 9}, "timber": 3}})"));
    const StatisticsModel loaded(bus, storage);
    EXPECT_EQ(loaded.getTopGameByGameId(MissionId::UNDEFINED)->score, 9);
    EXPECT_EQ(loaded.getTopGameByGameId(MissionId::SEQUOIA)->score, 0);
    EXPECT_EQ(loaded.getTopGameByGameId(MissionId::PIRATE), nullptr);
}

} // namespace
} // namespace qm
