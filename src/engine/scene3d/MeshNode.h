#pragma once

#include "base/graphics/Color.h"
#include "base/lifetime/Owner.h"
#include "engine/scene3d/Mesh.h"

namespace qm {

/// A mesh's place in a scene. The middle of the mesh stands at `position`, and it turns and is scaled about that point.
/// Disposing the node takes it out of its scene.
class MeshNode final : public Owner {
public:
    /// A line round the mesh's silhouette, from whichever side it is seen. Its width is in the scene's units.
    struct Outline {
        double width = 0;
        Color color = 0x000000;
    };

    explicit MeshNode(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const Mesh& mesh() const { return *_mesh; }

    double scale() const { return _scale; }
    void setScale(double scale) { _scale = scale; }

    glm::dvec3 position{};
    /// About the vertical, in degrees.
    double rotationY = 0;
    double alpha = 1;
    Outline outline;

private:
    std::shared_ptr<const Mesh> _mesh;
    double _scale = 1;
};

} // namespace qm
