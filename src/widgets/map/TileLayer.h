#pragma once

#include "engine/display/Image.h"
#include "engine/pathfinding/Tile.h"

namespace qm {

/// Shows some tiles of a grid in one colour, as a picture with one square pixel for each tile.
class TileLayer final : public Image {
public:
    explicit TileLayer(Color color);

    /// Takes the size of a grid, with no tile marked.
    void reset(int columns, int rows);
    void clear() { reset(_pixels->width, _pixels->height); }
    /// Does nothing outside the grid. However many tiles change in a frame, the picture is uploaded once.
    void mark(Tile tile, bool marked = true);

private:
    Color _markColor;
    std::shared_ptr<Bitmap> _pixels = std::make_shared<Bitmap>();
};

} // namespace qm
