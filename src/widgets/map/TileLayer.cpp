/*
 * Paints marks into a bitmap and has the texture redrawn from it, with smoothing off so that
 * enlarged tiles keep hard edges.
 */
#include "widgets/map/TileLayer.h"

#include "widgets/Stage2DUtils.h"

namespace qm {

TileLayer::TileLayer(Color color) : Image(Stage2DUtils::emptyTexture()), _markColor(color) {
    setSmoothing(false);
}

void TileLayer::reset(int columns, int rows) {
    *_pixels = Bitmap(columns, rows);
    // The painter shares the bitmap, so each repaint sees the marks made since the last.
    setTexture(_pixels->empty() ? Texture()
                                : Texture::fromPainter(columns, rows, [pixels = _pixels] { return *pixels; }));
}

void TileLayer::mark(Tile tile, bool marked) {
    _pixels->setPixel(tile.x, tile.y, _markColor, marked ? 1 : 0);
    texture().invalidate();
    requireRedraw();
}

} // namespace qm
