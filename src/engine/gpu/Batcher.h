#pragma once

#include "base/geometry/Point.h"
#include "base/geometry/Rectangle.h"
#include "engine/gpu/BlendMode.h"
#include "engine/gpu/ColorMatrix.h"
#include "engine/gpu/GpuObject.h"
#include "engine/gpu/Rgba.h"
#include "engine/gpu/ShaderProgram.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace qm {

/// Gathers quads, in order, into as few draw calls as it can. One call takes several textures, colour matrices,
/// distance fields and both normal and additive quads; only multiplying and a cut at a clip edge need another.
class Batcher {
public:
    /// The order is top left, top right, bottom left, bottom right; the unit is the pixel, from the top left.
    using Corners = std::array<Point, 4>;

    struct Material {
        unsigned texture = 0;
        bool smoothing = true;
        Rgba color{};
        BlendMode blendMode = BlendMode::NORMAL;
        const ColorMatrix* colorMatrix = nullptr;
        /// For a distance field, the value at the shape's edge and the pixels that a whole unit of the field spans.
        /// A sharpness of 0 means a plain picture.
        float edge = 0;
        float sharpness = 0;
    };

    explicit Batcher(GpuContext& context);

    /// The size in pixels of the framebuffer that is bound from now on. Nothing may be pending.
    void setSurfaceSize(int width, int height);
    /// `uv` is the part of the texture, from 0 to 1. `clip` has whole pixels. A quad outside it costs nothing.
    void add(const Corners& corners, const Rectangle& uv, const Material& material, const Rectangle& clip);
    void flush();

private:
    static constexpr int MAX_TEXTURES = 8;
    static constexpr int MAX_COLOR_MATRICES = 8;
    static constexpr std::size_t MAX_QUADS = 4096;

    struct Vertex {
        float x, y, u, v;
        float edge, sharpness;
        std::array<std::uint8_t, 4> color;
        std::uint8_t unit, colorMatrix, covers, padding;
    };
    struct Binding {
        unsigned texture;
        bool smoothing;
        bool operator==(const Binding&) const = default;
    };
    struct Program {
        Program(int units, bool effects);

        ShaderProgram shader;
        int pixelToClip = -1;
        int colorMatrices = -1;
    };

    bool accepts(const Material& material, const Rectangle& bounds, const Rectangle& clip) const;
    bool wastesFillRate(const Material& material, const Rectangle& bounds) const;
    void begin(const Material& material, const Rectangle& clip);
    void createBuffers();
    void useProgram();
    void applyState();

    GpuContext& _context;
    int _width = 0;
    int _height = 0;

    std::vector<Vertex> _vertices;
    std::vector<Binding> _bindings;
    std::vector<ColorMatrix> _colorMatrices;
    bool _hasEffects = false;
    bool _multiplies = false;
    Rectangle _scissor;
    double _pixelsCovered = 0;

    std::map<int, Program> _programs;
    GpuObject _vertexArray{GpuObject::Kind::VERTEX_ARRAY};
    GpuObject _vertexBuffer{GpuObject::Kind::BUFFER};
    GpuObject _indexBuffer{GpuObject::Kind::BUFFER};
    GpuObject _smoothSampler{GpuObject::Kind::SAMPLER};
    GpuObject _crispSampler{GpuObject::Kind::SAMPLER};
};

} // namespace qm
