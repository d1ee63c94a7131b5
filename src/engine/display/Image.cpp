/*
 * Draws a texture whole, as nine slices or as repeated tiles, and a grid for slices takes
 * precedence over tiling. All of it is laid out in the image's own coordinates, which the matrix
 * scales afterwards. Slices and tiles therefore divide by the scale beforehand, to come out at
 * their natural size.
 */
#include "engine/display/Image.h"

#include "engine/gpu/Renderer.h"

namespace qm {

namespace {

/// The four lines that cut one axis into slices: where they lie in the texture, and where they are drawn.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> shown;
};

/// The caps undo the image's scale, and shrink only when there is no room for both.
Cuts cut(double length, double gridStart, double gridEnd, double scale) {
    // A grid that reaches beyond the texture is cut back to it, which keeps the four lines in
    // ascending order.
    const double start = std::clamp(gridStart, 0.0, length);
    const double end = std::clamp(gridEnd, start, length);
    const double caps = start + length - end;
    // With a length of 100, a grid from 20 to 80 and scale 2, the caps shrink by 0.5 and the lines
    // are shown at 0, 10, 90 and 100. At scale 0.2 they would need 5 but have room for 100 / 40 =
    // 2.5, so they meet at 50 and the middle vanishes.
    const double capScale = std::min(1 / std::abs(scale), caps > 0 ? length / caps : 1);
    return {{0, start, end, length}, {0, start * capScale, length - (length - end) * capScale, length}};
}

Rectangle cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, int column, int row) {
    return Rectangle::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

Image::Image(Texture texture) {
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    if (texture == _texture) {
        return;
    }
    // Compared with the old texture, so this comes before the assignment. A pivot set by hand
    // survives a change between textures whose pivots are equal; otherwise the new texture's pivot
    // replaces it, or the origin if it has none.
    if (texture.pivot() != _texture.pivot()) {
        setPivot(texture.pivot().value_or(Point{}));
    }
    _texture = std::move(texture);
    requireRedraw();
}

void Image::setColor(Color color) {
    if (std::exchange(_color, color) != color) {
        requireRedraw();
    }
}

void Image::setSmoothing(bool smoothing) {
    _smoothing = smoothing;
    requireRedraw();
}

void Image::setScale9Grid(const std::optional<Rectangle>& grid) {
    _scale9Grid = grid;
    requireRedraw();
}

void Image::setTiled(bool tiled) {
    _tiled = tiled;
    requireRedraw();
}

void Image::render(Renderer& renderer) {
    const Paint paint{.color = Rgba::from(_color), .smoothing = _smoothing};
    if (_scale9Grid) {
        renderSlices(renderer, *_scale9Grid, paint);
    } else if (_tiled) {
        renderTiles(renderer, paint);
    } else {
        _texture.draw(renderer, localBounds(), paint);
    }
}

void Image::renderSlices(Renderer& renderer, const Rectangle& grid, const Paint& paint) const {
    const Cuts columns = cut(_texture.width(), grid.x, grid.right(), scaleX());
    const Cuts rows = cut(_texture.height(), grid.y, grid.bottom(), scaleY());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            _texture.drawPart(renderer, cell(columns.source, rows.source, column, row),
                              cell(columns.shown, rows.shown, column, row), paint);
        }
    }
}

void Image::renderTiles(Renderer& renderer, const Paint& paint) const {
    const Point size = _texture.size();
    // The scale is the number of tiles. A texture 100 wide at scale 2.5 gets tiles of 40 units,
    // which the matrix brings back to 100.
    const Point count{std::abs(scaleX()), std::abs(scaleY())};
    const Point tile{size.x / count.x, size.y / count.y};
    // The clip is taken back into the image's coordinates, so that only tiles in view are drawn,
    // however many there are.
    const Rectangle seen = renderer.state.matrix.inverted().transformBounds(renderer.state.clip);
    const Rectangle wanted = localBounds().intersection(seen);
    if (wanted.empty()) {
        return;
    }
    // Starts at the tile that holds the first wanted edge, not at the edge itself, to keep the
    // pattern in place.
    for (double row = std::floor(wanted.y / tile.y); row < count.y && row * tile.y < wanted.bottom(); ++row) {
        for (double column = std::floor(wanted.x / tile.x); column < count.x && column * tile.x < wanted.right();
             ++column) {
            // The last tile may be a part: of 2.5 columns, the third has a share of 0.5 and shows
            // the left half of the texture at half the width, uncompressed.
            const Point share{std::min(count.x - column, 1.0), std::min(count.y - row, 1.0)};
            _texture.drawPart(renderer, {0, 0, size.x * share.x, size.y * share.y},
                              {column * tile.x, row * tile.y, tile.x * share.x, tile.y * share.y}, paint);
        }
    }
}

} // namespace qm
