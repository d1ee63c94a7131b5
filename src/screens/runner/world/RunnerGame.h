#pragma once

#include "engine/ui/core/Control.h"

namespace qm {

class BackgroundLine;
class Body;
class GameStatisticsVO;
class Hero;
class ItemFactory;
class Jedrow;
class LevelStream;
class Quad;
class RunnerGameSettingsVO;
class RunnerGameVO;
class Shape;
class Space;

/// The world of one runner game: the physics, the hero, the level that streams past him and the parallax background.
/// It measures 650 by 900 game units, and its scenery reaches beyond both the top and the bottom for a taller screen.
///
/// Its screen gives it frames and touches, and hears from it through `RunnerGameEvent`s: `SCORE` at each pickup,
/// `DEATH` when the hero has fallen out of the level, `SAVE_SCORE` (bubbling) from `endGame()`, and `STAR_COLLECTED`.
/// Nothing but `startGame` may be called before `startGame`.
class RunnerGame final : public Control {
public:
    RunnerGame();
    ~RunnerGame() override;

    /// Builds the game, once, with the hero standing at the start. The settings must outlive the world.
    void startGame(std::shared_ptr<RunnerGameVO> level, const RunnerGameSettingsVO& settings);
    /// Sets the hero off.
    void run();
    /// The one control of the game; see `Hero`.
    void setFingerDown(bool down);
    /// For a touch that the system took away, which is no tap.
    void cancelTouch();
    /// For when the music has ended: clears the level, completes the statistics and places the sheriff star.
    void endGame();

    void advanceTime(double seconds);

    /// A paused world ignores its frames. After the hero's death it stays paused.
    bool paused() const { return _paused || _dead; }
    void setPaused(bool paused) { _paused = paused; }

    /// Opens and closes the stretch of the game in which its one rare pattern may come.
    bool rarePatternTime() const;
    void setRarePatternTime(bool open);

    /// Where the hero stands across the view, as a share of its width.
    double cameraRatio() const { return _cameraRatio; }

    /// Shows the shapes of all bodies over the pictures.
    bool debugEnabled() const { return _debugCanvas != nullptr; }
    void setDebugEnabled(bool enabled);
    /// The number of bodies in the space, and of objects waiting in each pool.
    std::string getPoolStats() const;

    const std::shared_ptr<GameStatisticsVO>& statistics() const { return _statistics; }
    const Hero& hero() const { return *_hero; }
    const Space& space() const { return *_space; }

private:
    void draw() override;
    Extent arrange(const SizeLimits&) override;
    void destroy() override;

    void createBackground();
    void moveCamera(double ratio, double seconds);
    void followHero();
    void die();
    void player_beginInteractionHandler(Body& itemBody);
    void collect(Body& itemBody);

    // Back to front, on an open level; the background lines lie on either side of the content.
    Quad& _backgroundFill;
    Sprite& _container;
    Quad& _foregroundFill;
    Sprite& _backContainer;
    Sprite& _frontContainer;
    Jedrow* _clip = nullptr;
    std::vector<BackgroundLine*> _backgroundLines;
    Shape* _debugCanvas = nullptr;

    std::shared_ptr<RunnerGameVO> _level;
    const RunnerGameSettingsVO* _settings = nullptr;
    std::shared_ptr<GameStatisticsVO> _statistics;
    // These outlast disposal, which a listener may ask for in the middle of a physics step.
    std::unique_ptr<ItemFactory> _factory;
    std::unique_ptr<Space> _space;
    std::unique_ptr<LevelStream> _stream;
    std::unique_ptr<Hero> _hero;

    double _cameraRatio;
    Subscription _cameraTween;
    bool _paused = false;
    bool _dead = false;
};

} // namespace qm
