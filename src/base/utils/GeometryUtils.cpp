/*
 * Computes distances, directions, curve points, polygon tests and grid lines without keeping
 * anything between calls. The curve functions build on one another: a cubic point blends two
 * quadratic ones, a quadratic point blends two linear ones, and `getLinearValue`, where they all
 * end, holds `t` between 0 and 1. The closest point on a segment relies on that same limit.
 */
#include "base/utils/GeometryUtils.h"

#include "base/math/Numbers.h"
#include "base/utils/NumberUtils.h"

#include <algorithm>
#include <cmath>

namespace qm::GeometryUtils {
namespace {

// In degrees, unlike the results of `getAngle`.
constexpr double HALF_TURN = 180;

double direction(Point from, Point to) {
    return getAngle(from.x, from.y, to.x, to.y);
}

} // namespace

double getDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distanceSquared({x1, y1}, {x2, y2}));
}

double distanceSquared(Point p1, Point p2) {
    return sqr(p2.x - p1.x) + sqr(p2.y - p1.y);
}

double getAngle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

double rotationTo360(double rotation) {
    // -90 gives 270, while a rotation below -360 stays negative.
    return rotation < 0 ? 2 * HALF_TURN + rotation : rotation;
}

bool isIn180Range(double zero, double angle) {
    const auto between = [angle](double low, double high) { return low < angle && angle < high; };
    if (zero >= 0) {
        return between(0, zero) || between(zero - HALF_TURN, 0);
    }
    // Below a negative `zero` the half turn crosses the seam where -180 meets 180, so it has two
    // parts: for -30 they are -180 to -30 and 150 to 180.
    return between(-HALF_TURN, zero) || between(HALF_TURN + zero, HALF_TURN);
}

// Counts the edges that a ray from `point` toward greater x crosses; an odd number means inside.
// Fewer than two points have no edge and contain nothing.
bool isInPolygon(Point point, std::span<const Point> polygon) {
    bool inside = false;
    for (std::size_t index = 1; index < polygon.size(); ++index) {
        const Point a = polygon[index - 1], b = polygon[index];
        // Counting only one end as "at or above" makes a corner shared by two edges count once for
        // a ray passing through it. It also leaves out level edges, whose height of 0 would be the
        // divisor below.
        const bool straddles = (a.y <= point.y) != (b.y <= point.y);
        if (straddles && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

Point getLinearValue(double t, Point start, Point end) {
    t = NumberUtils::clamp(t, 0, 1);
    return {std::lerp(start.x, end.x, t), std::lerp(start.y, end.y, t)};
}

Point getQuadraticValue(double t, Point start, Point cp, Point end) {
    return getLinearValue(t, getLinearValue(t, start, cp), getLinearValue(t, cp, end));
}

Point getCubicValue(double t, Point start, Point cp1, Point cp2, Point end) {
    return getLinearValue(t, getQuadraticValue(t, start, cp1, cp2), getQuadraticValue(t, cp1, cp2, end));
}

double getCubicAngle(double t, Point start, Point cp1, Point cp2, Point end) {
    // The direction is that of a short chord around `t`. At the curve's ends the limit on `t` cuts
    // the chord to its inner half.
    constexpr double STEP = 0.001;
    return direction(getCubicValue(t - STEP, start, cp1, cp2, end), getCubicValue(t + STEP, start, cp1, cp2, end));
}

Point getLineSegmentPointClosestToPoint(Point point, Point segmentStart, Point segmentEnd) {
    // The phase may lie outside 0 to 1; `getLinearValue` limits it, so a point beyond an end gets
    // that end.
    return getLinearValue(getLineSegmentClosestPhaseToPoint(point, segmentStart, segmentEnd), segmentStart, segmentEnd);
}

double getLineSegmentClosestPhaseToPoint(Point point, Point segmentStart, Point segmentEnd) {
    const double lengthSquared = distanceSquared(segmentStart, segmentEnd);
    const double along = (point.x - segmentStart.x) * (segmentEnd.x - segmentStart.x) +
                         (point.y - segmentStart.y) * (segmentEnd.y - segmentStart.y);
    // On the segment from (0, 0) to (10, 0), the point (5, 3) gives 50 / 100 = 0.5. A segment
    // without length has no direction, and its start is taken.
    return lengthSquared == 0 ? 0 : along / lengthSquared;
}

std::vector<Point> simplifyPolygon(std::span<const Point> points, bool isClosed) {
    if (points.empty()) {
        return {};
    }
    std::vector<Point> corners{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index) {
        // The last point is compared with the first, as the outline would close there. Of (0, 0),
        // (5, 0), (10, 0), (10, 10) only (5, 0) goes, since it continues in the same direction.
        const Point previous = points[index - 1], point = points[index], next = points[(index + 1) % points.size()];
        if (point != previous && direction(previous, point) != direction(point, next)) {
            corners.push_back(point);
        }
    }
    if (!isClosed) {
        corners.push_back(points.back());
    }
    return corners;
}

std::vector<int> lineToPoints(int x, int y, int x2, int y2, std::vector<int> destination) {
    // Subtracting as doubles keeps distant ends from overflowing an int.
    const double dx = static_cast<double>(x2) - x, dy = static_cast<double>(y2) - y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    // Equal ends give no steps, so nothing is divided by 0. From (0, 0) to (4, 2) the cells are 0,
    // 0, 1, 1, 2, 1, 3, 2.
    for (double step = 0; step < steps; ++step) {
        destination.push_back(toInt32(roundHalfUp(x + step * (dx / steps))));
        destination.push_back(toInt32(roundHalfUp(y + step * (dy / steps))));
    }
    return destination;
}

} // namespace qm::GeometryUtils
