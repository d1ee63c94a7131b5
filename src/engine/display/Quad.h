#pragma once

#include "engine/display/DisplayObject.h"

namespace qm {

/// A rectangle of one colour. Setting its width or height resizes it, and leaves its scale alone.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : _size{width, height}, _color(color) {}

    Color color() const { return _color; }
    void setColor(Color color);

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }

protected:
    void render(Renderer& renderer) override;

private:
    void resize(double& side, double length, double scale);

    Point _size;
    Color _color;
};

} // namespace qm
