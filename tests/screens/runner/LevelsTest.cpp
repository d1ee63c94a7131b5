#include "engine/physics/Space.h"
#include "screens/runner/RunnerWorld.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

class PackagedLevel : public RunnerWorld, public testing::WithParamInterface<const char*> {
protected:
    /// The theme's level with its rare patterns in the bag, so that one cycle shows them all.
    Value everyPattern() {
        Value level = loadTheme(GetParam());
        for (const Value& rare : level["rarePatterns"]) {
            level["patterns"].push_back(rare);
        }
        return level;
    }

    /// Keeps the hero at one speed throughout: he starts on a lasting dose of this kind of collectible, and no other
    /// has any effect.
    static void dose(Value& level, std::string_view kind) {
        double factor = 1;
        for (Value& pattern : level["patterns"]) {
            for (Value& entry : pattern["items"]) {
                const double own = std::exchange(entry["playerSpeedMultiplier"], 1);
                factor = entry["collectibleType"] == kind ? own : factor;
            }
        }
        ASSERT_EQ(factor == 1, kind == "none");
        level["patterns"][0]["items"].push_back(collectible("pepper", 480, factor, 1000));
    }

    /// Plays one whole cycle of the bag without a stumble or a stop, and then catches the star.
    void expectCleanRun(std::string_view kind, double lateness) {
        SCOPED_TRACE(testing::Message() << kind << ", late by " << lateness);
        Value level = everyPattern();
        dose(level, kind);
        double length = 0;
        for (const Value& pattern : level["patterns"]) {
            length += pattern["name"] == "lastPattern" ? 0 : pattern["width"].get<double>();
        }
        start(level);
        game->run();
        handOverTo(RunnerBot(lateness));
        playTo(1000);
        while (feet().x < length) {
            play(1);
            ASSERT_TRUE(sounds().empty() || sounds().back() != "FAIL") << "at " << feet().x << whereabouts();
            ASSERT_GT(hero().body().velocity().x, 50) << "at " << feet().x << whereabouts();
        }
        EXPECT_THAT(sounds(), Not(Contains("FAIL")));
        game->endGame();
        playUntil([this] { return events.back() == "starCollected"; });
    }

    std::string whereabouts() const {
        const auto& lines = screen.logged.lines;
        return ", after " + lines[lines.size() - 2] + ", " + lines.back();
    }
};

// The bot's timing is off by a twentieth of a second, so that no pattern passes by a hair.
TEST_P(PackagedLevel, EveryPatternCanBePassedAtTheSpeedThatAPoisonLeaves) {
    expectCleanRun("poison", -0.05);
    expectCleanRun("poison", 0.05);
}

TEST_P(PackagedLevel, EveryPatternCanBePassedAtTheUsualSpeedAndAtAPeppers) {
    expectCleanRun("none", -0.05);
    expectCleanRun("pepper", 0.05);
}

TEST_P(PackagedLevel, ItsSceneryLeavesNoGapOnATallScreen) {
    constexpr int FAINT = 8;
    screen.nativeStage.resize(195, 450);
    start(loadTheme(GetParam()));
    game->run();
    handOverTo(RunnerBot());
    for (int shot = 0; shot < 4; ++shot) {
        // Only through a gap does the colour behind the world show.
        screen.nativeStage.setColor(0x000000);
        const Bytes onBlack = screen.picture().pixels;
        screen.nativeStage.setColor(0xFFFFFF);
        const Bitmap onWhite = screen.picture();
        const auto gap = std::mismatch(onBlack.begin(), onBlack.end(), onWhite.pixels.begin(),
                                       [](int dark, int light) { return light - dark < FAINT; });
        const auto row = (gap.first - onBlack.begin()) / Bitmap::BYTES_PER_PIXEL / onWhite.width;
        EXPECT_EQ(row, onWhite.height) << "a gap at y " << game->globalToLocal({0, static_cast<double>(row)}).y;
        EXPECT_LE(screen.nativeStage.gpu().statistics().drawCalls, 14) << "leave some for the screen's labels";
        play(97);
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, PackagedLevel,
                         testing::Values("farwest", "timber", "pirate", "mexican", "driller", "holdUp"),
                         [](const auto& theme) { return theme.param; });

} // namespace
} // namespace qm
