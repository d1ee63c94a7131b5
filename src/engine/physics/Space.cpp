/*
 * Runs a Box2D world in the game's units and owns the bodies in it. Points are converted to metres
 * on the way in and back to units on the way out. In each step Box2D asks the contact rules about
 * touching shapes, and only once it has finished do the rules call the sensor listeners. Queries
 * read the contacts that Box2D still holds, including the enabled flag that the rules set on them.
 */
#include "engine/physics/Space.h"

#include "base/math/Numbers.h"
#include "engine/display/Shape.h"
#include "engine/physics/ContactRules.h"

namespace qm {

using namespace Box2DBridge;

namespace {

/// Metres. Box2D finds its contacts before it moves the bodies, so it still lists those that a step has pulled apart.
constexpr float TOUCHING_DISTANCE = 2 * b2_linearSlop;

constexpr Color STATIC_COLOR = 0x00E060;
constexpr Color MOVING_COLOR = 0xFF3030;
constexpr double FILL_ALPHA = 0.25;
constexpr double OUTLINE_THICKNESS = 2;
constexpr int CIRCLE_CORNERS = 20;

std::vector<Point> outlineOf(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    std::vector<Point> corners;
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
        for (int index = 0; index < CIRCLE_CORNERS; ++index) {
            // The spokes are 18 degrees apart in the body's own axes; index 5 gives a quarter
            // turn, (0, 1).
            const b2Vec2 spoke = b2Rot(toFloat(2 * PI * index / CIRCLE_CORNERS)).GetXAxis();
            corners.push_back(toUnits(body.GetWorldPoint(circle.m_p + circle.m_radius * spoke)));
        }
    } else {
        // Whatever is not a circle is read as a polygon, so a third kind of fixture would need its
        // own branch.
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
        for (const b2Vec2 vertex : std::span(polygon.m_vertices, polygon.m_count)) {
            corners.push_back(toUnits(body.GetWorldPoint(vertex)));
        }
    }
    return corners;
}

} // namespace

Space::Space(Point gravity)
    : _rules(std::make_unique<ContactRules>()), _world(std::make_unique<b2World>(toMetres(gravity))) {
    // The rules learn that two bodies still touch by being asked about them in every step.
    _world->SetAllowSleeping(false);
    // The world keeps a bare pointer, so the rules must outlive it. They do, because _rules is
    // declared before _world and is destroyed after it.
    _world->SetContactFilter(_rules.get());
    _world->SetContactListener(_rules.get());
}

Space::~Space() = default;

Body& Space::add(std::unique_ptr<Body> body) {
    body->enter(*_world);
    // The vector may move its pointers as it grows, but the body itself stays put, so the
    // reference holds.
    return *_bodies.emplace_back(std::move(body));
}

std::unique_ptr<Body> Space::remove(Body& body) {
    const auto place =
        std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& held) { return held.get() == &body; });
    // Ownership is taken before the erase, which would otherwise destroy a body that the next
    // calls still use.
    std::unique_ptr<Body> removed = std::move(*place);
    _bodies.erase(place);
    // Meetings hold bare pointers to their bodies and must not keep one that is leaving.
    _rules->forget(body);
    body.leave();
    return removed;
}

// Order matters: a pair is reported only to the first listener that fits it.
void Space::addSensorListener(CbType first, CbType second, SensorHandler handler) {
    _rules->sensorListeners.push_back({first, second, std::move(handler)});
}

// Each listener that fits must agree; the first refusal settles the matter.
void Space::addPreCollisionListener(CbType type, PreCollisionHandler handler) {
    _rules->preCollisionListeners.push_back({type, std::move(handler)});
}

void Space::step(double seconds, int velocityIterations, int positionIterations) {
    // Without a Step no meeting would be marked as touched, so finishStep would end them all, and
    // the next step would report the same sensors again.
    if (seconds > 0) {
        _world->Step(toFloat(seconds), velocityIterations, positionIterations);
        _rules->finishStep();
    }
}

std::vector<Collision> Space::collisionsOf(const Body& body) const {
    std::vector<Collision> collisions;
    for (const b2ContactEdge* edge = body._native->GetContactList(); edge; edge = edge->next) {
        // PreSolve disables the contacts that are sensed or refused, so this test leaves them out.
        if (!edge->contact->IsTouching() || !edge->contact->IsEnabled()) {
            continue;
        }
        b2WorldManifold manifold;
        // The manifold is worked out from the bodies' present places, so its separation shows
        // whether the step has parted them.
        edge->contact->GetWorldManifold(&manifold);
        if (manifold.separations[0] <= TOUCHING_DISTANCE) {
            // Each contact adds its own entry, so a body that touches with two shapes is listed
            // twice.
            collisions.push_back({bodyOf(*edge->other->GetFixtureList()), toUnits(manifold.points[0])});
        }
    }
    return collisions;
}

void Space::debugDraw(Shape& canvas) const {
    for (const auto& body : _bodies) {
        const Color color = body->type() == BodyType::STATIC ? STATIC_COLOR : MOVING_COLOR;
        for (const b2Fixture* fixture = body->_native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const std::vector<Point> outline = outlineOf(*fixture);
            canvas.fillPolygon(outline, color, FILL_ALPHA);
            canvas.drawPolygon(outline, color, 1, OUTLINE_THICKNESS);
        }
    }
}

} // namespace qm
