#pragma once

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Space.h"

namespace qm {

/// Decides for a `Space` what becomes of each contact. Box2D's own sensors would collide with nothing, so every shape
/// is solid to Box2D, and the contacts that are only to be sensed are switched off here, step by step.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    struct SensorListener {
        CbType first;
        CbType second;
        Space::SensorHandler handler;
    };
    struct PreCollisionListener {
        CbType type;
        Space::PreCollisionHandler handler;
    };

    /// Ends the meetings of the bodies that have parted, and reports those that have begun. Box2D is unlocked by then.
    void finishStep();
    /// For a body that leaves the space.
    void forget(const Body& body);

    std::vector<SensorListener> sensorListeners;
    std::vector<PreCollisionListener> preCollisionListeners;

private:
    enum class Kind { SENSING, COLLIDING };

    /// Two bodies, for as long as any of their shapes touch.
    struct Meeting {
        Body* first;
        Body* second;
        Kind kind;
        bool accepted = false;
        bool touchedInThisStep = true;
        bool awaitsReport = false;
    };

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;

    const Meeting& meetingOf(b2Contact& contact, Kind kind);
    bool accepts(b2Contact& contact) const;
    void report(Body& first, Body& second) const;

    std::vector<Meeting> _meetings;
};

} // namespace qm
