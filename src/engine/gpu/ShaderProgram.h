#pragma once

#include "engine/gpu/GpuObject.h"

#include <string>

namespace qm {

/// A pair of shaders in GLSL ES 3.00, without the version and precision lines. It is compiled on first use.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);

    /// Makes it the program that draws. Returns true when it had to be compiled, so that the caller sets the uniforms
    /// that never change.
    bool use(GpuContext& context);
    /// The location of a uniform, or -1, which OpenGL ignores, when the program has no use for it.
    int uniform(const char* name) const;

private:
    void compile(GpuContext& context);

    std::string _vertexSource;
    std::string _fragmentSource;
    GpuObject _program{GpuObject::Kind::PROGRAM};
};

} // namespace qm
