#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace qm {

/// Shows a texture. Its unscaled size is always the texture's, so setting its width or height scales it, and
/// `setScale(1)` gives it its natural size again. A texture that has a pivot passes it on.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return _texture; }
    void setTexture(Texture texture);

    /// Multiplies the texture's colours.
    Color color() const { return _color; }
    void setColor(Color color);
    /// When off, pixels stay square instead of being blended.
    void setSmoothing(bool smoothing);

    /// With a grid, in the texture's points, scaling stretches only what lies within the grid's columns and rows.
    void setScale9Grid(const std::optional<Rectangle>& grid);
    /// When on, scaling repeats the texture at its natural size instead of stretching it.
    void setTiled(bool tiled);

    Rectangle localBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }

protected:
    void render(Renderer& renderer) override;

private:
    void renderSlices(Renderer& renderer, const Rectangle& grid, const Paint& paint) const;
    void renderTiles(Renderer& renderer, const Paint& paint) const;

    Texture _texture;
    Color _color = 0xFFFFFF;
    bool _smoothing = true;
    bool _tiled = false;
    std::optional<Rectangle> _scale9Grid;
};

} // namespace qm
