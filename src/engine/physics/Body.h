#pragma once

#include "base/geometry/Rectangle.h"
#include "engine/physics/BodyShape.h"

#include <memory>
#include <span>
#include <vector>

class b2Body;
class b2World;

namespace qm {

enum class BodyType {
    STATIC,
    /// Moves by its velocity alone; nothing pushes it.
    KINEMATIC,
    DYNAMIC
};

/// A label by which the listeners of a space pick their bodies. A game numbers its own, from 0 to 31.
enum class CbType : unsigned {};

/// A rigid thing made of shapes. It moves and meets others while it is in a `Space`.
///
/// No number can upset the simulation: NaN counts as 0, enormous values are capped, and a shape that is too small or
/// too large to be simulated meets nothing.
class Body {
public:
    /// The base of whatever a game hangs on its bodies.
    struct UserData {
        virtual ~UserData() = default;
    };

    explicit Body(BodyType type = BodyType::STATIC, Point position = {});
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    BodyType type() const { return _type; }

    Point position() const;
    void setPosition(Point position);
    /// Radians, clockwise.
    double rotation() const;
    void setAllowRotation(bool allowRotation);
    /// The mass stays as given, whatever the shapes. It is 1 at first, and a mass that is not positive counts as 1.
    void setMass(double mass);

    /// A body outside a space is at rest.
    Point velocity() const;
    void setVelocity(Point velocity);
    /// Changes the velocity by the impulse divided by the mass.
    void applyImpulse(Point impulse);

    void addCbType(CbType type) { _cbTypes |= bit(type); }
    bool hasCbType(CbType type) const { return (_cbTypes & bit(type)) != 0; }

    void attach(std::shared_ptr<BodyShape> shape);
    void detach(const BodyShape& shape);
    std::span<const std::shared_ptr<BodyShape>> shapes() const { return _shapes; }
    /// The upright rectangle around its shapes, in the coordinates of the space that it is in.
    Rectangle bounds() const;

    std::unique_ptr<UserData> userData;

private:
    friend class Space;

    static constexpr unsigned bit(CbType type) { return 1U << static_cast<unsigned>(type); }

    void enter(b2World& world);
    void leave();
    void createFixture(const BodyShape& shape);
    void applyMass();

    BodyType _type;
    /// Where it is while it is outside a space.
    Point _position;
    double _mass = 1;
    bool _allowRotation = true;
    unsigned _cbTypes = 0;
    std::vector<std::shared_ptr<BodyShape>> _shapes;
    b2Body* _native = nullptr;
};

} // namespace qm
