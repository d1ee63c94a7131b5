#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/navigation/Screen.h"
#include "screens/runner/play/GameMusic.h"
#include "services/navigation/IQMScreen.h"

namespace qm {

class BackButton;
class GameStatisticsVO;
class Label;
class PlayDisplay;
class Quad;
class ResultsPanel;
class RunnerGame;
class RunnerGameSettingsVO;
class RunnerGameVO;
class ToggleSoundButton;
class TouchEvent;

/// One runner game, from the first tap to its results. The finger steers the hero for as long as the music plays; then
/// a star waits for him, and catching it opens the results.
///
/// It sends "start", "replay" and "shareScore" (see `RunnerGameEvent`) and "goBack", and the world's "saveScore"
/// bubbles through it.
class RunnerGameScreen final : public Screen, public IQMScreen {
public:
    RunnerGameScreen();

    /// The world is built in the next draw pass, and only once. The settings must outlive the screen.
    void startGame(std::shared_ptr<RunnerGameVO> level, const RunnerGameSettingsVO& settings);
    /// Both are null until the world is built.
    RunnerGame* world() const { return _world; }
    std::shared_ptr<GameStatisticsVO> statistics() const;

    /// The record to beat; null when there is none.
    void setTopGame(std::shared_ptr<const GameStatisticsVO> topGame);
    bool soundEnabled() const;
    void setSoundEnabled(bool enabled);
    /// Turns the results' Share into Continue.
    void showContinueButton();

    std::function<void()> onBackButtonTriggered() override { return backButtonHandler(); }
    void advanceTime(double time);

    /// For the score picture.
    std::string missionName;
    Signal<bool> soundEnabledChangedSignal;
    /// The back button on the screen was tapped.
    Signal<> goBackSignal;

private:
    static constexpr std::string_view DATA_FLAG = "data";

    void initialize() override;
    void draw() override;
    void destroy() override;

    void addDebugTools();
    void createWorld();
    void run();
    void setPaused(bool paused);
    void allowGoBack(bool allowed);
    void leave(bool bubbles);
    void shareScore();

    void background_touchHandler(const TouchEvent& touch);
    void music_completeHandler();
    void world_starCollectedHandler(const DisplayObject& star);

    std::shared_ptr<RunnerGameVO> _level;
    const RunnerGameSettingsVO* _settings = nullptr;
    std::shared_ptr<const GameStatisticsVO> _topGame;
    GameMusic _music;
    bool _gameStarted = false;
    Subscription _deathListener;

    Quad* _background;
    BackButton& _backButton;
    ToggleSoundButton& _soundButton;
    PlayDisplay& _display;
    RunnerGame* _world = nullptr;
    ResultsPanel* _results = nullptr;
    Weak<Label> _debugLabel;
};

} // namespace qm
