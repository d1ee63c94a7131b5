/*
 * Fills an asset manager of its own with one mission's files, and publishes it only when all
 * needed files have loaded and the level has been read. execute() queues the shared folders and
 * the level's files, from the disk or the server, and the end of the queue leads to
 * assets_finishHandler. On success the manager is registered, the mission selected and the screen
 * pushed, in this order, because the screen relies on the first two. On failure the registered
 * assets and the selected mission stay as they were.
 */
#include "screens/runner/loading/LoadRunnerGameCommand.h"

#include "base/DebugSettings.h"
#include "base/files/Directories.h"
#include "base/files/NamedPaths.h"
#include "base/log/Log.h"
#include "base/progress/ProgressVO.h"
#include "model/missions/LoadFailedEvent.h"
#include "model/missions/LoadRunnerGameEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameVO.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

namespace {

using Need = AssetManager::Need;

/// A level on the server has as many of these atlases as its pictures fill.
constexpr std::pair<const char*, Need> REMOTE_FILES[] = {
    {"game.png", Need::REQUIRED},         {"game.xml", Need::REQUIRED},         {"game.json", Need::REQUIRED},
    {"background.png", Need::OPTIONAL},   {"background.xml", Need::OPTIONAL},   {"game-2.png", Need::OPTIONAL},
    {"game-2.xml", Need::OPTIONAL},       {"background-2.png", Need::OPTIONAL}, {"background-2.xml", Need::OPTIONAL},
    {"game-3.png", Need::OPTIONAL},       {"game-3.xml", Need::OPTIONAL},       {"background-3.png", Need::OPTIONAL},
    {"background-3.xml", Need::OPTIONAL},
};

} // namespace

LoadRunnerGameCommand::LoadRunnerGameCommand(const LoadRunnerGameEvent& event, ProgressVO& progress,
                                             MissionsModel& missions, const RunnerGameSettingsVO& settings,
                                             const AssetsDir& assetsDir, const Directories& directories,
                                             IHttpClient& http)
    : _mission(event.mission), _progress(progress), _missions(missions), _settings(settings), _assetsDir(assetsDir),
      _directories(directories), _http(http),
      _assets(makeOwned<AssetManager>(Assets::scale(), DebugSettings::DEBUG_ENABLED)) {}

// The header only forward-declares AssetManager, so the destructor stands here, where the type of
// the owned manager is complete.
LoadRunnerGameCommand::~LoadRunnerGameCommand() = default;

void LoadRunnerGameCommand::execute() {
    log("Loading runner game", _mission->id);
    _progress.reset();
    _progress.currentPartName = _("Loading game...");

    _assets->enqueue(_assetsDir.path / "shared/runnerGames/sounds");
    _assets->enqueue(_assetsDir.path / "shared/runnerGames/fonts");
    // The shared sounds and fonts come from the assets folder in both cases; the setting only
    // decides where the level's own files are taken from.
    if (_settings.useRemoteData) {
        enqueueRemoteLevel();
    } else {
        enqueueLevel();
    }
    _assets->loadQueue(
        *this, [this](double ratio) { _progress.setCurrentPartProgress(ratio); },
        [this](bool success) { assets_finishHandler(success); });
}

// The level's data and its pictures lie in separate trees, and only the path of the pictures goes
// through scaledFolder().
void LoadRunnerGameCommand::enqueueLevel() {
    const std::string id = _mission->id.name();
    _assets->enqueue(_directories.application / "data/runnerGames" / id / "game.json");
    _assets->enqueue(_assetsDir.path / Assets::scaledFolder("runnerGames") / id);
}

void LoadRunnerGameCommand::enqueueRemoteLevel() {
    for (const auto& [file, need] : REMOTE_FILES) {
        // For a level named "7" the first address is dataURL followed by "/7/game.png", so the
        // setting must not end with a slash.
        _assets->enqueueURL(_http, _settings.dataURL + "/" + _mission->id.name() + "/" + file, need);
    }
}

// The level is built aside and given to the mission only once it has been read in full. A
// std::runtime_error on the way therefore leaves the mission's former level in place.
bool LoadRunnerGameCommand::readLevel() {
    try {
        auto level = std::make_shared<RunnerGameVO>();
        level->fromObject(*_assets->getObject("game"));
        level->missionId = _mission->id;
        _mission->runnerGame = std::move(level);
        return true;
    } catch (const std::runtime_error& problem) {
        error("The runner level cannot be played", _mission->id, problem.what());
        return false;
    }
}

void LoadRunnerGameCommand::assets_finishHandler(bool success) {
    // The level is read only after a successful load, since it comes from the loaded game.json.
    if (!success || !readLevel()) {
        dispatch(LoadFailedEvent::loadFailed());
        return dispatchComplete(false);
    }
    // The former game's manager leaves the key before the new one takes it. From the move on,
    // _assets must not be used here.
    Assets::removeManager(Assets::RUNNER_GAME, true);
    Assets::addManager(std::move(_assets), Assets::RUNNER_GAME);
    _missions.selectedMission = _mission;
    dispatch(NavigationEvent::pushScreen(ScreenName::RUNNER_GAME));
    dispatchComplete(true);
}

} // namespace qm
