/*
 * Maps points between the scene, the camera's own axes and the view. The transform and its inverse
 * are set together, so that projecting and unprojecting stay each other's reverse. The field of
 * view is kept as half the view's height at depth 1, which both directions and the OpenGL matrix
 * share.
 */
#include "engine/scene3d/Camera3D.h"

#include "device/IMotionSensor.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qm {

namespace {

constexpr double NEAREST = 100;
constexpr double FARTHEST = 5000;
/// Keeps a point that is level with the camera from being projected to NaN.
constexpr double LEAST_DEPTH = 1e-9;

} // namespace

glm::dmat4 Camera3D::transformFor(const Orientation& phone) {
    const glm::dquat turn = glm::normalize(glm::dquat(phone.w, phone.x, phone.y, phone.z));
    const auto inScene = [&turn](const glm::dvec3& phoneAxis) {
        const glm::dvec3 world = turn * phoneAxis;
        // Swapping y and z makes the sensor's upward z the scene's y. An unturned phone, lying on
        // its back, thus looks along (0, -1, 0), straight down.
        return glm::dvec4(world.x, world.z, world.y, 0);
    };
    return {inScene({1, 0, 0}), inScene({0, 1, 0}), inScene({0, 0, -1}), {0, 0, 0, 1}};
}

void Camera3D::setTransform(const glm::dmat4& transform) {
    _transform = transform;
    _viewMatrix = glm::inverse(transform);
}

void Camera3D::setFieldOfView(double degrees) {
    // For example, 90 degrees gives tan(45°) = 1.
    _halfHeight = std::tan(glm::radians(degrees) / 2);
}

glm::dvec3 Camera3D::project(const glm::dvec3& point) const {
    const glm::dvec4 seen = _viewMatrix * glm::dvec4(point, 1);
    // Only the size of the depth is raised; its sign stays, so points behind the camera still come
    // out mirrored.
    const double halfHeight = _halfHeight * std::copysign(std::max(std::abs(seen.z), LEAST_DEPTH), seen.z);
    return {seen.x / (halfHeight * _aspectRatio), -seen.y / halfHeight, seen.z};
}

glm::dvec3 Camera3D::unproject(Point viewPoint, double depth) const {
    const double halfHeight = _halfHeight * depth;
    return _transform * glm::dvec4(viewPoint.x * halfHeight * _aspectRatio, -viewPoint.y * halfHeight, depth, 1);
}

glm::dmat4 Camera3D::projectionMatrix() const {
    // Left-handed, because z grows ahead of the camera. The near and far limits apply to drawing
    // only, not to project.
    return glm::perspectiveLH_NO(2 * std::atan(_halfHeight), _aspectRatio, NEAREST, FARTHEST);
}

} // namespace qm
