/*
 * Wires a runner screen to the models. Initializing applies the stored sound setting, subscribes
 * to the screen's signals and events, and only then hands over the level, the record and the
 * mission's name. The back button's signal is sent on as a GO_BACK event of the view, so that
 * every request to go back ends in one handler. Both handlers that navigate first check that the
 * view is active.
 */
#include "screens/runner/RunnerGameScreenMediator.h"

#include "device/ISystem.h"
#include "engine/ui/navigation/StackScreenNavigator.h"
#include "model/analytics/FacebookService.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameEvent.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/runner/sharing/ShareGameOnFacebookEvent.h"
#include "services/navigation/NavigationEvent.h"
#include "widgets/Transitions.h"

namespace qm {

void RunnerGameScreenMediator::initialize() {
    RunnerGameScreen& screen = view();
    // A mission must be selected before this screen opens; LoadRunnerGameCommand does that just
    // before it pushes the screen.
    const MissionVO& mission = *_missions.selectedMission;

    _system.setKeepAwake(true);
    // After Replay the previous screen's mediator goes later than this one comes, and lets the phone sleep.
    listen(screen, Screen::TRANSITION_IN_COMPLETE, [this] { _system.setKeepAwake(true); });

    // Applied before the listener below is added, so that the stored value cannot come back as a
    // change by the player.
    screen.setSoundEnabled(_userSettings.soundEnabled());
    listen(screen.soundEnabledChangedSignal, [this](bool enabled) { _userSettings.setSoundEnabled(enabled); });
    listen(screen.goBackSignal, [this] { view().dispatchEventWith(NavigationEvent::GO_BACK); });
    listen(screen, NavigationEvent::GO_BACK, [this] { view_goBackHandler(); });
    listen(screen, RunnerGameEvent::REPLAY, [this] { view_replayHandler(); });
    // The id is copied into the handler, so a later change of the selected mission does not affect
    // what is reported.
    listen(screen, RunnerGameEvent::START, [gameId = mission.id] { FacebookService::runnerGameStarted(gameId); });
    listen(screen, RunnerGameEvent::SAVE_SCORE, [this] { view_saveScoreHandler(); });
    listen<RunnerGameEvent>(screen, RunnerGameEvent::SHARE_SCORE, [this](const RunnerGameEvent& event) {
        dispatch(ShareGameOnFacebookEvent::share(view().statistics(), event.imageToShare));
    });
    listen<ShareGameOnFacebookEvent>(bus(), ShareGameOnFacebookEvent::SHARED, [this](const auto& event) {
        // A dialog may report long after its own game has been left.
        if (event.gameStatistics == view().statistics()) {
            view().showContinueButton();
        }
    });

    screen.startGame(mission.runnerGame, _gameSettings);
    screen.setTopGame(_statistics.getTopGameByGameId(mission.id));
    screen.missionName = mission.name;
}

void RunnerGameScreenMediator::destroy() {
    _system.setKeepAwake(false);
}

void RunnerGameScreenMediator::view_goBackHandler() {
    if (view().isActive()) {
        dispatch(NavigationEvent::goBack());
    }
}

void RunnerGameScreenMediator::view_replayHandler() {
    // The cast gives null when the owner is no stack navigator, and then Replay does nothing.
    if (auto* navigator = dynamic_cast<StackScreenNavigator*>(view().owner()); navigator && view().isActive()) {
        navigator->replaceScreen(ScreenName::RUNNER_GAME.value(), Transitions::FADE_THROUGH_BLACK);
    }
}

// The event bubbles up from the world, so the world exists by now and its statistics are not null.
void RunnerGameScreenMediator::view_saveScoreHandler() {
    const std::shared_ptr<GameStatisticsVO> game = view().statistics();
    FacebookService::runnerGameComplete(game->gameId, game->score);
    _statistics.registerGameStatistics(game);
}

} // namespace qm
