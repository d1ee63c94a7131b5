#pragma once

#include "base/BuildSettings.h"
#include "engine/audio/SoundMixer.h"
#include "engine/text/FontLibrary.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "screens/runner/world/Hero.h"
#include "screens/runner/world/RunnerGame.h"
#include "services/Globals.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/RunnerBot.h"
#include "support/TestStage.h"
#include "support/fakes/FakeDevice.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qm {

/// The base of tests that play the runner's world without its screen, with the real pictures and sounds.
class RunnerWorld : public testing::Test {
protected:
    static constexpr double FLOOR_Y = 700;

    /// The stage's size is in points.
    explicit RunnerWorld(int width = 375, int height = 667, int pixelsPerPoint = 1);
    ~RunnerWorld() override;

    /// Loads a theme's pictures, and gives its level file.
    Value loadTheme(const std::string& theme);

    /// An item of the level format that fills an area.
    static Value item(const char* itemType, Rectangle area);
    /// A collectible across the hero's path.
    static Value collectible(const char* type, double x, double speedFactor = 1, double seconds = 0);
    /// A level that opens with these items over a floor 6000 long, and goes on with bare floor.
    static Value levelWith(std::vector<Value> items = {});

    /// Replaces the game, and lets the hero settle on the floor.
    void start(const Value& levelFile);
    void play(int frames) { screen.frames(frames); }
    /// Fails the test if it takes longer than a minute.
    void playUntil(const std::function<bool()>& condition);
    /// Until the hero's centre line has got there.
    void playTo(double x);
    /// Lets the bot steer from now on.
    void handOverTo(RunnerBot bot);

    const Hero& hero() const { return game->hero(); }
    Point feet() const;
    std::vector<std::string>& sounds() { return device.speaker.sounds; }

    TestStage screen;
    FakeDevice device;
    SecureLocalStorageService storage{device.store};
    RunnerGameSettingsVO settings{storage, BuildSettings{}};
    RunnerGame* game = nullptr;
    /// The types of the events that the game has sent, and for a score its points.
    std::vector<std::string> events;

private:
    void load(std::string_view name, std::initializer_list<std::string> folders);

    Globals _globals{device.interfaces(), screen.layer};
    SoundMixer _mixer{device.speaker};
    FontLibrary _fonts{"build/app/fonts", 1};
};

} // namespace qm
