/*
 * Keeps a lasting description of a rigid body and, between `enter` and `leave`, a Box2D body built
 * from it. Mass, shapes and the permission to rotate are remembered outside a space, while
 * velocity and impulses act on the Box2D body alone and are otherwise ignored. Box2D holds raw
 * pointers back to the body and its shapes, so these must stay at their addresses meanwhile.
 * Changes to fixtures or rotation end in `applyMass`, which replaces whatever mass Box2D has
 * worked out.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Circle.h"
#include "engine/physics/Polygon.h"

#include <optional>

namespace qm {

using namespace Box2DBridge;

namespace {

// What Box2D's single precision can tell apart, in world units.
constexpr double SHORTEST_LENGTH = 0.5;
constexpr double LONGEST_REACH = 1e5;

constexpr double LEAST_MASS = 1e-6;
/// Box2D subtracts the inertia of a body's offset from the whole, and rounding must leave something.
constexpr float LEAST_SHARE_OF_INERTIA = 1e-3F;

bool withinReach(Point point) {
    // False for NaN as well, so a shape with such a coordinate is refused.
    return point.length() <= LONGEST_REACH;
}

bool canSimulate(const Circle& circle) {
    return circle.radius >= SHORTEST_LENGTH && circle.radius <= LONGEST_REACH && withinReach(circle.center);
}

bool canSimulate(const Polygon& polygon) {
    const std::vector<Point>& corners = polygon.vertices;
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Point edge = corners[(index + 1) % count] - corners[index];
        const Point onward = corners[(index + 2) % count] - corners[index];
        // The distance of the next corner but one from the line through this edge. For (0, 0),
        // (10, 0), (10, 5) it is |10 * 5 - 0 * 10| / 10 = 5. Two equal corners in a row give 0 /
        // 0, which is NaN, and the negated test below refuses that too.
        const double thickness = std::abs(edge.x * onward.y - edge.y * onward.x) / edge.length();
        if (!(withinReach(corners[index]) && thickness >= SHORTEST_LENGTH)) {
            return false;
        }
    }
    return count >= 3 && count <= b2_maxPolygonVertices;
}

b2BodyType nativeType(BodyType type) {
    return type == BodyType::DYNAMIC ? b2_dynamicBody : type == BodyType::KINEMATIC ? b2_kinematicBody : b2_staticBody;
}

} // namespace

Body::Body(BodyType type, Point position) : _type(type) {
    setPosition(position);
}

Point Body::position() const {
    // A static body is not moved by the simulation, so it answers with the exact stored position
    // instead of one rounded to single precision.
    return _native && _type != BodyType::STATIC ? toUnits(_native->GetPosition()) : _position;
}

void Body::setPosition(Point position) {
    // The sum is not finite if either coordinate is not. The trip through metres then turns NaN
    // into 0 and caps infinity.
    _position = std::isfinite(position.x + position.y) ? position : toUnits(toMetres(position));
    if (_native) {
        _native->SetTransform(toMetres(position), _native->GetAngle());
    }
}

double Body::rotation() const {
    return _native ? _native->GetAngle() : 0;
}

void Body::setAllowRotation(bool allowRotation) {
    _allowRotation = allowRotation;
    applyMass();
}

void Body::setMass(double mass) {
    // NaN fails the comparison and so becomes 1, like a mass that is too small.
    _mass = mass >= LEAST_MASS ? mass : 1;
    applyMass();
}

Point Body::velocity() const {
    return _native ? toUnits(_native->GetLinearVelocity()) : Point{};
}

void Body::setVelocity(Point velocity) {
    if (_native) {
        _native->SetLinearVelocity(toMetres(velocity));
    }
}

void Body::applyImpulse(Point impulse) {
    if (_native) {
        _native->ApplyLinearImpulseToCenter(toMetres(impulse), true);
    }
}

void Body::attach(std::shared_ptr<BodyShape> shape) {
    _shapes.push_back(std::move(shape));
    if (_native) {
        createFixture(*_shapes.back());
        applyMass();
    }
}

void Body::detach(const BodyShape& shape) {
    for (b2Fixture* fixture = _native ? _native->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        if (&shapeOf(*fixture) == &shape) {
            _native->DestroyFixture(fixture);
            applyMass();
            // The fixture is gone, so its `GetNext` must not be called.
            break;
        }
    }
    // Comes last: the fixture points to the shape, and this may release the last reference to it.
    std::erase_if(_shapes, [&](const auto& attached) { return attached.get() == &shape; });
}

Rectangle Body::bounds() const {
    std::optional<b2AABB> whole;
    for (b2Fixture* fixture = _native ? _native->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        b2AABB part;
        fixture->GetShape()->ComputeAABB(&part, _native->GetTransform(), 0);
        // The first part is combined with itself, which leaves it unchanged.
        part.Combine(whole.value_or(part));
        whole = part;
    }
    // Without fixtures, as outside a space or when no shape can be simulated, both corners fall on
    // the position.
    const Point from = whole ? toUnits(whole->lowerBound) : position();
    const Point to = whole ? toUnits(whole->upperBound) : from;
    return Rectangle::fromEdges(from.x, from.y, to.x, to.y);
}

void Body::enter(b2World& world) {
    b2BodyDef definition;
    definition.type = nativeType(_type);
    definition.position = toMetres(_position);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _native = world.CreateBody(&definition);
    for (const auto& shape : _shapes) {
        createFixture(*shape);
    }
    // Has to follow the fixtures, from which the centre and the inertia are worked out.
    applyMass();
}

void Body::leave() {
    // Read while the Box2D body still exists. Rotation and velocity are not saved, so the body
    // enters its next space upright and at rest.
    _position = position();
    _native->GetWorld()->DestroyBody(_native);
    _native = nullptr;
}

void Body::createFixture(const BodyShape& shape) {
    b2FixtureDef definition;
    // Box2D takes the square root of the product of two frictions, so a negative one could make it
    // NaN.
    definition.friction = toFloat(std::max(shape.material.friction, 0.0));
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);

    // A shape that fails `canSimulate` gets no fixture but stays in the list of shapes.
    if (const auto* circle = dynamic_cast<const Circle*>(&shape); circle && canSimulate(*circle)) {
        b2CircleShape native;
        native.m_p = toMetres(circle->center);
        native.m_radius = toFloat(circle->radius / UNITS_PER_METRE);
        definition.shape = &native;
        // Box2D copies the shape, so the local one may go out of scope.
        _native->CreateFixture(&definition);
    } else if (const auto* polygon = dynamic_cast<const Polygon*>(&shape); polygon && canSimulate(*polygon)) {
        // `canSimulate` has already limited the number of corners to what fits here.
        b2Vec2 corners[b2_maxPolygonVertices];
        std::transform(polygon->vertices.begin(), polygon->vertices.end(), corners, toMetres);
        b2PolygonShape native;
        native.Set(corners, static_cast<int>(polygon->vertices.size()));
        definition.shape = &native;
        _native->CreateFixture(&definition);
    }
}

void Body::applyMass() {
    if (!_native || _type != BodyType::DYNAMIC) {
        return;
    }
    // Comes before `SetMassData`, because a change of this flag makes Box2D reset the mass from
    // the fixtures.
    _native->SetFixedRotation(!_allowRotation);

    // The mass is spread evenly over the shapes.
    b2MassData shapes{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = _native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        // At density 1 the mass of a shape equals its area, so larger shapes weigh more in the
        // sum. Areas 1 and 3 centred at x = 0 and x = 4 give a common centre of (0 + 12) / 4 = 3.
        fixture->GetShape()->ComputeMass(&part, 1);
        shapes = {shapes.mass + part.mass, shapes.center + part.mass * part.center, shapes.I + part.I};
    }
    b2MassData whole{toFloat(_mass), b2Vec2_zero, 0};
    if (_allowRotation && shapes.mass > 0) {
        whole.center = 1 / shapes.mass * shapes.center;
        // The summed inertia is about the body's origin and is scaled from total area to the given
        // mass. With the centre 3 metres away, Box2D takes off 9 per unit of mass; the lower limit
        // of 9.009 keeps the rest above zero.
        whole.I =
            whole.mass * std::max(shapes.I / shapes.mass, whole.center.LengthSquared() * (1 + LEAST_SHARE_OF_INERTIA));
    }
    _native->SetMassData(&whole);
}

} // namespace qm
