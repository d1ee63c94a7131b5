/*
 * Turns a flat list of coordinates into tiles and answers by index: which point is nearest to a
 * tile, and which lies some steps further on.
 */
#include "screens/mission/compass/guidance/Route.h"

#include "base/math/Numbers.h"
#include "base/utils/GeometryUtils.h"
#include "base/utils/NumberUtils.h"

namespace qm {

Route::Route(std::span<const int> coordinates) {
    // An odd coordinate at the end is dropped. Adding to i, instead of subtracting from the
    // unsigned size, keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        _points.push_back({coordinates[i], coordinates[i + 1]});
    }
}

Route::Nearest Route::nearestTo(Tile tile) const {
    int nearest = 0;
    double leastSquare = INFINITE;
    for (int index = 0; index < size(); ++index) {
        // Squares order the points just as distances do, so a single root at the end is enough.
        const double square = GeometryUtils::distanceSquared(tile.position(), _points[index].position());
        if (square < leastSquare) {
            leastSquare = square;
            nearest = index;
        }
    }
    return {nearest, std::sqrt(leastSquare)};
}

Tile Route::pointAhead(int index, double steps) const {
    // With 5 points, 4 steps from index 3 make 7, which is clamped to 4.
    return _points.at(toInt32(NumberUtils::clamp(index + steps, 0, size() - 1)));
}

} // namespace qm
