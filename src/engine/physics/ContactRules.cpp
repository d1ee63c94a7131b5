#include "engine/physics/ContactRules.h"

namespace qm {

using namespace Box2DBridge;

namespace {

/// Metres. Boxes with less of a gap or a step between them make one surface.
constexpr float JOINT_TOLERANCE = 0.02F;

/// Whether the point lies in something else that the round shape of the contact could stand on.
bool liesInNeighbour(b2Contact& contact, b2Vec2 point) {
    b2Fixture& round = *contact.GetFixtureB();
    for (const b2ContactEdge* edge = round.GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Fixture& neighbour = *edge->contact->GetFixtureA();
        if (edge->contact != &contact && edge->contact->GetFixtureB() == &round &&
            shapeOf(neighbour).collidesWith(shapeOf(round)) && neighbour.TestPoint(point)) {
            return true;
        }
    }
    return false;
}

/// A resting circle sinks a little into its floor, so it meets the corner of the next box at a slant and is thrown up.
/// Where a neighbour hides one side of a corner, the contact takes the direction of the other side.
void smoothJoint(b2Contact& contact) {
    const b2Fixture& fixture = *contact.GetFixtureA();
    if (fixture.GetType() != b2Shape::e_polygon || contact.GetFixtureB()->GetType() != b2Shape::e_circle) {
        return;
    }
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    b2Manifold& manifold = *contact.GetManifold();
    const auto index =
        std::find(polygon.m_vertices, polygon.m_vertices + polygon.m_count, manifold.localPoint) - polygon.m_vertices;
    if (index == polygon.m_count) {
        return;
    }
    const b2Vec2 before = polygon.m_normals[(index + polygon.m_count - 1) % polygon.m_count];
    const b2Vec2 after = polygon.m_normals[index];
    for (const auto& [hidden, open] : {std::pair(before, after), std::pair(after, before)}) {
        const b2Vec2 beyondSide = manifold.localPoint + JOINT_TOLERANCE * (hidden - open);
        if (liesInNeighbour(contact, fixture.GetBody()->GetWorldPoint(beyondSide))) {
            manifold.localNormal = open;
            return;
        }
    }
}

} // namespace

void ContactRules::finishStep() {
    std::erase_if(_meetings, [](const Meeting& meeting) { return !meeting.touchedInThisStep; });
    for (Meeting& meeting : _meetings) {
        meeting.touchedInThisStep = false;
    }
    // A listener may remove bodies, and with them meetings, so the search starts afresh after each report.
    const auto nextToReport = [this] {
        return std::find_if(_meetings.begin(), _meetings.end(), [](const Meeting& one) { return one.awaitsReport; });
    };
    for (auto meeting = nextToReport(); meeting != _meetings.end(); meeting = nextToReport()) {
        meeting->awaitsReport = false;
        report(*meeting->first, *meeting->second);
    }
}

void ContactRules::forget(const Body& body) {
    std::erase_if(_meetings, [&](const Meeting& meeting) { return meeting.first == &body || meeting.second == &body; });
}

bool ContactRules::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return shapeOf(*first).senses(shapeOf(*second)) || shapeOf(*first).collidesWith(shapeOf(*second));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
    const BodyShape& first = shapeOf(*contact->GetFixtureA());
    const BodyShape& second = shapeOf(*contact->GetFixtureB());
    contact->SetEnabled(meetingOf(*contact, first.senses(second) ? Kind::SENSING : Kind::COLLIDING).accepted);
    if (contact->IsEnabled()) {
        smoothJoint(*contact);
        contact->SetRestitution(
            toFloat(std::clamp((first.material.elasticity + second.material.elasticity) / 2, 0.0, 1.0)));
    }
}

const ContactRules::Meeting& ContactRules::meetingOf(b2Contact& contact, Kind kind) {
    Body* const first = &bodyOf(*contact.GetFixtureA());
    Body* const second = &bodyOf(*contact.GetFixtureB());
    for (Meeting& meeting : _meetings) {
        if (meeting.kind == kind && ((meeting.first == first && meeting.second == second) ||
                                     (meeting.first == second && meeting.second == first))) {
            meeting.touchedInThisStep = true;
            return meeting;
        }
    }
    _meetings.push_back({.first = first,
                         .second = second,
                         .kind = kind,
                         .accepted = kind == Kind::COLLIDING && accepts(contact),
                         .awaitsReport = kind == Kind::SENSING});
    return _meetings.back();
}

bool ContactRules::accepts(b2Contact& contact) const {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const Point normal{manifold.normal.x, manifold.normal.y};
    return std::all_of(preCollisionListeners.begin(), preCollisionListeners.end(), [&](const auto& listener) {
        if (bodyOf(*contact.GetFixtureA()).hasCbType(listener.type)) {
            return listener.handler(normal);
        }
        return !bodyOf(*contact.GetFixtureB()).hasCbType(listener.type) || listener.handler(normal * -1);
    });
}

void ContactRules::report(Body& first, Body& second) const {
    // Only the first listener that fits is told, since either body may be gone afterwards.
    for (const SensorListener& listener : sensorListeners) {
        if (first.hasCbType(listener.first) && second.hasCbType(listener.second)) {
            return listener.handler(first, second);
        }
        if (second.hasCbType(listener.first) && first.hasCbType(listener.second)) {
            return listener.handler(second, first);
        }
    }
}

} // namespace qm
