/*
 * Feeds spoilt data to the app by each way it takes data in: server replies, kept files, stored
 * records, level files and the maps of the editor. A round starts from sound data, lets a Mutator
 * spoil it, puts it where the app will read it, and then uses the app. Most rounds end in
 * fiddleAndGoHome(), where a Monkey plays and must then find the menu. The data has to be in place
 * before the step that reads it, which is the launch in some tests and a later action in others.
 */
#include "base/context/EventBus.h"
#include "base/files/FileUtils.h"
#include "base/value/Amf3.h"
#include "base/value/Json.h"
#include "base/value/Zlib.h"
#include "engine/gpu/BitmapCodec.h"
#include "journeys/abuse/Monkey.h"
#include "journeys/abuse/Mutator.h"
#include "journeys/abuse/Rounds.h"
#include "model/map/MapModel.h"
#include "model/map/user/MapsService.h"
#include "model/missions/LoadRunnerGameEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/runner/sharing/SaveGameDataEvent.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/Visitor.h"
#include "widgets/TextureName.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

// Whether the app refuses spoilt data or makes do with it is its own affair. It has to start, to survive the use of
// whatever it has accepted, and to find home again.

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 3;
constexpr GeoPosition NOWHERE{};

// Waiting for the home screen is already a test: whatever the data was like, the app has to get
// this far.
void launchToHome(TestPhone& phone, bool debug = false) {
    phone.launch({.debug = debug});
    phone.waitForScreen("homeScreen");
}

// Gives the text of a file from the application folder, as the sound start for a spoilt one.
std::string packaged(const TestPhone& phone, const fs::path& file) {
    return FileUtils::readUTFBytesFromFile(phone.device.system.folders.application / file);
}

/// Somewhere on a road of the map that the app has taken, if it has roads.
GeoPosition placeOnMap(TestPhone& phone, Dice& dice) {
    // Spoilt data may leave no map or a map without roads. The roads are tested before the pick,
    // which cannot work on an empty list. What remains then is a default tile or a default place.
    const auto& park = phone.get<MapModel>().map;
    const std::vector<int> roads = park ? park->map.walkableIndices() : std::vector<int>();
    const Tile tile = roads.empty() ? Tile{} : park->map.tileOf(dice.pick(roads));
    const GeoPointVO place = park ? park->calculateGeoCoordinatesFromPoint(tile.x, tile.y) : GeoPointVO{};
    return {place.lat, place.lon};
}

void fiddleAndGoHome(TestPhone& phone, Dice& dice, GeoPosition place) {
    // Only now and then, because a screenshot takes far longer than the events do.
    if (dice.oneIn(8)) {
        phone.screenshot();
    }
    Monkey monkey(phone, dice, place);
    monkey.play(30);
    // Throws if the menu cannot be reached, and so fails the round.
    monkey.goHome();
}

void walkAMission(TestPhone& phone, Dice& dice) {
    const GeoPosition place = placeOnMap(phone, dice);
    Visitor visitor(phone);
    visitor.moveTo(place);
    // Unlocks the missions, so that the far west can be started without those before it.
    phone.get<CompassGameSettingsVO>().lockMissions = false;
    phone.wait(1.1);
    // A spoilt record may say that the mission is already complete. Then there is nothing to
    // start, and only the monkey plays.
    if (!phone.get<MissionsModel>().getMissionById(MissionId::FARWEST)->isComplete()) {
        visitor.startMission(MissionId::FARWEST);
        visitor.readStory();
        // The number of steps is fixed and nothing checks how far they lead, since a spoilt park
        // may have no way to the end.
        for (int step = 0; step < 20; ++step) {
            visitor.takeStep();
        }
    }
    fiddleAndGoHome(phone, dice, place);
}

void runAGame(TestPhone& phone, Dice& dice, MissionId theme) {
    // Loads the game by its event, with no walk through the park before it. This way any theme can
    // be played at once.
    phone.get<EventBus>().dispatchEvent(LoadRunnerGameEvent::load(phone.get<MissionsModel>().getMissionById(theme)));
    phone.wait(3);
    // The game may end or never open with spoilt data, so the screen is checked before every jump.
    for (int jump = 0; jump < 30 && phone.isOnScreen("runnerGame"); ++jump) {
        // A drag that ends where it began is a press, held for up to 0.4 seconds.
        phone.drag({160, 300}, {160, 300}, dice.between(0, 0.4));
        phone.wait(dice.between(0, 0.8));
    }
    fiddleAndGoHome(phone, dice, NOWHERE);
}

std::shared_ptr<GameStatisticsVO> registerGame(TestPhone& phone) {
    const auto game = std::make_shared<GameStatisticsVO>();
    game->gameId = MissionId::FARWEST;
    game->score = 480;
    phone.get<StatisticsModel>().registerGameStatistics(game);
    return game;
}

TEST(SpoiltData, ParkFromTheServerOrKeptFromIt) {
    playRounds(ROUNDS, [](TestPhone& phone, Dice& dice) {
        // The request and the file belong together: the reply to the one is a spoilt copy of the
        // other.
        const auto [request, file] = dice.oneIn(3) ? std::pair("hotspot.json", "data/hotspots.json")
                                                   : std::pair("connect/node/109343", "data/map.json");
        const std::string spoilt = Mutator(dice).spoilJson(packaged(phone, file));
        // In a third of the rounds the server is out of reach and the spoilt copy lies in the
        // storage folder, as if kept from an earlier visit. Otherwise the server itself sends it.
        if (dice.oneIn(3)) {
            phone.device.http.goOffline();
            FileUtils::writeUTFBytesToFile(phone.device.system.folders.storage / file, spoilt);
        } else {
            phone.device.http.reply(request, spoilt);
        }
        // The same draw sets the phone's debug setting and the launch option, so the two always
        // agree.
        launchToHome(phone, phone.settings.showDebugUI = dice.oneIn(4));
        walkAMission(phone, dice);
    });
}

TEST(SpoiltData, RepliesToAScoreUpload) {
    playRounds(ROUNDS, [](TestPhone& phone, Dice& dice) {
        phone.settings.writer = {"writer", "password"};
        launchToHome(phone);
        const auto game = registerGame(phone);
        const Owner owner;
        int answers = 0;
        owner.listen(phone.get<EventBus>(), SaveGameDataEvent::SAVED, [&] { ++answers; });

        Mutator mutator(dice);
        // Uploads the same game 30 times, with both replies spoilt afresh for each.
        for (int uploads = 1; uploads <= 30; ++uploads) {
            phone.device.http.reply("/login", mutator.spoilJson(R"({"session_name":"a","sessid":"b","token":"c"})"));
            phone.device.http.reply("/node", mutator.spoilJson(R"({"nid":"123","uri":"/node/123"})"));
            phone.get<EventBus>().dispatchEvent(SaveGameDataEvent::save(game));
            // However bad the replies are, each upload has to be answered exactly once. Without an
            // answer the count stays short, and with one too many it has already passed the number
            // waited for.
            phone.waitUntil([&] { return answers == uploads; });
        }
    });
}

// A first phone writes sound records, which then serve as the pattern for every round. It is
// killed before they are read, so they no longer change.
TEST(SpoiltData, StoredRecords) {
    TestPhone model;
    launchToHome(model, true);
    registerGame(model);
    model.get<MissionsModel>().save();
    model.get<UserSettingsVO>().save();
    model.get<CompassGameSettingsVO>().save();
    model.get<RunnerGameSettingsVO>().save();
    model.kill();
    // Makes sure that no kind of record is missing, or the rounds would pass without having tried
    // it.
    ASSERT_THAT(model.device.store.items, testing::SizeIs(5));

    playRounds(ROUNDS, [&](TestPhone& phone, Dice& dice) {
        Mutator mutator(dice);
        for (const auto& [name, item] : model.device.store.items) {
            const Bytes record = Zlib::inflate(item, SIZE_MAX);
            // A record is AMF3 within zlib, and each layer gets its share. About 8 in 100 are
            // spoilt as compressed bytes and 23 as the bytes inside, while the other 69 have odd
            // values but are encoded properly, and so get furthest into the app.
            phone.device.store.items[name] =
                dice.oneIn(12)  ? mutator.spoilBytes(item)
                : dice.oneIn(4) ? Zlib::deflate(mutator.spoilBytes(record))
                                : Zlib::deflate(Amf3::encode(mutator.spoilValue(Amf3::decode(record))));
        }
        // Only a debug build reads the tuning records.
        launchToHome(phone, !dice.oneIn(3));
        dice.oneIn(2) ? walkAMission(phone, dice) : runAGame(phone, dice, MissionId::FARWEST);
    });
}

TEST(SpoiltData, LevelFiles) {
    playRounds(ROUNDS, [](TestPhone& phone, Dice& dice) {
        phone.useServer("https://localhost");
        phone.settings.shortGame = true;
        launchToHome(phone);
        const MissionId theme = dice.oneOf({MissionId::FARWEST, MissionId::PIRATE, MissionId::ELDORADO});
        const fs::path file = fs::path("data/runnerGames") / theme.name() / "game.json";
        // Written after the launch but before runAGame() loads the level. The sound text is read
        // before the same file is overwritten.
        FileUtils::writeUTFBytesToFile(phone.device.system.folders.application / file,
                                       Mutator(dice).spoilJson(packaged(phone, file)));
        runAGame(phone, dice, theme);
    });
}

TEST(SpoiltData, MapsOfTheEditor) {
    const std::string record = R"({"name": "Mine", "width": 750, "height": 1200, "dataScale": 0.1, "topLeftLat": 1,
        "topLeftLon": 0, "bottomRightLat": 0, "bottomRightLon": 1, "imageURL": "app-storage:/maps/Mine.png",
        "tiles": [0, 1, 2, 120, 240, 241]})";
    // The size fits the record: 750 by 1200 at a data scale of 0.1 gives 75 by 120.
    const Bytes picture = BitmapCodec::encodePng(Bitmap(75, 120));

    playRounds(ROUNDS, [&](TestPhone& phone, Dice& dice) {
        Mutator mutator(dice);
        const fs::path folder = phone.device.system.folders.storage / "maps";
        FileUtils::writeUTFBytesToFile(folder / "Mine.json", mutator.spoilJson(record));
        // The record is spoilt in every round, but the picture only in a third of them, so that
        // often the record alone is at fault.
        FileUtils::writeByteArrayToFile(dice.oneIn(3) ? mutator.spoilBytes(picture) : picture, folder / "Mine.png");
        // The middle of the map, whose corners lie at 0 and 1 in both directions.
        phone.standAt({0.5, 0.5});
        launchToHome(phone, true);
        phone.tapPicture(TextureName::MENU_BUTTON);
        phone.tap("Maps");
        phone.waitForScreen("maps");
        // The map may have been refused or have lost its name. Only if it is listed can it be
        // opened, drawn on and asked for a route between two points.
        if (phone.sees("Mine")) {
            phone.tap("Mine", "+");
            phone.drag({20, 100}, {300, 500});
            phone.tap("Start");
            phone.tapAt({20, 100});
            phone.tap("End");
            phone.tapAt({300, 500});
            phone.tap("Calc");
        }
        fiddleAndGoHome(phone, dice, {0.5, 0.5});
    });
}

} // namespace
} // namespace qm
