#pragma once

#include "base/geometry/Point.h"
#include "base/value/ValueObject.h"

namespace qm {

struct BuildSettings;
class SecureLocalStorageService;

/// The tuning of the runner game, in game units. A release build always plays with the defaults.
/// The physics runs at twice the pace of the clock, so a speed of 230 covers 460 units in a second.
class RunnerGameSettingsVO final : public ValueObject {
public:
    static constexpr int gameWidth = 650;
    static constexpr int gameHeight = 900;

    /// Loads the stored tuning.
    RunnerGameSettingsVO(SecureLocalStorageService& storage, const BuildSettings& build);

    /// Does nothing in a release build.
    void load();
    void save() const;

    void fromObject(const Value& source) override;
    Value toObject() const override;

    int playerSpeed = 230;
    int playerMass = 2;
    int playerWidth = 50;
    /// Only lifts the hero's start and the sheriff star above the floor.
    int playerHeight = 140;
    double playerSlideSpeedMultiplier = 0.8;

    Point gravity{0, 600};
    Point playerJumpImpulse{0, -1200};
    Point playerAirJumpImpulse{0, -900};
    Point playerHitImpulse{0, 600};

    /// Lets a level designer try levels from a server, in place of the packaged ones.
    bool useRemoteData = false;
    std::string dataURL;

private:
    SecureLocalStorageService& _storage;
};

} // namespace qm
