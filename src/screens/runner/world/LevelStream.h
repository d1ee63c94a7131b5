#pragma once

#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/world/PatternPicker.h"

namespace qm {

class Body;
class GameStatisticsVO;
class ItemFactory;
class Space;

/// Keeps in the space only the stretch of level around the hero: it lays patterns down ahead of him, and takes away
/// what lies far behind.
class LevelStream {
public:
    LevelStream(RunnerGameVO& level, Space& space, ItemFactory& factory, GameStatisticsVO& statistics);
    ~LevelStream();

    PatternPicker& patterns() { return _patterns; }

    /// Lays patterns down to one view's width ahead of the hero, and lets the bodies that are about to be seen in.
    void createLevel(double heroX);
    /// After a step: moves the views to their bodies, notes the coins that the hero has passed, and releases what is
    /// far behind him.
    void processBodies(double heroX);
    void pickUp(Body& body);

    /// From now on the level is bare: collectibles, obstacles and whatever can fall fade away, and no more come.
    void complete();
    /// Places the star some way beyond the level built so far. It cannot be passed without being caught.
    void addSheriffStar(double y);

private:
    void createBodiesFromPattern(const RunnerGamePatternVO& pattern);
    void enter(std::unique_ptr<Body> body);
    void discard(std::unique_ptr<Body> body);

    Space& _space;
    ItemFactory& _factory;
    GameStatisticsVO& _statistics;
    PatternPicker _patterns;
    /// Where the next pattern begins.
    int _currentGameLength = 0;
    bool _gameComplete = false;
    std::vector<std::unique_ptr<Body>> _pendingBodies;
    RunnerGameItemVO _sheriffStar;
};

} // namespace qm
