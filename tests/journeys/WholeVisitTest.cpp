#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "support/MissionJourney.h"

namespace qm {
namespace {

class WholeVisit : public MissionJourney {
protected:
    /// Plays a mission, and notes for each walk how far from the end of its route it was over.
    void play(MissionId id) {
        visitor.startMission(id);
        for (visitor.readStory(); phone.isOnScreen("compassScreen"); visitor.readStory()) {
            visitor.collectItem();
            const GeoPosition here = visitor.position();
            const Point tile =
                phone.get<MapModel>().map->calculatePositionFromGeoCoordinates(here.longitude, here.latitude, false);
            misses.push_back((tile - destination).length());
        }
    }

    Owner observer;
    Point destination;
    /// In tiles, which are about a metre wide.
    std::vector<double> misses;
};

TEST_F(WholeVisit, AVisitorCatchesEveryItemTakesThePrizeAndCanStartAgain) {
    launchToHome();
    observer.listen(phone.get<CalculatePathSignal>(), [this](int, int, int x, int y) {
        destination = Tile{x, y}.position();
    });

    visitor.discoverTutorial();
    for (const MissionId id : THEMED_MISSIONS) {
        play(id);
        EXPECT_TRUE(mission(id).isComplete()) << id.name();
    }
    ASSERT_EQ(misses.size(), 48U);
    // A walk that the count of tiles has ended is over wherever the visitor happens to be.
    EXPECT_LE(std::count_if(misses.begin(), misses.end(), [](double tiles) { return tiles > 20; }), 2)
        << testing::PrintToString(misses);
    EXPECT_GT(visitor.metresWalked(), 48 * 80);
    EXPECT_GT(phone.device.vibrator.vibrations, 48);

    ASSERT_TRUE(phone.isOnScreen("allMissionsComplete"));
    phone.tap("OK");
    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 1);
    visitor.takePrize();

    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 0);
    EXPECT_EQ(missions().allMissionsCompleteCount, 1);
    for (const MissionId id : THEMED_MISSIONS) {
        EXPECT_EQ(mission(id).itemsCollected(), 0) << id.name();
    }
    visitor.startMission(MissionId::PIRATE);
}

} // namespace
} // namespace qm
