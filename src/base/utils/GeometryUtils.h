#pragma once

#include "base/geometry/Matrix.h"
#include "base/geometry/Point.h"

#include <optional>
#include <span>
#include <vector>

/// Angles are radians unless a function says otherwise. A curve's `t` is held between 0 and 1.
namespace qm::GeometryUtils {

inline constexpr double version = 1;

/// Degrees in a radian.
inline constexpr double RADIAN = 57.2957795130823;
/// Radians in a degree.
inline constexpr double DEGREE = 0.0174532925199433;

constexpr double degreesToRadians(double degrees) {
    return degrees * DEGREE;
}

constexpr double radiansToDegrees(double radians) {
    return radians * RADIAN;
}

constexpr double sqr(double value) {
    return value * value;
}

double getDistance(double x1, double y1, double x2, double y2);
double distanceSquared(Point p1, Point p2);

/// The direction from the first point to the second: 0 along the x axis, growing toward the y axis.
double getAngle(double x1, double y1, double x2, double y2);

/// Adds one whole turn to a negative `rotation`, in degrees.
double rotationTo360(double rotation);

/// Whether `angle` lies strictly inside the half turn below `zero`; both in degrees, from -180 to 180.
bool isIn180Range(double zero, double angle);

/// The outline is not closed for the caller: `polygon` repeats its first point at its end.
bool isInPolygon(Point point, std::span<const Point> polygon);

Point getLinearValue(double t, Point start, Point end);
Point getQuadraticValue(double t, Point start, Point cp, Point end);
Point getCubicValue(double t, Point start, Point cp1, Point cp2, Point end);
/// The direction of a cubic Bézier curve at `t`.
double getCubicAngle(double t, Point start, Point cp1, Point cp2, Point end);

Point getLineSegmentPointClosestToPoint(Point point, Point segmentStart, Point segmentEnd);
/// Where `point` falls on the segment's line: 0 at its start, 1 at its end, and beyond.
double getLineSegmentClosestPhaseToPoint(Point point, Point segmentStart, Point segmentEnd);

/// Drops the points that repeat their predecessor or make no corner. An open line gets its last point once more.
std::vector<Point> simplifyPolygon(std::span<const Point> points, bool isClosed = false);

/// The grid cells of a straight line as x, y, x, y..., one per step along its longer axis, without the last.
/// They follow whatever `destination` holds.
std::vector<int> lineToPoints(int x, int y, int x2, int y2, std::vector<int> destination = {});

/// `matrix`, by default the transform of the display object `target`, followed by those of all its ancestors.
template <class Target>
Matrix matrixToGlobal(const Target& target, std::optional<Matrix> matrix = {}) {
    Matrix result = matrix.value_or(target.transformationMatrix());
    for (const auto* ancestor = target.parent(); ancestor; ancestor = ancestor->parent()) {
        result = result.then(ancestor->transformationMatrix());
    }
    return result;
}

/// `matrix` followed by the inverse transforms of `target` and of its ancestors below the stage.
template <class Target>
Matrix matrixToLocal(const Target& target, Matrix matrix) {
    const auto* parent = target.parent();
    return parent ? matrixToLocal(*parent, matrix.then(target.transformationMatrix().inverted())) : matrix;
}

} // namespace qm::GeometryUtils
