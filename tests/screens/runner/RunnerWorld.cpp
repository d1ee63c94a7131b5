/*
 * Drives a runner game frame by frame on a test stage, with real assets. It builds small levels as
 * JSON in the format of the level files, starts a game from such a level or from a theme's own,
 * and notes the events that the game sends. Call start before anything that asks for the hero or
 * lets the bot steer, since it makes the game they use. The asset paths are relative to the folder
 * that holds build/app.
 */
#include "screens/runner/RunnerWorld.h"

#include "base/files/FileUtils.h"
#include "engine/physics/Body.h"
#include "model/runner/RunnerGameEvent.h"
#include "model/runner/level/RunnerGameVO.h"
#include "services/assets/Assets.h"

namespace qm {

// The scale, at most 2 even on a denser screen, is set before loading because the folder names and
// the asset manager depend on it.
RunnerWorld::RunnerWorld(int width, int height, int pixelsPerPoint) : screen(width, height, pixelsPerPoint) {
    Assets::setScale(std::min(pixelsPerPoint, 2));
    load(Assets::MAIN, {Assets::scaledFolder("app"), "shared/app/fonts", "shared/runnerGames/sounds"});
}

// The displays go before the assets whose pictures they show.
RunnerWorld::~RunnerWorld() {
    EXPECT_THAT(screen.logged.errors, testing::IsEmpty());
    screen.stage.removeChildren();
    Assets::reset();
}

Value RunnerWorld::loadTheme(const std::string& theme) {
    // A second manager under the same name would be refused, so the previous theme's goes first.
    Assets::removeManager(Assets::RUNNER_GAME, true);
    load(Assets::RUNNER_GAME, {Assets::scaledFolder("runnerGames/" + theme)});
    return FileUtils::readJSONFromFile("build/app/data/runnerGames/" + theme + "/game.json");
}

Value RunnerWorld::item(const char* itemType, Rectangle area) {
    // An area starts at its top left corner, but a shape is placed by its centre within the item:
    // 40 by 100 gives 20, 50.
    const Value shape{{"type", "Rectangle"},
                      {"x", area.width / 2},
                      {"y", area.height / 2},
                      {"width", area.width},
                      {"height", area.height}};
    const Value picture{{"name", "collectibles$images$CoinImageFront"},
                        {"bounds", {{"x", 0}, {"y", 0}, {"width", area.width}, {"height", area.height}}}};
    // Value::array spells out the lists of one, since plain braces around a single value can be
    // taken for the value itself.
    return {{"itemType", itemType},
            {"x", area.x},
            {"y", area.y},
            {"width", area.width},
            {"playerSpeedMultiplier", 1},
            {"shapes", Value::array({shape})},
            {"frontTextures", Value::array({picture})},
            {"backTextures", Value::array({picture})}};
}

Value RunnerWorld::collectible(const char* type, double x, double speedFactor, double seconds) {
    Value pickup = item("collectible", {x, FLOOR_Y - 100, 40, 100});
    pickup.update({{"collectibleType", type}, {"playerSpeedMultiplier", speedFactor}, {"effectTime", seconds}});
    return pickup;
}

Value RunnerWorld::levelWith(std::vector<Value> items) {
    items.push_back(item("platform", {0, FLOOR_Y, 6000, 400}));
    const Value bare = Value::array({item("platform", {0, FLOOR_Y, 1000, 400})});
    return {{"patterns",
             {{{"name", "firstPattern"}, {"width", 6000}, {"items", items}},
              {{"name", "bare"}, {"width", 1000}, {"items", bare}}}},
            {"background", {{"lines", Value::array()}}}};
}

void RunnerWorld::start(const Value& levelFile) {
    auto level = std::make_shared<RunnerGameVO>();
    level->fromObject(levelFile);
    screen.stage.removeChildren();
    game = &screen.stage.add<RunnerGame>();
    game->setScale(screen.nativeStage.stageWidth() / screen.layer.contentScaleFactor() / settings.gameWidth);
    // Centres a height of 900 world units. The offset is negative if the scaled world is taller
    // than the stage.
    game->setY((screen.nativeStage.stageHeight() / screen.layer.contentScaleFactor() - 900 * game->scale()) / 2);
    game->startGame(std::move(level), settings);
    screen.clock.add(*game);

    events.clear();
    sounds().clear();
    for (const auto type : {RunnerGameEvent::DEATH, RunnerGameEvent::STAR_COLLECTED}) {
        game->listen(*game, type, [this](const Event& event) { events.push_back(event.type()); });
    }
    game->listen(screen.stage, RunnerGameEvent::SAVE_SCORE, [this] { events.emplace_back("saveScore"); });
    game->listen<RunnerGameEvent>(*game, RunnerGameEvent::SCORE,
                                  [this](const auto& event) { events.push_back(std::to_string(event.points)); });
    play(20);
}

void RunnerWorld::playUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds takes no time. The
    // exception ends the whole test, not just this function.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == 60 * 60) {
            throw std::runtime_error("Waited in vain, with the hero at " + std::to_string(feet().x));
        }
        screen.frame();
    }
}

void RunnerWorld::playTo(double x) {
    playUntil([&] { return feet().x >= x; });
}

void RunnerWorld::handOverTo(RunnerBot bot) {
    // The tick owns its copy of the bot, which can so carry state from one tick to the next.
    screen.clock.onTick(*game, [this, bot](double) mutable { game->setFingerDown(bot.steer(*game)); });
}

Point RunnerWorld::feet() const {
    const Rectangle bounds = hero().body().bounds();
    return {bounds.center().x, bounds.bottom()};
}

void RunnerWorld::load(std::string_view name, std::initializer_list<std::string> folders) {
    auto assets = makeOwned<AssetManager>(Assets::scale());
    for (const std::string& folder : folders) {
        assets->enqueue("build/app/assets/" + folder);
    }
    // Loading moves on only as frames pass, and the manager is registered once it has finished.
    const Subscription loading = assets->loadQueue(*assets, {}, {});
    while (loading.active()) {
        screen.time.frame();
    }
    Assets::addManager(std::move(assets), name);
}

} // namespace qm
