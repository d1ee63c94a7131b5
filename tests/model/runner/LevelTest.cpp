/*
 * Tests how a runner level is read from JSON and dealt out, and how the tuning of the game is
 * stored. A small level is built once as a JSON value; tests load it as it is or damage a copy
 * first. fromObject() either fills in defaults and rounds, or throws with a reason when the level
 * could not be played. The patterns then come out through getNextPattern() and getRarePattern().
 */
#include "base/DebugSettings.h"
#include "engine/physics/Polygon.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameVO.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeKeyValueStore.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

// Holds the odd cases on purpose: firstPattern appears twice, three background lines have a
// negative ratio, and there is a shape and an item type that the reader does not know.
Value smallLevel() {
    return Value::parse(R"({
        "patterns": [
            {"name": "firstPattern", "width": 1, "items": []},
            {"name": "A", "width": 1900.1, "items": [
                {"itemType": "collectible", "collectibleType": "coin", "collectScore": 99, "width": 1900.1,
                 "effectTime": 0.0015, "shapes": [
                    {"type": "Rectangle", "x": 50, "y": 450, "width": 100, "height": 900, "rotation": 90},
                    {"type": "Circle", "x": 0, "y": 0, "radius": 5}, {"type": "Star"}]},
                {"itemType": "scenery", "collectibleType": "none", "collectScore": 3.9, "shapes": []}]},
            {"name": "firstPattern", "width": 2, "items": []},
            {"name": "B", "width": 500, "items": []},
            {"name": "C", "width": 500, "items": []}],
        "background": {"isCave": true, "lines": [
            {"ratio": -1, "items": []}, {"ratio": 0.1, "items": ["Cloud"]}, {"ratio": -1, "items": []},
            {"ratio": -1, "items": []}]}})");
}

class Level : public testing::Test {
protected:
    TestLoop time;
    RunnerGameVO level;
};

TEST_F(Level, IsReadWithTheRulesOfItsFormat) {
    Value file = smallLevel();
    // With a single rare pattern the draw below can have one result, so its contents can be
    // checked.
    file["rarePatterns"] = Value::array({file["patterns"][1]});
    level.fromObject(file);

    // When a special name appears twice, the later entry wins: width 2 and not 1.
    EXPECT_EQ(level.firstPattern->width, 2);
    EXPECT_FALSE(level.lastPattern);
    // A negative ratio is replaced according to the line's place among the four: 1/4 for the first
    // and 4/4 for the last. The given 0.1 stays.
    EXPECT_EQ(level.background.lines[0].ratio, 0.25);
    EXPECT_EQ(level.background.lines[1].ratio, 0.1);
    EXPECT_EQ(level.background.lines[3].ratio, 1);

    const RunnerGamePatternVO& pattern = *level.getRarePattern();
    EXPECT_EQ(pattern.width, 1900.1);
    // Item widths are cut to whole numbers, unlike the pattern's. The effect time is turned into
    // thousandths: 0.0015 * 1000 = 1.5, cut to 1. A coin has its own score of 2, so the 99 is
    // ignored, and the unknown "Star" is left out of the shapes.
    EXPECT_EQ(pattern.items[0].toString(),
              "ItemVO{x=NaN,y=NaN,width=1900,height=0,rotation=NaN,itemType=collectible,collectibleType=coin,"
              "playerSpeedMultiplier=NaN,effectTime=1,collectScore=2,tapScore=0,shapes=Polygon,Circle}");
    // A quarter turn clockwise takes the top left corner to the top right.
    const Point corner = dynamic_cast<const Polygon&>(*pattern.items[0].shapes[0]).vertices[0];
    // Worked out by hand: the corner lies at (-50, -450) from the centre (50, 450). The turn makes
    // that (450, -50), which gives (500, 400). The tolerance covers rounding in the rotation.
    EXPECT_NEAR((corner - Point{500, 400}).length(), 0, 1e-9);
    EXPECT_FALSE(pattern.items[1].itemType);
    // Without a collectible type that sets the score, the number in the record is used: 3.9 is cut
    // to 3.
    EXPECT_EQ(pattern.items[1].collectScore, 3);
}

TEST_F(Level, HandsOutEveryNormalPatternBeforeAnyComesAgain) {
    level.fromObject(smallLevel());
    EXPECT_EQ(level.getRarePattern(), nullptr);
    std::set<std::string> orders;
    for (int cycle = 0; cycle < 60; ++cycle) {
        std::string order;
        // Three draws use up A, B and C exactly once. A repeat inside a cycle would add an order
        // such as "AAB" to the set, and so would firstPattern if it were dealt here.
        for (int draw = 0; draw < 3; ++draw) {
            order += level.getNextPattern().name;
        }
        orders.insert(order);
    }
    // If all six orders are equally likely, 60 cycles miss one of them about once in 9000 runs.
    EXPECT_THAT(orders, testing::ElementsAre("ABC", "ACB", "BAC", "BCA", "CAB", "CBA"));
}

TEST_F(Level, ThatWouldHangOrCrashTheGameIsRefusedWithTheReason) {
    // Each place is a JSON pointer into the level, and the empty one replaces the whole document.
    // The width 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    const struct {
        const char* place;
        Value value;
        const char* reason;
    } faults[] = {
        {"", 7, "\"patterns\" is missing"},
        {"/patterns", Value::array({smallLevel()["patterns"][0]}), "no normal pattern"},
        {"/patterns/1/items", nullptr, "\"items\" is missing"},
        {"/patterns/1/width", 0.9, "pattern \"A\" is 0.9"},
        {"/patterns/1/width", "wide", "pattern \"A\" is NaN"},
        {"/patterns/1/width", 4294967296.0, "pattern \"A\" is 4294967296"},
        {"/rarePatterns", Value::array({Value::object()}), "width of pattern"},
        {"/patterns/1/items/1/shapes", "round", "\"shapes\" is missing"},
        {"/patterns/1/items/0/shapes/0/height", 0, "height of a shape is 0"},
        {"/patterns/1/items/0/shapes/1/radius", INFINITE, "radius of a shape is Infinity"},
        {"/background", nullptr, "\"lines\" is missing"},
        {"/background/lines/1/items", nullptr, "\"items\" is missing"},
        {"/background/lines/1/maxItemsPerTile", 2000000000, "pictures on a tile"},
    };
    for (const auto& fault : faults) {
        // Starts from a fresh level each time, so that exactly one fault can be the reason for the
        // refusal.
        Value file = smallLevel();
        file[Value::json_pointer(fault.place)] = fault.value;
        EXPECT_THAT([&] { RunnerGameVO().fromObject(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.reason)))
            << fault.place;
    }
}

TEST(RunnerTuning, IsReadBackOnlyInADebugBuildAndKeepsTheDefaultsOfWhatIsMissing) {
    FakeKeyValueStore store;
    SecureLocalStorageService storage(store);
    BuildSettings build;
    build.server = "https://park.example";
    RunnerGameSettingsVO edited(storage, build);
    // The address is derived from the server setting, with https turned into http and a fixed path
    // added.
    EXPECT_EQ(edited.dataURL, "http://park.example/sites/default/files/leveltest");
    edited.playerSpeed = 300;
    edited.gravity = {1.5, 900};
    edited.save();
    // The saved 300 is in the store, but without the debug flag the default of 230 applies.
    EXPECT_EQ(RunnerGameSettingsVO(storage, build).playerSpeed, 230);

    DebugSettings::DEBUG_ENABLED = true;
    EXPECT_EQ(RunnerGameSettingsVO(storage, build).toObject(), edited.toObject());
    // Replaces the whole record with a single value. Gravity then falls back to its default, not
    // to the edited value saved before.
    storage.saveObject("RunnerGameSettings", {{"playerMass", 3}});
    const RunnerGameSettingsVO partial(storage, build);
    // Switched off before the last checks, because the flag is shared by the whole process and
    // there is no fixture here to put it back.
    DebugSettings::DEBUG_ENABLED = false;
    EXPECT_EQ(partial.playerMass, 3);
    EXPECT_EQ(partial.gravity, (Point{0, 600}));
}

} // namespace
} // namespace qm
