/*
 * Places an item on a sphere round the scene's origin, then spins it, moves it along and reports
 * its place in each frame. Item and settings may come in either order, as placing waits for the
 * second of them. A frame moves the item, resets `itemPosition` to the nearest edges and only then
 * sends the signal, so that a listener can correct the position. The next frame reads the
 * corrected value to choose its pace.
 */
#include "screens/mission/catch/CatchItemGame.h"

#include "base/loop/RunLoop.h"
#include "base/utils/GeometryUtils.h"
#include "base/utils/NumberUtils.h"
#include "screens/mission/catch/ScaleAnimator.h"

#include <glm/geometric.hpp>

namespace qm {

namespace {

/// The share of its speed that the item keeps once the player has found it.
constexpr double ON_SCREEN_SPEED = 1.0 / 3;

double drawBetween(double low, double high) {
    return NumberUtils::findValue(low, high, RunLoop::current().random());
}

} // namespace

void CatchItemGame::setItem(const MissionItemVO& item) {
    showItem(item.id.value());
    placeItem();
}

void CatchItemGame::setAnimationSettings(const ItemAnimationSettingsVO& settings) {
    _settings.emplace(settings);
    placeItem();
}

// The pulse has to be ended here, because the base class knows only the flag that halts spin and
// drift.
void CatchItemGame::hideItem(double animationDuration) {
    _animator.reset();
    ItemScene::hideItem(animationDuration);
}

void CatchItemGame::render() {
    if (!_settings || !itemNode()) {
        return;
    }
    if (isAnimationEnabled()) {
        // This is the listener's verdict from the frame before. A drift of 3 degrees a frame falls
        // to 1 once the item is found, while the spin keeps its speed.
        const double pace = itemPosition.isOnScreen() ? ON_SCREEN_SPEED : 1;
        itemNode()->rotationY += _settings->rotationSpeed;
        _lon += pace * GeometryUtils::degreesToRadians(_settings->speedLon);
        _lat += pace * GeometryUtils::degreesToRadians(_settings->speedLat);
        moveItem();
    }
    itemPosition = nearestEdges();
    reportItemPosition();
}

void CatchItemGame::placeItem() {
    _animator.reset();
    if (!_settings || !itemNode()) {
        return;
    }
    // An angle that the settings leave as NaN is drawn at random. Here acos turns -1 to 1 into π
    // to 0, so a draw of 0 gives an angle of 0, and a draw of 1 gives -π/2.
    const double anyLat = std::acos(drawBetween(-1, 1)) - PI / 2;
    const double anyLon = drawBetween(0, 2 * PI);
    _lat = std::isnan(_settings->lat) ? anyLat : _settings->lat;
    _lon = std::isnan(_settings->lon) ? anyLon : _settings->lon;
    moveItem();

    const double minScale = drawBetween(_settings->scaleMin, _settings->scaleMax);
    const double duration = drawBetween(_settings->scaleAnimationDurationMin, _settings->scaleAnimationDurationMax);
    _animator = std::make_unique<ScaleAnimator>(duration, minScale, 1);
    _animator->start(*itemNode());
}

void CatchItemGame::moveItem() {
    // The vector has length 1 for any two angles, which keeps the item at `sphereRadius` from the
    // origin. With both angles 0 it lies on the x axis, and with `_lon` at π/2 on the z axis.
    const glm::dvec3 direction(std::cos(_lon) * std::cos(_lat), std::cos(_lon) * std::sin(_lat), std::sin(_lon));
    itemNode()->position = direction * _settings->sphereRadius;
}

ItemPosition CatchItemGame::nearestEdges() const {
    const auto distanceTo = [this](Point edge) {
        return glm::distance(itemNode()->position, camera().unproject(edge, _settings->sphereRadius));
    };
    using Horizontal = ItemPosition::Horizontal;
    using Vertical = ItemPosition::Vertical;
    // The result is never CENTER or MIDDLE, so an item counts as off the screen until a listener
    // says otherwise. A tie goes to the right and the bottom.
    return {distanceTo({-1, 0}) < distanceTo({1, 0}) ? Horizontal::LEFT : Horizontal::RIGHT,
            distanceTo({0, -1}) < distanceTo({0, 1}) ? Vertical::TOP : Vertical::BOTTOM};
}

} // namespace qm
