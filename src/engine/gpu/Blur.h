#pragma once

#include "engine/gpu/ShaderProgram.h"

namespace qm {

/// One pass of a Gaussian blur, along one axis.
class Blur {
public:
    /// The widest blur, in pixels, that a pass does justice to. A wider one is done on a smaller picture.
    static constexpr double MAX_DEVIATION = 2;
    /// How many deviations away a blur has faded to nothing.
    static constexpr double REACH = 3;

    Blur();

    /// Fills the bound framebuffer from a texture of the same size. (stepX, stepY) is one pixel along the axis, in
    /// texture coordinates.
    void draw(GpuContext& context, unsigned texture, float stepX, float stepY, double deviation);

private:
    ShaderProgram _program;
};

} // namespace qm
