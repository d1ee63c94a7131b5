#pragma once

#include "engine/gpu/ShaderProgram.h"

namespace qm {

class Camera3D;
class MeshNode;

/// Draws meshes, lit from the viewer's upper left as all the app's pictures are.
class MeshPainter {
public:
    MeshPainter();

    /// The depth test must be on.
    void draw(GpuContext& context, const Camera3D& camera, const MeshNode& node);

private:
    void drawOutline(GpuContext& context, const MeshNode& node) const;
    void drawSubMeshes(GpuContext& context, const MeshNode& node) const;

    ShaderProgram _program;
    int _modelView = -1;
    int _projection = -1;
    int _color = -1;
    int _swelling = -1;
    int _ink = -1;
};

} // namespace qm
