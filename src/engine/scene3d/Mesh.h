#pragma once

#include "base/Bytes.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace qm {

class SubMesh;

/// A named 3D shape with its materials.
class Mesh {
public:
    /// Reads the first mesh of a binary glTF 2.0 file: indexed triangles with normals, and their base colours and
    /// pictures, all inside the file. Nodes are not read, so a modeller must apply its transforms before exporting.
    /// The mesh faces a camera that has not been turned. Throws if the file is damaged.
    explicit Mesh(ByteView file);
    ~Mesh();

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<SubMesh>>& subMeshes() const { return _subMeshes; }
    /// The middle of the box around the unscaled vertices.
    const glm::dvec3& center() const { return _center; }

    /// Applies wherever the mesh is shown.
    double scale = 1;

private:
    std::string _name;
    std::vector<std::unique_ptr<SubMesh>> _subMeshes;
    glm::dvec3 _center{};
};

} // namespace qm
