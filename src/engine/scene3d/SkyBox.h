#pragma once

#include "base/Bytes.h"
#include "engine/gpu/ShaderProgram.h"

#include <array>

namespace qm {

class Camera3D;

/// Six pictures around the scene, infinitely far away.
class SkyBox {
public:
    /// Square PNG or JPEG files of one size: the cube map faces +x, -x, +y, -y, +z and -z.
    using Faces = std::array<Bytes, 6>;

    /// Throws if a face is damaged.
    explicit SkyBox(Faces faces);

    /// Covers the whole view.
    void draw(GpuContext& context, const Camera3D& camera);

private:
    void upload(GpuContext& context);

    Faces _faces;
    ShaderProgram _program;
    int _rays = -1;
    GpuObject _cubeMap{GpuObject::Kind::TEXTURE};
};

} // namespace qm
