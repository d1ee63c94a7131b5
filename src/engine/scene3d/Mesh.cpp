/*
 * Turns the bytes of a binary glTF file into submeshes that can be drawn. The constructor parses
 * the file, then for each primitive of the first mesh reads vertices, indices and material, and
 * widens a bounding box whose middle becomes the centre. References between the file's parts are
 * looked up through one checked helper, and accessor data through another that checks its extent.
 * A failed check throws, so no half-read mesh comes into being.
 */
#include "engine/scene3d/Mesh.h"

#include "base/math/Numbers.h"
#include "engine/scene3d/SubMesh.h"

#include <glm/common.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qm {

namespace {

// 16 MiB, which also fits the unsigned length that the parser takes.
constexpr std::size_t MAX_FILE_SIZE = 16 << 20;

// tinygltf parses a file but trusts the indices, offsets and lengths in it, so each is checked here before its use.

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error("Damaged mesh: " + complaint);
    }
}

template <class T>
const T& element(const std::vector<T>& list, int index) {
    // A reference that the file leaves out is -1 in tinygltf, so it fails here too.
    require(index >= 0 && index < std::ssize(list), "something it refers to is missing");
    return list[index];
}

tinygltf::Model parse(ByteView file) {
    require(!file.empty() && file.size() <= MAX_FILE_SIZE, "wrong file size");
    tinygltf::TinyGLTF parser;
    // Pictures stay encoded until they are drawn, and a mesh may not lead to other files.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});
    tinygltf::Model model;
    std::string errors;
    std::string warnings;
    const bool parsed =
        parser.LoadBinaryFromMemory(&model, &errors, &warnings, file.data(), static_cast<unsigned>(file.size()));
    require(parsed, errors);
    return model;
}

// The result points into the model's buffer and is valid only as long as the model.
ByteView bytesOf(const tinygltf::Model& model, int viewIndex) {
    const tinygltf::BufferView& view = element(model.bufferViews, viewIndex);
    const ByteView buffer = element(model.buffers, view.buffer).data;
    // Subtracting avoids the overflow that offset plus length could cause. In a buffer of 100
    // bytes, offset 90 leaves 10, so a length of 20 is refused.
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset, "data is cut off");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

/// An accessor's elements, each copied into the low bytes of a `T`.
template <class T>
std::vector<T> read(const tinygltf::Model& model, const tinygltf::Accessor& accessor, std::size_t size = sizeof(T)) {
    const ByteView bytes = bytesOf(model, accessor.bufferView);
    // A stride of 0 means that the elements are packed, so they then lie size bytes apart. The
    // view's index was checked by bytesOf.
    const std::size_t stride = std::max(model.bufferViews[accessor.bufferView].byteStride, size);
    // The last element must end within the view. With 100 bytes, offset 4, size 12 and stride 16,
    // (100 - 4 - 12) / 16 = 5, so at most 6 elements fit. A count of 0 is refused first, since
    // count - 1 would wrap round.
    require(accessor.count > 0 && accessor.byteOffset <= bytes.size() && size <= bytes.size() - accessor.byteOffset &&
                accessor.count - 1 <= (bytes.size() - accessor.byteOffset - size) / stride,
            "data is cut off");
    // The zeros fill the high bytes when size is less than that of T: a 16-bit index 258 is copied
    // as 02 01 and reads as 258 on a little-endian machine.
    std::vector<T> elements(accessor.count, T(0));
    for (std::size_t index = 0; index < elements.size(); ++index) {
        std::memcpy(&elements[index], &bytes[accessor.byteOffset + index * stride], size);
    }
    return elements;
}

/// Empty when the primitive has no such attribute.
template <class Vector>
std::vector<Vector> readAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                  const std::string& name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) {
        return {};
    }
    const tinygltf::Accessor& accessor = element(model.accessors, found->second);
    // The bytes are copied straight into a glm vector, so they must be floats, and as many as it
    // has.
    require(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT &&
                tinygltf::GetNumComponentsInType(accessor.type) == Vector::length(),
            name + " has the wrong type");
    return read<Vector>(model, accessor);
}

std::vector<SubMesh::Vertex> readVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    const auto positions = readAttribute<glm::vec3>(model, primitive, "POSITION");
    const auto normals = readAttribute<glm::vec3>(model, primitive, "NORMAL");
    auto uvs = readAttribute<glm::vec2>(model, primitive, "TEXCOORD_0");
    require(!positions.empty() && normals.size() == positions.size(), "it needs positions and normals");
    // Missing texture coordinates become (0, 0), and surplus ones are dropped.
    uvs.resize(positions.size(), glm::vec2(0));

    // In glTF z points at the viewer; in the scene it points away.
    const glm::vec3 mirror(1, 1, -1);
    std::vector<SubMesh::Vertex> vertices(positions.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const glm::vec3& position = positions[index];
        // One NaN or infinity makes the whole sum non-finite, so a single test covers all three.
        // Such a value would spoil the mesh's centre.
        require(std::isfinite(position.x + position.y + position.z), "a position is not a number");
        vertices[index] = {position * mirror, normals[index] * mirror, uvs[index]};
    }
    return vertices;
}

std::vector<std::uint32_t> readIndices(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount) {
    // Triangles without indices are refused here, as their accessor index is -1.
    const tinygltf::Accessor& accessor = element(model.accessors, primitive.indices);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // An unknown component type has a negative size, and more than 4 bytes would overrun the
    // 32-bit elements that read fills.
    require(primitive.mode == TINYGLTF_MODE_TRIANGLES && size > 0 && size <= 4, "it is not made of triangles");
    auto indices = read<std::uint32_t>(model, accessor, size);
    // There is a largest index, because read refuses an empty accessor. With 3 vertices it may be
    // at most 2.
    require(*std::max_element(indices.begin(), indices.end()) < vertexCount, "a vertex is missing");
    return indices;
}

SubMesh::Material readMaterial(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    SubMesh::Material material;
    // A primitive may go without a material and then gets the default one.
    if (primitive.material < 0) {
        return material;
    }
    const tinygltf::PbrMetallicRoughness& surface = element(model.materials, primitive.material).pbrMetallicRoughness;
    for (int channel = 0; channel < glm::vec4::length(); ++channel) {
        material.color[channel] = static_cast<float>(std::clamp(element(surface.baseColorFactor, channel), 0.0, 1.0));
    }
    if (surface.baseColorTexture.index >= 0) {
        const tinygltf::Texture& texture = element(model.textures, surface.baseColorTexture.index);
        // The picture must lie in a buffer view; an image that names another source has no view
        // index and is refused.
        const ByteView picture = bytesOf(model, element(model.images, texture.source).bufferView);
        // Copied, because the model is gone once the constructor ends.
        material.picture.assign(picture.begin(), picture.end());
        // Without a sampler glTF repeats the picture. Mirrored repeating counts as repeating too,
        // and only the horizontal setting is looked at.
        material.repeats = texture.sampler < 0 ||
                           element(model.samplers, texture.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }
    return material;
}

} // namespace

Mesh::Mesh(ByteView file) {
    const tinygltf::Model model = parse(file);
    const tinygltf::Mesh& mesh = element(model.meshes, 0);
    require(!mesh.primitives.empty(), "it is empty");
    _name = mesh.name;

    // Starting from the opposite infinities lets the first vertex set both corners. There is at
    // least one, since empty meshes and empty primitives are refused.
    glm::dvec3 low(INFINITE);
    glm::dvec3 high(-INFINITE);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        auto vertices = readVertices(model, primitive);
        auto indices = readIndices(model, primitive, vertices.size());
        for (const SubMesh::Vertex& vertex : vertices) {
            low = glm::min(low, glm::dvec3(vertex.position));
            high = glm::max(high, glm::dvec3(vertex.position));
        }
        // The vertices are given away here, so the index check and the box must come before.
        _subMeshes.push_back(
            std::make_unique<SubMesh>(std::move(vertices), std::move(indices), readMaterial(model, primitive)));
    }
    // Corners (-1, 0, -2) and (3, 4, 2) give (1, 2, 0).
    _center = (low + high) / 2.0;
}

// Defined where SubMesh is complete, as deleting the submeshes requires.
Mesh::~Mesh() = default;

} // namespace qm
