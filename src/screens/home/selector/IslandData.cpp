/*
 * Keeps the table that pairs missions with their island pictures, and works out the common slot
 * size from the stage.
 */
#include "screens/home/selector/IslandData.h"

#include "engine/display/Stage2D.h"
#include "services/Globals.h"

namespace qm {
namespace {

constexpr double SHARE_OF_STAGE_WIDTH = 0.6;
constexpr double HEIGHT_TO_WIDTH = 1.26;

constexpr IslandData ISLANDS_BY_GAME_ID[] = {
    {MissionId::FARWEST, "islands$FarwestIsland_image0000", -5},
    {MissionId::SEQUOIA, "islands$TimberIsland_image0000", -6},
    {MissionId::PIRATE, "islands$PirateIsland_image0000", 5},
    {MissionId::TUTORIAL, "islands$TutorialIsland_image0000", 6},
    {MissionId::AZTEC, "islands$MexicanIsland_image0000", 47},
    {MissionId::ELDORADO, "islands$DrillerIsland_image0000", -33},
    {MissionId::HOLD_UP, "islands$HoldUpIsland_image0000", 27},
};

} // namespace

void IslandData::init() {
    // Width goes first, as the height is derived from it: a stage 400 wide gives slots of 240 by
    // 302.4. Run this before islands or the carousel are made, as they read the size in their
    // constructors.
    WIDTH = SHARE_OF_STAGE_WIDTH * Globals::stage2D().stage().stageWidth();
    HEIGHT = HEIGHT_TO_WIDTH * WIDTH;
}

const IslandData* IslandData::getDataByGameId(MissionId gameId) {
    for (const IslandData& island : ISLANDS_BY_GAME_ID) {
        if (island.gameId == gameId) {
            return &island;
        }
    }
    return nullptr;
}

} // namespace qm
