#pragma once

#include "base/geometry/Point.h"
#include "base/lifetime/Owned.h"

#include <array>
#include <vector>

namespace qm {

class Body;
struct BodyShape;
class Jedrow;
class RunnerGameItemVO;
class RunnerGameSettingsVO;
class SoundChannel;
class Space;

/// The runner's hero as the physics knows him: his body, his speed, and what one finger makes him do.
///
/// A tap on the floor is a jump, a longer press is a slide, and a press in the air is a second jump.
class Hero final : public Owner {
public:
    /// His position is the top left corner of these bounds, in whose middle he stands.
    static constexpr double PLAYER_BOUNDS_WIDTH = 184;
    static constexpr double PLAYER_BOUNDS_HEIGHT = 180;

    /// Puts him into the space, standing at the start of the level.
    Hero(Space& space, Jedrow& clip, const RunnerGameSettingsVO& settings);
    ~Hero() override;

    const Body& body() const { return _body; }
    Point position() const;
    /// What he gathers pace toward, with all effects. 0 until he runs.
    double speed() const { return _playerSpeed; }
    bool playerIsOnFloor() const { return _playerIsOnFloor; }
    bool sliding() const { return _sliding; }

    void run();
    void setFingerDown(bool down);
    /// The finger is gone without having been lifted, as when the app leaves the screen: a slide ends, and he does not
    /// jump.
    void cancelTouch();
    void jump();
    void startSliding();
    void stopSliding();

    /// Lets an item change his speed for its time. Touching it again meanwhile only restarts the time.
    void startEffect(const RunnerGameItemVO& item);
    void stumbleOn(const RunnerGameItemVO& obstacle);

    // His share of a frame, after the physics has stepped.
    void accelerate(double seconds);
    void checkIfPlayerIsOnFloor();
    void checkActiveBonuses();

private:
    struct ActiveItem {
        const RunnerGameItemVO* item;
        /// Milliseconds since the app started.
        double startTime;
    };

    void onDispose() override;
    void buildShapes();
    void calculateSpeed();
    void startSlideSound();

    Space& _space;
    Jedrow& _clip;
    const RunnerGameSettingsVO& _settings;
    Body& _body;
    /// Head and trunk, which he ducks when he slides.
    std::array<std::shared_ptr<BodyShape>, 2> _upperShapes;

    double _playerSpeed = 0;
    bool _playerIsOnFloor = false;
    int _playerJumpsInTheAirCount = 0;
    bool _sliding = false;
    bool _fingerIsDown = false;
    double _touchBeganTime = 0;
    std::vector<ActiveItem> _activeItems;
    Owned<SoundChannel> _slideSound;
};

} // namespace qm
