#pragma once

#include "engine/physics/Body.h"

#include <functional>

namespace qm {

class ContactRules;
class Shape;

/// Where another body presses on the one that was asked about.
struct Collision {
    const Body& other;
    Point point;
};

/// A flat world of rigid bodies under gravity, measured in the game's own units, with y growing downward. Things from
/// ten to a thousand units long behave best. A round shape glides over the joint of two abutting boxes without a bump.
class Space {
public:
    /// Gets the two bodies in the order of the listener's types. It may add and remove bodies, these included.
    using SensorHandler = std::function<void(Body&, Body&)>;
    /// Gets the normal from the body of the listener's type toward the other, and says whether the two are to collide.
    /// It must leave the space alone.
    using PreCollisionHandler = std::function<bool(Point normal)>;

    explicit Space(Point gravity);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    Body& add(std::unique_ptr<Body> body);
    /// The body must be one of this space.
    std::unique_ptr<Body> remove(Body& body);
    /// In the order in which they were added. Valid until one is added or removed.
    std::span<const std::unique_ptr<Body>> bodies() const { return _bodies; }

    /// Hears when bodies of these types begin to sense each other: once, however many of their shapes overlap.
    void addSensorListener(CbType first, CbType second, SensorHandler handler);
    /// Is asked when a body of this type begins to collide with any other. The answer holds until the two have parted.
    void addPreCollisionListener(CbType type, PreCollisionHandler handler);

    /// Moves everything on, then tells the sensor listeners.
    void step(double seconds, int velocityIterations, int positionIterations);

    /// What the body has been left touching by the last step, apart from what it senses or passes through.
    std::vector<Collision> collisionsOf(const Body& body) const;

    /// Outlines every shape on the canvas.
    void debugDraw(Shape& canvas) const;

private:
    std::unique_ptr<ContactRules> _rules;
    std::vector<std::unique_ptr<Body>> _bodies;
    std::unique_ptr<b2World> _world;
};

} // namespace qm
