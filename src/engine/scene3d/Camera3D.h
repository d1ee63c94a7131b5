#pragma once

#include "base/geometry/Point.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace qm {

struct Orientation;

/// A perspective camera. In the scene x runs to the right, y up and z ahead of a camera that has not been turned, and
/// it starts out like that, at the origin. View coordinates run from -1 at the left and top to 1 at the right and
/// bottom.
class Camera3D {
public:
    /// The transform of a camera that looks out through the back of a phone. The world's vertical becomes the scene's
    /// y axis, and the sensor's y axis its z axis.
    static glm::dmat4 transformFor(const Orientation& phone);

    /// From the camera's own coordinates to the scene's.
    void setTransform(const glm::dmat4& transform);

    /// The angle from the view's top to its bottom, in degrees.
    void setFieldOfView(double degrees);
    /// The view's width over its height.
    void setAspectRatio(double ratio) { _aspectRatio = ratio; }

    /// The view coordinates of a point of the scene, and as z its depth. A point behind the camera has a negative
    /// depth, and comes out mirrored through the view's centre.
    glm::dvec3 project(const glm::dvec3& point) const;
    /// The point of the scene at a depth on the ray through a point of the view.
    glm::dvec3 unproject(Point viewPoint, double depth) const;

    /// From the scene's coordinates to the camera's own, and from those to OpenGL's.
    const glm::dmat4& viewMatrix() const { return _viewMatrix; }
    glm::dmat4 projectionMatrix() const;

private:
    glm::dmat4 _transform{1};
    glm::dmat4 _viewMatrix{1};
    /// Half the view's height, at a depth of 1.
    double _halfHeight = 1;
    double _aspectRatio = 1;
};

} // namespace qm
