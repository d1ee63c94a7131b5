#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

#include <vector>

namespace qm {

/// Reads textures as signed distance fields, of one channel or three, which stay sharp at any size. Lengths are in the
/// batch's own coordinates.
struct DistanceFieldStyle {
    struct Shadow {
        Point offset{2, 2};
        double blur = 0;
        Color color = 0x000000;
        double alpha = 0.5;
    };
    /// It can be no wider than the field reaches.
    struct Outline {
        double width = 1;
        Color color = 0x000000;
        double alpha = 1;
    };

    /// The pixels of the texture that the field's values span from 0 to 1.
    double range = 4;
    std::optional<Shadow> shadow{};
    std::optional<Outline> outline{};
};

/// Many small pictures, such as the letters of a text, as one display object.
class QuadBatch : public DisplayObject {
public:
    /// Keeps the memory for the next quads.
    void clear();
    void addQuad(const Texture& texture, const Rectangle& area, Color color = 0xFFFFFF);

    /// Without a style the textures are plain pictures.
    void setStyle(const std::optional<DistanceFieldStyle>& style);

    Rectangle localBounds() const override { return _bounds; }

protected:
    void render(Renderer& renderer) override;

private:
    struct Entry {
        Texture texture;
        Rectangle area;
        Color color;
    };
    /// One drawing of all the shapes.
    struct Pass {
        Point offset{};
        double spread = 0;
        double blur = 0;
        std::optional<Color> color{};
        double alpha = 1;
    };

    void renderField(Renderer& renderer, const Pass& pass) const;

    std::vector<Entry> _quads;
    Rectangle _bounds;
    std::optional<DistanceFieldStyle> _style;
};

} // namespace qm
