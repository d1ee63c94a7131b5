/*
 * Measures the children at their own size to find the tile, packs as many columns as the width
 * allows, and centres each child in its tile, row by row.
 */
#include "engine/ui/layout/TiledRowsLayout.h"

#include <algorithm>

namespace qm {

Extent TiledRowsLayout::arrange(std::span<LayoutItem> items, const SizeLimits& limits) const {
    if (items.empty()) {
        return {};
    }
    Extent tile;
    for (LayoutItem& item : items) {
        item.resize({});
        tile = {std::max(tile.width, item.length(Axis::X)), std::max(tile.height, item.length(Axis::Y))};
    }
    const Extent pitch{tile.width + horizontalGap, tile.height + verticalGap};
    const auto rowWidth = [&](size_t tiles) { return static_cast<double>(tiles) * pitch.width - horizontalGap; };

    const double widest = limits.fixed.width.value_or(limits.maximum.width);
    size_t columns = 1;
    // Tiles of 100 with gaps of 10 in a width of 320 give three columns, as 3 * 110 - 10 is 320.
    // The first column is not tested, so a narrow container still gets one.
    while (columns < items.size() && rowWidth(columns + 1) <= widest) {
        ++columns;
    }
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const size_t rows = (items.size() + columns - 1) / columns;

    const Extent wanted{rowWidth(columns), static_cast<double>(rows) * pitch.height - verticalGap};
    const Extent size = limits.resolve(wanted);
    double top = (size.height - wanted.height) * leadingShare(verticalAlign);
    for (size_t first = 0; first < items.size(); first += columns, top += pitch.height) {
        const std::span<LayoutItem> row = items.subspan(first, std::min(columns, items.size() - first));
        double left = (size.width - rowWidth(row.size())) * leadingShare(horizontalAlign);
        for (LayoutItem& item : row) {
            item.setStart(Axis::X, left + (tile.width - item.length(Axis::X)) / 2);
            item.setStart(Axis::Y, top + (tile.height - item.length(Axis::Y)) / 2);
            left += pitch.width;
        }
    }
    return wanted;
}

} // namespace qm
