#pragma once

#include "base/Bytes.h"
#include "engine/gpu/TextureSource.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace qm {

/// Triangles that share one material. They are uploaded when first drawn, and again after the context is lost.
class SubMesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };
    struct Material {
        /// Multiplies the picture.
        glm::vec4 color{1};
        /// A PNG or JPEG file; empty for a plain colour.
        Bytes picture{};
        bool repeats = true;
    };

    /// Each index must name a vertex. Throws if the material's picture is damaged.
    SubMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Material material);

    const glm::vec4& color() const { return _color; }

    /// Draws with the program in use: attributes 0 to 2 are a vertex's members, and texture unit 0 has the picture.
    void draw(GpuContext& context);

private:
    void upload(GpuContext& context);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    glm::vec4 _color;
    TextureSource _texture;
    GpuObject _vertexArray{GpuObject::Kind::VERTEX_ARRAY};
    GpuObject _vertexBuffer{GpuObject::Kind::BUFFER};
    GpuObject _indexBuffer{GpuObject::Kind::BUFFER};
};

} // namespace qm
